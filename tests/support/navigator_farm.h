#pragma once

#include <string>

#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/block_list.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

// The farms the navigator tests walk: a farm of the set AName, run and shown July 2025 to June 2026, whose plan holds
// the pastoral blocks "Flats" (12.5 ha) and "Hill" (8 ha), the forestry block "Pines" (20 ha), the sheep enterprise
// "Flock" with the mobs "Ewes" and "Hoggets" and the beef enterprise "Cattle" with "Cows"; each mob is named at the
// run's first month.
namespace navigator_farm {

constexpr int kStartCode = 202507;

inline TMob& AddMob(TEnterprise& AEnt, const std::string& AName) {
  TMob& mob = *AEnt.GetMobs().AddSpeciesItem(AEnt.GetSpecies());
  mob.GetNames().SetByCode(kStartCode, AName);
  return mob;
}

inline TPastoralBlock& AddPastoral(TPlan& APlan, const std::string& AName, float AArea) {
  auto& block = static_cast<TPastoralBlock&>(*APlan.GetPastoralBlocks().AddItem());
  block.SetName(AName);
  block.SetArea(AArea);
  return block;
}

inline TForestryBlock& AddForestry(TPlan& APlan, const std::string& AName, float AArea) {
  auto& block = static_cast<TForestryBlock&>(*APlan.GetBlocks().GetForestry().GetList().AddItem());
  block.SetName(AName);
  block.SetArea(AArea);
  return block;
}

inline TEnterprise& AddEnterprise(TPlan& APlan, TSpecies ASpecies, const std::string& AName) {
  return *APlan.GetEnterprises().FindOrCreateEnterprise1(AName, ASpecies);
}

inline TFarm& AddFarm(TFarmData& ASet, const std::string& AName) {
  TFarm& farm = ASet.AddFarm();
  farm.SetName(AName);
  for (TMonthRange* range : {&farm.GetCalendar().GetRun(), &farm.GetCalendar().GetDisplay()}) {
    range->SetStart1Code(kStartCode);
    range->SetCount(12);
  }
  TPlan& plan = *farm.GetPlan();
  AddPastoral(plan, "Flats", 12.5f);
  AddPastoral(plan, "Hill", 8.0f);
  AddForestry(plan, "Pines", 20.0f);
  TEnterprise& flock = AddEnterprise(plan, spSheep, "Flock");
  AddMob(flock, "Ewes");
  AddMob(flock, "Hoggets");
  TEnterprise& cattle = AddEnterprise(plan, spBeef, "Cattle");
  AddMob(cattle, "Cows");
  return farm;
}

}  // namespace navigator_farm
