#pragma once

#include <string>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_defaults.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/cover_log.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_library.h"
#include "model/land/target.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/demo_farm.h"

// The sample plan of the monthly planning grid: "Totara Flats", run July 2023 to June 2025 and shown July 2023 to
// June 2024, with the farm defaults. Pastoral blocks "Flats" (100 ha, with 12 ha of barley grain, a cash crop, from 16
// October 2023 to 20 February 2024, and nitrogen at 30 kg N/ha on 40 ha on 1 September 2023) and "Hill" (50 ha); a
// farm cover of 1900 on 15 September 2023 and targets from 1600 to 2200. Enterprises "Flock" (sheep: "Hill Country
// Ewes", 600 head of 60 kg, 100 sold on 20 January 2024), "Hinds" (deer, no mobs) and "Cattle" (beef: "Steers", 100
// head of 350 kg, weighed on 15 November 2023 and all sold on 20 April 2024). Supplements: 20 big bales of baleage on hand at the start, 10 fed to
// the farm in August 2023, and the barley of the crop. The caller fixes the clock and installs the settings store.
namespace corvith_plan {

using demo_farm::Day;

inline void Build(TFarm& AFarm) {
  AFarm.SetName("Totara Flats");
  FillFarmDefaults(AFarm);
  TCalendar& cal = AFarm.GetCalendar();
  cal.GetRun().SetStart1Code(202307);
  cal.GetRun().SetCount(24);
  cal.GetDisplay().SetStart1Code(202307);
  cal.GetDisplay().SetCount(12);

  TPlan& plan = *AFarm.GetPlan();
  TPastureLibrary library;
  demo_farm::AddBlock(AFarm, library, "Flats", 100, 0, 2100, "Wairarapa (fertile)");
  demo_farm::AddBlock(AFarm, library, "Hill", 50, 0, 1800, "Wairarapa (dry)");
  TPastoralBlock& flats = *plan.GetPastoralBlocks().GetBlock(0);
  TCrop& crop = *flats.GetCrops().AddCrop(AFarm.GetFeeds().FindByNameAndClass("Barley Grain", fcCashCrop));
  crop.SetDate1(Day(2023, 10, 16));
  crop.SetDate2(Day(2024, 2, 20));
  crop.SetArea(12);
  auto& nitrogen = *static_cast<TNitrogen*>(flats.GetNitrogen().AddItem());
  nitrogen.SetDate1(Day(2023, 9, 1));
  nitrogen.SetArea(40);
  nitrogen.SetRate(30);
  plan.GetCovers().SetMassOn(Day(2023, 9, 15), 1900);
  static const float kTargets[] = {2200, 2100, 2000, 1900, 1700, 1600, 1600, 1700, 1800, 2000, 2100, 2200};
  for (int code = 202306; code <= 202506; code = code % 100 == 12 ? code + 89 : code + 1)
    AFarm.GetTarget().SetTargetCover(code, kTargets[code % 100 - 1]);

  TEnterpriseList& enterprises = plan.GetEnterprises();
  TEnterprise& flock = *enterprises.FindOrCreateEnterprise1("Flock", spSheep);
  TMob& ewes = demo_farm::AddMob(flock, "Hill Country Ewes", 0, sxEwe, true, 48, 600, 60);
  demo_farm::AddWorksSale(ewes, Day(2024, 1, 20), 100);
  enterprises.FindOrCreateEnterprise1("Hinds", spDeer);
  TEnterprise& cattle = *enterprises.FindOrCreateEnterprise1("Cattle", spBeef);
  TMob& steers = demo_farm::AddMob(cattle, "Steers", 0, sxSteer, false, 16, 100, 350);
  demo_farm::AddWeighing(steers, Day(2023, 11, 15), 400);
  demo_farm::AddWorksSale(steers, Day(2024, 4, 20), 0);
  for (TMob* mob : {&ewes, &steers}) mob->GetEvents().RefreshSets();

  TSupplement& baleage = plan.GetSupps().FindOrCreateByFeed(AFarm.GetFeeds().FindByNameAndClass("Baleage", fcConserved));
  baleage.SetOpenOnHand(20);
  baleage.SetFedToFarm(202308, 0, false, 10);
}

}  // namespace corvith_plan
