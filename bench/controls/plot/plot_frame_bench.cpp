// The plot engine's paint into an image: a season plot of 800 × 400 pixels with a 366-day month axis and its grid,
// a value axis 0..1000, three lines of 366 points and 12 bars.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_lines.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/bench_application.h"

namespace {

// Times a complete repaint of a season plot. Axes, line points and the paint callback are set up
// once; each iteration then clears the image, lends the plot a fresh canvas, paints and redraws
// the frame. The bars and lines come from the OnPaint callback, which captures the local data by
// reference, so that data has to outlive the loop.
void BM_PaintSeasonPlot(benchmark::State& AState) {
  EnsureApplication();
  TPlotFrame plot;
  plot.SetColorPlot(clWhite);
  plot.SetColorGrid(clGray);
  plot.SetColorBackground(clBtnFace);
  TPlotAxis& bottom = plot.AxisBottom();
  bottom.SetTrueMonths(true);
  bottom.SetStartYear(2023);
  bottom.SetStartMonth(7);  // 366 days: February 2024
  bottom.SetShowGrid(true);
  bottom.SetCaption1("Month");
  TPlotAxis& left = plot.AxisLeft();
  left.SetMaxValue(1000);
  left.SetShowGrid(true);
  left.SetCaption1("kg DM/ha");

  TPlotLines lines;
  const TColour colours[] = {clRed, RGBColor(0, 128, 0), RGBColor(0, 0, 255)};
  for (int k = 0; k < 3; ++k) {
    TPlotLine& line = lines.Add();
    line.Color = colours[k];
    for (int day = 0; day < 366; ++day) {
      TPlotPoint& point = line.Add();
      point.SetX(static_cast<float>(day) + 0.5f);
      // Values stay between 200 and 880, inside the 0..1000 axis: the sine swings 300 around 500,
      // and the third line is raised by 80.
      point.SetY(500 + 300 * std::sin(day / 58.0 + k) + 40 * k);
    }
  }
  // Running day totals from July, so month m spans entries m to m + 1; February is 215 to 244, 29
  // days.
  const float monthEnds[] = {0, 31, 62, 92, 123, 153, 184, 215, 244, 275, 305, 336, 366};
  plot.OnPaint = [&](const void*, TQtCanvas& ACanvas, const TRect&) {
    // Carried from one DrawBar call to the next, so it lives outside the month loop.
    int yPrev = 0;
    for (int m = 0; m < 12; ++m)
      plot.DrawBar(monthEnds[m], monthEnds[m + 1], 100.0f + 50.0f * static_cast<float>(m % 5),
                   RGBColor(200, 220, 240), TBrushStyle::bsClear, m == 0, m == 11, yPrev);
    lines.Draw(ACanvas, plot);
  };

  QImage image(800, 400, QImage::Format_RGB32);
  for (auto _ : AState) {
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    plot.SetCanvas(&canvas);
    plot.SetPaintRect(TRect{0, 0, 800, 400});
    plot.Paint();
    plot.RedrawFrame();
    // The canvas is local to the iteration, so the plot must let go of it before it is destroyed.
    plot.SetCanvas(nullptr);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_PaintSeasonPlot)->Unit(benchmark::kMillisecond);

}  // namespace
