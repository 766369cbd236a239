/*
 * Draws a data set as a table with one record per row, in the order the set holds them. The row
 * count, the record count in the header and the cell contents are read from the same set at each
 * call, so they follow its current size. Without a set there are no rows and the header counts 0
 * records.
 */
#include "reports/analysis/oresvane_cells.h"

#include <string>

#include "analysis/ovn_data.h"
#include "analysis/ovn_field.h"
#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"

namespace {

constexpr TColour kOvnFuchsia = 0xFF00FF;
constexpr TColour kOvnBlack = 0x000000;
constexpr int kOvnDiagnosticBelow = 100;  // indicator numbers below this are the diagnostic ones

}  // namespace

int TOresvaneCells::RowCount() const { return FData ? FData->Count() : 0; }

void TOresvaneCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  // Headings span both header rows by default. Column 0 goes back to one row below, leaving its
  // second row free for the record count, with the border between the two hidden.
  ACell.SetRowSpan(2);
  if (row == 0) {
    switch (col) {
      case 0:
        ACell.SetText("Index");
        ACell.SetRowSpan(1);
        ACell.Frame().Bottom().Hide();
        break;
      case 1:
        ACell.SetColWidth(2.0);
        ACell.SetAlignment(caLeft);
        ACell.SetText("Name");
        break;
      case 2: ACell.SetText("Value"); break;
      case 3:
        ACell.SetAlignment(caLeft);
        ACell.SetText("Units");
        break;
      case 4:
        ACell.SetColWidth(3.0);
        ACell.SetText("");
        break;
      default: break;
    }
  } else if (row == 1 && col == 0) {
    ACell.SetText("(" + std::to_string(RowCount()) + " records)");
    ACell.Frame().Top().Hide();
    ACell.SetBold(false);
    ACell.Frame().Bottom().Show();
  }
}

void TOresvaneCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  // This test must come before the record is fetched, since the row is used as its index.
  if (!FData || row < 0 || row >= FData->Count()) return;
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row + 1 == FData->Count()) ACell.Frame().Bottom().Shadow();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  const TOvnField& item = FData->Items(row);
  ACell.SetDecimals(item.GetDecimals());
  // Index 99 is still drawn in fuchsia, index 100 in black.
  ACell.SetTextColor(item.Index < kOvnDiagnosticBelow ? kOvnFuchsia : kOvnBlack);
  switch (col) {
    case 0: ACell.SetAsInteger(item.Index); break;
    case 1:
      ACell.SetColWidth(2.0);
      ACell.SetAlignment(caLeft);
      ACell.SetText(item.GetName());
      break;
    case 2:
      // A date is written as text; other values go in as numbers and use the decimals set above.
      if (item.GetIsDate())
        ACell.SetText(item.AsDateString());
      else
        ACell.SetAsFloat(item.Value);
      break;
    case 3:
      ACell.SetAlignment(caLeft);
      ACell.SetText(item.GetUnits());
      break;
    case 4:
      ACell.SetColWidth(3.0);
      // Hints are fuchsia whatever the index, so this has to follow the colour choice made for the
      // row.
      ACell.SetTextColor(kOvnFuchsia);
      ACell.SetAlignment(caLeft);
      ACell.SetText(item.Hint);
      break;
    default: break;
  }
}
