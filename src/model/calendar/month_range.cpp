/*
 * Turns two stored integers, a month count and a start code, into lists of months and answers date
 * questions from them. A changed value, an undo or a read ends in Touch, which marks both lists
 * stale and then tells the listener. The next getter that needs a month goes through GetMonths or
 * GetSubMonths, where BuildLists remakes what is stale. Reads also pass through AfterRead, which
 * refuses counts and starts that cannot be turned into dates. A rebuild frees the old months, so a
 * TMonth pointer must be fetched again after a change.
 */
#include "model/calendar/month_range.h"

#include <cmath>
#include <stdexcept>
#include <typeinfo>

#include "common/day_number.h"
#include "common/integer_list.h"
#include "common/month_code.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_integer.h"
#include "common/text/month_names.h"
#include "model/calendar/calendar.h"
#include "platform/clock/clock.h"

namespace {

// A null parent fails the cast as well, so FCal is never null once the range is constructed.
TCalendar* CalendarOf(TUndoObject* AParent) {
  auto* cal = dynamic_cast<TCalendar*>(AParent);
  if (!cal) throw std::bad_cast();
  return cal;
}

}  // namespace

TMonthRange::TMonthRange(TUndoObject* AParent)
    : TUndoObject(AParent),
      FCal(CalendarOf(AParent)),
      FCount(std::make_unique<TUndoInteger>(this)),
      FMonths(std::make_unique<TMonthList>(FCal)),
      FSubMonths(std::make_unique<TMonthList>(FCal)),
      FStart1Code(std::make_unique<TUndoInteger>(this)) {
  Touch();
  Clear();
}

TMonthRange::~TMonthRange() = default;

void TMonthRange::Clear() {
  // Each setter keeps the other half of the code, so 202203 becomes 202207 here and 202407 below
  // when the clock says 2024. A listener is told of each step that changes a value and can see the
  // state in between.
  SetStart1Month(7);
  int year = 0, month = 0, day = 0;
  DecodeDate(GetClock().Now(), year, month, day);
  SetStart1Year(year);
  SetCount(12);
}

int TMonthRange::GetCount() const { return FCount->GetValue(); }

void TMonthRange::SetCount(int AValue) {
  if (AValue == FCount->GetValue()) return;
  FCount->SetValue(AValue);
  Touch();
}

int TMonthRange::GetStart1Code() const { return FStart1Code->GetValue(); }

void TMonthRange::SetStart1Code(int AValue) {
  if (AValue == FStart1Code->GetValue()) return;
  FStart1Code->SetValue(AValue);
  Touch();
}

int TMonthRange::GetStart1Year() const { return MonthCodeYear(GetStart1Code()); }

void TMonthRange::SetStart1Year(int AValue) { SetStart1Code(GetStart1Month() + AValue * 100); }

int TMonthRange::GetStart1Month() const { return MonthCodeMonth(GetStart1Code()); }

void TMonthRange::SetStart1Month(int AValue) { SetStart1Code(AValue + GetStart1Year() * 100); }

TMonthList& TMonthRange::GetMonths() const {
  // Asking for either list brings both up to date. After TouchSubMonths alone the whole months
  // stay in place, and pointers to them stay valid.
  if (!FMonths->GetIntact() || !FSubMonths->GetIntact()) BuildLists();
  return *FMonths;
}

TMonthList& TMonthRange::GetSubMonths() const {
  if (!FMonths->GetIntact() || !FSubMonths->GetIntact()) BuildLists();
  return *FSubMonths;
}

void TMonthRange::BuildLists() const {
  if (!FMonths->GetIntact()) {
    FMonths->Clear();
    int code = GetStart1Code();
    for (int i = 0; i < GetCount(); ++i) {
      FMonths->Add()->SetCode(code);
      code = NextMonthCode(code);
    }
    // Set only once the loop is done: if making a month throws, the list stays stale and the next
    // call starts again from Clear.
    FMonths->SetIntact(true);
    // The parts are derived from the whole months, so new months always force new parts, even if
    // that list was still marked intact.
    FSubMonths->SetIntact(false);
  }
  if (!FSubMonths->GetIntact()) {
    FSubMonths->Clear();
    for (int i = 0; i < FMonths->GetCount(); ++i) {
      const int code = FMonths->GetMonth(i)->GetCode();
      // A range of three months with the middle one expanded gives five entries. The three parts
      // share one code and differ only in sub-code, so a search of this list by code finds the
      // part for days 1-10.
      if (FCal->GetExpanded(code)) {
        for (int part = 1; part <= 3; ++part) {
          TMonth* month = FSubMonths->Add();
          month->SetCode(code);
          month->SetSubCode(part);
        }
      } else {
        FSubMonths->Add()->SetCode(code);
      }
    }
    FSubMonths->SetIntact(true);
  }
}

const TMonth& TMonthRange::FirstMonth() const {
  const TMonth* month = GetMonths().GetFirst();
  if (!month) throw std::logic_error("The month range has no months.");
  return *month;
}

const TMonth& TMonthRange::LastMonth() const {
  const TMonth* month = GetMonths().GetLast();
  if (!month) throw std::logic_error("The month range has no months.");
  return *month;
}

double TMonthRange::GetStartDate() const { return FirstMonth().GetStartDate(); }

double TMonthRange::GetEndDate() const { return LastMonth().GetEndDate(); }

// Both ends are midnights and the last day counts, hence the 1: from 1 July 2022 to 30 June 2023
// is 364 + 1 = 365 days.
int TMonthRange::GetDays() const { return static_cast<int>(std::nearbyint(GetEndDate() - GetStartDate())) + 1; }

int TMonthRange::GetStartYear() const {
  int year = 0, month = 0, day = 0;
  DecodeDate(GetStartDate(), year, month, day);
  return year;
}

int TMonthRange::GetEndYear() const {
  int year = 0, month = 0, day = 0;
  DecodeDate(GetEndDate(), year, month, day);
  return year;
}

float TMonthRange::GetYears() const { return static_cast<float>(GetMonths().GetCount()) / 12.0f; }

std::string TMonthRange::GetCaption() const {
  const TMonthNames& names = FCal->GetMonthNames();
  return names.Format("mmm yy", GetStartDate()) + " - " + names.Format("mmm yy", GetEndDate());
}

std::string TMonthRange::GetYearLabel() const {
  const int startYear = GetStartYear(), endYear = GetEndYear();
  std::string label = std::to_string(startYear);
  if (endYear != startYear) {
    label += '-';
    label += std::to_string(endYear % 100);
  }
  return label;
}

TMonth* TMonthRange::GetCalMonth(int AMonth) const {
  const int start = GetStart1Month();
  // The month is turned into an index from the start month. With a July start, September is 9 - 7
  // = 2 and March is 3 + 12 - 7 = 8.
  return GetMonths().GetMonth(AMonth >= start ? AMonth - start : AMonth + 12 - start);
}

double TMonthRange::GetFirstByCalMonth(int AMonth) const {
  const TMonthList& months = GetMonths();
  for (int i = 0; i < months.GetCount(); ++i)
    if (months.GetMonth(i)->GetMonth() == AMonth) return months.GetMonth(i)->GetStartDate();
  return GetStartDate();
}

TMonth* TMonthRange::GetSecondLastByCalMonth(int AMonth) const {
  const TMonthList& months = GetMonths();
  TMonth* last = nullptr;
  for (int i = months.GetCount() - 1; i >= 0; --i) {
    TMonth* month = months.GetMonth(i);
    if (month->GetMonth() != AMonth) continue;
    if (last) return month;
    last = month;
  }
  return last;
}

// The end is the last day's midnight, so a date with a time of day on that last day is outside the
// range.
bool TMonthRange::GetDateInRange(double ADate) const { return GetStartDate() <= ADate && ADate <= GetEndDate(); }

bool TMonthRange::GetDateInRangeOrBefore(double ADate) const { return ADate <= GetEndDate(); }

bool TMonthRange::GetMonthCodeInRange(int ACode) const {
  const TMonth* last = GetMonths().GetLast();
  return last && GetStart1Code() <= ACode && ACode <= last->GetCode();
}

bool TMonthRange::GetMonthCodeInRangeOffset(int ACode, bool AIsOffset) const {
  // With OffsetYears 2, offset code 202107 is tested as 202307. One year is 100 in a month code,
  // so the month is untouched.
  if (AIsOffset) ACode += FCal->GetOffsetYears() * 100;
  return GetMonthCodeInRange(ACode);
}

double TMonthRange::MakeInRange(double ADate) const {
  int year = 0, month = 0, day = 0;
  DecodeDate(ADate, year, month, day);
  // Only the month and day of ADate count. With a start of 202307, any 15 September becomes 15
  // September 2023 and any 15 March becomes 15 March 2024; a time of day is dropped.
  year = month < GetStart1Month() ? GetStart1Year() + 1 : GetStart1Year();
  if (month == 2 && day == 29 && !IsLeapYear(year)) day = 28;
  return EncodeDate(year, month, day);
}

void TMonthRange::Move(int AMonths) {
  // Year and month are worked out before anything is stored: a month below 1 cannot be held in a code (202303 moved
  // back 4 months would be stored as 202296 and read back as month 96).
  const long long months = static_cast<long long>(GetStart1Year()) * 12 + (GetStart1Month() - 1) + AMonths;
  // 202303 moved back 4 is 2023 × 12 + 2 - 4 = 24274, which gives year 2022 and month index 10,
  // stored as 202211. Division truncates towards zero, so a negative total leaves a negative
  // remainder, which the next step corrects by borrowing a year.
  long long year = months / 12, month = months % 12;
  if (month < 0) {
    month += 12;
    --year;
  }
  SetStart1Code(static_cast<int>(year * 100 + month + 1));
}

void TMonthRange::EnsureValidStartYear() {
  if (GetStart1Year() > 0) return;
  int year = 0, month = 0, day = 0;
  DecodeDate(GetClock().Now(), year, month, day);
  // For a stored code of 7, a clock in September 2024 gives 202407 and one in March 2024 gives
  // 202507.
  SetStart1Year(GetStart1Month() < month ? year : year + 1);
}

void TMonthRange::FillYears(TIntegerList& AList) const {
  AList.Clear();
  const TMonthList& months = GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) AList.AddIfNew(months.GetMonth(i)->GetJulJunYear());
}

void TMonthRange::Touch() {
  // The lists go stale before the listener runs, so a listener that reads the months gets them
  // rebuilt from the new values.
  FMonths->SetIntact(false);
  FSubMonths->SetIntact(false);
  if (FOnChange) FOnChange(this);
}

TUndoObject* TMonthRange::GetChild(int AIndex) const {
  // The range's own children follow the inherited ones. GetChildName uses the same numbering, and
  // GetChildCount must agree with both.
  const int inherited = TUndoObject::GetChildCount();
  if (AIndex == inherited) return FCount.get();
  if (AIndex == inherited + 1) return FStart1Code.get();
  return nullptr;
}

std::string TMonthRange::GetChildName(int AIndex) const {
  const int inherited = TUndoObject::GetChildCount();
  if (AIndex == inherited) return "Count";
  if (AIndex == inherited + 1) return "StartMonth";
  return TUndoObject::GetChildName(AIndex);
}

void TMonthRange::ReadStream(TMemoryStream& AStream) {
  try {
    // The count comes before the start code, in the order WriteStream puts them; the two methods
    // must change together.
    FCount->ReadStream(AStream);
    FStart1Code->ReadStream(AStream);
  } catch (...) {
    // A read that fails halfway may already have replaced the count, so the lists are marked stale
    // before the error goes on.
    Touch();
    throw;
  }
  AfterRead();
}

void TMonthRange::WriteStream(TMemoryStream& AStream) const {
  FCount->WriteStream(AStream);
  FStart1Code->WriteStream(AStream);
}

void TMonthRange::ReadStream2(TMemoryStream& AStream) {
  try {
    TUndoObject::ReadStream2(AStream);
  } catch (...) {
    Touch();
    throw;
  }
  AfterRead();
}

char TMonthRange::ReadJSON(TMemoryStream& AStream) {
  char result = '\0';
  try {
    result = TUndoObject::ReadJSON(AStream);
  } catch (...) {
    Touch();
    throw;
  }
  AfterRead();
  return result;
}

void TMonthRange::Undo(double ABackTo) {
  TUndoObject::Undo(ABackTo);
  // The base class restores the children without going through this class's setters, so the lists
  // have to be marked stale here.
  Touch();
}

void TMonthRange::AfterRead() {
  // This comes before the checks because the new values are already stored: even when the read is
  // refused, the lists must not go on showing the old ones.
  Touch();
  if (GetCount() > kMaxMonths)
    throw TReadError("A month range of " + std::to_string(GetCount()) + " months cannot be read; a range holds at most " +
                     std::to_string(kMaxMonths) + " months.");
  // Everything that asks a range for its first or last month relies on it having one.
  if (GetCount() < 1)
    throw TReadError("A month range of " + std::to_string(GetCount()) + " months cannot be read; a range holds at least "
                     "one month.");
  // Every month of the range is turned into dates, which exist for the years 1 to 9999 only. A start of month 1-12
  // with no year is kept: the general settings supply the year after a read.
  const int code = GetStart1Code();
  const int month = MonthCodeMonth(code), year = MonthCodeYear(code);
  const bool noYear = code >= 1 && code <= 12;
  // Months are counted in one running number to find the last one. A start of 999901 with 12
  // months gives 9999 × 12 + 0 + 11, exactly the limit; a thirteenth month is refused.
  const long long lastMonth = static_cast<long long>(year) * 12 + (month - 1) + (GetCount() - 1);
  if (!noYear && (month < 1 || month > 12 || year < 1 || lastMonth > 9999LL * 12 + 11))
    throw TReadError("A month range starting at month code " + std::to_string(code) + " cannot be read; a range lies "
                     "within the years 1 to 9999.");
}
