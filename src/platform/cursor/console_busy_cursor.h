#pragma once

#include "platform/cursor/busy_cursor.h"

// The console has no cursor to change: it shows nothing and keeps only the nesting depth.
class TConsoleBusyCursor : public TBusyCursor {
public:
  void Begin() override { ++FDepth; }
  void End() override {
    if (FDepth > 0) --FDepth;
  }
  int GetDepth() const { return FDepth; }

private:
  int FDepth = 0;
};
