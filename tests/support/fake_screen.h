#pragma once

#include "platform/window/screen.h"

// A display of fixed size, installed for the fake's lifetime. One monitor unless a virtual screen is given.
class TFakeScreen : public TScreen {
public:
  TFakeScreen(int AWidth, int AHeight) : TFakeScreen(AWidth, AHeight, TWindowBounds{0, 0, AWidth, AHeight}) {}
  TFakeScreen(int APrimaryWidth, int APrimaryHeight, const TWindowBounds& AVirtual)
      : FWidth(APrimaryWidth), FHeight(APrimaryHeight), FVirtual(AVirtual) {
    SetScreen(this);
  }
  ~TFakeScreen() override { SetScreen(nullptr); }
  TFakeScreen(const TFakeScreen&) = delete;
  TFakeScreen& operator=(const TFakeScreen&) = delete;

  int PrimaryWidth() const override { return FWidth; }
  int PrimaryHeight() const override { return FHeight; }
  TWindowBounds VirtualScreen() const override { return FVirtual; }

private:
  int FWidth;
  int FHeight;
  TWindowBounds FVirtual;
};
