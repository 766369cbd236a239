#pragma once

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "fake_clock.h"
#include "fake_plan_mobs.h"
#include "farm_set_env.h"
#include "test_mob.h"

// A real farm on 15 March 2023 (run and display July 2023 to June 2024) whose plan's supplement list walks the mobs of
// a TFakePlanMobs. Feeds: Hay (conserved, 500 kg bales of 85 % DM and 12 MJ ME/kg DM, utilisation 80 %, $50 a
// bale), Kale (forage, tonnes DM, 11 MJ) and Barley (bought, tonnes of 85 % DM, 12.5 MJ, $400 a tonne).
class TSuppScene {
public:
  TSuppScene() {
    Mobs = std::make_unique<TFakePlanMobs>(Plan());
    Supps().SetMobs(Mobs.get());
    TFeedList& feeds = Farm.GetFeeds();
    Hay = &feeds.AddFeed("Hay", fcConserved, "bales", 500, 85, 12, 80, 70, 50, 0, 50, 0, 0, 0, 0);
    Kale = &feeds.AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 11, 80, 80, 30, 5, 250, 600, 0, 0, 0);
    Barley = &feeds.AddFeed("Barley", fcBought, "tonnes", 1000, 85, 12.5f, 90, 80, 30, 0, 400, 0, 0, 0, 0);
  }
  ~TSuppScene() { Supps().SetMobs(nullptr); }
  TSuppScene(const TSuppScene&) = delete;
  TSuppScene& operator=(const TSuppScene&) = delete;

  TPlan& Plan() { return *Farm.GetPlan(); }
  TSupplementList& Supps() { return Plan().GetSupps(); }
  TSupplement& Supp(TFeed* AFeed) { return Supps().FindOrCreateByFeed(AFeed); }
  TSuppPeriod& Period(TSupplement& ASupp, int AIndex) { return *ASupp.GetPeriods().GetPeriod(AIndex); }
  // Whether a change notice reached the plan since the last call (a notice clears the plan's JustOptimised).
  bool PlanNotified() {
    const bool notified = !Plan().GetJustOptimised();
    Plan().SetJustOptimised(true);
    return notified;
  }

  TFakeClock Clock{EncodeDate(2023, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TTestSpecies Species;
  TFarm Farm{nullptr};
  std::unique_ptr<TFakePlanMobs> Mobs;
  TFeed* Hay = nullptr;
  TFeed* Kale = nullptr;
  TFeed* Barley = nullptr;
};
