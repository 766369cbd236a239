#pragma once

#include "platform/window/screen.h"

// A display of fixed size, installed for the fake's lifetime. One monitor unless a virtual screen is given; scroll
// bars 16 pixels wide, caption buttons 22 pixels high and a double-click interval of 500 ms unless told otherwise.
class TFakeScreen : public TScreen {
public:
  TFakeScreen(int AWidth, int AHeight) : TFakeScreen(AWidth, AHeight, TWindowBounds{0, 0, AWidth, AHeight}) {}
  TFakeScreen(int APrimaryWidth, int APrimaryHeight, const TWindowBounds& AVirtual)
      : FWidth(APrimaryWidth), FHeight(APrimaryHeight), FVirtual(AVirtual), FWorkArea{0, 0, APrimaryWidth, APrimaryHeight} {
    SetScreen(this);
  }
  ~TFakeScreen() override { SetScreen(nullptr); }
  TFakeScreen(const TFakeScreen&) = delete;
  TFakeScreen& operator=(const TFakeScreen&) = delete;

  int PrimaryWidth() const override { return FWidth; }
  int PrimaryHeight() const override { return FHeight; }
  TWindowBounds VirtualScreen() const override { return FVirtual; }
  // The whole primary monitor unless told otherwise.
  TWindowBounds WorkArea() const override { return FWorkArea; }
  void SetWorkArea(const TWindowBounds& AArea) { FWorkArea = AArea; }
  int ScrollBarWidth() const override { return FScrollBarWidth; }
  int CaptionButtonHeight() const override { return 22; }
  int DoubleClickInterval() const override { return FDoubleClickInterval; }
  void SetScrollBarWidth(int AWidth) { FScrollBarWidth = AWidth; }
  void SetDoubleClickInterval(int AMilliseconds) { FDoubleClickInterval = AMilliseconds; }

private:
  int FWidth;
  int FHeight;
  TWindowBounds FVirtual;
  TWindowBounds FWorkArea;
  int FScrollBarWidth = 16;         // pixels
  int FDoubleClickInterval = 500;  // ms
};
