#pragma once

#include "platform/window/window_bounds.h"

// A top-level window whose place, size and state the settings store restores and stores. The UI implements it over
// its window class. Bounds are those of the normal (not maximised) window, also while it is maximised.
class TFormWindow {
public:
  virtual ~TFormWindow() = default;
  virtual TWindowBounds Bounds() const = 0;
  virtual void SetBounds(const TWindowBounds& ABounds) = 0;
  virtual bool Maximised() const = 0;
  virtual void SetMaximised(bool AMaximised) = 0;
};
