#pragma once

#include "controls/palette/tovrel_palette.h"
#include "support/fake_screen.h"

// What the stock report frames need besides a plan: the program's palette and a fixed screen.
class TReportScene {
public:
  TReportScene() { SetGlobalPalette(&Palette); }
  ~TReportScene() { SetGlobalPalette(nullptr); }
  TReportScene(const TReportScene&) = delete;
  TReportScene& operator=(const TReportScene&) = delete;

  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
};
