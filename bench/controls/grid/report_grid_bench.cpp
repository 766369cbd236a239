// A long report table on the screen: one group of 10 000 data rows of 12 columns (FastDraw) on a 1280 × 800 paint
// panel, scrolled one page at a time with the data area repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>

#include <algorithm>
#include <string>

#include "controls/grid/flat_scroll_bar.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/bench_application.h"

namespace {

// Measures a page-by-page scroll through a long report table. The report is filled through its
// OnGetCell callback and laid out off screen, then painted twice into an image before timing, so
// the loop covers only moving the scroll bar and drawing the data area. The callback counts the
// data cells asked for, and that count becomes the reported rows per paint.
void BM_ReportScrollOnePage(benchmark::State& AState) {
  EnsureApplication();
  TQuorReport report;
  TQuorReportGroup& group = report.GetGroups(0);
  group.ColHeader().SetRowCount(1);
  group.Data().SetRowCount(10000);
  group.Data().SetFastDraw(true);
  report.Data().SetColCount(12);
  report.ColHeader().SetColCount(12);
  long asked = 0;
  report.Events().OnGetCell = [&asked](TQuorReport&, TReportCell& ACell) {
    if (ACell.BandType() != btData) return;
    ++asked;
    ACell.SetAlignment(caRight);
    ACell.SetAsFloat(ACell.Row() * 1.25 + ACell.Col());
  };
  report.setAttribute(Qt::WA_DontShowOnScreen);
  report.resize(1280, 800);
  report.show();
  QApplication::processEvents();
  // The frame is enlarged by whatever surrounds the paint panel, so the panel itself gets 1280 ×
  // 800: with a panel 20 pixels narrower than the frame, the frame becomes 1300 wide.
  report.resize(1280 + report.width() - report.PaintPanel().width(),
                800 + report.height() - report.PaintPanel().height());
  if (report.layout()) report.layout()->activate();
  QApplication::processEvents();

  QImage image(1280, 800, QImage::Format_RGB32);
  QPainter painter(&image);
  TQtCanvas canvas(painter, 96);
  report.Invalidate();
  report.PaintPanelPaint(canvas);  // the layout pass
  report.PaintPanelPaint(canvas);
  TFlatScrollBar& bar = report.VertScrollBar();
  int position = 0;
  // Drops the cells counted during the two untimed paints.
  asked = 0;
  for (auto _ : AState) {
    position += bar.LargeChange();
    // Past the last full page the scroll starts again at the top.
    if (position > bar.Max() - bar.Page()) position = 0;
    bar.SetPosition(position);
    report.DrawDataArea(canvas);
  }
  AState.counters["rows_asked_per_paint"] =
      static_cast<double>(asked) / 12.0 / static_cast<double>(std::max<int64_t>(AState.iterations(), 1));
}
BENCHMARK(BM_ReportScrollOnePage)->Unit(benchmark::kMillisecond);

}  // namespace
