/*
 * Keeps the plan's cover events and answers questions about them by day, month or ten-day part.
 * Searches scan the whole list and do not rely on its order, so SortByDate is not needed before
 * them. FindOrCreateOn reuses the event of a day and ChangeDate clears the target day first, which
 * keeps days from being doubled. Methods that depend on the displayed or run period get the
 * calendar through the farm and have a fallback when there is none.
 */
#include "model/land/cover_event_list.h"

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_list.h"
#include "model/core/farm_object.h"
#include "model/land/cover_event.h"

// Part 0 stands for the whole month; otherwise the 20th belongs to part 2 and the 21st to part 3.
bool DayInSubMonth(int ADay, int ACode, int APart) {
  if (DayToMonthCode(ADay) != ACode) return false;
  if (APart == 0) return true;
  int year = 0, month = 0, day = 0;
  DecodeDate(ADay, year, month, day);
  const int part = day <= 10 ? 1 : day <= 20 ? 2 : 3;
  return part == APart;
}

// Growth can be edited only if no cover lies in the part itself, in a later part of the month or
// anywhere in the next month. For part 2, a cover on the 5th does not matter but one on the 25th
// blocks it. The data comes in through the callback, so the rule is not tied to this list.
bool CanEditGrowthBy(const std::function<bool(int ACode, int APart)>& AAnyByMonth, int ACode, int APart) {
  if (AAnyByMonth(ACode, APart)) return false;
  if (APart == 1 && (AAnyByMonth(ACode, 2) || AAnyByMonth(ACode, 3))) return false;
  if (APart == 2 && AAnyByMonth(ACode, 3)) return false;
  return !AAnyByMonth(NextMonthCode(ACode), 0);
}

// The item class given here is what makes the unchecked casts in GetEvent and FindOrCreateOn
// valid.
TCoverEventList::TCoverEventList(TUndoObject* AParent) : TUndoList(AParent, &TCoverEvent::ClassInfo()) {}

TCalendar* TCoverEventList::Cal() const {
  const TFarmObject* farm = TFarmObject::FindFarm(this);
  return farm ? farm->GetCal() : nullptr;
}

TCoverEvent* TCoverEventList::GetEvent(int AIndex) const { return static_cast<TCoverEvent*>(GetItem(AIndex)); }

TCoverEvent* TCoverEventList::GetByDate(int ADay) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetDate() == ADay) return GetEvent(i);
  return nullptr;
}

// ADay must lie within 0-65535, the range SetDate accepts. A new event has the default method and
// calibration until the caller sets them.
TCoverEvent* TCoverEventList::FindOrCreateOn(int ADay) {
  if (TCoverEvent* event = GetByDate(ADay)) return event;
  auto* event = static_cast<TCoverEvent*>(AddItem());
  event->SetDate(ADay);
  return event;
}

bool TCoverEventList::GetAnyByMonth(int ACode, int APart) const {
  for (int i = 0; i < GetCount(); ++i)
    if (DayInSubMonth(GetEvent(i)->GetDate(), ACode, APart)) return true;
  return false;
}

// Tests the single day that SubMonthEndDate returns, whereas GetAnyByMonth accepts any day of the
// part.
bool TCoverEventList::GetAnyByEndMonth(int ACode, int APart) const {
  return GetAnyOn(static_cast<int>(SubMonthEndDate(ACode, APart)));
}

bool TCoverEventList::GetCanEditGrowth(int ACode, int APart) const {
  return CanEditGrowthBy([this](int ACode1, int APart1) { return GetAnyByMonth(ACode1, APart1); }, ACode, APart);
}

bool TCoverEventList::AnyInDisplay() const {
  const TCalendar* cal = Cal();
  if (!cal) return false;
  const TMonthRange& display = cal->GetDisplay();
  for (int i = 0; i < GetCount(); ++i) {
    const int day = GetEvent(i)->GetDate();
    // Both end days of the display period count as inside.
    if (day >= display.GetStartDateInt() && day <= display.GetEndDateInt()) return true;
  }
  return false;
}

// Returns 0 when there is no event, so callers must treat 0 as "none".
int TCoverEventList::MostRecentDate() const {
  int latest = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetDate() > latest) latest = GetEvent(i)->GetDate();
  return latest;
}

int TCoverEventList::GetMostRecentDateBefore(int ADay) const {
  int latest = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const int day = GetEvent(i)->GetDate();
    if (day < ADay && day > latest) latest = day;
  }
  return latest;
}

// Adding a day makes the limit inclusive: for day 100, an event on day 100 itself is found.
int TCoverEventList::GetMostRecentDateBefore1(int ADay) const { return GetMostRecentDateBefore(ADay + 1); }

int TCoverEventList::GetPreviousDate(int ADay) const {
  const TCalendar* cal = Cal();
  const int first = cal ? cal->GetRun().GetStartDateInt() : 0;
  // With no earlier event in the run, the result is the day before the run starts: for a start on
  // day 1000 it is 999, so the day after the result is still the first run day. Without a calendar
  // it is -1.
  int latest = first - 1;
  for (int i = 0; i < GetCount(); ++i) {
    const int day = GetEvent(i)->GetDate();
    if (day < ADay && day >= first && day > latest) latest = day;
  }
  return latest;
}

// Removes at most one event. AExcept is compared by address, so an event that shares the day with
// another can be the one kept; nullptr spares none.
void TCoverEventList::DeleteOn(int ADay, const TCoverEvent* AExcept) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetDate() == ADay && GetEvent(i) != AExcept) {
      DeleteItem(i);
      return;
    }
}

void TCoverEventList::DeleteOn1(int ADay, uint8_t ASource) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetDate() == ADay && GetEvent(i)->GetEventSource() == ASource) {
      DeleteItem(i);
      return;
    }
}

void TCoverEventList::DeleteByDate(int ADay) {
  // Goes backwards because a deletion shifts the later items down, and a forward loop would skip
  // the one after it.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetEvent(i)->GetDate() == ADay) DeleteItem(i);
}

void TCoverEventList::ChangeDate(int AOld, int ANew) {
  // Without this test the next step would delete the very events that are to be moved.
  if (AOld == ANew) return;
  // Events already on the new day give way to the moved ones, so the two sets do not end up
  // sharing it.
  DeleteByDate(ANew);
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetDate() == AOld) GetEvent(i)->SetDate(ANew);
}

void TCoverEventList::ClearExceptInitial() {
  const TCalendar* cal = Cal();
  const int first = cal ? cal->GetRun().GetStartDateInt() : 0;
  // Events on the first run day survive. Without a calendar that day is taken as 0, so only events
  // dated 0 are kept.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetEvent(i)->GetDate() != first) DeleteItem(i);
}

// Shifts by calendar months, 12 for each year, and a negative AYears goes back. A result outside
// the 16-bit day range is refused by SetDate, which leaves that event on its old day.
void TCoverEventList::MoveYear(int AYears) {
  for (int i = 0; i < GetCount(); ++i)
    GetEvent(i)->SetDate(static_cast<int>(IncMonth(GetEvent(i)->GetDate(), 12 * AYears)));
}

void TCoverEventList::SortByDate() {
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    // Dates fit in 16 bits, so the difference cannot overflow an int.
    return static_cast<const TCoverEvent*>(A)->GetDate() - static_cast<const TCoverEvent*>(B)->GetDate();
  });
}

void TCoverEventList::ReadStream2(TMemoryStream& AStream) {
  TUndoList::ReadStream2(AStream);
  // Set after the base reader has run, so that nothing it does to the flag remains; ReadJSON keeps
  // the same order.
  FEmpty = false;
}

char TCoverEventList::ReadJSON(TMemoryStream& AStream) {
  const char result = TUndoList::ReadJSON(AStream);
  FEmpty = false;
  return result;
}

TUndoList::TReadBound TCoverEventList::GetReadBound() const { return FarmListBound(GetItemClass()); }
