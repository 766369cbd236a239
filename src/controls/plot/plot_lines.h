#pragma once

#include <memory>
#include <vector>

#include "controls/plot/plot_line.h"

// The series of one plot and the value range a view's value axis needs: a tenth of the range free above, and below
// too when values go below zero or the axis need not start at zero (ZeroBaseline off). Owns its lines.
class TPlotLines {
public:
  TPlotLines() = default;
  TPlotLines(const TPlotLines&) = delete;
  TPlotLines& operator=(const TPlotLines&) = delete;

  // A line with the defaults, appended.
  TPlotLine& Add();
  void Clear();
  int Count() const { return static_cast<int>(FLines.size()); }
  TPlotLine& GetLine(int AIndex) { return *FLines.at(static_cast<size_t>(AIndex)); }

  // The greatest of 0 and every Y1 and Y2.
  float Max() const;
  // The least Y1 or Y2 of all points; 0 when there is no point.
  float Min() const;
  // Max × 1.1 with a zero baseline and no value below 0, else Max + a tenth of the range.
  float AxisMax() const;
  // 0 with a zero baseline and no value below 0, else Min − a tenth of the range.
  float AxisMin() const;

  // Every line in order, clipped to the plot rectangle; the clip is removed also when drawing fails.
  void Draw(TQtCanvas& ACanvas, TPlotFrame& APlot) const;

  bool ZeroBaseline = true;

private:
  std::vector<std::unique_ptr<TPlotLine>> FLines;
};
