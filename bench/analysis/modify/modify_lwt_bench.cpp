#include <benchmark/benchmark.h>

#include <string>

#include "analysis/modify/modify_lwt.h"
#include "common/persist/undo_property.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "support/standard_farm.h"

namespace modify_lwt_bench {

// One pass of the live-weight search, what a Cancel may wait for: a trial moment and snapshot, the ewes' gain of
// September cut by one unit, the month's feasibility read (the whole-farm model runs again) and the display data
// refreshed; on the standard farm with the standard ewes (1000) and cows (100). Each pass is taken back untimed.
void ModifyLwtPass(benchmark::State& AState) {
  TStandardFarmScene scene(2026, {{0, 1000}, {2, 100}});
  TPlan& plan = *scene.Farm.GetPlan();
  TModifyLwt tool(plan);
  tool.FillObjectList();
  for (int i = 0; i < tool.Count(); ++i)
    tool.GetItem(i)->SetSelected(tool.GetItem(i)->GetName().ends_with(": Ewes"));
  constexpr int kSeptember = 202609;
  TModelPeriodList& model = *plan.GetModelPeriods()->GetAllUnits();
  benchmark::DoNotOptimize(model.GetMonthByCode(kSeptember, 0)->GetFeasible());
  for (auto _ : AState) {
    const double moment = TakeUndoMoment();
    plan.SaveSnapshot();
    tool.CutGains(kSeptember, 1);
    benchmark::DoNotOptimize(model.GetMonthByCode(kSeptember, 0)->GetFeasible());
    tool.UpdateDisplayData();
    AState.PauseTiming();
    plan.Undo(moment);
    benchmark::DoNotOptimize(model.GetMonthByCode(kSeptember, 0)->GetFeasible());
    AState.ResumeTiming();
  }
  EndUndoMoments();
}
BENCHMARK(ModifyLwtPass)->Unit(benchmark::kMillisecond);

}  // namespace modify_lwt_bench
