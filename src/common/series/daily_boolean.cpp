/*
 * Answers whether a Boolean holds on all days of a span, or on any of them, by walking the days
 * until one decides. Results are kept in cache cells, found by dates or by month code and part,
 * and are worked out again only when a cell is not intact. Writes by month become span writes.
 */
#include "common/series/daily_boolean.h"

TDailyBooleanItem::TDailyBooleanItem(TUndoObject* AParent)
    : TDailyItem(AParent), FValue(this) {
  // The base constructor runs before FValue exists, so the leaf is handed over here.
  SetValueLeaf(&FValue);
}

TDailyBooleanItem::~TDailyBooleanItem() = default;

void TDailyBooleanItem::SetValue(bool AValue) {
  if (FValue.GetValue() == AValue) return;
  FValue.SetValue(AValue);
  ChangeSeries();
}

bool TDailyBooleanItem::Equals(const TDailyItem& AOther) const {
  const auto* other = dynamic_cast<const TDailyBooleanItem*>(&AOther);
  return other && other->GetValue() == GetValue();
}

TDailyBoolean::TDailyBoolean(TUndoObject* AParent) : TUndoDaily(AParent, TDailyBooleanItem::ClassInfo()) {}

TDailyBoolean::~TDailyBoolean() = default;

void TDailyBoolean::SetTrueIfAny(bool AValue) {
  if (FTrueIfAny == AValue) return;
  FTrueIfAny = AValue;
  FCache.Touch();
}

bool TDailyBoolean::ReadBetween(int32_t ADay1, int32_t ADay2) const {
  if (ADay2 < ADay1) return false;
  int i1 = 0, i2 = 0;
  // Finds the items around the span once, so that each day's lookup searches only between them.
  SpanIndices(ADay1, ADay2, i1, i2);
  for (int64_t d = ADay1; d <= ADay2; ++d) {
    const bool value = ValueOn<TDailyBooleanItem, bool>(d, i1, i2);
    if (FTrueIfAny && value) return true;
    if (!FTrueIfAny && !value) return false;
  }
  // No day decided the matter: under the any rule none was true, under the other rule all were.
  return !FTrueIfAny;
}

bool TDailyBoolean::GetValueBetween(int32_t ADay1, int32_t ADay2) {
  TDailyBooleanCacheItem& cell = FCache.GetByDate(ADay1, ADay2);
  if (!cell.GetIntact()) {
    cell.SetValue(ReadBetween(ADay1, ADay2));
    // Set last, so a read that throws leaves the cell to be worked out again.
    cell.SetIntact(true);
  }
  return cell.GetValue();
}

void TDailyBoolean::SetValueBetween(int32_t ADay1, int32_t ADay2, bool AValue) {
  SetSpan<TDailyBooleanItem, bool>(ADay1, ADay2, AValue);
}

bool TDailyBoolean::GetByMonth(int32_t ACode, int APart) {
  if (ACode == 0) return false;
  int32_t d1 = 0, d2 = 0;
  CodeToDays(ACode, APart, d1, d2);
  TDailyBooleanCacheItem& cell = FCache.GetByCode(ACode, APart);
  if (!cell.GetIntact()) {
    cell.SetValue(ReadBetween(d1, d2));
    // This cell is found by code and part, so the days it covers are recorded in it.
    cell.SetDay1(d1);
    cell.SetDay2(d2);
    cell.SetIntact(true);
  }
  return cell.GetValue();
}

void TDailyBoolean::SetByMonth(int32_t ACode, int APart, bool AValue) {
  if (ACode == 0) return;
  int32_t d1 = 0, d2 = 0;
  CodeToDays(ACode, APart, d1, d2);
  SetValueBetween(d1, d2, AValue);
}
