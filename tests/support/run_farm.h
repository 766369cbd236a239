#pragma once

#include <string>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "support/plan_enterprises.h"

// Small farms the real model runs, for the analyses' end-to-end tests.
namespace run_farm {

// The set's run and display ranges over AMonths months from AStartCode, the farm's default pasture types and one
// pastoral block "Flats" of AArea ha on the first of them.
inline TPastoralBlock& SetUp(TFarmData& ASet, TFarm& AFarm, int AStartCode, int AMonths, float AArea) {
  for (TMonthRange* range : {&ASet.GetCal().GetRun(), &ASet.GetCal().GetDisplay()}) {
    range->SetStart1Code(AStartCode);
    range->SetCount(AMonths);
  }
  AFarm.GetPastureTypes().LoadDefaults();
  auto& block = static_cast<TPastoralBlock&>(*AFarm.GetPlan()->GetPastoralBlocks().AddItem());
  block.SetName("Flats");
  block.SetArea(AArea);
  block.SetPastureType(AFarm.GetPastureTypes().GetPastureType(0));
  return block;
}

// A mixed-age mob of the enterprise with AHead head at ALiveWt kg that sells 20 head to works on ASaleDay and is
// mated once.
inline TMob& AddMatedMob(TEnterprise& AEnterprise, const std::string& AName, TSexType ASex, int AHead,
                         float ALiveWt, int ASaleDay) {
  TMob& mob = plan_enterprises::AddNamedMob(AEnterprise, AName);
  mob.SetMixedAge(true);
  mob.GetMobClass().GetSex().SetSex(ASex);
  mob.GetEvents().GetInitialEvent().GetAdult().SetNumber(AHead);
  mob.GetEvents().GetInitialEvent().GetAdult().SetLiveWt(ALiveWt);
  auto& sale = static_cast<TSale&>(*mob.GetEvents().AddByType(etSale));
  sale.SetEventDate(ASaleDay);
  sale.GetSell().SetNumber(20);
  sale.SetDest(sdWorks);
  mob.GetMatings()->AddMating();
  mob.GetEvents().RefreshSets();
  return mob;
}

}  // namespace run_farm
