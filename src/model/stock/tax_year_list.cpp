/*
 * Keeps a farm's tax years and decides which one applies. CurrentYear picks the year nearest the
 * end of the calendar's run and remembers it in FCurrentYear, so changes and undos call
 * TouchCurrentYear. UpdateFrom cuts the list down to the year in force, taking its values from
 * another list when that list has it. Years are compared through the number in their names, and
 * the list need not be sorted.
 */
#include "model/stock/tax_year_list.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "platform/clock/clock.h"

namespace {

// The built-in year's values by index: sheep, beef and deer (red deer and wapiti alike; index 6 unused).
constexpr float kTaxSheep2017[] = {109, 103, 150, 131, 110, 86, 349};
constexpr float kTaxBeef2017[] = {824, 1171, 1431, 986, 1325, 1614, 3095};
constexpr float kTaxDeer2017[] = {303, 473, 526, 343, 595, 1861, 0};

int CalendarYearOf(double ADate) {
  int year = 0, month = 0, day = 0;
  DecodeDate(ADate, year, month, day);
  return year;
}

// The Year of the last year of AList, in list order, at or before AYear; 0 when none.
int LastYearAtOrBefore(const TTaxYearList& AList, int AYear) {
  int found = 0;
  // Goes by position, not size: for 2015, 2018, 2016 and a limit of 2017 the result is 2016.
  for (int i = 0; i < AList.GetCount(); ++i)
    if (const int y = AList.GetYear(i)->GetYear(); y <= AYear) found = y;
  return found;
}

}  // namespace

TTaxYearList::TTaxYearList(TUndoObject* AParent) : TFarmList(AParent, &TTaxYear::ClassInfo()) {}

TUndoObject* TTaxYearList::AddItem() {
  TUndoObject* item = TFarmList::AddItem();
  Change();
  return item;
}

TTaxYear* TTaxYearList::GetYear(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  // An index without an item throws as well, so callers can use the result without a null test.
  if (!item || !item->InheritsFrom(TTaxYear::ClassInfo())) throw std::bad_cast();
  return static_cast<TTaxYear*>(item);
}

TTaxYear* TTaxYearList::FindByYear(int AYear) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetYear(i)->GetYear() == AYear) return GetYear(i);
  return nullptr;
}

TTaxYear* TTaxYearList::AddYear() {
  // Must be looked up before AddItem, or the unnamed new year would take part in the search. A
  // latest year of 2019 gives 2020; an empty list starts from the clock's year.
  const TTaxYear* latest = MostRecent();
  const int year = latest ? latest->GetYear() + 1 : CalendarYearOf(GetClock().Now());
  auto* added = static_cast<TTaxYear*>(AddItem());
  added->SetName(std::to_string(year));
  return added;
}

TTaxYear* TTaxYearList::Add2017Year() {
  TTaxYear* year = AddYear();
  // Replaces the name AddYear worked out from the list or the clock.
  year->SetName("2017");
  for (int i = 0; i < TTaxValueGroup::kValues; ++i) {
    year->GetSheep().SetByIndex(i, kTaxSheep2017[i]);
    year->GetBeef().SetByIndex(i, kTaxBeef2017[i]);
    year->GetRedDeer().SetByIndex(i, kTaxDeer2017[i]);
    year->GetWapiti().SetByIndex(i, kTaxDeer2017[i]);
  }
  return year;
}

TTaxYear* TTaxYearList::FindOrAddYear(int AYear) {
  if (TTaxYear* found = FindByYear(AYear)) return found;
  TTaxYear* year = AddYear();
  year->SetName(std::to_string(AYear));
  return year;
}

TTaxYear* TTaxYearList::MostRecent() const {
  TTaxYear* best = nullptr;
  // Of equal years the first in the list is kept.
  for (int i = 0; i < GetCount(); ++i)
    if (!best || GetYear(i)->GetYear() > best->GetYear()) best = GetYear(i);
  return best;
}

TTaxYear* TTaxYearList::CurrentYear() const {
  if (FCurrentYear) return FCurrentYear;
  const TCalendar* cal = GetCal();
  // Nothing is remembered without a calendar, so a later call tries again.
  if (!cal) return nullptr;
  const int target = CalendarYearOf(cal->GetRun().GetEndDate());
  for (int i = 0; i < GetCount(); ++i) {
    TTaxYear* year = GetYear(i);
    // Only a strictly smaller distance replaces the choice, so a tie goes to the earlier item: for
    // target 2018, a list of 2017 then 2019 gives 2017.
    if (!FCurrentYear || std::abs(year->GetYear() - target) < std::abs(FCurrentYear->GetYear() - target))
      FCurrentYear = year;
  }
  return FCurrentYear;
}

int TTaxYearList::YearInForce(const TTaxYearList& AOther, double ADate) const {
  const int year = CalendarYearOf(ADate);
  // The later of the two lists' answers wins: for a date in 2018, 2015 here and 2017 there give
  // 2017.
  const int inForce = std::max(LastYearAtOrBefore(*this, year), LastYearAtOrBefore(AOther, year));
  if (inForce != 0) return inForce;
  // When both lists start after the date, the smaller of their first years is used. 9999 stands
  // for an empty list, so it loses to a real year and is returned only when both are empty.
  const int mine = GetCount() > 0 ? GetYear(0)->GetYear() : 9999;
  const int theirs = AOther.GetCount() > 0 ? AOther.GetYear(0)->GetYear() : 9999;
  return std::min(mine, theirs);
}

void TTaxYearList::UpdateFrom(const TTaxYearList& AOther) {
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  // A reference farm keeps its own years untouched.
  if (farm && farm->GetReference()) return;
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const int inForce = YearInForce(AOther, cal->GetRun().GetEndDate());
  for (int i = 0; i < AOther.GetCount(); ++i) {
    const TTaxYear* source = AOther.GetYear(i);
    // If only this list has the year in force, nothing matches and its own values stay.
    if (source->GetYear() == inForce) FindOrAddYear(inForce)->Assign(*source);
  }
  // Runs backwards so that a deletion does not shift the items still to be checked.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetYear(i)->GetYear() != inForce) DeleteItem(i);
  // The remembered year may be among those just deleted.
  TouchCurrentYear();
}

void TTaxYearList::Change() {
  // The base class goes first, so the remembered year is dealt with once the list has handled the
  // change.
  TFarmList::Change();
  TouchCurrentYear();
}

void TTaxYearList::Undo(double ABackTo) {
  TFarmList::Undo(ABackTo);
  TouchCurrentYear();
}
