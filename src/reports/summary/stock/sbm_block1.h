#pragma once

#include "reports/summary/modules/report_module.h"

class TFarmSC;
class TUniqueMob;

// The stock summary's monthly table: 2m + 8 columns and 4n + 1 rows for n compared items and m display months,
// groups "End Number", "End Weight", "BWG" and "Intake" with a row per item; nothing when there is no item. Build
// lays it out, the updates fill the month cells from one stock class or mob.
class TSBMBlock1 : public TReportModule {
public:
  void Build(bool AIsOffset);
  // The month cells from the item's plans (which it gives a plan for every compared item): end number and weight
  // where head are left at the month's end, growth (kg/d for beef, else g/d) and intake where there are head on
  // average.
  void UpdateByStockClass(TFarmSC& AItem, bool AIsOffset);
  // The month cells from the mob of each compared plan, where the plan has one and it has periods in the month.
  void UpdateByMob(const TUniqueMob& AMob, bool AIsOffset);

private:
  void SetGrowthUnit(bool AIsBeef);
};
