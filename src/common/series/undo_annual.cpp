/*
 * Keeps a value for each day of a 365-day year as a list of steps in ascending day order. Look-ups
 * find the step in force through FindStepOnOrBefore, GetItemOn supplies a step that can be written
 * without disturbing other days, and RemoveRedundantAt drops a step that repeats the one before
 * it. The backward scans rely on the ascending order, which GetItemOn keeps when it inserts. Undo
 * switches, streams and JSON are handed to the list.
 */
#include "common/series/undo_annual.h"

#include <stdexcept>

#include "common/series/step_search.h"

namespace {

// Day of the year of the 1st of each month; index 0 (no month) also starts on day 1.
constexpr int32_t kMonthStart[13] = {1, 1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// Checks both arguments and returns the month as an index into kMonthStart. A negative code can
// leave a negative remainder, hence the lower bound.
int32_t MonthOf(int32_t AMonth, int APart) {
  const int32_t month = AMonth % 100;
  if (month < 0 || month > 12 || APart < 0 || APart > 3)
    throw std::invalid_argument("Month " + std::to_string(AMonth) + " part " + std::to_string(APart) +
                                " has no days in the year.");
  return month;
}

}  // namespace

TUndoAnnual::TUndoAnnual(TUndoObject* AParent, const TUndoClassInfo& AItemClass)
    : TUndoObject(AParent), FList(std::make_unique<TUndoList>(this, &AItemClass)) {}

TUndoAnnual::~TUndoAnnual() = default;

bool TUndoAnnual::GetNoUndo() const { return FList->GetNoUndo(); }

void TUndoAnnual::SetNoUndo(bool AValue) { FList->SetNoUndo(AValue); }

int TUndoAnnual::GetCount() const { return FList->GetCount(); }

bool TUndoAnnual::GetAny() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i)->GetAny()) return true;
  return false;
}

void TUndoAnnual::Clear() { FList->Clear(); }

TAnnualItem* TUndoAnnual::GetItem(int AIndex) const { return static_cast<TAnnualItem*>(FList->GetItem(AIndex)); }

// Scans from the latest step and gives up at the first earlier day, because in ascending order no
// match can lie before it.
int TUndoAnnual::GetIndexOn(int32_t ADay) const {
  for (int i = GetCount() - 1; i >= 0; --i) {
    const int32_t day = GetItem(i)->GetDay();
    if (day == ADay) return i;
    if (day < ADay) break;
  }
  return -1;
}

int TUndoAnnual::GetIndexOnOrBefore(int32_t ADay, int AFirst, int ALast) const {
  return FindStepOnOrBefore(
      GetCount(), [this](int i) { return GetItem(i)->GetDay(); }, ADay, AFirst, ALast);
}

TAnnualItem* TUndoAnnual::GetItemOnOrBefore(int32_t ADay, int AFirst, int ALast) const {
  const int i = GetIndexOnOrBefore(ADay, AFirst, ALast);
  return i < 0 ? nullptr : GetItem(i);
}

TAnnualItem* TUndoAnnual::GetItemOn(int32_t ADay) {
  for (int i = GetCount() - 1; i >= 0; --i) {
    TAnnualItem* found = GetItem(i);
    const int32_t day = found->GetDay();
    if (day == ADay) return found;
    if (day < ADay) {
      // The copy lands at i and pushes the found step to i + 1. With steps on days 1 and 100,
      // asking for 150 leaves the copy on 100 and moves the found step to 150, so the order holds.
      TUndoObject* copy = FList->InsertItem(i);
      copy->Assign(*found);
      found->SetDay(ADay);
      return found;
    }
  }
  // Reached when the list is empty or every step is later than ADay, so the front is the right
  // place.
  auto* created = static_cast<TAnnualItem*>(FList->InsertItem(0));
  created->SetDay(ADay);
  return created;
}

void TUndoAnnual::RemoveRedundantAt(int32_t ADay) {
  const int i = GetIndexOn(ADay);
  if (i > 0 && GetItem(i)->Equals(*GetItem(i - 1))) FList->DeleteItem(i);
}

// For code 203 and part 2 the month is 3, which starts on day 60, so the result is 70 and
// GetEndDay gives 79.
int32_t TUndoAnnual::GetStartDay(int32_t AMonth, int APart) {
  const int32_t first = kMonthStart[MonthOf(AMonth, APart)];
  switch (APart) {
    case 2:
      return first + 10;
    case 3:
      return first + 20;
    default:
      return first;
  }
}

int32_t TUndoAnnual::GetEndDay(int32_t AMonth, int APart) {
  const int32_t month = MonthOf(AMonth, APart);
  if (APart == 1 || APart == 2) return GetStartDay(AMonth, APart) + 9;
  // Parts 0 and 3 end the day before the next month starts: for March 91 - 1 = 90. December has no
  // following table entry, so its end is written out.
  return month == 12 ? 365 : kMonthStart[month + 1] - 1;
}

TUndoObject* TUndoAnnual::GetChild(int AIndex) const {
  return AIndex == 0 ? FList.get() : TUndoObject::GetChild(AIndex);
}

std::string TUndoAnnual::GetChildName(int AIndex) const {
  return AIndex == 0 ? "List" : TUndoObject::GetChildName(AIndex);
}

void TUndoAnnual::ReadStream(TMemoryStream& AStream) { FList->ReadStream(AStream); }

void TUndoAnnual::WriteStream(TMemoryStream& AStream) const { FList->WriteStream(AStream); }

void TUndoAnnual::ReadStream2(TMemoryStream& AStream) {
  TUndoObject::ReadStream2(AStream);
  FEmpty = false;
}

char TUndoAnnual::ReadJSON(TMemoryStream& AStream) { return FList->ReadJSON(AStream); }

void TUndoAnnual::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                            const std::string& AComma, const std::string& ACode) const {
  FList->WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}
