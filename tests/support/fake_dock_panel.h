#pragma once

#include "platform/window/dock_panel.h"

// A panel docked to a given edge that only remembers its size.
class TFakeDockPanel : public TDockPanel {
public:
  explicit TFakeDockPanel(TPanelAlign AAlign, int AWidth = 111, int AHeight = 222)
      : FAlign(AAlign), FWidth(AWidth), FHeight(AHeight) {}

  TPanelAlign Align() const override { return FAlign; }
  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  void SetWidth(int AWidth) override { FWidth = AWidth; }
  void SetHeight(int AHeight) override { FHeight = AHeight; }

private:
  TPanelAlign FAlign;
  int FWidth;
  int FHeight;
};
