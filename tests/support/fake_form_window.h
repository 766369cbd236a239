#pragma once

#include "platform/window/form_window.h"

// A window that only remembers what it is told.
class TFakeFormWindow : public TFormWindow {
public:
  TWindowBounds Bounds() const override { return FBounds; }
  void SetBounds(const TWindowBounds& ABounds) override { FBounds = ABounds; }
  bool Maximised() const override { return FMaximised; }
  void SetMaximised(bool AMaximised) override { FMaximised = AMaximised; }

private:
  TWindowBounds FBounds{1, 2, 3, 4};
  bool FMaximised = false;
};
