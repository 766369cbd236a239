/*
 * Presents a list of carcass-weight bands as an editable grid, one row for each band and one extra
 * row below. Update supplies the list, lock and currency sign that the other methods read.
 * Editable holds the single rule for which cells take input, and both DataCell and StoreEdit
 * follow it, so look and storage agree.
 */
#include "reports/finance/prices/schedule_increment_rows.h"

#include "controls/grid/report_cell.h"
#include "model/finance/schedule_increment.h"
#include "model/finance/schedule_increment_list.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kIncrementWhite = 0xFFFFFF;

}  // namespace

void TScheduleIncrementRows::Update(TScheduleIncrementList* AList, bool ALocked, const std::string& ADollarSign) {
  FList = AList;
  FLocked = ALocked;
  FDollarSign = ADollarSign;
}

// The extra row is there even without a list, so the grid has at least one data row.
int TScheduleIncrementRows::DataRows() const { return (FList ? FList->GetCount() : 0) + 1; }

bool TScheduleIncrementRows::Editable(int ACol, int ARow) const {
  const int bands = FList ? FList->GetCount() : 0;
  // With 3 bands, "From" can be edited in rows 1 to 3 and the adjustment in rows 0 to 2. The first
  // "From" and the whole "To" column take no input.
  if (FLocked || bands == 0 || ARow < 0 || ARow > bands) return false;
  if (ACol == 0) return ARow > 0;
  return ACol == 2 && ARow < bands;
}

void TScheduleIncrementRows::HeaderCell(TReportCell& ACell) const {
  ACell.SetGradientFill(false);
  ACell.Frame().Show();
  ACell.Frame().SetColor(clBlack);
  // Headers take no text: they are display-only, in the dialog's cream while it is locked.
  ACell.SetColor(FLocked ? kCream : kIncrementWhite);
  ACell.SetState(FLocked ? csSelectable : csDisplay);
  const int row = ACell.Row();
  const int col = ACell.Col();
  switch (row) {
    case 0:
      if (col == 0) {
        ACell.SetColSpan(kCols);
        ACell.SetText(FList ? FList->GetCaption() : "");
      }
      break;
    case 1:
      if (col == 0) {
        ACell.SetColSpan(2);
        ACell.SetText("kg Carcass Wt");
      } else if (col == 2) {
        ACell.SetText("Adjust by");
        ACell.Frame().Bottom().Hide();
      }
      break;
    default:
      if (col == 0) {
        ACell.SetText("From");
      } else if (col == 1) {
        ACell.SetText("To");
      } else {
        ACell.SetText("(" + FDollarSign + "/kg Cwt)");
        ACell.SetBold(false);
        ACell.Frame().Top().Hide();
      }
      break;
  }
}

void TScheduleIncrementRows::DataCell(TReportCell& ACell) const {
  ACell.SetGradientFill(false);
  ACell.Frame().Show();
  ACell.Frame().SetColor(clBlack);
  ACell.SetBlankZero(true);
  const int row = ACell.Row();
  const int col = ACell.Col();
  const int bands = FList ? FList->GetCount() : 0;
  const bool extra = row >= bands;
  const bool editable = Editable(col, row);
  ACell.SetColor(FLocked ? kCream : kIncrementWhite);
  ACell.SetState(editable ? csEditable : (FLocked ? csSelectable : csDisplay));
  if (!editable && (col == 1 || (col == 0 && row == 0) || (col == 2 && extra))) ACell.SetShaded(true);
  // Leaving here for the extra row also covers a missing list: the band count is then 0, so every
  // row is extra and FList is not dereferenced.
  if (extra) return;
  const TScheduleIncrement* band = FList->GetIncrement(row);
  if (!band) return;
  switch (col) {
    case 0: ACell.SetText(band->GetMinCwtAsString()); break;
    case 1: ACell.SetText(band->GetMaxCwtAsString()); break;
    default:
      // An adjustment of zero is a real value, so it shows as 0.00 and not as a blank.
      ACell.SetBlankZero(false);
      ACell.SetDecimals(2);
      ACell.SetAsFloat(band->GetIncrement());
      break;
  }
}

bool TScheduleIncrementRows::StoreEdit(int ACol, int ARow, float AValue) const {
  // Editable is false without bands, so FList is non-null past this point. For the extra row
  // SetMinCwt receives an index equal to the band count.
  if (!Editable(ACol, ARow)) return false;
  if (ACol == 0)
    FList->SetMinCwt(ARow, AValue);
  else
    FList->SetIncrement(ARow, AValue);
  return true;
}
