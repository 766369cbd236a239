/*
 * Paints several profit and loss sets side by side. The first set decides the number of rows, the
 * captions, the borders and the bold type; the other sets only supply values in their own columns.
 * Column c shows set c - 3, and this offset must agree between the header, the data and ColCount.
 * The comparison is borrowed, so it must outlive the painting.
 */
#include "reports/finance/statements/compare_profit_loss_cells.h"

#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/finance/statements/profit_loss_farm.h"
#include "reports/finance/statements/statement_cells.h"
#include "reports/summary/rows/report_compare.h"

// Without a comparison the three caption columns remain.
int TCompareProfitLossCells::ColCount() const { return (FData ? FData->Count() : 0) + 3; }

void TCompareProfitLossCells::HeaderCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  const int last = ColCount() - 1;
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (c == 0) frame.Left().Show();
  if (ACell.Row() == 0) frame.Top().Show();
  if (c == last) frame.Right().Shadow();
  if (ACell.Row() == 1) frame.Bottom().Show();
  if (c == 0) {
    ACell.SetColWidth(0.8);
    // Only the top left cell spans: three columns by two header rows, without a text.
    if (ACell.Row() == 0) {
      ACell.SetColSpan(3);
      ACell.SetRowSpan(2);
    }
    return;
  }
  if (c == 1 || c == 2) {
    ACell.SetColWidth(c == 1 ? 1.0 : 1.5);
    return;
  }
  if (!FData || c - 3 >= FData->Count()) return;
  const TReportFarm& set = FData->GetReportFarm(c - 3);
  if (ACell.Row() == 0) {
    ACell.SetText(set.GetName1());
    // A difference set has one name, so its cell covers both header rows and needs the bottom line
    // itself. For other sets the line is hidden, so that the two names read as one heading.
    if (set.GetIsDifference()) {
      ACell.SetRowSpan(2);
      frame.Bottom().Show();
    } else {
      frame.Bottom().Hide();
    }
  } else {
    ACell.SetText(set.GetName2());
  }
}

void TCompareProfitLossCells::DataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  const int c = ACell.Col();
  const int last = ColCount() - 1;
  TCellFrame& frame = ACell.Frame();
  // Columns 0 and 1 keep the borders they arrive with; the reset applies from column 2 on.
  if (c >= 2) {
    frame.Hide();
    if (r == 0) frame.Top().Show();
    if (c == last) {
      frame.Right().Show();
      frame.Right().SetWidth(2);
    }
    if (c == 2) frame.Right().Show();
    if (c == 2 || c == 3) frame.Left().Show();
    ACell.SetColor(kDataRowColor);
  }
  if (r == 0) frame.Top().Show();
  if (c == last) frame.Right().Shadow();
  // The borders above are set even without data; from here on the first set is needed.
  if (!FData || FData->Count() == 0) return;
  const TReportFarm& first = FData->GetReportFarm(0);
  if (r < 0 || r >= first.Count()) return;
  if (r == first.Count() - 1) frame.Bottom().Shadow();
  frame.SetColor(statement_cells::kLineColor);
  const TReportRow& caption = first.GetRow(r);
  statement_cells::SetCategoryBorders(ACell, first, r);
  ACell.SetBold(caption.GetIsTotal());
  // Spans two rows only at the first row of the profit category, so the spacer under it does not
  // start another span.
  if (caption.GetCategory() == statement_cells::kProfitCategory &&
      (r == 0 || first.GetRow(r - 1).GetCategory() != statement_cells::kProfitCategory))
    ACell.SetRowSpan(2);
  switch (c) {
    case 0:
    case 1:
    case 2: statement_cells::SetCaptionColumn(ACell, caption, c); break;
    default:
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("0000000");
      // Each set looks up the row for itself; if it finds none, the cell gets no value instead of
      // a zero.
      if (c - 3 < FData->Count())
        if (const TReportRow* row = FData->GetReportFarm(c - 3).FindRow(r)) ACell.SetAsFloat(row->GetValue());
      break;
  }
  // The profit per hectare follows the profit line, whose spacer is hidden under it.
  const int shadingRow = caption.GetCategory() == statement_cells::kPerAreaCategory ? r + 1 : r;
  // With profit at row 18 and its spacer at 19, the per-hectare row 20 would be plain like the
  // profit row; counted as 21 it is shaded, and the alternation holds.
  statement_cells::SetShading(ACell, shadingRow % 2 == 1, c < 3);
}

void TCompareProfitLossCells::FootNoteCell(TReportCell& ACell) const {
  ACell.Frame().SetVisible(false);
  ACell.SetColor(kFootNoteColor);
  // The small type is set only outside the preview, which keeps the size the cell came with.
  if (!ACell.Preview()) ACell.SetSize(6);
  ACell.SetAlignment(caLeft);
  if (FData && FData->Count() > 0) ACell.SetText(TProfitLossFarm::GetFootNote(ACell.Row()));
}
