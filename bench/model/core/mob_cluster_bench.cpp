#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/run_bench_mob.h"
#include "support/test_mob.h"

namespace {

// The twenty mobs of the direct mob-run benchmark on one open farm, in a "Sheep" and a "Beef" enterprise; each mob's
// transfers out go to the next mob of its species ("Mob 0" to "Mob 2", ...), so that the sheep and the beef cattle
// make two clusters of ten linked mobs.
struct TMobClusterBenchScene {
  TMobClusterBenchScene() {
    TFarm& farm = AddOpenFarm(Env.Set(), "Bench", 202007, 24);
    TEnterprise* bySpecies[2] = {&AddFarmEnterprise(farm, spSheep, "Sheep"), &AddFarmEnterprise(farm, spBeef, "Beef")};
    for (int i = 0; i < 20; ++i) {
      TEnterprise& enterprise = *bySpecies[i % 2];
      TMob& mob = *enterprise.GetMobs().AddSpeciesItem(enterprise.GetSpecies());
      mob.GetNames().SetByCode(202007, "Mob " + std::to_string(i));
      const std::string dest = i + 2 < 20 ? "[Bench] " + enterprise.GetName() + ": Mob " + std::to_string(i + 2) : "";
      SetUpRunBenchMob(mob, i, dest);
      Mobs.push_back(&mob);
    }
    Env.Set().ResolveAllTransfers();
  }

  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TTestSpecies Species;
  std::vector<TMob*> Mobs;
};

// The two clusters run through the set's RunMobs, as a read of the first sheep and the first beef mob's all-units
// periods starts them: the members' lists held, their gain tables kept, the passes until stable (at least three) and
// the finishing of every mob. The direct benchmark is one pass of the same twenty runs.
void BM_MobClusterTwentyLinkedMobsTwoYears(benchmark::State& state) {
  TMobClusterBenchScene scene;
  for (auto _ : state) {
    for (TMob* first : {scene.Mobs[0], scene.Mobs[1]}) {
      TMobPeriodList& list = *first->GetMobPeriods().GetAllUnits();
      list.Touch();
      list.RunIfNeeded();
    }
    benchmark::DoNotOptimize(scene.Mobs.back()->GetFinalLiveWt());
  }
}
BENCHMARK(BM_MobClusterTwentyLinkedMobsTwoYears)->Unit(benchmark::kMillisecond);

}  // namespace
