/*
 * Holds a byte per day and answers span reads as a rounded mean, month reads as the value of the
 * part's first day, and questions about which values occur in a span. Values and uniformity have
 * separate caches, each filled on the first read of a cell that is not intact. The inclusion tests
 * work on the items directly and are not cached.
 */
#include "common/series/daily_byte.h"

#include <cmath>

#include "common/persist/value_text.h"

TDailyByteItem::TDailyByteItem(TUndoObject* AParent)
    : TDailyItem(AParent), FValue(this) {
  SetValueLeaf(&FValue);
}

TDailyByteItem::~TDailyByteItem() = default;

void TDailyByteItem::SetValueAsString(std::string_view AText) {
  // Keeps the low 8 bits instead of refusing large numbers: "300" stores 44 and "-1" stores 255.
  SetValue(static_cast<uint8_t>(static_cast<uint32_t>(value_text::ParseInteger(AText)) & 0xFF));
}

bool TDailyByteItem::Equals(const TDailyItem& AOther) const {
  // The cast gives null for an item of another kind, which makes the two unequal.
  const auto* other = dynamic_cast<const TDailyByteItem*>(&AOther);
  return other && other->GetValue() == GetValue();
}

TDailyByte::TDailyByte(TUndoObject* AParent) : TUndoDaily(AParent, TDailyByteItem::ClassInfo()) {}

TDailyByte::~TDailyByte() = default;

uint8_t TDailyByte::MeanBetween(int32_t ADay1, int32_t ADay2) const {
  if (ADay2 < ADay1) return 0;
  int i1 = 0, i2 = 0;
  SpanIndices(ADay1, ADay2, i1, i2);
  // Summed in 64 bits, since a long span of large bytes can pass the 32-bit range.
  int64_t sum = 0;
  for (int64_t d = ADay1; d <= ADay2; ++d) sum += ValueOn<TDailyByteItem, uint8_t>(d, i1, i2);
  const auto days = static_cast<double>(static_cast<int64_t>(ADay2) - ADay1 + 1);
  // In the default rounding mode halves go to the even number: a mean of 1.5 gives 2, and so does
  // 2.5.
  const double mean = std::nearbyint(static_cast<double>(sum) / days);
  return mean < 0 || mean > 255 ? 0 : static_cast<uint8_t>(mean);
}

uint8_t TDailyByte::GetValueBetween(int32_t ADay1, int32_t ADay2) {
  TDailyByteCacheItem& cell = FCache.GetByDate(ADay1, ADay2);
  if (!cell.GetIntact()) {
    cell.SetValue(MeanBetween(ADay1, ADay2));
    cell.SetIntact(true);
  }
  return cell.GetValue();
}

void TDailyByte::SetValueBetween(int32_t ADay1, int32_t ADay2, uint8_t AValue) {
  SetSpan<TDailyByteItem, uint8_t>(ADay1, ADay2, AValue);
}

uint8_t TDailyByte::GetByMonth(int32_t ACode, int APart) {
  if (ACode == 0) return 0;
  int32_t d1 = 0, d2 = 0;
  CodeToDays(ACode, APart, d1, d2);
  TDailyByteCacheItem& cell = FCache.GetByCode(ACode, APart);
  if (!cell.GetIntact()) {
    // Takes the first day's value, not a mean, so this can differ from GetValueBetween over the
    // same days.
    cell.SetValue(GetValueAt(d1));
    cell.SetDay1(d1);
    cell.SetDay2(d2);
    cell.SetIntact(true);
  }
  return cell.GetValue();
}

void TDailyByte::SetByMonth(int32_t ACode, int APart, uint8_t AValue) {
  if (ACode == 0) return;
  int32_t d1 = 0, d2 = 0;
  CodeToDays(ACode, APart, d1, d2);
  SetValueBetween(d1, d2, AValue);
}

bool TDailyByte::GetIncludes(uint8_t AValue, int32_t ADay1, int32_t ADay2) const {
  // A series without items reads 0 on every day.
  if (GetCount() == 0) return AValue == 0;
  // The days before the first item hold 0.
  if (GetItem(0)->GetDate() > ADay1 && AValue == 0) return true;
  // Carries whether the latest item up to ADay1 matches, that is, whether AValue is already in
  // force when the span opens. This relies on the items being in order of date.
  bool found = false;
  for (int i = 0; i < GetCount(); ++i) {
    const TDailyByteItem* item = GetItem(i);
    const int32_t date = item->GetDate();
    const bool match = item->GetValue() == AValue;
    // A match dated inside the span settles it, so the next line only ever notes matches from
    // before ADay1. With 1 from day 10 and 2 from day 20, the span 15 to 18 includes 1, through
    // the item of day 10.
    if (date >= ADay1 && date <= ADay2 && match) return true;
    if (date <= ADay2 && match) found = true;
    // Another value dated on ADay1 itself also ends an earlier match: it is the value in force on ADay1.
    if (date <= ADay1 && !match) found = false;
  }
  return found;
}

bool TDailyByte::GetOnlyIncludes(uint8_t AValue, int32_t ADay1, int32_t ADay2) const {
  int i1 = 0, i2 = 0;
  SpanIndices(ADay1, ADay2, i1, i2);
  if (i1 < 0 || i2 < 0 || i2 < i1) return false;
  // Checking items is enough, with no need to go through the days: i1 is the item in force on
  // ADay1 and i2 the one on ADay2, so these hold the values of the whole span.
  for (int i = i1; i <= i2; ++i)
    if (GetItem(i)->GetValue() != AValue) return false;
  return true;
}

bool TDailyByte::UniformBetween(int32_t ADay1, int32_t ADay2) const {
  int i1 = 0, i2 = 0;
  SpanIndices(ADay1, ADay2, i1, i2);
  if (i1 < 0 || i2 < 0 || i2 < i1) return true;
  // Comparing each with the first is enough to show that all are equal, and a span within one item
  // passes without a comparison.
  for (int i = i1 + 1; i <= i2; ++i)
    if (GetItem(i)->GetValue() != GetItem(i1)->GetValue()) return false;
  return true;
}

bool TDailyByte::GetUniformBetween(int32_t ADay1, int32_t ADay2) {
  // Kept apart from FCache because the same span has both a mean and a uniformity answer.
  TDailyBooleanCacheItem& cell = FUniformCache.GetByDate(ADay1, ADay2);
  if (!cell.GetIntact()) {
    cell.SetValue(UniformBetween(ADay1, ADay2));
    cell.SetIntact(true);
  }
  return cell.GetValue();
}

bool TDailyByte::GetUniformByMonth(int32_t ACode, int APart) {
  if (ACode == 0) return false;
  int32_t d1 = 0, d2 = 0;
  CodeToDays(ACode, APart, d1, d2);
  TDailyBooleanCacheItem& cell = FUniformCache.GetByCode(ACode, APart);
  if (!cell.GetIntact()) {
    cell.SetValue(UniformBetween(d1, d2));
    // As in GetByMonth, the cell found by code also records its days.
    cell.SetDay1(d1);
    cell.SetDay2(d2);
    cell.SetIntact(true);
  }
  return cell.GetValue();
}

// Treats the values as positions in a list from which AValue is taken out: that value becomes 0
// and higher ones move down by one. Removing 2 turns 1, 2, 3, 5 into 1, 0, 2, 4. The subtraction
// cannot wrap, as a value above AValue is at least 1.
void TDailyByte::RemoveIndex(uint8_t AValue) {
  for (int i = 0; i < GetCount(); ++i) {
    TDailyByteItem* item = GetItem(i);
    if (item->GetValue() == AValue)
      item->SetValue(0);
    else if (item->GetValue() > AValue)
      item->SetValue(static_cast<uint8_t>(item->GetValue() - 1));
  }
}
