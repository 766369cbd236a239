// The painter's cost on an image: a report-grid-like page of cells (fills, frames, texts) and text measuring through
// the shared cache.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "support/bench_application.h"

namespace {

// 40 rows of 12 cells, 60 × 18 pixels each: a shaded fill, a frame and a number.
void BM_PaintCellPage(benchmark::State& AState) {
  EnsureApplication();
  QImage image(12 * 60, 40 * 18, QImage::Format_RGB32);
  for (auto _ : AState) {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.SetFont(TFont{"Arial", 8});
    canvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
    for (int row = 0; row < 40; ++row)
      for (int column = 0; column < 12; ++column) {
        const TRect cell{column * 60, row * 18, column * 60 + 60, row * 18 + 18};
        canvas.SetBrushColour(row % 2 ? 0xF4F4F4 : 0xFFFFFF);
        canvas.FillRect(cell);
        canvas.SetBrushColour(0xC0C0C0);
        canvas.FrameRect(cell);
        const std::string text = std::to_string(row * 1000 + column * 7);
        canvas.TextOut(cell.Right - 4 - canvas.TextWidth(text), cell.Top + 2, text);
      }
    benchmark::DoNotOptimize(image.bits());
  }
  AState.SetItemsProcessed(AState.iterations() * 480);
}
BENCHMARK(BM_PaintCellPage)->Unit(benchmark::kMillisecond);

void BM_CachedTextWidth(benchmark::State& AState) {
  EnsureApplication();
  const TQtTextMeasurer measurer(TFont{"Arial", 8}, 96);
  int sum = 0;
  for (auto _ : AState) {
    for (int i = 0; i < 100; ++i) sum += measurer.TextWidth("Ewe hoggets " + std::to_string(i));
  }
  benchmark::DoNotOptimize(sum);
  AState.SetItemsProcessed(AState.iterations() * 100);
}
BENCHMARK(BM_CachedTextWidth);

}  // namespace
