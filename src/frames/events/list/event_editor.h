#pragma once

// What a mob's event list passes to an editor frame besides the display frame's own operations: the column the
// list's host has selected. Editor frames of events implement it next to their display frame base.
class TEventEditor {
public:
  virtual ~TEventEditor() = default;
  virtual int GetSelCol() const = 0;
  virtual void SetSelCol(int AValue) = 0;
};
