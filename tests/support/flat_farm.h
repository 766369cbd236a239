#pragma once

#include <string>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"
#include "model/land/target.h"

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

// "Flat Farm" of the cover tables: as Build, with the block's initial cover 2000 kg DM/ha and the farm's target 1500
// from June 2025 (the opening month) to April 2026, a range of 100 below and 300 above to September 2025.
inline TPastoralBlock& BuildCovered(TFarm& AFarm, const std::string& AName = "Flat Farm") {
  TPastoralBlock& block = Build(AFarm, AName);
  block.SetInitialCover(2000);
  TTarget& target = AFarm.GetTarget();
  for (int code : {202506, 202507, 202508, 202509, 202510, 202511, 202512, 202601, 202602, 202603, 202604})
    target.SetTargetCover(code, 1500);
  for (int code : {202506, 202507, 202508, 202509}) {
    target.SetRangeBelow(code, 100);
    target.SetRangeAbove(code, 300);
  }
  return block;
}

}  // namespace flat_farm
