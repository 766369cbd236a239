/*
 * Fills the cells of a two-row sales header and of one row per sales line, reading a row list it
 * borrows and two labels it copies. Update has to supply the list first: until then RowCount gives
 * 0 and DataCell leaves its cell untouched. Both cell methods hide the frame and then switch on
 * single edges by position, so later tests add to or replace what earlier ones set.
 */
#include "reports/finance/frames/farm_sales_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/summary/sales/sales_farm.h"

void TFarmSalesCells::Update(const TSalesFarm* ARows, const std::string& ADollar, const std::string& AWorksLabel) {
  // The list is kept by pointer, so it must outlive the painting that reads it.
  FRows = ARows;
  FDollar = ADollar;
  FWorksLabel = AWorksLabel;
}

int TFarmSalesCells::RowCount() const { return FRows ? FRows->GetCount() : 0; }

void TFarmSalesCells::HeaderCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  const int c = ACell.Col();
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (r == 0) frame.Top().Show();
  if (r == 1) frame.Bottom().Show();
  if (c == 0) frame.Left().Show();
  if (r == 0) {
    switch (c) {
      case 0:
        ACell.SetText("Stock Class");
        ACell.SetRowSpan(2);
        frame.Bottom().Show();
        frame.Right().Show();
        break;
      case 1:
        ACell.SetText("Store");
        ACell.SetColSpan(4);
        frame.Left().Show();
        frame.Right().Show();
        break;
      case 5:
        ACell.SetText(FWorksLabel);
        ACell.SetColSpan(4);
        frame.Left().Show();
        frame.Right().Shadow();
        break;
      default:
        break;
    }
    return;
  }
  switch (c) {
    case 1:
    case 5:
      ACell.SetText("Number");
      frame.Left().Show();
      break;
    case 2:
      ACell.SetText("Live Wt.");
      break;
    case 6:
      ACell.SetText("Carc. Wt.");
      break;
    case 3:
    case 7:
      ACell.SetText(FDollar + "/head");
      break;
    case 4:
      ACell.SetText(FDollar + " Total");
      frame.Right().Show();
      break;
    case 8:
      ACell.SetText(FDollar + " Total");
      frame.Right().Shadow();
      break;
    default:
      break;
  }
}

void TFarmSalesCells::DataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  // A row outside the list leaves the cell as it came, so GetRow is not called with a bad index.
  if (!FRows || r < 0 || r >= FRows->GetCount()) return;
  const int c = ACell.Col();
  const TSalesRow& row = FRows->GetRow(r);
  const int last = FRows->GetCount() - 1;
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (r == 0) frame.Top().Show();
  if (r == last) frame.Bottom().Shadow();
  if (c == 0) frame.Left().Show();
  if (c == 0 || c == 4) frame.Right().Show();
  if (c == 1 || c == 5) frame.Left().Show();
  if (c == 8) frame.Right().Shadow();
  // A total row stands between lines: the row before it closes with one, the row after it opens with one.
  if (row.IsTotal) {
    ACell.SetBold(true);
    frame.Top().Show();
    // A total in the last row keeps the shadow edge set above instead of a plain line.
    if (r != last) frame.Bottom().Show();
  }
  // Both neighbours draw the shared edge: with a total in row 3, row 2 gets a bottom line and row
  // 4 a top line.
  if (r + 1 <= last && FRows->GetRow(r + 1).IsTotal) frame.Bottom().Show();
  if (r > 0 && FRows->GetRow(r - 1).IsTotal) frame.Top().Show();
  ACell.SetColor(r % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (c == 0) {
    ACell.SetText(row.Caption());
    return;
  }
  ACell.SetAlignment(caCenter);
  ACell.SetBlankZero(true);
  const TSalesSubRow& sub = c <= 4 ? row.Store : row.Works;
  // Both halves list their figures in the same order, so one switch serves them: column 6 reads
  // the works side and (6 - 1) % 4 = 1 picks its weight.
  switch ((c - 1) % 4) {
    case 0:
      ACell.SetAsInteger(sub.Number);
      break;
    case 1:
      ACell.SetText(sub.WeightAsString());
      break;
    case 2:
      ACell.SetDecimals(2);
      ACell.SetAsFloat(sub.GetPricePerHead());
      break;
    default:
      ACell.SetDecimals(0);
      ACell.SetAsFloat(sub.Dollars);
      break;
  }
}
