#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/nitrogen.h"
#include "model/land/pasture_type_list.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/stock/enterprise.h"
#include "support/enterprise_plan.h"
#include "support/stretch_mobs.h"

// The farm the Overseer export is shown on: file "Hill.tvx", an open farm whose run is May 2025 to June 2026 and
// whose display range is July 2025 to June 2026. Its plan holds the pastoral block "Home" of 50 ha with the visible
// fodder crops "Kale" (5 ha, sown 1 November 2025, grazed out 15 March 2026) and "Rape" (3 ha, 1 December 2025 to
// 30 April 2026, then regrassed), three nitrogen applications on Home (30 kg N/ha on 50 ha on 15 June 2026, 20 kg on
// 10 ha on 1 August 2025, 40 kg on 50 ha on 1 May 2025, before the display range), the sheep enterprise "Romney"
// with the mob "MA Ewes" of 200 head all through the run at 60 kg, and the supplement "Palm Kernel Mix" (20 units of
// 500 kg at 35 % dry matter bought in September 2025). Tests add mobs through Mobs and supplements through AddBought.
class TOverseerPlan {
public:
  TOverseerPlan() {
    TFarm& farm = *S.Farm;
    farm.SetFileName("Hill.tvx");
    TCalendar& cal = farm.GetCalendar();
    cal.GetRun().SetStart1Code(202505);
    cal.GetRun().SetCount(14);
    cal.GetDisplay().SetStart1Code(202507);
    cal.GetDisplay().SetCount(12);
    TFeedList& feeds = farm.GetFeeds();
    KaleFeed = &feeds.AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 10, 250, 600, 0, 0, 0);
    RapeFeed = &feeds.AddFeed("Rape", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 8, 250, 500, 0, 0, 0);

    Home = static_cast<TPastoralBlock*>(Plan.GetPastoralBlocks().AddItem());
    Home->SetName("Home");
    Home->SetArea(50);
    farm.GetPastureTypes().LoadDefaults();
    Home->SetPastureType(farm.GetPastureTypes().GetPastureType(0));
    Kale = &AddCrop(*Home, KaleFeed, "Kale", Day(2025, 11, 1), Day(2026, 3, 15), 5, 0);
    Rape = &AddCrop(*Home, RapeFeed, "Rape", Day(2025, 12, 1), Day(2026, 4, 30), 3, 5);
    Rape->SetRegrassing(true);
    AddNitrogen(*Home, Day(2026, 6, 15), 30, 50);
    AddNitrogen(*Home, Day(2025, 8, 1), 20, 10);
    AddNitrogen(*Home, Day(2025, 5, 1), 40, 50);

    Romney = &S.AddEnterprise(spSheep, "Romney");
    Ewes = &AddMob(*Romney, "MA Ewes", 200);
    PalmMix = &AddBought("Palm Kernel Mix", fcBought, 500, 35, 202509, 20);
  }
  TOverseerPlan(const TOverseerPlan&) = delete;
  TOverseerPlan& operator=(const TOverseerPlan&) = delete;

  static double Day(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }

  static TCrop& AddCrop(TPastoralBlock& ABlock, TFeed* AFeed, const std::string& AName, double ADate1, double ADate2,
                        float AArea, float AMapPos) {
    TCrop& crop = *ABlock.GetCrops().AddCrop(AFeed);
    crop.SetName(AName);
    crop.SetDate1(ADate1);
    crop.SetDate2(ADate2);
    crop.SetMapPos1(AMapPos);
    crop.SetArea(AArea);
    return crop;
  }

  static TNitrogen& AddNitrogen(TPastoralBlock& ABlock, double ADate, float ARate, float AArea) {
    auto& nitrogen = static_cast<TNitrogen&>(*ABlock.GetNitrogen().AddItem());
    nitrogen.SetDate1(ADate);
    nitrogen.SetRate(ARate);
    nitrogen.SetArea(AArea);
    return nitrogen;
  }

  // A mob of the enterprise that opens with AHead head and keeps them, at 60 kg, from the month AFromCode to the
  // month AToCode.
  TTestMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, int AHead, int AFromCode = 202505,
                   int AToCode = 202606) {
    TTestMob& mob = Mobs.AddMob(AEnterprise, AName, Monthly(AFromCode, AToCode, AHead));
    mob.GetEvents().GetInitialEvent().GetAdult().SetNumber(AHead);
    return mob;
  }
  // One stretch a month (as the model's periods never pass a month's end) from AFromCode to AToCode.
  static std::vector<TStretch> Monthly(int AFromCode, int AToCode, int AHead, float ALiveWt = 60) {
    std::vector<TStretch> stretches;
    for (int code = AFromCode; code <= AToCode; code = code % 100 == 12 ? code + 89 : code + 1)
      stretches.push_back({SubMonthStartDay(code, 0), SubMonthDays(code, 0), 0, AHead, ALiveWt});
    return stretches;
  }

  // A feed of the farm (units of AUnitSize kg at ADM % dry matter) of which the plan buys AUnits in the month.
  TSupplement& AddBought(const std::string& AName, TFeedClass AClass, float AUnitSize, float ADM, int AMonthCode,
                         float AUnits) {
    TFeed& feed = S.Farm->GetFeeds().AddFeed(AName, AClass, "units", AUnitSize, ADM, 11, 80, 70, 40, 0, 100, 0, 0, 0, 0);
    TSupplement& supp = Plan.GetSupps().FindOrCreateByFeed(&feed);
    supp.SetBought(AMonthCode, 1, AUnits);
    return supp;
  }

  TEnterprisePlan S{202505, 14, true};
  TPlan& Plan = S.Plan;
  TStretchMobs Mobs{S};
  TFeed* KaleFeed = nullptr;
  TFeed* RapeFeed = nullptr;
  TPastoralBlock* Home = nullptr;
  TCrop* Kale = nullptr;
  TCrop* Rape = nullptr;
  TEnterprise* Romney = nullptr;
  TTestMob* Ewes = nullptr;
  TSupplement* PalmMix = nullptr;
};
