/*
 * Stores flags in entries of the class named in FClass, which the static casts here rely on; reads
 * and writes address one entry, while the daily copy walks the whole list.
 */
#include "common/series/monthly_boolean.h"

#include "common/series/daily_boolean.h"

TMonthlyBoolean::TMonthlyBoolean(TUndoObject* AParent) : TUndoMonthly(AParent) {
  FClass = &TMonthlyBooleanItem::ClassInfo();
}

bool TMonthlyBoolean::GetByCode1(int AMonthCode, int ASubCode) const {
  const auto* item = ValidEntry<TMonthlyBooleanItem>(AMonthCode, ASubCode);
  return item && item->GetValue();
}

void TMonthlyBoolean::SetByCode(int AMonthCode, bool AValue) {
  SetOwnValue<TMonthlyBooleanItem>(AMonthCode, AValue, !AValue);
}

void TMonthlyBoolean::SetByCode1(int AMonthCode, int ASubCode, bool AValue) {
  static_cast<TMonthlyBooleanItem*>(ProvideItem(AMonthCode, ASubCode))->SetValue(AValue);
}

void TMonthlyBoolean::CopyToDaily(TDailyBoolean& ADaily) const {
  ADaily.Clear();
  for (const auto& entry : FList) {
    if (!entry->GetValid()) continue;
    const auto& item = static_cast<const TMonthlyBooleanItem&>(*entry);
    // False is written as well, so a part listed later can switch off days an earlier whole-month
    // entry set.
    ADaily.SetByMonth(item.GetMonthCode(), item.GetSubCode(), item.GetValue());
  }
}
