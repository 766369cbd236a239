#pragma once

#include <functional>

class QWidget;
class TCustomPanel;
class TFrameAllEventsDisplay;
class TQuorReport;
class TSplitterControl;

// The list of a mob's events that the stock pages keep at the bottom of their display area, below a splitter: the
// panel (at least 10 pixels high), the splitter and the list (no header, the mini tool bar shown), all owned by the
// widget tree of ABack.
struct TMobEventsPanel {
  TCustomPanel* Panel = nullptr;
  TSplitterControl* Splitter = nullptr;
  TFrameAllEventsDisplay* Events = nullptr;
};

// Adds them to ABack (an aligned panel): the panel AHeight pixels high under a splitter ASplitter pixels high whose
// moves call AOnMoved.
TMobEventsPanel AddMobEventsPanel(TCustomPanel& ABack, int AHeight, int ASplitter, std::function<void()> AOnMoved);

// Once APanel, a panel beside AGrid in their parent's layout, has just been shown: lays the parent out at once and
// scrolls AGrid so that its selected cell (the one whose entering showed the panel) is not left under the panel.
void KeepSelectionInView(QWidget& APanel, TQuorReport& AGrid);
