/*
 * Times how long the combined plan of a set of open farms takes to gather stock, land, financial
 * and model periods from the farms' own plans. The scene prepares the farms once. Each pass then
 * touches the combined plan and reads its four lists back through their counts.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"

namespace {

// Five open farms of 24 months from July 2020, whose plans' all-units lists are filled before the timing.
struct TAggregateBenchScene {
  TAggregateBenchScene() {
    for (int i = 0; i < 5; ++i) {
      TPlan& plan = *AddOpenFarm(Env.Set(), "Farm " + std::to_string(i), 202007, 24).GetPlan();
      // Reading the lists here keeps each farm's own first fill out of the timed loop.
      plan.GetStockPeriods()->GetAllUnits()->GetAll();
      plan.GetLandPeriods()->GetAllUnits()->GetAll();
      plan.GetFinancialPeriods()->GetAllUnits()->GetAll();
      plan.GetModelPeriods()->GetAllUnits()->GetAll();
    }
    Env.Set().AlignCalendars();
  }

  // Declared before Env, so the fake time, midday on 15 March 2021 and within the 24 months, is
  // set before any farm exists and outlives them all.
  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env;
};

// One fill of each of the aggregate plan's four lists from the five farms' plans.
void BM_AggregatePlanFillFiveFarmsTwoYears(benchmark::State& state) {
  TAggregateBenchScene scene;
  TAggregatePlan& combined = scene.Env.Set().GetCombined();
  for (auto _ : state) {
    // Without this, passes after the first would find the lists already filled.
    combined.TouchAll();
    benchmark::DoNotOptimize(combined.GetStockPeriods().GetAll().GetCount());
    benchmark::DoNotOptimize(combined.GetLandPeriods().GetAll().GetCount());
    benchmark::DoNotOptimize(combined.GetFinancialPeriods().GetAll().GetCount());
    benchmark::DoNotOptimize(combined.GetModelPeriods().GetAll().GetCount());
  }
}
BENCHMARK(BM_AggregatePlanFillFiveFarmsTwoYears)->Unit(benchmark::kMicrosecond);

}  // namespace
