#include "controls/plot/plot_data.h"

#include <algorithm>
#include <stdexcept>

#include "controls/plot/plot_frame.h"
#include "platform/canvas/qt/qt_canvas.h"

TPlotDataItem& TPlotData::Add() {
  FList.push_back(std::make_unique<TPlotDataItem>());
  return *FList.back();
}

void TPlotData::DrawLine(TPlotFrame& APlot, TColour AColor) const {
  TQtCanvas* canvas = APlot.GetCanvas();
  if (!canvas) throw std::logic_error("The plot has no canvas: it draws only during or after a paint.");
  canvas->SetPenColour(AColor);
  TPlotAxis& x = APlot.AxisBottom();
  TPlotAxis& y = APlot.AxisLeft();
  bool first = true;
  for (const auto& item : FList) {
    if (first)
      canvas->MoveTo(x.Position(item->X1), y.Position(item->Y1));
    else
      canvas->LineTo(x.Position(item->X1), y.Position(item->Y1));
    first = false;
    canvas->LineTo(x.Position(item->X2), y.Position(item->Y2));
  }
}

float TPlotData::HighestValue() const {
  if (FList.empty()) return 0;
  float result = FList.front()->Y1;
  for (const auto& item : FList) result = std::max({result, item->Y1, item->Y2});
  return result;
}

float TPlotData::LowestValue(bool AExcludeZero) const {
  // Every Y1 and Y2 counts; a result of 0 is not taken for "nothing found yet", so a 0 among the values stays the
  // least, and a negative value is no value above 0.
  bool found = false;
  float result = 0;
  for (const auto& item : FList)
    for (const float value : {item->Y1, item->Y2}) {
      if (AExcludeZero && !(value > 0)) continue;
      if (!found || value < result) result = value;
      found = true;
    }
  return result;
}
