#pragma once

#include "platform/input/held_keys.h"

// Keys and buttons held as the test sets them.
class TFakeHeldKeys : public THeldKeys {
public:
  bool Shift = false;
  bool LeftButton = false;
  bool ShiftHeld() const override { return Shift; }
  bool LeftButtonHeld() const override { return LeftButton; }
};
