#pragma once

// What the user holds down at this moment: the start reopens the newest file instead of asking when Shift or the left
// mouse button is held. Standard types only.
class THeldKeys {
public:
  virtual ~THeldKeys() = default;
  virtual bool ShiftHeld() const = 0;
  virtual bool LeftButtonHeld() const = 0;
};
