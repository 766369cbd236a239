#pragma once

#include <cstdint>

#include "common/series/monthly_integer_item.h"
#include "common/series/undo_monthly.h"

// Whole numbers by month code; an absent or invalid entry reads 0.
class TMonthlyInteger : public TUndoMonthly {
  UNDO_CLASS(TMonthlyInteger, TUndoMonthly)
public:
  explicit TMonthlyInteger(TUndoObject* AParent);

  int32_t GetByCode(int AMonthCode) const;
  // An existing entry (AMonthCode, 0) takes the value and becomes valid; a new entry is made only for a value other
  // than 0.
  void SetByCode(int AMonthCode, int32_t AValue);
};
