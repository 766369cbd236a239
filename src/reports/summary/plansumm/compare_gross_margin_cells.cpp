/*
 * Lays out the cells of a grid that compares gross margins, one value column for each compared
 * statement after three caption columns. Update must hand over the data first; the cell methods
 * are const and only read the pointer and flags it leaves behind. Column c always stands for
 * statement c - 3, and the captions, totals and row count come from the first statement alone. The
 * same test of whether a statement is left out sets the column width in the header and in the
 * data, so both collapse together.
 */
#include "reports/summary/plansumm/compare_gross_margin_cells.h"

#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/finance/grossmargin/gross_margin_compare.h"
#include "reports/finance/statements/statement_cells.h"

// The pointer is kept as it is, not copied, so the comparison must outlive its use here or be
// replaced by another call. A null pointer leaves just the caption columns.
void TCompareGrossMarginCells::Update(const TGrossMarginCompare* AData, bool AShowTickBoxes) {
  FData = AData;
  FShowTickBoxes = AShowTickBoxes;
}

int TCompareGrossMarginCells::ColCount() const { return (FData ? FData->Count() : 0) + 3; }

// On screen this is false for every statement unless exporting is set, so a disabled statement
// stays visible there. An index outside the comparison also gives false, which lets callers pass c
// - 3 for a caption column.
bool TCompareGrossMarginCells::LeftOut(const TReportCell& ACell, int AStatement) const {
  return (!ACell.Preview() || FExporting) && FData && AStatement >= 0 && AStatement < FData->Count() &&
         !FData->GetFarm(AStatement).GetEnabled();
}

// Column 3 maps to statement 0, so with two statements columns 3 and 4 can answer 0 and 1 and
// column 5 gives -1. A statement that is not a unit gives -1 too, matching the tick condition in
// HeaderCell.
int TCompareGrossMarginCells::TickBoxStatement(int ACol, int ARow) const {
  if (!FShowTickBoxes || ARow != 2 || !FData || ACol < 3 || ACol - 3 >= FData->Count()) return -1;
  return FData->GetFarm(ACol - 3).IsUnit() ? ACol - 3 : -1;
}

void TCompareGrossMarginCells::HeaderCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  const int r = ACell.Row();
  const int rows = HeaderRowCount();
  ACell.SetColor(kHeaderColor);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (c == 0) frame.Left().Show();
  if (r == 0) frame.Top().Show();
  if (r == 1) frame.Bottom().Show();
  if (c == ColCount() - 1) frame.Right().Shadow();
  if (c < 3) {
    ACell.SetColWidth(c == 0 ? 0.8 : c == 1 ? 1.0 : 1.5);
    // The top left cell covers all three caption columns and every header row, so the other
    // caption cells add only widths and edges.
    if (c == 0 && r == 0) {
      ACell.SetColSpan(3);
      ACell.SetRowSpan(rows);
    }
    return;
  }
  if (!FData || c - 3 >= FData->Count()) return;
  const TGrossMarginFarm& set = FData->GetFarm(c - 3);
  if (LeftOut(ACell, c - 3)) ACell.SetColWidth(0);
  const bool tick = FShowTickBoxes && set.IsUnit();
  if (r == 0) {
    frame.Show();
    // Show() has just turned on all four sides, so the heavy closing edge is applied after it.
    if (c == ColCount() - 1) frame.Right().Shadow();
    ACell.Items().push_back(set.GetName1());
    if (!set.GetName2().empty()) ACell.Items().push_back(set.GetName2());
    ACell.SetColor(set.GetColor());
    ACell.SetRowSpan(rows);
    // On screen the heading stops after two rows to leave row 2 for the check box, and its open
    // bottom joins the two into one block. On paper or in an export it keeps the full three rows
    // and covers the check box row.
    if (tick && ACell.Preview() && !FExporting) {
      ACell.SetRowSpan(2);
      frame.Bottom().Hide();
    }
    return;
  }
  if (r == 2 && tick) {
    ACell.SetColor(set.GetColor());
    frame.Left().Show();
    frame.Right().Show();
    frame.Bottom().Show();
    if (c == ColCount() - 1) frame.Right().Shadow();
    frame.Top().Hide();
    ACell.SetStyle(csCheckBox);
    ACell.SetState(csEditable);
    ACell.SetAsBoolean(set.GetEnabled());
  }
}

void TCompareGrossMarginCells::DataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  const int c = ACell.Col();
  const int last = ColCount() - 1;
  TCellFrame& frame = ACell.Frame();
  if (c >= 2) {
    frame.Hide();
    if (c == 2) {
      frame.Left().Show();
      frame.Right().Show();
    }
    if (c == 3) frame.Left().Show();
    if (c == last) {
      frame.Right().Show();
      frame.Right().SetWidth(2);
    }
  }
  if (c == last) frame.Right().Shadow();
  if (!FData || FData->Count() == 0) return;
  const TReportFarm& first = FData->GetFarm(0);
  // Rows beyond the first statement keep only the edges set so far; the check also guards GetRow
  // below.
  if (r < 0 || r >= first.Count()) return;
  if (r == first.Count() - 1) frame.Bottom().Shadow();
  const TReportRow& caption = first.GetRow(r);
  statement_cells::SetCategoryBorders(ACell, first, r);
  const bool total = caption.GetIsTotal();
  ACell.SetBold(total);
  // A header row takes two grid rows, and its inner vertical lines are removed so that it reads as
  // one band across the table.
  if (caption.GetIsHeader()) {
    if (c != 0) frame.Left().Hide();
    if (c != last) frame.Right().Hide();
    ACell.SetBlankZero(true);
    ACell.SetRowSpan(2);
  }
  // Only the first row of a run in this category spans two rows, covering the follower. Testing r
  // == 0 first keeps GetRow from being asked for row -1.
  if (caption.GetCategory() == kMarginCategory &&
      (r == 0 || first.GetRow(r - 1).GetCategory() != kMarginCategory))
    ACell.SetRowSpan(2);
  switch (c) {
    case 0:
    case 1:
    case 2: statement_cells::SetCaptionColumn(ACell, caption, c); break;
    default: {
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("0000000");
      if (c - 3 >= FData->Count()) break;
      const TGrossMarginFarm& set = FData->GetFarm(c - 3);
      if (!set.GetEnabled()) ACell.SetTextColor(kDisabledText);
      if (LeftOut(ACell, c - 3)) ACell.SetColWidth(0);
      // Values are matched by row index, not by caption, so the statements must share the first
      // one's row layout. A statement without row r leaves the cell without a number.
      if (const TReportRow* row = set.FindRow(r)) ACell.SetAsFloat(row->GetValue());
      break;
    }
  }
  // The two-row margin cell would otherwise upset the alternation of the shading. With the margin
  // at row 20 and the per-area row at 22, both are even; testing 23 instead gives the second one
  // the other shade.
  const int shadingRow = caption.GetCategory() == kPerAreaCategory ? r + 1 : r;
  statement_cells::SetShading(ACell, shadingRow % 2 == 1, c < 3);
}
