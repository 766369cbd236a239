#include <benchmark/benchmark.h>

#include <vector>

#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "support/run_bench_mob.h"
#include "support/test_mob.h"

namespace {

// Twenty mobs of a test plan over two years, half sheep and half beef cattle, each with a mating a year, a sale, a
// transfer out, a weighing and (sheep) a shearing a year.
struct TMobRunBenchScene {
  TMobRunBenchScene() {
    for (int i = 0; i < 20; ++i) {
      TTestMob& mob = Fixture.AddMob(i % 2 == 0 ? spSheep : spBeef);
      SetUpRunBenchMob(mob, i);
      Mobs.push_back(&mob);
    }
  }

  TMobFixture Fixture{202007, 24};
  std::vector<TTestMob*> Mobs;
};

// One pass of the cluster driver over twenty mobs: each gain table restored, each mob run with its list held.
void BM_MobRunTwentyMobsTwoYears(benchmark::State& state) {
  TMobRunBenchScene scene;
  for (auto _ : state) {
    for (TTestMob* mob : scene.Mobs) {
      mob->RestoreBWGs();
      TMobPeriodList& list = *mob->GetMobPeriods().GetAllUnits();
      list.MarkAsRunning();
      mob->RunMob(true, true, true);
      list.MarkAsIntact();
    }
    benchmark::DoNotOptimize(scene.Mobs.back()->GetFinalLiveWt());
  }
}
BENCHMARK(BM_MobRunTwentyMobsTwoYears)->Unit(benchmark::kMillisecond);

}  // namespace
