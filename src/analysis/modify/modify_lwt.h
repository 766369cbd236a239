#pragma once

#include "analysis/modify/modify.h"

// One mob in the live-weight tool; the axis top is the mob's display range maximum for live weight (kg).
class TModifyLwtMob : public TModifyRangeObject {};

// The live-weight tool: lowers the daily gain of the ticked mobs month by month through the display range, in
// calendar order, until each month is feasible. Per month the gain falls in steps of 4 units (a unit is 0.0001 of the
// mob's start weight of the month, kg/head/day), then from the last infeasible value in steps of 2, then of 1, so
// that it ends at the first value, to one unit, at which the month is feasible. A month feasible when its turn comes
// is untouched; a pass that changes no ticked gain's hundredths ends the month (a mob without animals has no step).
// Gains have no lower bound. Items: the mobs in enterprise order, by long name, none ticked; profiles the mob's start
// and end live weight of each display month (0 without animals).
class TModifyLwt : public TModify {
public:
  using TModify::TModify;
  ~TModifyLwt() override { StopAndJoin(); }

  void FillObjectList() override;
  void UpdateDisplayData() override;
  // One pass's change in month ACode: every ticked mob's gain cut by AFactor units. True when no ticked gain's
  // hundredths changed.
  bool CutGains(int ACode, int AFactor);

protected:
  void Execute() override;
};
