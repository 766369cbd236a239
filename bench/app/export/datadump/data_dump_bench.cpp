// The cost of the data dump of the farm's plan once the model has run (its lists intact): the seven tables, the two
// report pages made off screen among them, on the demo farm and on the demo grown to 30 blocks and 30 mobs. Target:
// under 1 s on the demo farm.
#include <benchmark/benchmark.h>

#include "app/export/datadump/data_dump.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "reports/pasture/pasture_bench_scene.h"
#include "support/bench_application.h"

namespace {

void BM_DataDumpOfThePlan(benchmark::State& AState) {
  EnsureApplication();
  pasture_bench::TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  TPlan& plan = *scene.Farm.GetPlan();
  plan.GetStockPeriods()->GetAllUnits()->ForceRun(false);
  plan.GetLandPeriods()->GetAllUnits()->ForceRun(false);
  plan.GetFinancialPeriods()->GetAllUnits()->ForceRun(false);
  size_t lines = 0;
  for (auto _ : AState) {
    TDataDump dump;
    dump.FillCSV(plan);
    lines = dump.GetLines().size();
    benchmark::DoNotOptimize(dump.GetLines().data());
  }
  AState.counters["lines"] = static_cast<double>(lines);
}

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_DataDumpOfThePlan)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
