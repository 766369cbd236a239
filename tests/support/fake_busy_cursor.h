#pragma once

#include "platform/cursor/busy_cursor.h"

// Counts the busy spans begun and ended and how deep they nest now; installed for its lifetime.
class TFakeBusyCursor : public TBusyCursor {
public:
  TFakeBusyCursor() { SetBusyCursor(this); }
  ~TFakeBusyCursor() override { SetBusyCursor(nullptr); }
  TFakeBusyCursor(const TFakeBusyCursor&) = delete;
  TFakeBusyCursor& operator=(const TFakeBusyCursor&) = delete;

  void Begin() override {
    ++Begun;
    ++Depth;
  }
  void End() override {
    ++Ended;
    --Depth;
  }

  int Begun = 0;
  int Ended = 0;
  int Depth = 0;
};
