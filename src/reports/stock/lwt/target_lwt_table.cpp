/*
 * Lays out and edits a mob's monthly live-weight targets, one column per whole display month.
 * GetCode turns a column into a month code, with 0 meaning no month, and GetCell and SetCell use
 * that code to reach the mob's target object. SetCell relies on GetCell's Editable flag for its
 * null and range checks. The miniature form keeps the same column numbering but gives the right
 * margin no width.
 */
#include "reports/stock/lwt/target_lwt_table.h"

#include "common/app/undo_log.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "model/land/target.h"
#include "model/stock/mob.h"

namespace {

constexpr int kTargetNoCalendarMaxCol = 14;

}  // namespace

void TTargetLwtTable::SetSource(TMob* AMob, TCalendar* ACal, bool AMiniature) {
  FMob = AMob;
  FCal = ACal;
  FMiniature = AMiniature;
}

// Twelve months of width 1 give 18 in the full form, leaving 3 for each margin, and 15 in the
// miniature, leaving 3 for the left margin alone.
float TTargetLwtTable::GetTotWidth() const {
  if (!FCal) return 0;
  const auto months = static_cast<float>(FCal->GetDisplay().GetMonths().GetTotalWidth());
  return FMiniature ? months * 5 / 4 : months * 6 / 4;
}

float TTargetLwtTable::GetLeftMarginWidth() const { return GetTotWidth() / (FMiniature ? 5 : 6); }

float TTargetLwtTable::GetRightMarginWidth() const { return FMiniature ? 0 : GetTotWidth() / 6; }

// With 12 months in columns 2 to 13 the margin is column 14, the same index as without a calendar.
int TTargetLwtTable::GetMaxCol() const {
  return FCal ? FCal->GetDisplay().GetMonths().GetCount() + 2 : kTargetNoCalendarMaxCol;
}

const TMonth* TTargetLwtTable::DisplayMonth(int ACol) const {
  // The upper bound keeps the right margin column from being looked up as a month.
  if (!FCal || ACol < 2 || ACol >= GetMaxCol()) return nullptr;
  return FCal->GetDisplay().GetMonths().GetMonth(ACol - 2);
}

float TTargetLwtTable::GetColWidth(int ACol) const {
  if (ACol == 0) return GetLeftMarginWidth() * 2 / 3;
  if (ACol == 1) return GetLeftMarginWidth() / 3;
  if (ACol == GetMaxCol()) return GetRightMarginWidth();
  const TMonth* month = DisplayMonth(ACol);
  return month ? static_cast<float>(month->GetWidth()) : 0;
}

int TTargetLwtTable::GetCode(int ACol) const {
  if (!FCal) return 0;
  // The Start column stands for the month before the display range, so it has a real code, and its
  // values can be edited like those of the other months.
  if (ACol == 1) {
    const TMonth* first = FCal->GetDisplay().GetMonths().GetFirst();
    return first ? first->GetPrevCode() : 0;
  }
  const TMonth* month = DisplayMonth(ACol);
  return month ? month->GetCode() : 0;
}

TLiveWeightCell TTargetLwtTable::GetCell(int ARow, int ACol, bool ALocked) const {
  static const char* const kLabels[kMaxRow + 1] = {"", "Target", "Range Above", "Range Below"};
  TLiveWeightCell cell;
  if (ARow < 0 || ARow > kMaxRow) return cell;
  if (ACol == 0) {
    cell.Header = true;
    cell.Text = kLabels[ARow];
    return cell;
  }
  // Tested before the rows, so the margin is a blank header cell on every row and never takes a
  // value.
  if (ACol == GetMaxCol()) {
    cell.Header = true;
    return cell;
  }
  if (ARow == 0) {
    cell.Header = true;
    if (ACol == 1) cell.Text = "Start";
    if (const TMonth* month = DisplayMonth(ACol)) cell.Text = month->GetInitial();
    return cell;
  }
  const int code = GetCode(ACol);
  if (!FMob || code == 0) return cell;
  const TTarget& target = FMob->GetTarget();
  cell.HasValue = true;
  cell.Editable = !ALocked;
  cell.Value = ARow == 1 ? target.GetTargetCover(code) : ARow == 2 ? target.GetRangeAbove(code)
                                                                   : target.GetRangeBelow(code);
  return cell;
}

bool TTargetLwtTable::SetCell(int ARow, int ACol, float AValue, bool ALocked) {
  // Rows below 1 are refused here and rows above kMaxRow by GetCell, whose cell is then not
  // editable. Editable also proves a mob and a non-zero code, so both are used below without
  // further tests.
  if (ARow < 1 || !GetCell(ARow, ACol, ALocked).Editable) return false;
  if (TUndoLog* log = FindUndoLog()) log->Add("", "Target Live Wt", "");
  // The snapshot has to precede the setters below, or it would already contain the new value.
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  TTarget& target = FMob->GetTarget();
  const int code = GetCode(ACol);
  if (ARow == 1)
    target.SetTargetCover(code, AValue);
  else if (ARow == 2)
    target.SetRangeAbove(code, AValue);
  else
    target.SetRangeBelow(code, AValue);
  return true;
}
