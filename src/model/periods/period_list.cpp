/*
 * Owns the periods in FList and keeps views of them: all periods, those in the display months, and
 * those of each run month and its parts. The views hold bare pointers, so they must let go of a
 * period before it is destroyed. RunIfNeeded has the owner's callback fill the list when it is
 * stale, and RefreshSets rebuilds the views from the periods and the calendar. The calendar is
 * found along the owner chain, with the farm set's as a fallback. The look-ups by date rely on the
 * periods standing in date order.
 */
#include "model/periods/period_list.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_object.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/periods/calendar_source.h"
#include "model/periods/denom_source.h"
#include "model/periods/farm_set_calendar.h"
#include "model/periods/period.h"
#include "model/periods/period_sets.h"

TPeriodList::TPeriodList(TUndoObject* AParent, TPeriodSetClass ASetClass)
    : FParent(AParent),
      FAll(ASetClass(this)),
      FMonthsByCode(std::make_unique<TPeriodSets>(this, ASetClass)),
      FDisplay(ASetClass(this)) {}

// The sets go before the periods they point to.
TPeriodList::~TPeriodList() {
  FMonthsByCode.reset();
  FDisplay.reset();
  FAll.reset();
  FList.clear();
}

int TPeriodList::Add(std::unique_ptr<TPeriod> APeriod) {
  SettleSets();
  // A period's parent is fixed when it is made, so one made for another list cannot be taken over
  // here.
  if (!APeriod || APeriod->GetParent() != this)
    throw std::logic_error("A period must be made for the list it is added to.");
  FList.push_back(std::move(APeriod));
  return GetCount() - 1;
}

// When AAfter is not in the list nothing is inserted, and APeriod is destroyed on return because
// it was handed over by value.
void TPeriodList::AddAfter(const TPeriod* AAfter, std::unique_ptr<TPeriod> APeriod) {
  SettleSets();
  const int index = IndexOf(AAfter);
  if (index < 0) return;
  if (!APeriod || APeriod->GetParent() != this)
    throw std::logic_error("A period must be made for the list it is added to.");
  FList.insert(FList.begin() + index + 1, std::move(APeriod));
}

void TPeriodList::IndexOutOfRange() { throw std::out_of_range("Period list index out of range."); }

int TPeriodList::IndexOf(const TPeriod* APeriod) const {
  for (size_t i = 0; i < FList.size(); ++i)
    if (FList[i].get() == APeriod) return static_cast<int>(i);
  return -1;
}

// The sets are emptied but stay in being; the callers do this before they destroy, replace or hand
// away periods.
void TPeriodList::EmptySets() {
  FSetsPending = false;
  FAll->Clear();
  FDisplay->Clear();
  FMonthsByCode->ForEach([](TPeriodSet& ASet) { ASet.Clear(); });
}

void TPeriodList::Clear() {
  EmptySets();
  FList.clear();
}

void TPeriodList::MovePeriodsTo(std::vector<std::unique_ptr<TPeriod>>& APeriods) {
  EmptySets();
  // The periods go over in reverse, so taking them from the back of APeriods gives them in list
  // order again. The moved-from pointers left in FList are null and are dropped next.
  APeriods.insert(APeriods.end(), std::make_move_iterator(FList.rbegin()), std::make_move_iterator(FList.rend()));
  FList.clear();
}

void TPeriodList::Replace(int AIndex, std::unique_ptr<TPeriod> APeriod) {
  if (AIndex < 0 || AIndex >= GetCount()) throw std::out_of_range("Period list index out of range.");
  if (!APeriod || APeriod->GetParent() != this)
    throw std::logic_error("A period must be made for the list it is added to.");
  // The assignment below destroys the old period, so no set may still point to it.
  EmptySets();
  FList[static_cast<size_t>(AIndex)] = std::move(APeriod);
}

void TPeriodList::DropFromSets(const TPeriod* APeriod) {
  FAll->Remove(APeriod);
  FDisplay->Remove(APeriod);
  FMonthsByCode->ForEach([APeriod](TPeriodSet& ASet) { ASet.Remove(APeriod); });
}

// FRunning makes a call from within the fill return at once, so reading the list while it is being
// filled does not start a second fill.
void TPeriodList::RunIfNeeded() {
  if (FIntact || FRunning) return;
  static std::atomic<std::uint64_t> fills{0};
  // The counter is shared by all lists, so each fill gets its own number, starting at 1. Relaxed
  // order is enough because only the number's uniqueness matters.
  FFillStamp = fills.fetch_add(1, std::memory_order_relaxed) + 1;
  FRunning = true;
  FLeaveStale = false;
  try {
    if (FOnFill) FOnFill(*this);
  } catch (...) {
    // A failed fill leaves the list stale, so the next call tries again, and the caller gets the
    // exception.
    FRunning = false;
    FIntact = false;
    throw;
  }
  // FLeaveStale was cleared before the fill, so only a request made during it counts; the next
  // RunIfNeeded then fills again.
  FIntact = !FLeaveStale;
  FLeaveStale = false;
  FRunning = false;
}

// With AAlways the list is first marked stale, so an intact one is filled again; during a fill
// neither step has an effect.
void TPeriodList::ForceRun(bool AAlways) {
  if (AAlways) Touch();
  RunIfNeeded();
}

void TPeriodList::Touch() {
  // A change made by the fill itself must not make the list it is filling stale.
  if (!FRunning) FIntact = false;
}

TCalendar* TPeriodList::FarmCal() const {
  // The full walk passes over sources that have no calendar yet and goes on to the owners beyond
  // them.
  const auto walk = [this]() -> TCalendar* {
    for (TUndoObject* owner = FParent; owner; owner = owner->GetParent())
      if (const auto* source = dynamic_cast<const TCalendarSource*>(owner))
        if (TCalendar* cal = source->GetCal()) return cal;
    return nullptr;
  };
  // Each look-up cross-casts along the owner chain: the nearest source is kept while no parent changes, and answers
  // whenever it has a calendar. Without one (no farm yet) the sources beyond it are asked as well.
  const TCalendarSource* nearest = FCalendarSource.Get([this]() -> const TCalendarSource* {
    for (TUndoObject* owner = FParent; owner; owner = owner->GetParent())
      if (const auto* source = dynamic_cast<const TCalendarSource*>(owner)) return source;
    return nullptr;
  });
  TCalendar* cal = nearest ? nearest->GetCal() : nullptr;
  if (!cal) return walk();
#ifndef NDEBUG
  if (cal != walk()) throw std::logic_error("A period list's kept calendar source is not the nearest with a calendar.");
#endif
  return cal;
}

// The owner's farm comes first; the farm set's calendar serves only lists whose owners give none.
TCalendar& TPeriodList::FindCal() const {
  if (TCalendar* cal = FarmCal()) return *cal;
  if (TCalendar* cal = GetFarmSetCal()) return *cal;
  throw std::logic_error("A period list needs a calendar: its owner has no farm and the farm set has no calendar.");
}

void TPeriodList::RefreshSets() {
  FSetsPending = false;
  const TCalendar& cal = FindCal();
  const TMonthRange& run = cal.GetRun();
  const TMonthRange& display = cal.GetDisplay();
  FAll->Clear();
  FMonthsByCode->Clear();
  const int start = run.GetStart1Code();
  // A code is year × 100 + month, so 202407 splits into 2024 and 7.
  FMonthsByCode->SetOrigin(start / 100, start % 100);
  FDisplay->Clear();
  // The full set takes every period, so its size is known at once; the others are given room as
  // the loop meets their months.
  FAll->Reserve(GetCount());
  // The periods of a month part follow each other (a daily list has up to eleven): the part's sets and whether its
  // month lies in the run and the display are looked up when the part changes, and a set that runs out of room is
  // given room for the periods of the part (and of the month) that follow in a row. A new set has room for a few
  // periods, and a set renewed by the refresh keeps the room it had, mostly for as many periods as it holds again.
  const auto inRow = [this](size_t AFrom, int ACode, int ASub) {
    // The count starts at the period not yet added, so it covers exactly those still to come in
    // this row. ASub 0 counts the whole month.
    size_t next = AFrom;
    while (next < FList.size() && FList[next]->GetMonthCode() == ACode &&
           (ASub == 0 || FList[next]->GetSubCode() == ASub))
      ++next;
    return static_cast<int>(next - AFrom);
  };
  bool first = true;
  int lastCode = 0, lastSub = 0;
  bool inRun = false, inDisplay = false;
  TPeriodSet* month = nullptr;
  TPeriodSet* part = nullptr;
  for (size_t i = 0; i < FList.size(); ++i) {
    TPeriod* period = FList[i].get();
    FAll->AddPointer(period);
    const int code = period->GetMonthCode();
    const int sub = period->GetSubCode();
    // First is needed beside the codes, so that the opening period counts as a change whatever its
    // code is.
    if (first || code != lastCode || sub != lastSub) {
      const bool newMonth = first || code != lastCode;
      if (newMonth) {
        inRun = run.GetMonthCodeInRange(code);
        inDisplay = display.GetMonthCodeInRange(code);
        // Outside the run both pointers are null, so such a period goes into the full set and, if
        // its month is displayed, into the display set. Item 0 is the whole month, 1 to 3 its
        // parts.
        month = inRun ? FMonthsByCode->GetItem(code, 0) : nullptr;
      }
      part = inRun ? FMonthsByCode->GetItem(code, sub) : nullptr;
      first = false;
      lastCode = code;
      lastSub = sub;
    }
    if (month) {
      if (!month->GetHasRoom()) month->Reserve(inRow(i, code, 0));
      month->AddPointer(period);
    }
    if (part) {
      if (!part->GetHasRoom()) part->Reserve(inRow(i, code, sub));
      part->AddPointer(period);
    }
    if (inDisplay) FDisplay->AddPointer(period);
  }
  // Days are worked out once the sets are complete, not after each period.
  FAll->UpdateDays();
  FDisplay->UpdateDays();
  FMonthsByCode->UpdateDays();
}

// Derives each end from the next start. Starts on 1, 11 and 21 March give ends on 10, 20 and 31
// March: within a month a period ends the day before the next one, and the last of a month runs to
// the month's end. The periods must therefore already be in order.
void TPeriodList::UpdatePeriodLengths() {
  SettleSets();
  if (FList.empty()) return;
  const TCalendar* cal = FarmCal();
  if (!cal) throw std::logic_error("Period lengths need the calendar of the owner's farm.");
  const TMonthRange& run = cal->GetRun();
  // Every period must start in a run month; check them all before changing any.
  std::vector<double> monthEnds;
  monthEnds.reserve(FList.size());
  // The periods of a month follow each other: the month is looked up when the code changes.
  int code = 0;
  const TMonth* month = nullptr;
  for (const auto& period : FList) {
    if (!month || period->GetMonthCode() != code) {
      code = period->GetMonthCode();
      month = run.GetMonthByCode(code);
    }
    if (!month) throw std::logic_error("A period starts outside the run range, so its month has no end.");
    monthEnds.push_back(month->GetEndDate());
  }
  for (size_t i = 0; i + 1 < FList.size(); ++i) {
    TPeriod& period = *FList[i];
    const TPeriod& next = *FList[i + 1];
    // Months of the year are compared, not years: a long-term plan repeats its year.
    if (period.GetMonth() == next.GetMonth())
      period.SetEndDay(next.GetStartDateInt() - 1);
    else
      period.SetEndDate(monthEnds[i]);
  }
  // The last period has no follower, so it runs to the end of its month.
  FList.back()->SetEndDate(monthEnds.back());
}

void TPeriodList::SortByDate() {
  SettleSets();
  // A stable sort keeps periods with the same start in the order they had.
  std::stable_sort(FList.begin(), FList.end(), [](const auto& A, const auto& B) {
    return A->GetStartDateInt() < B->GetStartDateInt();
  });
}

void TPeriodList::RemoveEmpties() {
  SettleSets();
  for (auto it = FList.begin(); it != FList.end();) {
    if ((*it)->GetDays() == 0) {
      // The sets let go first, because the erase destroys the period.
      DropFromSets(it->get());
      it = FList.erase(it);
    } else {
      ++it;
    }
  }
}

// Guesses a position from the day's share of the whole span, then walks from there towards the
// day. With ten periods of ten days from day 100, day 143 gives 10 × 43 / 100 = 4.3, so position
// 4, which holds days 140 to 149. A day in a gap between periods gives nullptr.
TPeriod* TPeriodList::GetByDate(double ADate) const {
  if (FList.empty()) return nullptr;
  const double whole = std::trunc(ADate);
  const int first = FList.front()->GetStartDateInt();
  const int last = FList.back()->GetEndDateInt();
  // Written as a negation so that NaN is refused as well, before the cast to int.
  if (!(whole >= first && whole <= last)) return nullptr;
  const int day = static_cast<int>(whole);
  // A proportional first guess: lists of equal periods land on the right one at once.
  const int64_t product = static_cast<int64_t>(GetCount()) * (static_cast<int64_t>(day) - first);
  const int64_t span = static_cast<int64_t>(last) - first + 1;
  // Near the end the share can round up to the count itself, as 9.9 does with ten periods, so it
  // is held to the last index.
  const int guess = std::clamp(RoundToInt32(static_cast<double>(product) / static_cast<double>(span)), 0,
                               GetCount() - 1);
  auto holds = [day](const TPeriod& APeriod) {
    return APeriod.GetStartDateInt() <= day && day <= APeriod.GetEndDateInt();
  };
  // The guess ends on or after the day, so the period can only be here or earlier; otherwise the
  // search goes forward.
  if (day <= FList[static_cast<size_t>(guess)]->GetEndDateInt()) {
    for (int i = guess; i >= 0; --i)
      if (holds(*FList[static_cast<size_t>(i)])) return FList[static_cast<size_t>(i)].get();
  } else {
    for (int i = guess + 1; i < GetCount(); ++i)
      if (holds(*FList[static_cast<size_t>(i)])) return FList[static_cast<size_t>(i)].get();
  }
  return nullptr;
}

// The date is compared whole, unlike in GetByDate: one with a time of day matches no period, since
// starts are whole days.
TPeriod* TPeriodList::GetByStartDate(double ADate) const {
  for (const auto& period : FList)
    if (period->GetStartDate() == ADate) return period.get();
  return nullptr;
}

TPeriod* TPeriodList::GetByEndDate(double ADate) const {
  for (const auto& period : FList)
    if (period->GetEndDate() == ADate) return period.get();
  return nullptr;
}

// Tests only the outer limits, so a day in a gap between periods is in range although GetByDate
// finds nothing for it.
bool TPeriodList::GetDateInRange(double ADate) const {
  if (FList.empty()) return false;
  const double whole = std::trunc(ADate);
  return whole >= FList.front()->GetStartDateInt() && whole <= FList.back()->GetEndDateInt();
}

void TPeriodList::DecodeDay(int32_t ADayNumber, int& AYear, int& AMonth, int& ADay) const {
  // Another month is decoded only when the day leaves the held one. Day 45306, 15 January 2024,
  // sets the limits to 45292 and 45322; day 45322 then needs only a subtraction to give 31. The
  // held month changes even though the method is const.
  if (ADayNumber < FDecodedFirst || ADayNumber > FDecodedLast) {
    int day = 0;
    DecodeDate(ADayNumber, FDecodedYear, FDecodedMonth, day);
    FDecodedFirst = ADayNumber - day + 1;
    FDecodedLast = FDecodedFirst + DaysInMonth(FDecodedYear, FDecodedMonth) - 1;
  }
  AYear = FDecodedYear;
  AMonth = FDecodedMonth;
  ADay = ADayNumber - FDecodedFirst + 1;
#ifndef NDEBUG
  int year = 0, month = 0, day = 0;
  DecodeDate(ADayNumber, year, month, day);
  if (year != AYear || month != AMonth || day != ADay)
    throw std::logic_error("A period list's held month decodes a day as DecodeDate does not.");
#endif
}

float TPeriodList::GetDenom(char ACode, int ADate1, int ADate2) {
  if (!FParent) throw std::logic_error("A period list without an owner answers no denominators.");
  // The cast is made once and its result kept; an owner that is no source is refused on each call.
  if (!FDenomSource) FDenomSource = dynamic_cast<TDenomSource*>(FParent);
  if (!FDenomSource) throw std::logic_error("The owner of a period list answers no denominators.");
  return FDenomSource->GetDenom(ACode, ADate1, ADate2, FUnitIndex);
}

void TPeriodList::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                            const std::string& AComma, const std::string& ACode) const {
  // Looked up before anything is written, so a list without a calendar throws with the stream
  // untouched, even when it is empty.
  const TCalendar& cal = FindCal();
  if (FList.empty()) {
    AStream.WriteString(AIndent + "\"" + ATag + "\": null" + AComma + "\r\n");
    return;
  }
  AStream.WriteString(AIndent + "\"" + ATag + "\":\r\n");
  AStream.WriteString(AIndent + "[\r\n");
  const std::string inner = AIndent + "  ";
  if (ACode == "M") {
    // Writing is a read of the list's months, which are brought up to date first.
    const_cast<TPeriodList*>(this)->RefreshSets();
    const TMonthList& months = cal.GetDisplay().GetMonths();
    // The sets are gathered first because months without one are skipped, and the comma depends on
    // which set is really the last.
    std::vector<const TPeriodSet*> sets;
    for (int i = 0; i < months.GetCount(); ++i)
      if (const TPeriodSet* set = FMonthsByCode->GetItem(months.GetMonth(i)->GetCode(), 0)) sets.push_back(set);
    for (size_t i = 0; i < sets.size(); ++i)
      sets[i]->WriteJSON(AStream, "", inner, i + 1 < sets.size() ? "," : "", ACode);
  } else if (ACode == "D") {
    // The last day written takes no comma, also when periods without days end the list.
    size_t lastWithDays = FList.size();
    for (size_t p = 0; p < FList.size(); ++p)
      if (FList[p]->GetEndDateInt() >= FList[p]->GetStartDateInt()) lastWithDays = p;
    for (size_t p = 0; p < FList.size(); ++p) {
      const TPeriod& period = *FList[p];
      // Each day is written by its own period; one whose end lies before its start writes none.
      for (int day = period.GetStartDateInt(); day <= period.GetEndDateInt(); ++day) {
        const bool last = p == lastWithDays && day == period.GetEndDateInt();
        period.WriteJSONDay(AStream, "", inner, last ? "" : ",", ACode, day);
      }
    }
  }
  // A code other than M or D comes here with nothing between the brackets, so the array is empty.
  AStream.WriteString(AIndent + "]" + AComma + "\r\n");
}
