#pragma once

#include "reports/summary/stock/farm_sc_month_list.h"
#include "reports/summary/stock/farm_sc_period_list.h"

class TCalendar;

// The figures of one stock class or mob in one compared item: its months and its finer periods, both owned.
class TFarmSCPlan {
public:
  explicit TFarmSCPlan(const TCalendar* ACal) : FPeriods(ACal) {}

  TFarmSCMonthList& GetMonths() { return FMonths; }
  const TFarmSCMonthList& GetMonths() const { return FMonths; }
  TFarmSCPeriodList& GetPeriods() { return FPeriods; }
  const TFarmSCPeriodList& GetPeriods() const { return FPeriods; }
  // No month has stock.
  bool Empty() const;

private:
  TFarmSCMonthList FMonths;
  TFarmSCPeriodList FPeriods;
};
