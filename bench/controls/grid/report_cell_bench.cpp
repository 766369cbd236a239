// One screen of a report table painted cell by cell: 40 rows of 12 cells of mixed looks on an image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>

#include "controls/grid/report_cell_draw.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/bench_application.h"

namespace {

constexpr int kRows = 40;
constexpr int kColumns = 12;
constexpr int kWidth = 70;
constexpr int kHeight = 18;

// The look of a cell as a table view's callback would set it: a header row, a caption column, numbers right-aligned
// on shaded rows, a list column, a tick column, a unit suffix and a selected cell.
void Describe(TReportCellDraw& ACell, int ARow, int AColumn) {
  if (ARow == 0) {
    ACell.SetShaded(true);
    ACell.SetBold(true);
    ACell.SetText("Column " + std::to_string(AColumn));
    if (AColumn == 3) ACell.SetSortMarker(1);
    return;
  }
  if (AColumn == 0) {
    ACell.SetAlignment(caLeft);
    ACell.SetText("Mixed-age ewes " + std::to_string(ARow));
    return;
  }
  ACell.SetColor(ARow % 2 ? RGBColor(244, 244, 244) : clWhite);
  switch (AColumn) {
    case 1:
      ACell.SetStyle(csList);
      ACell.SetText("Romney");
      ACell.SetState(csEditable);
      break;
    case 2:
      ACell.SetStyle(csCheckBox);
      ACell.SetAsBoolean(ARow % 3 == 0);
      break;
    case 5:
      ACell.SetSuffix("kg");
      ACell.SetDecimals(1);
      ACell.SetAsFloat(ARow * 12.34);
      break;
    default:
      ACell.SetAlignment(caCenterRight);
      ACell.SetDecimals(-3);
      ACell.SetAsFloat(ARow * 1234.567 / AColumn);
      break;
  }
  ACell.SetSelected(ARow == 7 && AColumn == 4);
  ACell.SetFocused(true);
}

void BM_PaintReportScreen(benchmark::State& AState) {
  EnsureApplication();
  QImage image(kColumns * kWidth + 1, kRows * kHeight + 1, QImage::Format_RGB32);
  TReportCellDraw cell(nullptr);
  for (auto _ : AState) {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    cell.SetCanvas(&canvas);
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column) {
        cell.SetCol(column);
        cell.SetRow(row);
        cell.Reset();
        cell.SetRect(TRect{column * kWidth, row * kHeight, (column + 1) * kWidth, (row + 1) * kHeight});
        Describe(cell, row, column);
        cell.Draw();
      }
    cell.SetCanvas(nullptr);
    benchmark::DoNotOptimize(image.bits());
  }
  AState.SetItemsProcessed(AState.iterations() * kRows * kColumns);
}
BENCHMARK(BM_PaintReportScreen)->Unit(benchmark::kMillisecond);

}  // namespace
