/*
 * Paints the capital value page from the rows it refers to, which must outlive it. Update has to
 * follow each fill of the rows, because the width sample is copied there while lines and total are
 * read afresh as cells are painted. Header, data and total cells share SetColumn, so that their
 * widths and alignment agree.
 */
#include "reports/finance/statements/cap_value_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/finance/statements/cap_value_rows.h"
#include "reports/finance/statements/statement_cells.h"

namespace {

// A missing value writes nothing, so the cell keeps whatever text it had before.
void SetValues(TReportCell& ACell, const TCapValueLine& ALine) {
  switch (ACell.Col()) {
    case 1:
      if (ALine.HasOpen) ACell.SetAsFloat(ALine.Open);
      break;
    case 2:
      if (ALine.HasClose) ACell.SetAsFloat(ALine.Close);
      break;
    case 3:
      if (ALine.HasChange) ACell.SetAsFloat(ALine.Change);
      break;
    default:
      ACell.SetText(ALine.Label);
      break;
  }
}

}  // namespace

void TCapValueCells::Update(const std::string& ADollarSign) {
  FDollarSign = ADollarSign;
  FWideStr = FRows.GetWideStr();
}

void TCapValueCells::SetColumn(TReportCell& ACell) const {
  if (ACell.Col() == 0) {
    ACell.SetColWidth(1.5);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr(FWideStr);
  } else {
    ACell.SetAlignment(caCenterRight);
    ACell.SetWideStr("0000000");
  }
}

void TCapValueCells::HeaderCell(TReportCell& ACell) const {
  static const char* const kCaptions[] = {"", "Open", "Close", "Change"};
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  frame.Top().Show();
  if (ACell.Col() == 0) frame.Left().Show();
  if (ACell.Col() == kColCount - 1) frame.Right().Shadow();
  frame.Bottom().Show();
  SetColumn(ACell);
  if (ACell.Col() == 0)
    ACell.SetText(FDollarSign + " Total");
  else if (ACell.Col() < kColCount)
    ACell.SetText(kCaptions[ACell.Col()]);
}

void TCapValueCells::DataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (r == 0) frame.Top().Show();
  if (ACell.Col() == 0) frame.Left().Show();
  if (ACell.Col() == kColCount - 1) frame.Right().Shadow();
  if (r == FRows.Count() - 1) frame.Bottom().Show();
  ACell.SetColor(r % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  // Cleared first because SetValues skips the values a line lacks; an earlier text would otherwise
  // remain.
  ACell.SetText("");
  ACell.SetBlankZero(true);
  ACell.SetShrinkText(false);
  SetColumn(ACell);
  // GetLine throws outside the lines, so the row is checked first.
  if (r >= 0 && r < FRows.Count()) SetValues(ACell, FRows.GetLine(r));
}

void TCapValueCells::TotalCell(TReportCell& ACell) const {
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  frame.Top().Show();
  if (ACell.Col() == 0) frame.Left().Show();
  frame.Right().Shadow();
  // The shadow is set on every column's right side and taken away again on all but the last.
  if (ACell.Col() != kColCount - 1) frame.Right().Hide();
  frame.Bottom().Shadow();
  frame.Bottom().SetColor(statement_cells::kLineColor);
  if (ACell.Col() == kColCount - 1) {
    frame.Right().SetColor(statement_cells::kLineColor);
    frame.Right().SetWidth(2);
  }
  // The total carries on the alternating shading as if it were the next row: after three lines
  // (rows 0-2) it counts as row 3 and is shaded, after four it is plain.
  ACell.SetColor(FRows.Count() % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetShrinkText(false);
  SetColumn(ACell);
  SetValues(ACell, FRows.GetTotal());
}
