/*
 * Measures how long a plan's supplement list takes to work out its figures again once they have
 * been touched. The setup runs once, outside the timed loop, and links supplements to mobs through
 * shared feeds: each feed gets one supplement, and each mob's diet item points at one of the same
 * feeds. The loop then touches the list, calculates the mobs' demands and reads the supplements'
 * closing figures.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/feed/diet_item.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/mob_intake.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "support/fake_clock.h"
#include "support/fake_plan_mobs.h"
#include "support/temp_settings_store.h"

namespace {

// A plan of a 36-month run with 10 feeds, each with a supplement that is bought, sold and fed to the farm, and 30
// mobs of 100 head each eating one of the feeds in every ten-day part. One iteration is a full refill: the mobs'
// feeding, their demand and every supplement's periods.
void BM_SupplementRefill(benchmark::State& state) {
  // Clock and settings are declared before the farm, so they are destroyed after it.
  TFakeClock clock{EncodeDate(2023, 3, 15) + 0.5};
  const TTempSettingsStore settings;
  TTestSpecies species;
  TFarm farm(nullptr);
  farm.GetCalendar().GetRun().SetStart1Code(202307);
  farm.GetCalendar().GetRun().SetCount(36);
  TPlan& plan = *farm.GetPlan();
  TFakePlanMobs mobs(plan);
  TSupplementList& supps = plan.GetSupps();
  supps.SetMobs(&mobs);
  std::vector<TFeed*> feeds;
  for (int f = 0; f < 10; ++f)
    feeds.push_back(&farm.GetFeeds().AddFeed("Feed " + std::to_string(f), fcConserved, "bales", 500, 85,
                                             10.0f + f * 0.2f, 80, 70, 50, 0, 50, 0, 0, 0, 0));
  std::vector<int> codes;
  for (int m = 0, code = 202307; m < 36; ++m, code = NextMonthCode(code)) codes.push_back(code);
  for (int f = 0; f < 10; ++f) {
    TSupplement& supp = supps.FindOrCreateByFeed(feeds[f]);
    supp.SetOpenOnHand(50);
    for (int code : codes) {
      supp.SetBought(code, 1, 4);
      supp.SetSold(code, 3, 1);
      supp.SetFedToFarm(code, 2, false, 2);
    }
  }
  for (int m = 0; m < 30; ++m) {
    TTestMob& mob = mobs.AddMob(("Mob " + std::to_string(m)).c_str());
    TDietItem& item = mob.GetIntake().AddDietItem();
    // The remainder gives each feed three mobs: mobs 0, 10 and 20 all eat feed 0.
    item.SetFeed(feeds[m % 10]);
    std::vector<TFakePlanMobs::TPart> parts;
    for (int code : codes)
      for (int part = 1; part <= 3; ++part) {
        // Field intake varies by part (11, 12, 13) while shed intake stays at 2; parts ends with
        // 36 x 3 = 108 entries.
        item.GetField().SetMEEaten(code, part, 10.0f + part);
        item.GetShed().SetMEEaten(code, part, 2);
        parts.push_back({code, part, 100, 10, 150, 12});
      }
    mobs.FillPeriods(mob, parts);
  }
  for (auto _ : state) {
    // The touches are inside the loop so that each iteration starts from touched lists, not the
    // previous iteration's results.
    supps.TouchMobFeeding();
    supps.TouchUnitFeeding();
    supps.TouchAll();
    supps.CalculateMobDemands();
    float total = 0;
    for (int i = 0; i < supps.GetCount(); ++i) total += supps.GetSupp(i)->GetPeriods().GetAll().GetClose();
    benchmark::DoNotOptimize(total);
  }
  // The mobs are destroyed before the farm, so the list must drop its pointer to them first.
  supps.SetMobs(nullptr);
}
BENCHMARK(BM_SupplementRefill)->Unit(benchmark::kMillisecond);

}  // namespace
