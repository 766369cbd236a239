/*
 * Styles and fills the cells of the deaths table from a record list it refers to but does not own.
 * Update has to follow each fill, because the widest texts are copied from the list then, while
 * rows and the total are read live. Each cell method calls SetColumn first and then adds its own
 * sides, colour and text.
 */
#include "reports/stock/events/death_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/stock/events/death_record_list.h"
#include "reports/stock/events/mob_column.h"

void TDeathCells::Update(char ACode) {
  FCode = ACode;
  FWideName = FList.LongestName();
  FWideComment = FList.LongestComment();
}

void TDeathCells::SetColumn(TReportCell& ACell) const {
  const int col = ACell.Col();
  // Hides the frame before any side is shown, so the callers must add their top and bottom sides
  // after this call.
  ACell.Frame().SetVisible(false);
  switch (col) {
    case 0:
      ACell.Frame().Left().Show();
      ACell.SetAlignment(caCenterLeft);
      ACell.SetWideStr("00 Sep 00");
      break;
    case 1:
      ACell.SetColWidth(MobColumnWidth(FCode));
      ACell.SetAlignment(caCenterLeft);
      ACell.SetShrinkText(false);
      // The longest name of the last Update, so the column is sized for the records and not just
      // for the row being drawn.
      ACell.SetWideStr(FWideName);
      break;
    case 2:
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("100");
      break;
    case 3:
      ACell.SetColWidth(3);
      ACell.SetAlignment(caCenterLeft);
      ACell.SetShrinkText(false);
      ACell.SetWideStr(FWideComment);
      ACell.Frame().Right().Shadow();
      break;
    default:
      break;
  }
}

void TDeathCells::HeaderCell(TReportCell& ACell) const {
  static const char* const kCaptions[] = {"Date", "Mob", "Number", "Comment"};
  SetColumn(ACell);
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  // The column indexes the captions directly, so it must lie within 0 to 3.
  ACell.SetText(kCaptions[ACell.Col()]);
}

void TDeathCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  SetColumn(ACell);
  if (row == 0) ACell.Frame().Top().Show();
  // Without records this compares with −1, so row 0 gets no bottom side.
  if (row == FList.GetCount() - 1) ACell.Frame().Bottom().Show();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  // A row outside the list keeps its styling but gets no text; GetRecord would throw for it.
  if (row < 0 || row >= FList.GetCount()) return;
  const TDeathRecord& record = FList.GetRecord(row);
  switch (ACell.Col()) {
    case 0:
      ACell.SetText(record.DateAsString());
      break;
    case 1:
      ACell.SetText(record.MobName);
      break;
    case 2:
      ACell.SetAsInteger(record.Number);
      break;
    case 3:
      ACell.SetText(record.Comment);
      break;
    default:
      break;
  }
}

void TDeathCells::TotalCell(TReportCell& ACell) const {
  SetColumn(ACell);
  ACell.SetColor(kDataRowColor);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  if (ACell.Col() == 0) ACell.SetText("Total");
  // Head found count as negative, so this is the net number.
  if (ACell.Col() == 2) ACell.SetAsInteger(FList.Total());
}
