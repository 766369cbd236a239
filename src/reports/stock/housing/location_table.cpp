/*
 * Serves the housing table's cells and turns a typed head count into a shed move. Column lookups,
 * widths and expansion are passed to an embedded live-weight table, so both must be given the same
 * mob and calendar. Whether a cell can be edited is decided while the cell is built, and the write
 * path asks for that same cell before it touches any event.
 */
#include "reports/stock/housing/location_table.h"

#include <algorithm>

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/shed_move.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_set.h"

namespace {

// One label column and twelve others, used while there is no calendar to count sub-months from.
constexpr int kNoCalendarCols = 13;

}  // namespace

void TLocationTable::SetSource(TMob* AMob, TCalendar* ACal) {
  FMob = AMob;
  FCal = ACal;
  FWeights.SetSource(AMob, ACal);
}

int TLocationTable::GetColCount() const {
  return FCal ? FCal->GetDisplay().GetSubMonths().GetCount() + 1 : kNoCalendarCols;
}

float TLocationTable::GetColWidth(int ACol) const {
  if (ACol == 0) return GetMarginWidth();
  const TMonth* month = GetSubMonth(ACol);
  // A column beyond the display range has no month and takes no width.
  return month ? static_cast<float>(month->GetWidth()) : 0;
}

// The live-weight table has two label columns where this one has one.
const TMonth* TLocationTable::GetSubMonth(int ACol) const {
  return ACol < 1 ? nullptr : FWeights.GetSubMonth(ACol + 1);
}

int TLocationTable::GetColSpan(int ACol) const { return ACol < 1 ? 1 : FWeights.GetColSpan(ACol + 1); }

TLiveWeightCell TLocationTable::GetCell(int ARow, int ACol, bool ALocked) const {
  TLiveWeightCell cell;
  if (ACol == 0) {
    static constexpr const char* kLabels[kRows] = {"End of Month", "In Shed", "OnPasture", "Total"};
    cell.Header = true;
    if (ARow >= 0 && ARow < kRows) cell.Text = kLabels[ARow];
    return cell;
  }
  const TMonth* month = GetSubMonth(ACol);
  if (!month) return cell;
  // The heading row is answered before the mob is looked at, so the initials show even without a
  // mob.
  if (ARow == 0) {
    cell.Header = true;
    cell.Text = month->GetInitial();
    return cell;
  }
  const TMobPeriodSet* set = FMob ? FWeights.GetSet(month->GetCode(), month->GetSubCode()) : nullptr;
  // A (sub-)month without periods of the mob shows nothing.
  if (!set || set->GetCount() == 0 || ARow >= kRows) return cell;
  // The figures are those at the end of the (sub-)month: with several periods in it, the earlier
  // ones are not shown.
  const TMobPeriod& last = *set->GetPeriod(set->GetCount() - 1);
  cell.HasValue = true;
  switch (ARow) {
    case 1:
      cell.Value = static_cast<float>(last.GetNumShed());
      // The only place a cell becomes editable. Reaching it proves that the column has a month and
      // that the mob has periods there, which SetInShed relies on.
      cell.Editable = !ALocked;
      break;
    case 2:
      cell.Value = static_cast<float>(last.GetNumField());
      break;
    default:
      cell.Value = static_cast<float>(last.GetNumber());
      break;
  }
  return cell;
}

bool TLocationTable::SetInShed(int ACol, float AHead, bool ALocked) {
  // Passing this check guarantees a month and a mob, so both are dereferenced below without
  // further tests.
  if (!GetCell(1, ACol, ALocked).Editable) return false;
  const TMonth& month = *GetSubMonth(ACol);
  TEventList& events = FMob->GetEvents();
  events.RefreshSets();  // a move typed a moment ago is found again before the model reruns
  const double day = month.GetStartDate();
  auto* move = dynamic_cast<TShedMove*>(events.GetDisplay().FindByDateAndType(day, etShedMove));
  // A move already on that day is reused and not joined by a second one; its old measure and
  // direction are overwritten below, so a percentage move becomes a plain head count.
  if (!move) move = dynamic_cast<TShedMove*>(events.AddEvent(&TShedMove::ClassInfo()));
  if (!move) return false;
  // The move is dated on the first day of the (sub-)month, while the cell shows its last period.
  move->SetEventDate(day);
  move->SetMeasure(smNumber);
  move->SetDirection(sdSetTo);
  move->SetValue(std::max(AHead, 0.0f));
  return true;
}

// The shift by one steps over the extra label column of the live-weight table, as in GetSubMonth.
bool TLocationTable::ToggleExpanded(int ACol) { return FWeights.ToggleExpanded(ACol + 1); }
