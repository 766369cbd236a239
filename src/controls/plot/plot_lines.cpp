/*
 * Holds the series of a plot, derives the ends of the value axis from their points and draws them
 * inside the plot area. Both axis ends rest on Max and Min, which scan the points anew on each
 * call.
 */
#include "controls/plot/plot_lines.h"

#include <algorithm>

#include "controls/plot/plot_frame.h"

TPlotLine& TPlotLines::Add() {
  FLines.push_back(std::make_unique<TPlotLine>());
  return *FLines.back();
}

void TPlotLines::Clear() {
  while (!FLines.empty()) FLines.pop_back();
}

float TPlotLines::Max() const {
  float result = 0;
  for (const auto& line : FLines)
    for (int i = 0; i < line->Count(); ++i) result = std::max({result, line->GetPoint(i).Y1, line->GetPoint(i).Y2});
  return result;
}

float TPlotLines::Min() const {
  // Starting from 0 alone would hide a positive minimum: for 3 and 7 the result is 3.
  bool found = false;
  float result = 0;
  for (const auto& line : FLines)
    for (int i = 0; i < line->Count(); ++i)
      for (const float value : {line->GetPoint(i).Y1, line->GetPoint(i).Y2}) {
        if (!found || value < result) result = value;
        found = true;
      }
  return result;
}

// With values from 20 to 50 the axis ends at 55 with the zero baseline and at 53 without it; from
// -10 to 50 it ends at 56.
float TPlotLines::AxisMax() const {
  const double max = Max();
  const double min = Min();
  if (ZeroBaseline && min >= 0) return static_cast<float>(max * 1.1);
  return static_cast<float>(max + (max - min) * 0.1);
}

float TPlotLines::AxisMin() const {
  const double max = Max();
  const double min = Min();
  if (ZeroBaseline && min >= 0) return 0;
  return static_cast<float>(min - (max - min) * 0.1);
}

void TPlotLines::Draw(TQtCanvas& ACanvas, TPlotFrame& APlot) const {
  APlot.SetClippingRegion(ACanvas);
  struct TClipGuard {
    TPlotFrame& Plot;
    TQtCanvas& Canvas;
    ~TClipGuard() { Plot.ClearClippingRegion(Canvas); }
  } guard{APlot, ACanvas};
  for (const auto& line : FLines) line->Draw(ACanvas, APlot);
}
