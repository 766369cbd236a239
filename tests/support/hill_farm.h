#pragma once

#include <string>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/land/block_list.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "plan_enterprises.h"

// "Hill Farm", the small farm of the console's operand and outline tests: run and display July 2025 to June 2026;
// farmlets "Home" (the plan's first, renamed) and "Runoff"; blocks made in this order, so that their display
// positions are distinct: pastoral "River Flats" 60 ha in Home, pastoral "Back Hill" 40 ha in Runoff (each with the
// first default pasture type), forestry "Pines" 5 ha in Home; enterprise "Romney" (sheep) with mobs "MA Ewes" (Home)
// and "Ewe Hoggets" (Runoff), enterprise "Angus" (beef) with mob "R2 Steers" (Runoff), every mob with stock all year.
// Needs a clock and the settings store (new mobs read it); the farm's name is AName.
namespace hill_farm {

inline TMob& AddMob(TEnterprise& AEnt, const std::string& AName, int AUnit, int AHead, float ALiveWt) {
  TMob& mob = plan_enterprises::AddNamedMob(AEnt, AName);
  mob.SetInitialUnit(AUnit);
  mob.GetEvents().GetInitialEvent().GetAdult().SetNumber(AHead);
  mob.GetEvents().GetInitialEvent().GetAdult().SetLiveWt(ALiveWt);
  return mob;
}

inline void Build(TFarm& AFarm, const std::string& AName = "Hill Farm") {
  AFarm.SetName(AName);
  AFarm.SetFarmClass(4);
  for (TMonthRange* range : {&AFarm.GetCalendar().GetRun(), &AFarm.GetCalendar().GetDisplay()}) {
    range->SetStart1Code(202507);
    range->SetCount(12);
  }
  AFarm.GetPastureTypes().LoadDefaults();
  TPlan& plan = *AFarm.GetPlan();
  TFarmletData& farmlets = plan.GetFarmlets();
  farmlets.GetUnit(0)->SetName("Home");
  static_cast<TFarmlet*>(farmlets.GetList().AddItem())->SetName("Runoff");

  const auto pastoral = [&](const std::string& AName, float AArea, int AUnit) {
    auto& block = static_cast<TPastoralBlock&>(*plan.GetPastoralBlocks().AddItem());
    block.SetName(AName);
    block.SetArea(AArea);
    block.SetInitialUnit(AUnit);
    block.SetPastureType(AFarm.GetPastureTypes().GetPastureType(0));
  };
  pastoral("River Flats", 60, 0);
  pastoral("Back Hill", 40, 1);
  auto& pines = static_cast<TForestryBlock&>(*plan.GetBlocks().GetForestry().GetList().AddItem());
  pines.SetName("Pines");
  pines.SetArea(5);
  pines.SetInitialUnit(0);

  TEnterpriseList& enterprises = plan.GetEnterprises();
  TEnterprise& romney = *enterprises.FindOrCreateEnterprise1("Romney", spSheep);
  AddMob(romney, "MA Ewes", 0, 800, 65);
  AddMob(romney, "Ewe Hoggets", 1, 300, 40);
  TEnterprise& angus = *enterprises.FindOrCreateEnterprise1("Angus", spBeef);
  AddMob(angus, "R2 Steers", 1, 60, 450);
}

// An event of the type on the day in the mob's list, the list's sets rebuilt.
inline TMobEvent& AddEvent(TMob& AMob, int AType, int AYear, int AMonth, int ADay) {
  TMobEvent& event = *AMob.GetEvents().AddByType(AType);
  event.SetEventDate(EncodeDate(AYear, AMonth, ADay));
  AMob.GetEvents().RefreshSets();
  return event;
}

}  // namespace hill_farm
