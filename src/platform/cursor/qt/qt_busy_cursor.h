#pragma once

#include "platform/cursor/busy_cursor.h"

// The windowed program's busy cursor: the application's override cursor set to the wait cursor; nested spans stack
// as Qt's override cursors do. Only the GUI thread may touch the override cursor: Begin and End called on any other
// thread (a search on a worker runs the model, which shows its long steps) do nothing, and the nesting counts the
// GUI thread's spans only.
class TQtBusyCursor : public TBusyCursor {
public:
  void Begin() override;
  void End() override;

private:
  int FDepth = 0;  // GUI thread only
};
