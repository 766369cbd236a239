/*
 * Tests the months alone; the finer periods have no say.
 */
#include "reports/summary/stock/farm_sc_plan.h"

bool TFarmSCPlan::Empty() const {
  for (int i = 0; i < FMonths.Count(); ++i)
    if (FMonths.GetMonth(i).Any()) return false;
  return true;
}
