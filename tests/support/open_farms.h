#pragma once

#include <string>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"

// A farm added to the set of open farms ASet, named AName, whose run and display ranges start at month code
// AStartCode and last ACount months.
inline TFarm& AddOpenFarm(TFarmData& ASet, const std::string& AName, int AStartCode, int ACount) {
  TFarm& farm = ASet.AddFarm();
  farm.SetName(AName);
  for (TMonthRange* range : {&farm.GetCalendar().GetRun(), &farm.GetCalendar().GetDisplay()}) {
    range->SetStart1Code(AStartCode);
    range->SetCount(ACount);
  }
  return farm;
}

// An enterprise of ASpecies named AName appended to the farm's current plan.
inline TEnterprise& AddFarmEnterprise(TFarm& AFarm, TSpecies ASpecies, const std::string& AName) {
  auto& enterprise = *static_cast<TEnterprise*>(AFarm.GetPlan()->GetEnterprises().AddItem());
  enterprise.SetSpecies(ASpecies);
  enterprise.SetName(AName);
  return enterprise;
}
