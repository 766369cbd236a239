#pragma once

#include <functional>

class TCustomPanel;
class TFrameAllEventsDisplay;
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
