/*
 * Keeps the points of one series and draws them either as a connected line or as separate markers.
 * The plot's bottom and left axes turn values into pixels for the line, while markers are handed
 * to the plot as plain values.
 */
#include "controls/plot/plot_line.h"

#include "controls/plot/plot_frame.h"
#include "platform/canvas/qt/qt_canvas.h"

TPlotPoint& TPlotLine::Add() {
  FPoints.push_back(std::make_unique<TPlotPoint>());
  return *FPoints.back();
}

void TPlotLine::Assign(const TPlotLine& ASource) {
  // Clear would otherwise destroy the very points about to be copied.
  if (&ASource == this) return;
  Clear();
  for (const auto& point : ASource.FPoints) Add().Assign(*point);
  Color = ASource.Color;
  Style = ASource.Style;
}

void TPlotLine::Clear() {
  while (!FPoints.empty()) FPoints.pop_back();
}

void TPlotLine::DrawLine(TQtCanvas& ACanvas, TPlotFrame& APlot) const {
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenColour(Color);
  TPlotAxis& x = APlot.AxisBottom();
  TPlotAxis& y = APlot.AxisLeft();
  for (size_t i = 0; i < FPoints.size(); ++i) {
    const int px = x.Position(FPoints[i]->X());
    const int py = y.Position(FPoints[i]->Y());
    if (i == 0)
      ACanvas.MoveTo(px, py);
    else
      ACanvas.LineTo(px, py);
  }
}

// DrawMarker takes no canvas, so the markers go wherever the plot itself draws.
void TPlotLine::DrawBlobs(TQtCanvas&, TPlotFrame& APlot) const {
  for (const auto& point : FPoints) APlot.DrawMarker(point->X(), point->Y(), msBlob, Color);
}

void TPlotLine::Draw(TQtCanvas& ACanvas, TPlotFrame& APlot) const {
  if (Style == plsBlob)
    DrawBlobs(ACanvas, APlot);
  else
    DrawLine(ACanvas, APlot);
}
