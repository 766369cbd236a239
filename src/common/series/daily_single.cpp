#include "common/series/daily_single.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/read_error.h"
#include "common/persist/value_text.h"

TDailySingleItem::TDailySingleItem(TUndoObject* AParent)
    : TDailyItem(AParent), FValue(this) {
  SetValueLeaf(&FValue);
}

TDailySingleItem::~TDailySingleItem() = default;

void TDailySingleItem::SetValue(float AValue) {
  if (FValue.GetValue() == AValue) return;
  FValue.SetValue(AValue);
  ChangeSeries();
}

std::string TDailySingleItem::GetValueAsString() const { return FormatPattern(GetValue(), "0.000"); }

void TDailySingleItem::SetValueAsString(std::string_view AText) {
  const double value = value_text::ParseNumber(AText);
  if (value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max())
    throw TConvertError("The value " + value_text::Quoted(AText) + " is too large.");
  SetValue(static_cast<float>(value));
}

bool TDailySingleItem::Equals(const TDailyItem& AOther) const {
  const auto* other = dynamic_cast<const TDailySingleItem*>(&AOther);
  return other && other->GetValue() == GetValue();
}

TDailySingle::TDailySingle(TUndoObject* AParent) : TUndoDaily(AParent, TDailySingleItem::ClassInfo()) {}

TDailySingle::~TDailySingle() = default;

bool TDailySingle::AddBetweenByItems(int32_t ADay1, int32_t ADay2, float AStep) {
  if (std::isnan(AStep)) return false;
  const int count = GetCount();
  for (int i = 0; i < count; ++i) {
    const TDailySingleItem* item = GetItem(i);
    if (std::isnan(item->GetValue()) || (i > 0 && item->GetDate() <= GetItem(i - 1)->GetDate())) return false;
  }
  // A day that carries no item holds the value of the day before, before the step and after it: only the first day
  // and the days of the items need setting, each to its own value and the step, as day by day. Each is set before
  // the next is read, and setting one changes the days up to the next item only.
  const int64_t after = static_cast<int64_t>(ADay2) + 1;
  const float kept = ValueAt<TDailySingleItem, float>(after);
  for (int64_t d = ADay1; d <= ADay2;) {
    SetOneDay<TDailySingleItem, float>(d, ValueAt<TDailySingleItem, float>(d) + AStep);
    const int next = GetIndexOnOrBefore(ClampDay(d), 0, GetCount() - 1) + 1;
    if (next >= GetCount()) break;
    d = std::max<int64_t>(GetItem(next)->GetDate(), d + 1);
  }
  SetOneDay<TDailySingleItem, float>(after, kept);
  return true;
}

void TDailySingle::CopyStepsFrom(const TDailySingle& ASource) {
  TUndoList& list = GetList();
  list.Clear();
  for (int i = 0; i < ASource.GetCount(); ++i) {
    const TDailySingleItem& step = *ASource.GetItem(i);
    auto* copy = static_cast<TDailySingleItem*>(list.AddItem());
    copy->SetDate(step.GetDate());
    copy->SetValue(step.GetValue());
  }
  Change();
}

float TDailySingle::SumBetween(int32_t ADay1, int32_t ADay2) const {
  if (ADay2 < ADay1) return 0;
  int i1 = 0, i2 = 0;
  SpanIndices(ADay1, ADay2, i1, i2);
  float total = 0;
  // Steps in date order are walked day by day with the step in force, which answers each day as a search would
  // and adds the same values in the same order; steps out of order (a series read from outside) are searched.
  bool ordered = true;
  for (int i = std::max(i1, 0); i < i2 && ordered; ++i) ordered = GetItem(i)->GetDate() < GetItem(i + 1)->GetDate();
  if (!ordered) {
    for (int64_t d = ADay1; d <= ADay2; ++d) total += ValueOn<TDailySingleItem, float>(d, i1, i2);
    return total;
  }
  // Each step is taken for the days it holds, up to the next step or the span's end. A step of 0 adds nothing to
  // the days' sum, which starts at +0 and so is never -0: its days are passed over.
  int k = i1;
  float value = k < 0 ? 0 : GetItem(k)->GetValue();
  for (int64_t d = ADay1; d <= ADay2;) {
    while (k < i2 && GetItem(k + 1)->GetDate() <= d) value = GetItem(++k)->GetValue();
    const int64_t end = k < i2 ? std::min<int64_t>(int64_t{GetItem(k + 1)->GetDate()} - 1, ADay2) : ADay2;
    if (value != 0)
      for (int64_t day = d; day <= end; ++day) total += value;
    d = end + 1;
  }
  return total;
}

float TDailySingle::GetTotalBetween(int32_t ADay1, int32_t ADay2) {
  TDailySingleCacheItem& cell = FCache.GetByDate(ADay1, ADay2);
  if (!cell.GetIntact()) {
    cell.SetTotal(SumBetween(ADay1, ADay2));
    cell.SetIntact(true);
  }
  return cell.GetTotal();
}

float TDailySingle::GetDailyBetween(int32_t ADay1, int32_t ADay2) {
  if (ADay2 < ADay1) return 0;
  const auto days = static_cast<double>(static_cast<int64_t>(ADay2) - ADay1 + 1);
  return static_cast<float>(GetTotalBetween(ADay1, ADay2) / days);
}

void TDailySingle::SetDailyBetween(int32_t ADay1, int32_t ADay2, float AValue) {
  SetSpan<TDailySingleItem, float>(ADay1, ADay2, AValue);
}

void TDailySingle::SetTotalBetween(int32_t ADay1, int32_t ADay2, float AValue) {
  if (ADay2 < ADay1) return;
  const auto days = static_cast<float>(static_cast<int64_t>(ADay2) - ADay1 + 1);
  SetDailyBetween(ADay1, ADay2, AValue / days);
}

TDailySingleCacheItem& TDailySingle::CachedMonth(int32_t ACode, int APart) {
  if (!IsDayCode(ACode, APart)) {
    int32_t d1 = 0, d2 = 0;
    CodeToDays(ACode, APart, d1, d2);
  }
  return FCache.GetByCode(ACode, APart);
}

float TDailySingle::GetTotalByMonth(int32_t ACode, int APart) {
  if (ACode == 0) return 0;
  TDailySingleCacheItem& cell = CachedMonth(ACode, APart);
  if (!cell.GetIntact()) {
    int32_t d1 = 0, d2 = 0;
    CodeToDays(ACode, APart, d1, d2);
    cell.SetTotal(GetTotalBetween(d1, d2));
    cell.SetDay1(d1);
    cell.SetDay2(d2);
    cell.SetIntact(true);
  }
  return cell.GetTotal();
}

float TDailySingle::GetDailyByMonth(int32_t ACode, int APart) {
  if (ACode == 0) return 0;
  TDailySingleCacheItem& cell = CachedMonth(ACode, APart);
  if (!cell.GetIntact()) {
    int32_t d1 = 0, d2 = 0;
    CodeToDays(ACode, APart, d1, d2);
    cell.SetTotal(SumBetween(d1, d2));
    cell.SetDay1(d1);
    cell.SetDay2(d2);
    cell.SetIntact(true);
  }
  return static_cast<float>(cell.GetDaily());
}

float TDailySingle::GetDailyByMonthUncached(int32_t ACode, int APart) const {
  if (ACode == 0) return 0;
  int32_t d1 = 0, d2 = 0;
  CodeToDays(ACode, APart, d1, d2);
  // Worked out in a cell of its own, so that the value is the one a cached read gives, to the bit.
  TDailySingleCacheItem cell;
  cell.SetTotal(SumBetween(d1, d2));
  cell.SetDay1(d1);
  cell.SetDay2(d2);
  return static_cast<float>(cell.GetDaily());
}

void TDailySingle::SetDailyByMonth(int32_t ACode, int APart, float AValue) {
  if (ACode == 0) return;
  int32_t d1 = 0, d2 = 0;
  CodeToDays(ACode, APart, d1, d2);
  SetDailyBetween(d1, d2, AValue);
}

void TDailySingle::SetTotalByMonth(int32_t ACode, int APart, float AValue) {
  if (ACode == 0) return;
  int32_t d1 = 0, d2 = 0;
  CodeToDays(ACode, APart, d1, d2);
  SetTotalBetween(d1, d2, AValue);
}

void TDailySingle::SetFirstByMonth(int32_t ACode, int APart, float AValue) {
  if (ACode == 0) return;
  int32_t d1 = 0, d2 = 0;
  CodeToDays(ACode, APart, d1, d2);
  SetDailyBetween(d1, d1, AValue);
  SetDailyBetween(d1 + 1, d2, 0);
}

void TDailySingle::SetLastByMonth(int32_t ACode, int APart, float AValue) {
  if (ACode == 0) return;
  int32_t d1 = 0, d2 = 0;
  CodeToDays(ACode, APart, d1, d2);
  SetDailyBetween(d1, d2 - 1, 0);
  SetDailyBetween(d2, d2, AValue);
}

float TDailySingle::GetByMonthAndDay(int32_t ACode, int ADay) const {
  const bool typical = ACode < 100;
  const int year = typical ? 2001 : ACode / 100;
  const int month = typical ? ACode : ACode % 100;
  const int day = month == 2 && ADay == 29 && !IsLeapYear(year) ? 28 : ADay;
  int32_t d = static_cast<int32_t>(EncodeDate(year, month, day));
  if (typical) d = static_cast<int32_t>(DayOfYear(d));
  return GetValueAt(d);
}

void TDailySingle::ScaleBetween(int32_t ADay1, int32_t ADay2, float AScale) {
  TDailySingle copy(nullptr);
  copy.Assign(*this);
  for (int64_t d = ADay1; d <= ADay2; ++d)
    SetOneDay<TDailySingleItem, float>(d, copy.ValueAt<TDailySingleItem, float>(d) * AScale);
  const int64_t after = static_cast<int64_t>(ADay2) + 1;
  SetOneDay<TDailySingleItem, float>(after, copy.ValueAt<TDailySingleItem, float>(after));
}

void TDailySingle::ApplyDeltaBetween(int32_t ADay1, int32_t ADay2, float ADelta) {
  if (ADay1 >= ADay2) return;
  AddBetween(ADay1, ADay2, ADelta / static_cast<float>(static_cast<int64_t>(ADay2) - ADay1));
}

void TDailySingle::AddBetween(int32_t ADay1, int32_t ADay2, float AStep) {
  if (ADay1 > ADay2) return;
  if (AddBetweenByItems(ADay1, ADay2, AStep)) return;
  TDailySingle copy(nullptr);
  copy.Assign(*this);
  for (int64_t d = ADay1; d <= ADay2; ++d)
    SetOneDay<TDailySingleItem, float>(d, copy.ValueAt<TDailySingleItem, float>(d) + AStep);
  const int64_t after = static_cast<int64_t>(ADay2) + 1;
  SetOneDay<TDailySingleItem, float>(after, copy.ValueAt<TDailySingleItem, float>(after));
}
