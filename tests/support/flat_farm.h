#pragma once

#include <string>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"

// "Flat Farm", the smallest farm of the column dump tests: one pastoral block "Paddocks" of 10 ha in the first
// farmlet with the first default pasture type, no stock, run and display July 2025 to June 2026. The farm's name is
// AName; AMonths sets the length of the run (the display stays twelve months).
namespace flat_farm {

inline TPastoralBlock& Build(TFarm& AFarm, const std::string& AName = "Flat Farm", int AMonths = 12) {
  AFarm.SetName(AName);
  AFarm.SetFarmClass(4);
  AFarm.GetCalendar().GetRun().SetStart1Code(202507);
  AFarm.GetCalendar().GetRun().SetCount(AMonths);
  AFarm.GetCalendar().GetDisplay().SetStart1Code(202507);
  AFarm.GetCalendar().GetDisplay().SetCount(12);
  AFarm.GetPastureTypes().Clear();
  AFarm.GetPastureTypes().LoadDefaults();
  auto& block = static_cast<TPastoralBlock&>(*AFarm.GetPlan()->GetPastoralBlocks().AddItem());
  block.SetName("Paddocks");
  block.SetArea(10);
  block.SetInitialUnit(0);
  block.SetPastureType(AFarm.GetPastureTypes().GetPastureType(0));
  return block;
}

}  // namespace flat_farm
