/*
 * Formats the cells of a management-event table one call at a time from a list that is read live
 * by reference, so the list must outlive this object and be filled before cells are asked for.
 * Header and data cells both go through SetColumn, which sets the width and hides the frame. The
 * callers then show the sides they need, so that call has to stay ahead of theirs. A data cell
 * gets its look first and its value last, from the event or mob its list item points to.
 */
#include "reports/stock/events/mgt_event_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/events/mgt_event.h"
#include "model/stock/mob.h"
#include "reports/stock/events/mgt_event_list.h"

namespace {

constexpr int kMgtLastCol = 8;

}  // namespace

void TMgtEventCells::SetColumn(TReportCell& ACell) const {
  static const double kWidths[] = {1, 1, 0.5, 1, 1, 1, 1, 1, 1.5};
  const int col = ACell.Col();
  double width = kWidths[col];
  // Replaces the table's width for the mob column: code M gives 0, P gives 2 for the long names,
  // and other codes give 1.
  if (col == 1) width = FCode == 'M' ? 0 : FCode == 'P' ? 2 : 1;
  ACell.SetColWidth(width);
  ACell.Frame().SetVisible(false);
  if (col == 0) ACell.Frame().Left().Show();
  if (col == kMgtLastCol) ACell.Frame().Right().Shadow();
}

void TMgtEventCells::HeaderCell(TReportCell& ACell) const {
  static const char* const kCaptions[] = {"Date",        "Mob",              "Number",    "Treatment", "Product",
                                          "Expiry Date", "Withholding Days", "Safe Date", "Comment"};
  ACell.SetColor(kHeaderCellColor);
  SetColumn(ACell);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  ACell.SetText(kCaptions[ACell.Col()]);
}

void TMgtEventCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == FList.GetCount() - 1) ACell.Frame().Bottom().Shadow();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetAlignment(col == kMgtLastCol ? caLeft : caCenter);
  if (col == 1) ACell.SetShrinkText(false);
  if (col == 2) {
    ACell.SetAlignment(caCenterRight);
    ACell.SetWideStr("1000");
  }
  // With an empty list, row 0 still gets its colour and top side but stops here, because GetItem
  // throws for an index outside the items.
  if (row < 0 || row >= FList.GetCount()) return;
  const TMgtEventList::TItem& item = FList.GetItem(row);
  const TMgtEvent& event = *item.Event;
  switch (col) {
    case 0:
      ACell.SetText(event.DateYearAsString());
      break;
    case 1:
      ACell.SetText(FCode == 'P' ? item.Mob->LongName() : item.Mob->GetName());
      break;
    case 2:
      ACell.SetAsInteger(event.GetNumberTreated());
      break;
    case 3:
      ACell.SetText(event.GetTreatment());
      break;
    case 4:
      ACell.SetText(event.GetProduct());
      break;
    case 5:
      ACell.SetText(event.ExpiryDateAsString());
      break;
    case 6:
      // Set before the number, so that an event with 0 withholding days shows a blank cell.
      ACell.SetBlankZero(true);
      ACell.SetAsInteger(event.GetWithholdingDays());
      break;
    case 7:
      ACell.SetText(event.SafeDateAsString());
      break;
    case 8:
      ACell.SetText(event.GetComment());
      break;
    default:
      break;
  }
}
