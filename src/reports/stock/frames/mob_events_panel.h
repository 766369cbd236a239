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

// How many data rows of the table above the events panel stay in view however the page is sized or the splitter
// dragged: on a small screen or at a large scale the panel would otherwise take the table's room to its headers.
inline constexpr int kMobEventsKeptRows = 3;

// The height the events panel APanel at the bottom of APage may have, the nearest to AWanted: the page keeps above the
// panel at least AKeepAbove pixels, and AGrid, above the panel and its splitter ASplitter pixels high, keeps the room
// to show its headers and kMobEventsKeptRows data rows; the panel is never lower than AMin, so on a page too low for
// both the table gives way first.
int MobEventsPanelHeight(QWidget& APage, QWidget& APanel, TQuorReport& AGrid, int ASplitter, int AWanted,
                         int AKeepAbove, int AMin);
