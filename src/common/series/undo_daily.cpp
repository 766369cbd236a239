/*
 * Stores a value per day as dated steps and supplies the editing that does not depend on the value
 * type. A write takes the step of its day from GetItemOn, changes it, and lets RemoveRedundantAt
 * delete it if it now repeats its predecessor; UpdateFrom follows that path for each source step
 * it keeps. Look-ups and trimming expect ascending dates, which GetItemOn maintains but
 * SetAsString leaves to its text. Change is where stale caches, the owner's notice and OnChange
 * come together, and Clear and MoveYear call it themselves after touching the list.
 */
#include "common/series/undo_daily.h"

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "common/comma_text.h"
#include "common/day_number.h"
#include "common/month_code.h"
#include "common/persist/read_error.h"
#include "common/persist/value_text.h"
#include "common/series/step_search.h"

namespace {

constexpr int32_t kLastDayOf2000 = 36891;  // 31 December 2000: day-of-year numbers of 2001 count from it

}  // namespace

// Works out real dates first and shifts them to day-of-year numbers at the end if the code is
// typical. Code 2, part 3 becomes 21 to 28 February 2001, then days 52 to 59; code 202402, part 3
// stays a pair of dates and ends on 29 February.
void CodeToDays(int32_t ACode, int APart, int32_t& AFirstDay, int32_t& ALastDay) {
  if (APart < 0 || APart > 3) throw std::invalid_argument("Part " + std::to_string(APart) + " is not 0-3.");
  const bool typical = ACode < 100;
  const int year = typical ? 2001 : ACode / 100;
  const int month = typical ? ACode : ACode % 100;
  const int32_t first = static_cast<int32_t>(EncodeDate(year, month, 1));  // raises for a month outside 1-12
  const int32_t last = first + DaysInMonth(year, month) - 1;
  switch (APart) {
    case 0:
      AFirstDay = first;
      ALastDay = last;
      break;
    case 1:
      AFirstDay = first;
      ALastDay = first + 9;
      break;
    case 2:
      AFirstDay = first + 10;
      ALastDay = first + 19;
      break;
    default:
      AFirstDay = first + 20;
      ALastDay = last;
      break;
  }
  if (typical) {
    AFirstDay -= kLastDayOf2000;
    ALastDay -= kLastDayOf2000;
  }
}

TUndoDaily::TUndoDaily(TUndoObject* AParent, const TUndoClassInfo& AItemClass)
    : TUndoObject(AParent), FList(std::make_unique<TUndoList>(this, &AItemClass)) {}

TUndoDaily::~TUndoDaily() = default;

bool TUndoDaily::GetNoUndo() const { return FList->GetNoUndo(); }

void TUndoDaily::SetNoUndo(bool AValue) { FList->SetNoUndo(AValue); }

int TUndoDaily::GetCount() const { return FList->GetCount(); }

bool TUndoDaily::GetAny() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i)->GetAny()) return true;
  return false;
}

std::string TUndoDaily::GetAsString() const {
  std::vector<std::string> entries;
  entries.reserve(static_cast<size_t>(GetCount()) * 2);
  for (int i = 0; i < GetCount(); ++i) {
    entries.push_back(GetItem(i)->GetDateAsString());
    entries.push_back(GetItem(i)->GetValueAsString());
  }
  return JoinCommaText(entries);
}

// The old content is gone before the text is split, so a text that fails at its first pair leaves
// the series empty. An odd number of entries is noticed on reaching the last one, after the
// complete pairs have been added.
void TUndoDaily::SetAsString(std::string_view AText) {
  Clear();
  const std::vector<std::string> entries = SplitCommaText(AText);
  for (size_t k = 0; k < entries.size(); k += 2) {
    if (k + 1 == entries.size())
      throw TConvertError("The daily values end with the date " + value_text::Quoted(entries[k]) + " and no value.");
    const int index = GetCount();
    auto* item = static_cast<TDailyItem*>(FList->InsertItem(index));
    try {
      item->SetDateAsString(entries[k]);
      item->SetValueAsString(entries[k + 1]);
    } catch (...) {
      // The item was inserted before its texts were parsed; without this a half-filled step would
      // stay behind the valid pairs.
      FList->DeleteItem(index);
      throw;
    }
  }
}

TDailyItem* TUndoDaily::GetItem(int AIndex) const { return static_cast<TDailyItem*>(FList->GetItem(AIndex)); }

// Stops at the first earlier date, so a match is sure to be found only while the items are in date
// order.
int TUndoDaily::GetIndexOn(int32_t ADay) const {
  for (int i = GetCount() - 1; i >= 0; --i) {
    const int32_t date = GetItem(i)->GetDate();
    if (date == ADay) return i;
    if (date < ADay) break;
  }
  return -1;
}

int TUndoDaily::GetIndexOnOrBefore(int32_t ADay, int AFirst, int ALast) const {
  return FindStepOnOrBefore(
      GetCount(), [this](int i) { return GetItem(i)->GetDate(); }, ADay, AFirst, ALast);
}

TDailyItem* TUndoDaily::GetItemOnOrBefore(int32_t ADay, int AFirst, int ALast) const {
  const int i = GetIndexOnOrBefore(ADay, AFirst, ALast);
  return i < 0 ? nullptr : GetItem(i);
}

TDailyItem* TUndoDaily::GetItemOn(int32_t ADay) {
  for (int i = GetCount() - 1; i >= 0; --i) {
    TDailyItem* found = GetItem(i);
    const int32_t date = found->GetDate();
    if (date == ADay) return found;
    if (date < ADay) {
      // The copy keeps the old date and the found item takes the new one, so that undoing the insertion puts the
      // found item back on its own date.
      auto* copy = static_cast<TDailyItem*>(FList->InsertItem(i));
      // CopyFrom is used when both items have the same dynamic class; otherwise Assign does the
      // copying.
      if (typeid(*copy) == typeid(*found))
        copy->CopyFrom(*found);
      else
        copy->Assign(*found);
      found->SetDate(ADay);
      return found;
    }
  }
  auto* created = static_cast<TDailyItem*>(FList->InsertItem(0));
  created->SetDate(ADay);
  return created;
}

// Takes 64 bits because SetSpan passes the day after a span, or the one after that, which can lie
// past the 32-bit range. No item can carry such a day, so there is nothing to remove.
void TUndoDaily::RemoveRedundantAt(int64_t ADay) {
  if (ADay < INT32_MIN || ADay > INT32_MAX) return;
  const int i = GetIndexOn(static_cast<int32_t>(ADay));
  if (i > 0 && GetItem(i)->Equals(*GetItem(i - 1))) FList->DeleteItem(i);
}

void TUndoDaily::Clear() {
  FList->Clear();
  Change();
}

void TUndoDaily::DropBefore(int32_t ACode) {
  int32_t first = 0, last = 0;
  CodeToDays(ACode, 0, first, last);
  // Going backwards, the first hit is the item in force on the 1st. Moving it there before the
  // deletions keeps its value for the month: with items on 10 January, 20 February and 5 April and
  // code 202403, the February item moves to 1 March and the January one is deleted.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetItem(i)->GetDate() <= first) {
      GetItem(i)->SetDate(first);
      break;
    }
  int i = 0;
  // The last item needs no test: in date order it is either later than the 1st or was just moved
  // to it. After a deletion the next item slides into i, so i stays put.
  while (i < GetCount() - 1) {
    if (GetItem(i)->GetDate() < first)
      FList->DeleteItem(i);
    else
      ++i;
  }
}

void TUndoDaily::DropAfter(int32_t ACode) {
  int32_t first = 0, last = 0;
  CodeToDays(ACode, 0, first, last);
  int i = 0;
  // The count is read afresh on each pass, so the bound keeps excluding the last item as the list
  // shrinks. With items on 1 January, 1 April and 1 July and code 202403, the April item goes and
  // the July one stays.
  while (i < GetCount() - 1) {
    if (GetItem(i)->GetDate() > last)
      FList->DeleteItem(i);
    else
      ++i;
  }
}

void TUndoDaily::MoveYear(int AYears) {
  for (int i = 0; i < GetCount(); ++i)
    GetItem(i)->SetDate(static_cast<int32_t>(IncMonth(GetItem(i)->GetDate(), 12 * AYears)));
  Change();
}

// ASource must be a different series, since this one is emptied before the source is read. With
// starts of 1 July 2020 and 1 July 2023, a step of 15 September 2020 lands on 15 September 2023
// and one of 15 September 2021 on 15 September 2024.
void TUndoDaily::UpdateFrom(const TUndoDaily& ASource, int32_t ASourceStart, int32_t ADestStart, int32_t ADestEnd) {
  Clear();
  const double sourceYearEnd = IncMonth(ASourceStart, 12);
  const double destYearEnd = IncMonth(ADestStart, 12);
  const double destSecondYearEnd = IncMonth(ADestStart, 24);
  // Moves ADay by whole years into [ALow, AHigh). The two loops run one after the other, so a window that starts on
  // 29 February (one day short after a move through 28 February) cannot make them chase each other.
  auto moveInto = [](double ADay, double ALow, double AHigh) {
    while (ADay >= AHigh) ADay = IncMonth(ADay, -12);
    while (ADay < ALow) ADay = IncMonth(ADay, 12);
    return ADay;
  };
  for (int i = 0; i < ASource.GetCount(); ++i) {
    const TDailyItem* source = ASource.GetItem(i);
    double d = source->GetDate();
    // The two year rules exclude each other: a date moved into the first year is not moved again.
    if (d >= ASourceStart && d < sourceYearEnd)
      d = moveInto(d, ADestStart, destYearEnd);
    else if (d >= sourceYearEnd)
      d = moveInto(d, destYearEnd, destSecondYearEnd);
    // Both ends are inclusive, and the test uses the moved date, not the source's.
    if (d < ADestStart || d > ADestEnd) continue;
    const auto day = static_cast<int32_t>(d);
    TDailyItem* target = GetItemOn(day);
    target->Assign(*source);
    // Assign brings the source's date along, so the moved date has to be set again before
    // RemoveRedundantAt looks the item up by day.
    target->SetDate(day);
    RemoveRedundantAt(day);
  }
}

void TUndoDaily::Change() {
  // The caches go stale first, so that the owner and OnChange read fresh results.
  TouchCaches();
  TUndoObject::Change();
  if (FOnChange) FOnChange(*this);
}

TUndoObject* TUndoDaily::GetChild(int AIndex) const {
  return AIndex == 0 ? FList.get() : TUndoObject::GetChild(AIndex);
}

std::string TUndoDaily::GetChildName(int AIndex) const {
  return AIndex == 0 ? "List" : TUndoObject::GetChildName(AIndex);
}

void TUndoDaily::ReadStream(TMemoryStream& AStream) { FList->ReadStream(AStream); }

void TUndoDaily::WriteStream(TMemoryStream& AStream) const { FList->WriteStream(AStream); }

void TUndoDaily::ReadStream2(TMemoryStream& AStream) {
  TUndoObject::ReadStream2(AStream);
  // Reached after the base read returns, so a read that throws leaves the flag unchanged.
  FEmpty = false;
}

char TUndoDaily::ReadJSON(TMemoryStream& AStream) { return FList->ReadJSON(AStream); }

void TUndoDaily::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                           const std::string& AComma, const std::string& ACode) const {
  FList->WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}
