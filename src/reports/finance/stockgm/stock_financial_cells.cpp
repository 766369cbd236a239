/*
 * Formats the header and data cells of the gross margin table from a set of rows it only points
 * to. The rows and currency signs must be supplied before data cells are drawn, and the rows must
 * outlive their use here. A data cell first gets its outer frame, then the text, spans and number
 * format of its column, and finally its background, which depends on the row span chosen before.
 */
#include "reports/finance/stockgm/stock_financial_cells.h"

#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "common/draw/color_utils.h"
#include "reports/finance/stockgm/stock_financial_data1.h"

namespace {

constexpr int kStockGMLastCol = TStockFinancialCells::kColCount - 1;
constexpr TColour kStockGMBlack = 0x000000;

}  // namespace

void TStockFinancialCells::Update(const TStockFinancialData1* ARows, const std::string& ADollarSign,
                                  const std::string& ACentSign) {
  FRows = ARows;
  FDollarSign = ADollarSign;
  FCentSign = ACentSign;
}

void TStockFinancialCells::HeaderCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  frame.SetColor(kStockGMBlack);
  if (c == 0) frame.Left().Show();
  frame.Top().Show();
  frame.Bottom().Show();
  if (c == kStockGMLastCol) {
    frame.Right().Shadow();
  }
  switch (c) {
    case 0:
      // The blank heading covers the three caption columns; columns 1 and 2 still set their
      // widths, which the data below them uses.
      ACell.SetColSpan(3);
      ACell.SetColWidth(1.0);
      break;
    case 1:
      ACell.SetColWidth(1.25);
      break;
    case 2:
      ACell.SetColWidth(1.875);
      break;
    case 3:
      ACell.SetText("Number");
      break;
    case 4:
      ACell.SetText("kg/hd");
      break;
    case 5:
      ACell.SetText(FDollarSign + "/kg");
      break;
    case 6:
      ACell.SetText(FDollarSign + "/hd");
      break;
    case 7:
      ACell.SetText(FDollarSign + " Total");
      break;
    default:
      ACell.SetText(FCentSign + "/kg DM");
      break;
  }
}

void TStockFinancialCells::DataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  // Before the first update there are no rows, and the grid may ask for a row beyond them; such a
  // cell is left untouched.
  if (!FRows || r < 0 || r >= FRows->RowCount()) return;
  const TStockFinancialRow& row = FRows->GetRow(r);
  // The first row has nothing above it, so the position is tested before the row before it is
  // read.
  const bool aboveSubTotal = r > 0 && FRows->GetRow(r - 1).IsSubTotal;
  const int c = ACell.Col();
  TCellFrame& frame = ACell.Frame();

  frame.Hide();
  frame.SetColor(kStockGMBlack);
  if (c <= 1) frame.Left().Show();
  if (r == 0) frame.Top().Show();
  if (c == kStockGMLastCol) {
    frame.Right().Shadow();
  }
  if (r == FRows->RowCount() - 1) {
    frame.Bottom().Shadow();
  }
  // A zero is left blank by default; the total column turns this off below.
  ACell.SetBlankZero(true);
  // Columns 1 to 8 close a subtotal off above and below.
  const auto subTotalRules = [&] {
    // The line under a subtotal is drawn from both sides, as its bottom border and as the top
    // border of the next row.
    if (aboveSubTotal) frame.Top().Show();
    if (row.IsSubTotal) frame.Bottom().Show();
  };

  switch (c) {
    case 0:
      ACell.SetColWidth(1.0);
      ACell.SetShrinkText(false);
      ACell.SetText(row.Caption1);
      ACell.SetRowSpan(row.RowSpan1);
      ACell.SetAlignment(caCenter);
      ACell.SetBold(row.IsSubTotal);
      frame.Left().Show();
      frame.Top().Show();
      frame.Right().Show();
      frame.Bottom().Show();
      // The row is recognised by its caption text, so rewording it where the rows are built would
      // lose the span over all three caption columns. The left alignment has to come after the
      // centring above to replace it.
      if (row.Caption1 == "Gross Margin") {
        ACell.SetColSpan(3);
        ACell.SetAlignment(caLeft);
      }
      break;
    case 1:
      ACell.SetColWidth(1.25);
      ACell.SetRowSpan(row.RowSpan2);
      subTotalRules();
      frame.Left().Show();
      frame.Right().Show();
      ACell.SetText(row.Caption2);
      ACell.SetBold(row.IsSubTotal);
      ACell.SetAlignment(caCenter);
      // With no third caption, the second one takes over column 2 as well and reads from the left.
      if (row.Caption3.empty()) {
        ACell.SetColSpan(2);
        ACell.SetAlignment(caLeft);
      }
      break;
    case 2:
      ACell.SetColWidth(1.875);
      subTotalRules();
      frame.Left().Show();
      frame.Right().Show();
      ACell.SetBold(row.IsSubTotal);
      ACell.SetText(row.Caption3);
      ACell.SetAlignment(caLeft);
      break;
    default:
      subTotalRules();
      ACell.SetBold(row.IsSubTotal);
      ACell.SetAlignment(caCenterRight);
      // Two decimals suit the price per kg and the amount per head; the other number columns
      // replace this format in their own case.
      ACell.SetWideStr("100.00");
      ACell.SetDecimals(2);
      switch (c) {
        case 3:
          ACell.SetDecimals(0);
          ACell.SetWideStr("000000");
          ACell.SetAsFloat(row.Number);
          break;
        case 4:
          ACell.SetDecimals(1);
          ACell.SetWideStr("00.0");
          ACell.SetAsFloat(row.Weight);
          break;
        case 5:
          ACell.SetAsFloat(row.DollarsPerKg());
          break;
        case 6:
          ACell.SetAsFloat(row.DollarsPerHead());
          break;
        case 7:
          ACell.SetDecimals(0);
          ACell.SetWideStr("000000");
          // A total of 0 dollars is printed as 0, while a zero head count or weight in the same
          // row stays blank.
          ACell.SetBlankZero(false);
          ACell.SetAsFloat(row.Dollars);
          break;
        default:
          ACell.SetDecimals(1);
          ACell.SetWideStr("00.0");
          // Only a subtotal with dry matter eaten gets a figure; the test also keeps a zero
          // divisor away from the calculation.
          if (row.IsSubTotal && row.DM > 0) ACell.SetAsFloat(row.CentsPerKgDM());
          break;
      }
      break;
  }
  // Read after the switch, which sets the span. Rows 1, 3 and 5 are shaded, but a caption merged
  // over several rows keeps the plain colour because it crosses both kinds.
  const bool spansRows = ACell.RowSpan() > 1;
  ACell.SetColor(!spansRows && r % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
}
