/*
 * Sets up the year-to-date grid one cell at a time, from the column and row the grid asks for.
 * Both methods read the data through FData and keep nothing between calls, so cells can be asked
 * for in any order. Each hides the whole frame first and then shows just the sides on the outer
 * edge of its band.
 */
#include "reports/finance/ytd/ytd_cells.h"

#include <string>

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/finance/ytd/ytd_data.h"

namespace {

constexpr TColour kYTDFuchsia = 0xFF00FF;
constexpr TColour kYTDBlack = 0x000000;

}  // namespace

void TYTDCells::HeaderCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  const int r = ACell.Row();
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (r == 0) frame.Top().Show();
  if (r == 1) frame.Bottom().Show();
  if (c == 0) frame.Left().Show();
  if (c == kMaxCol) frame.Right().Shadow();
  // Columns 1 to 5 are one cell two rows high; column 0 goes back to single rows, for its title
  // and the record count below.
  ACell.SetRowSpan(2);
  if (c == 0) {
    ACell.SetRowSpan(1);
    if (r == 0) {
      ACell.SetText("Index");
      frame.Bottom().Hide();
    } else {
      ACell.SetText("(" + std::to_string(FData ? FData->GetCount() : 0) + " records)");
      ACell.SetBold(false);
      frame.Top().Hide();
      frame.Bottom().Show();
    }
    return;
  }
  // Row 1 of these columns lies under the span begun in row 0.
  if (r != 0) return;
  switch (c) {
    case 1:
      ACell.SetText("Name");
      ACell.SetColWidth(2.0);
      ACell.SetAlignment(caLeft);
      break;
    case 2:
      ACell.SetText("YTD");
      break;
    case 3:
      ACell.SetText("Forecast");
      break;
    case 4:
      ACell.SetText("Units");
      ACell.SetAlignment(caLeft);
      break;
    default:
      ACell.SetColWidth(3.0);
      break;
  }
}

void TYTDCells::DataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  // Before the first Update, or for a row beyond the fields, the cell keeps the look it came with.
  if (!FData || r < 0 || r >= FData->GetCount()) return;
  const TYTDField& field = FData->GetItem(r);
  const int c = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (r == 0) frame.Top().Show();
  if (r == FData->GetCount() - 1) frame.Bottom().Shadow();
  if (c == 0) frame.Left().Show();
  if (c == kMaxCol) frame.Right().Shadow();
  // Rows count from 0, so the second, the fourth and so on are shaded.
  ACell.SetColor(r % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetDecimals(field.GetDecimals());
  ACell.SetTextColor(field.Index >= 100 ? kYTDBlack : kYTDFuchsia);
  switch (c) {
    case 0:
      ACell.SetAsInteger(field.Index);
      break;
    case 1:
      ACell.SetText(field.GetName());
      ACell.SetColWidth(2.0);
      ACell.SetAlignment(caLeft);
      break;
    case 2:
    case 3:
      ACell.SetText(field.GetAsString(c == 2));
      ACell.SetAlignment(caRight);
      break;
    case 4:
      ACell.SetText(field.GetUnits());
      ACell.SetAlignment(caLeft);
      break;
    default:
      ACell.SetText(field.ShortHint());
      ACell.SetColWidth(3.0);
      // Replaces the colour chosen by index above: a hint is fuchsia for the ratios too.
      ACell.SetTextColor(kYTDFuchsia);
      ACell.SetAlignment(caLeft);
      break;
  }
}
