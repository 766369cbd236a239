#pragma once

#include "common/series/monthly_boolean_item.h"
#include "common/series/undo_monthly.h"

class TDailyBoolean;

// Flags by month code and sub-code; an absent or invalid entry reads false.
class TMonthlyBoolean : public TUndoMonthly {
  UNDO_CLASS(TMonthlyBoolean, TUndoMonthly)
public:
  explicit TMonthlyBoolean(TUndoObject* AParent);

  bool GetByCode(int AMonthCode) const { return GetByCode1(AMonthCode, 0); }
  bool GetByCode1(int AMonthCode, int ASubCode) const;
  // An existing entry (AMonthCode, 0) takes the value and becomes valid; a new entry is made only for true.
  void SetByCode(int AMonthCode, bool AValue);
  // Sets the entry (AMonthCode, ASubCode), making it when absent, even for false.
  void SetByCode1(int AMonthCode, int ASubCode, bool AValue);
  // Clears ADaily, then sets the days of every valid entry's month part to its value, in list order.
  void CopyToDaily(TDailyBoolean& ADaily) const;
};
