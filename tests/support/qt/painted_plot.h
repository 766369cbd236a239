#pragma once

#include "controls/plot/plot_frame.h"
#include "support/qt/image_canvas.h"

// A plot laid out over a 100 × 100 paint rectangle without margins or axis spaces, both axes 0..10 (value v at x
// 10 v and y 100 - 10 v), painted once on a scratch image and then bound to a white image for drawing tests.
struct TPaintedPlot {
  TPaintedPlot() {
    Frame.SetBoundRect(false);
    Frame.AxisBottom().SetMaxValue(10);
    Frame.AxisLeft().SetMaxValue(10);
    Frame.SetCanvas(&Layout.Canvas());
    Frame.SetPaintRect(TRect{0, 0, 100, 100});
    Frame.Paint();
    Frame.SetCanvas(&Image.Canvas());
  }

  TImageCanvas Layout{100, 100};
  TImageCanvas Image{100, 100};
  TPlotFrame Frame;
};
