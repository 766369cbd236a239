/*
 * Stores a float per day as steps that each hold until the next one, and answers day, span and
 * month reads from them. Month methods turn a month and part into a first and last day, and most
 * then go through the span methods, which rest on GetValueAt and SetValueAt. Since a changed step
 * runs on into later days, the span writers must deal with the day after the span, reading its old
 * value before they write. Days before the first step read 0.
 */
#include "common/series/annual_single.h"

#include <algorithm>

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/suspend_guard.h"

namespace {

constexpr int32_t kDaysInYear = 365;

}  // namespace

TAnnualSingleItem::TAnnualSingleItem(TUndoObject* AParent)
    : TAnnualItem(AParent), FValue(this) {
  // Done in the body because FValue does not exist yet while the base constructor runs.
  SetValueLeaf(&FValue);
}

TAnnualSingleItem::~TAnnualSingleItem() = default;

void TAnnualSingleItem::SetValue(float AValue) {
  if (FValue.GetValue() == AValue) return;
  FValue.SetValue(AValue);
  FireSeriesChange();
}

// Compares values only, not days; an item of another kind is unequal.
bool TAnnualSingleItem::Equals(const TAnnualItem& AOther) const {
  const auto* other = dynamic_cast<const TAnnualSingleItem*>(&AOther);
  return other && other->GetValue() == GetValue();
}

TAnnualSingle::TAnnualSingle(TUndoObject* AParent) : TUndoAnnual(AParent, TAnnualSingleItem::ClassInfo()) {}

TAnnualSingle::~TAnnualSingle() = default;

// AFirst and ALast bound the search, so a caller that reads many days can narrow it once. A
// negative index means that no step has begun yet.
float TAnnualSingle::ValueOn(int32_t ADay, int AFirst, int ALast) const {
  const int i = GetIndexOnOrBefore(ADay, AFirst, ALast);
  return i < 0 ? 0.0f : GetItem(i)->GetValue();
}

float TAnnualSingle::GetValueAt(int32_t ADay) const { return ValueOn(ADay, 0, GetCount() - 1); }

void TAnnualSingle::SetValueAt(int32_t ADay, float AValue) {
  // Compares with the value in force, so writing what the day already reads adds no step.
  // Otherwise the new value also holds on later days, up to the next step.
  if (GetValueAt(ADay) == AValue) return;
  static_cast<TAnnualSingleItem*>(GetItemOn(ADay))->SetValue(AValue);
  RemoveRedundantAt(ADay);
}

float TAnnualSingle::GetTotalBetween(int32_t ADay1, int32_t ADay2) const {
  if (ADay2 < ADay1) return 0;
  const int i1 = GetIndexOnOrBefore(ADay1, 0, GetCount() - 1);
  const int i2 = GetIndexOnOrBefore(ADay2, 0, GetCount() - 1);
  float total = 0;
  // Steps in rising order of day (as every series the program writes holds them) are walked with the days: the
  // value of each day is the one a search would find, added in the same order. Others are searched day by day.
  const int first = std::max(i1, 0);
  // With no step by ADay2 (i2 below 0) the walk below adds only zeros, so it serves that case too.
  bool rising = i2 < 0 || first <= i2;
  for (int i = first; i < i2 && rising; ++i) rising = GetItem(i)->GetDay() < GetItem(i + 1)->GetDay();
  if (!rising) {
    for (int64_t d = ADay1; d <= ADay2; ++d) total += ValueOn(static_cast<int32_t>(d), i1, i2);
    return total;
  }
  int at = first - 1;  // the step of the day, or below first before the first step's day
  float value = 0;
  // With steps on day 1 (2.0) and day 100 (4.0), days 99 to 101 add 2, 4 and 4, giving 10. The
  // counter has 64 bits so that it can pass an ADay2 at the top of the 32-bit range.
  for (int64_t d = ADay1; d <= ADay2; ++d) {
    while (at < i2 && GetItem(at + 1)->GetDay() <= d) value = GetItem(++at)->GetValue();
    total += value;
  }
  return total;
}

float TAnnualSingle::GetDailyBetween(int32_t ADay1, int32_t ADay2) const {
  if (ADay2 < ADay1) return 0;
  // Both end days count, hence the + 1; widening first keeps the difference from overflowing.
  return static_cast<float>(GetTotalBetween(ADay1, ADay2) /
                            static_cast<double>(static_cast<int64_t>(ADay2) - ADay1 + 1));
}

void TAnnualSingle::SetDailyBetween(int32_t ADay1, int32_t ADay2, float AValue) {
  if (ADay2 < ADay1) return;
  TSuspendGuard guard(this);
  float kept = 0;
  // Must be read before the loop, which would let the new value run on into this day.
  if (!GetCarryFwd() && ADay2 < kDaysInYear) kept = GetValueAt(ADay2 + 1);
  // For a series at 1 all year without carry forward, writing 5 to days 10 to 12 leaves 5 on those
  // days and a step back to 1 on day 13.
  for (int64_t d = ADay1; d <= ADay2; ++d) SetValueAt(static_cast<int32_t>(d), AValue);
  if (ADay2 < kDaysInYear) {
    if (GetCarryFwd()) {
      // With carry forward the new value is meant to run on, so the following step is only checked
      // for having become redundant.
      RemoveRedundantAt(ADay2 + 1);
    } else {
      SetValueAt(ADay2 + 1, kept);
      RemoveRedundantAt(ADay2 + 2);
    }
  }
}

void TAnnualSingle::SetTotalBetween(int32_t ADay1, int32_t ADay2, float AValue) {
  if (ADay2 < ADay1) return;
  // Shares the total evenly: 310 over 31 days writes 10 a day.
  SetDailyBetween(ADay1, ADay2, AValue / static_cast<float>(static_cast<int64_t>(ADay2) - ADay1 + 1));
}

float TAnnualSingle::GetByMonth(int32_t AMonth, int APart) const {
  const int32_t d1 = GetStartDay(AMonth, APart);
  const int32_t d2 = GetEndDay(AMonth, APart);
  // One step in force at both ends means one value throughout; returning it directly avoids the
  // rounding of summing and dividing.
  if (GetIndexOnOrBefore(d1, 0, GetCount() - 1) == GetIndexOnOrBefore(d2, 0, GetCount() - 1))
    return GetValueAt(d1);
  return GetDailyBetween(d1, d2);
}

void TAnnualSingle::SetByMonth(int32_t AMonth, int APart, float AValue) {
  const int32_t first = GetStartDay(AMonth, APart);
  const int32_t after = GetEndDay(AMonth, APart) + 1;
  const bool restore = after <= kDaysInYear && !GetCarryFwd();
  // Read before the write and the deletions below, both of which can change what this day reads.
  const float kept = restore ? GetValueAt(after) : 0.0f;
  SetValueAt(first, AValue);
  // Runs backwards because a deletion shifts the items behind it. For days 32 to 59, steps on days
  // 33 to 60 go; the one on day 32 holds the new value.
  for (int i = GetCount() - 1; i >= 0; --i) {
    const int32_t day = GetItem(i)->GetDay();
    if (day > first && day <= after) GetList().DeleteItem(i);
  }
  // Without carry forward the old value resumes here. With it, the new value runs on to the next
  // remaining step, even if a step had begun on this day.
  if (restore) SetValueAt(after, kept);
}

float TAnnualSingle::GetDailyByMonth(int32_t AMonth, int APart) const {
  // A code such as 200 leaves no month after the modulo, so there are no days to read.
  if (AMonth % 100 == 0) return 0;
  return GetDailyBetween(GetStartDay(AMonth, APart), GetEndDay(AMonth, APart));
}

float TAnnualSingle::GetTotalByMonth(int32_t AMonth, int APart) const {
  if (AMonth % 100 == 0) return 0;
  return GetTotalBetween(GetStartDay(AMonth, APart), GetEndDay(AMonth, APart));
}

void TAnnualSingle::SetDailyByMonth(int32_t AMonth, int APart, float AValue) {
  if (AMonth % 100 == 0) return;
  SetDailyBetween(GetStartDay(AMonth, APart), GetEndDay(AMonth, APart), AValue);
}

void TAnnualSingle::SetTotalByMonth(int32_t AMonth, int APart, float AValue) {
  if (AMonth % 100 == 0) return;
  SetTotalBetween(GetStartDay(AMonth, APart), GetEndDay(AMonth, APart), AValue);
}

void TAnnualSingle::SetFirstByMonth(int32_t AMonth, int APart, float AValue) {
  if (AMonth % 100 == 0) return;
  const int32_t d1 = GetStartDay(AMonth, APart);
  const int32_t d2 = GetEndDay(AMonth, APart);
  SetDailyBetween(d1, d1, AValue);
  // For a part of one day this span is empty and the call does nothing.
  SetDailyBetween(d1 + 1, d2, 0);
}

void TAnnualSingle::SetLastByMonth(int32_t AMonth, int APart, float AValue) {
  if (AMonth % 100 == 0) return;
  const int32_t d1 = GetStartDay(AMonth, APart);
  const int32_t d2 = GetEndDay(AMonth, APart);
  SetDailyBetween(d1, d2 - 1, 0);
  SetDailyBetween(d2, d2, AValue);
}

float TAnnualSingle::GetByMonthAndDay(int32_t AMonth, int ADay) const {
  const int month = AMonth % 100;
  // 2001 is not a leap year, so 29 February has no day number in it.
  const int day = month == 2 && ADay == 29 ? 28 : ADay;
  // A day of 2001 is numbered in its year directly; any other raises what encoding it raises.
  if (day >= 1 && day <= DaysInMonth(2001, month)) return GetValueAt(DayOfYearOf(2001, month, day));
  return GetValueAt(DayOfYear(EncodeDate(2001, month, day)));
}

template <class TMap>
void TAnnualSingle::RewriteBetween(int32_t ADay1, int32_t ADay2, const TMap& AMap) {
  // Reads come from a copy because each write alters the days after it. Doubling a step of 3 over
  // two days in place would give 6, then 12.
  TAnnualSingle copy(nullptr);
  copy.Assign(*this);
  for (int64_t d = ADay1; d <= ADay2; ++d)
    SetValueAt(static_cast<int32_t>(d), AMap(copy.GetValueAt(static_cast<int32_t>(d))));
  // Ends the rewritten values at ADay2, whether or not the series carries forward.
  if (ADay2 < kDaysInYear) SetValueAt(ADay2 + 1, copy.GetValueAt(ADay2 + 1));
}

void TAnnualSingle::ScaleBetween(int32_t ADay1, int32_t ADay2, float AScale) {
  RewriteBetween(ADay1, ADay2, [AScale](float AValue) { return AValue * AScale; });
}

void TAnnualSingle::ApplyDeltaBetween(int32_t ADay1, int32_t ADay2, float ADelta) {
  // A one-day span is left alone too, as its divisor below would be 0.
  if (ADay1 >= ADay2) return;
  const float step = ADelta / static_cast<float>(static_cast<int64_t>(ADay2) - ADay1);
  RewriteBetween(ADay1, ADay2, [step](float AValue) { return AValue + step; });
}

void TAnnualSingle::SetMean(float AValue) {
  TSuspendGuard guard(this);
  // A lone step is reused in place, moved to day 1, rather than deleted and made again.
  if (GetCount() == 1) {
    GetItem(0)->SetDay(1);
    GetItem(0)->SetValue(AValue);
  } else {
    Clear();
    // For 0 this adds no step, since the emptied series already reads 0.
    SetValueAt(1, AValue);
  }
}

// Looks at the steps' own values; the 0 read on days before the first step is not considered.
float TAnnualSingle::GetMin() const {
  if (GetCount() == 0) return 0;
  float result = GetItem(0)->GetValue();
  for (int i = 1; i < GetCount(); ++i) result = std::min(result, GetItem(i)->GetValue());
  return result;
}

float TAnnualSingle::GetMax() const {
  if (GetCount() == 0) return 0;
  float result = GetItem(0)->GetValue();
  for (int i = 1; i < GetCount(); ++i) result = std::max(result, GetItem(i)->GetValue());
  return result;
}

std::string TAnnualSingle::GetAsString() const {
  if (GetInvariant()) return FormatPattern(GetMean(), FFormat);
  return FormatPattern(GetMin(), FFormat) + " - " + FormatPattern(GetMax(), FFormat);
}
