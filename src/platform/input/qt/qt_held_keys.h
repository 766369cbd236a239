#pragma once

#include "platform/input/held_keys.h"

// The keyboard and mouse state as the window system reports it now (not as the last event left it). Needs a
// QGuiApplication.
class TQtHeldKeys : public THeldKeys {
public:
  bool ShiftHeld() const override;
  bool LeftButtonHeld() const override;
};
