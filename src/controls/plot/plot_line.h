#pragma once

#include <memory>
#include <vector>

#include "controls/plot/plot_point.h"
#include "platform/canvas/bitmap.h"

class TPlotFrame;
class TQtCanvas;

// How a series is drawn: a polyline through its points, or a row of markers.
enum TPlotLineStyle { plsLine, plsBlob };

// One series of a plot: an ordered, owned list of points with a colour and a style.
class TPlotLine {
public:
  TPlotLine() = default;
  TPlotLine(const TPlotLine&) = delete;
  TPlotLine& operator=(const TPlotLine&) = delete;

  // A point at zero, appended.
  TPlotPoint& Add();
  // This line becomes a copy of ASource: its points in order, its colour and style.
  void Assign(const TPlotLine& ASource);
  void Clear();
  int Count() const { return static_cast<int>(FPoints.size()); }
  TPlotPoint& GetPoint(int AIndex) { return *FPoints.at(static_cast<size_t>(AIndex)); }
  const TPlotPoint& GetPoint(int AIndex) const { return *FPoints.at(static_cast<size_t>(AIndex)); }

  // A pen of width 1 in Color on ACanvas from the first point through every later one (X on the plot's bottom axis,
  // Y on its left axis); one point draws nothing.
  void DrawLine(TQtCanvas& ACanvas, TPlotFrame& APlot) const;
  // A blob marker at every point, drawn by the plot on its own canvas.
  void DrawBlobs(TQtCanvas& ACanvas, TPlotFrame& APlot) const;
  // DrawLine or DrawBlobs by Style.
  void Draw(TQtCanvas& ACanvas, TPlotFrame& APlot) const;

  TColour Color = 0x000000;
  TPlotLineStyle Style = plsLine;

private:
  std::vector<std::unique_ptr<TPlotPoint>> FPoints;
};
