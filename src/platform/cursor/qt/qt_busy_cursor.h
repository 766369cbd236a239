#pragma once

#include "platform/cursor/busy_cursor.h"

// The windowed program's busy cursor: the application's override cursor set to the wait cursor; nested spans stack
// as Qt's override cursors do.
class TQtBusyCursor : public TBusyCursor {
public:
  void Begin() override;
  void End() override;

private:
  int FDepth = 0;
};
