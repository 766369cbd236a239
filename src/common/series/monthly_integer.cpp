/*
 * Binds the shared month series to 32-bit integer entries; passing AValue == 0 as the emptiness
 * flag keeps a zero from creating an entry.
 */
#include "common/series/monthly_integer.h"

TMonthlyInteger::TMonthlyInteger(TUndoObject* AParent) : TUndoMonthly(AParent) {
  FClass = &TMonthlyIntegerItem::ClassInfo();
}

int32_t TMonthlyInteger::GetByCode(int AMonthCode) const {
  const auto* item = ValidEntry<TMonthlyIntegerItem>(AMonthCode, 0);
  return item ? item->GetValue() : 0;
}

void TMonthlyInteger::SetByCode(int AMonthCode, int32_t AValue) {
  SetOwnValue<TMonthlyIntegerItem>(AMonthCode, AValue, AValue == 0);
}
