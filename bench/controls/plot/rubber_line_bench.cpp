// One step of a drag on an 800 × 400 plot image: the rubber line of a season (365 joined segments) taken off and
// drawn again with the inverting pen; and a five-row legend fitted and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "controls/plot/plot_legend.h"
#include "controls/plot/xor_lines.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/bench_application.h"

namespace {

// Times two small drawing jobs of a plot. For the rubber line, the current line is filled with a
// slightly shifted season before each Draw on a canvas that stays open for the whole run, and a
// last Erase follows the loop. For the legend, items are set up once and each iteration prints
// them to a new canvas over a cleared image.
void FillSeasonLine(TXORLine& ALine, int AShift) {
  int x = 20;
  int y = 200;
  for (int day = 0; day < 365; ++day) {
    TXORLineSegment& segment = ALine.Add();
    segment.X1 = x;
    segment.Y1 = y;
    // Two pixels a day take x from 20 to 750, and each segment starts where the previous one
    // ended. With shifts of 0 to 19, y stays within 50 to 369, so the line fits the image.
    x = 20 + (day + 1) * 2;
    y = 200 + static_cast<int>(150 * std::sin(day / 58.0)) + AShift;
    segment.X2 = x;
    segment.Y2 = y;
    segment.Any = true;
    segment.AnyPrev = true;
  }
}

void BM_RubberLineMove(benchmark::State& AState) {
  EnsureApplication();
  QImage image(800, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  TXORLines lines;
  int shift = 0;
  for (auto _ : AState) {
    FillSeasonLine(lines.Current(), shift);
    // The shift cycles through 0 to 19, so successive lines differ in height.
    shift = (shift + 1) % 20;
    lines.Draw(canvas);
  }
  lines.Erase(canvas);
}
BENCHMARK(BM_RubberLineMove)->Unit(benchmark::kMicrosecond);

void BM_PaintLegend(benchmark::State& AState) {
  EnsureApplication();
  TPlotLegend legend;
  legend.SetColorBackground(clWhite);
  const char* captions[] = {"Pasture cover", "Target cover", "Growth rate", "Supplements fed", "Demand"};
  const TLegendShape shapes[] = {lsSquare, lsDashed, lsLine, lsCircle, lsDot};
  for (int i = 0; i < 5; ++i) legend.Add(captions[i], RGBColor(40 * i, 100, 200)).SetShape(shapes[i]);
  legend.GetItem(0).SetStyle(TBrushStyle::bsBDiagonal);
  QImage image(200, 80, QImage::Format_RGB32);
  for (auto _ : AState) {
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    legend.PrintToCanvas(canvas, TRect{0, 0, 200, 80});
    benchmark::DoNotOptimize(legend.DrawFontSize());
  }
  // The canvases printed to were local to their iterations; the legend is left without one.
  legend.SetCanvas(nullptr);
}
BENCHMARK(BM_PaintLegend)->Unit(benchmark::kMicrosecond);

}  // namespace
