#pragma once

#include <string>

#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/land/pastoral_block.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/plan_enterprises.h"
#include "support/run_farm.h"

// An open farm "Home" of 120 ha on one pastoral block, run by the real whole-farm model over July 2025 - June 2026
// (also the display range): sheep "Romney" with "Ewes" (400 head of 60 kg) and beef "Angus" with "Cows" (50 head of
// 480 kg). Tests add mobs and enterprises as they need.
class TFeedReportPlan {
public:
  static constexpr int kStart = 202507;
  static constexpr int kMonths = 12;

  TFeedReportPlan() {
    Block = &run_farm::SetUp(Env.Set(), Home, kStart, kMonths, 120);
    Romney = Plan.GetEnterprises().FindOrCreateEnterprise1("Romney", spSheep);
    Angus = Plan.GetEnterprises().FindOrCreateEnterprise1("Angus", spBeef);
    Ewes = &AddMob(*Romney, "Ewes", 400, 60);
    Cows = &AddMob(*Angus, "Cows", 50, 480);
  }
  TFeedReportPlan(const TFeedReportPlan&) = delete;
  TFeedReportPlan& operator=(const TFeedReportPlan&) = delete;

  // A mixed-age mob of the enterprise with AHead head of ALiveWt kg from the start.
  static TMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, int AHead, float ALiveWt) {
    TMob& mob = plan_enterprises::AddNamedMob(AEnterprise, AName);
    mob.SetMixedAge(true);
    TAcquireAge& adults = mob.GetEvents().GetInitialEvent().GetAdult();
    adults.SetNumber(AHead);
    adults.SetLiveWt(ALiveWt);
    mob.GetEvents().RefreshSets();
    return mob;
  }
  static int D(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

  TFakeClock Clock{EncodeDate(2025, 6, 1) + 0.5};
  TFarmSetEnv Env;
  TFarm& Home = AddOpenFarm(Env.Set(), "Home", kStart, kMonths);
  TPlan& Plan = *Home.GetPlan();
  TPastoralBlock* Block = nullptr;
  TEnterprise* Romney = nullptr;
  TEnterprise* Angus = nullptr;
  TMob* Ewes = nullptr;
  TMob* Cows = nullptr;
};
