#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "model/periods/demand_period_list_set.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "support/period_builder.h"
#include "support/plan_supplements.h"
#include "support/stretch_mobs.h"

namespace {

// A plan of an open farm over the year from July 2023 with three farmlets and supplements fed to the whole farm:
// twenty mobs (sheep and beef cattle in turn), each moving between the farmlets every quarter. The mobs' periods are
// laid out once, before timing.
struct TDemandBenchScene {
  TDemandBenchScene() {
    while (S.Plan.GetFarmlets().GetList().GetCount() < 3) S.Plan.GetFarmlets().GetList().AddItem();
    plan_supplements::Fill(S.Plan);
    TEnterprise& sheep = S.AddEnterprise(spSheep, "Sheep");
    TEnterprise& beef = S.AddEnterprise(spBeef, "Beef");
    const int quarters[] = {D(2023, 7, 1), D(2023, 10, 1), D(2024, 1, 1), D(2024, 4, 1), D(2024, 7, 1)};
    for (int i = 0; i < 20; ++i) {
      std::vector<TStretch> stretches;
      for (int q = 0; q < 4; ++q)
        stretches.push_back({quarters[q], quarters[q + 1] - quarters[q], (i + q) % 3, 50 + i, i % 2 ? 400.0f : 45.0f});
      TTestMob& mob = Mobs.AddMob(i % 2 ? beef : sheep, "Mob" + std::to_string(i), stretches);
      mob.GetMobPeriods().GetAllUnits()->RunIfNeeded();
    }
  }

  TEnterprisePlan S{202307, 12, true};
  TStretchMobs Mobs{S};
};

// The demand fill of the whole year: 366 one-day periods for each of the three farmlets and the whole farm.
void BM_PlanFillDemandPeriodsYearTwentyMobsThreeFarmlets(benchmark::State& state) {
  TDemandBenchScene scene;
  TDemandPeriodListSet& demand = scene.S.Plan.DemandPeriods();
  for (auto _ : state) {
    scene.S.Plan.FillDemandPeriods(demand);
    benchmark::DoNotOptimize(demand.GetAllUnits().GetCount());
  }
}
BENCHMARK(BM_PlanFillDemandPeriodsYearTwentyMobsThreeFarmlets)->Unit(benchmark::kMillisecond);

}  // namespace
