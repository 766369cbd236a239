#include <benchmark/benchmark.h>

#include <string>

#include "analysis/qa/qa_fill.h"
#include "model/core/qa_issue_list.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace {

using demo_farm::Day;

// An open farm run and shown over three years from July 2025, with the demo farm's defaults and growth: AMobs mobs
// in enterprises of four (sheep: mixed-age ewes mated to their lambs, hoggets, two-tooths and the lambs; beef cattle
// alike), the breeding and young mobs each with a weighing and a works sale, on a pastoral block of 100 ha per
// enterprise. The
// model runs once, before timing, so every fill reads intact periods.
struct TQABenchScene {
  explicit TQABenchScene(int AMobs) : Farm(Env.Set().AddFarm()) {
    Farm.SetName("Scaled");
    FillFarmDefaults(Farm);
    for (TMonthRange* range : {&Farm.GetCalendar().GetRun(), &Farm.GetCalendar().GetDisplay()}) {
      range->SetStart1Code(202507);
      range->SetCount(36);
    }
    TPastureLibrary library;
    TEnterpriseList& enterprises = Farm.GetPlan()->GetEnterprises();
    for (int e = 0; e * 4 < AMobs; ++e) {
      const bool sheep = e % 2 == 0;
      demo_farm::AddBlock(Farm, library, "Block " + std::to_string(e), 100, 0, 2000,
                          e % 3 ? "Wairarapa (dry)" : "Wairarapa (fertile)");
      TEnterprise& enterprise =
          *enterprises.FindOrCreateEnterprise1((sheep ? "Romney " : "Angus ") + std::to_string(e), sheep ? spSheep : spBeef);
      TMob& breeding = sheep ? demo_farm::AddMob(enterprise, "Ewes", 0, sxEwe, true, 48, 600, 62)
                             : demo_farm::AddMob(enterprise, "Cows", 0, sxHeifer, true, 60, 60, 520);
      TMob& young = sheep ? demo_farm::AddMob(enterprise, "Hoggets", 0, sxEwe, false, 14, 150, 38)
                          : demo_farm::AddMob(enterprise, "Steers", 0, sxSteer, false, 16, 40, 360);
      TMob& older = sheep ? demo_farm::AddMob(enterprise, "Two-tooths", 0, sxEwe, false, 26, 200, 52)
                          : demo_farm::AddMob(enterprise, "Heifers", 0, sxHeifer, false, 20, 30, 400);
      TMob& offspring = demo_farm::AddMob(enterprise, sheep ? "Lambs" : "Calves", 0,
                                          sheep ? sxMixedSheep : sxMixedBeef, false, 0, 0, 0);
      demo_farm::AddMating(breeding, sheep ? Day(2026, 4, 10) : Day(2025, 12, 1), offspring, offspring);
      demo_farm::AddWeighing(breeding, Day(2026, 3, 10), sheep ? 64 : 530);
      demo_farm::AddWeighing(young, Day(2025, 11, 12), sheep ? 46 : 420);
      demo_farm::AddWorksSale(breeding, Day(2026, 1, 20), sheep ? 100 : 10);
      demo_farm::AddWorksSale(young, Day(2027, 4, 20), 0);
      for (TMob* mob : {&breeding, &young, &older, &offspring}) mob->GetEvents().RefreshSets();
    }
    FillQAIssues(Farm.GetPlan()->GetQA());
  }

  TFakeClock Clock{EncodeDate(2025, 6, 20) + 0.5};
  TFarmSetEnv Env;
  TFarm& Farm;
};

// A warm fill: every check over periods the model already filled.
void BM_QAFillIssuesWarm(benchmark::State& state) {
  TQABenchScene scene(static_cast<int>(state.range(0)));
  TQAIssueList& qa = scene.Farm.GetPlan()->GetQA();
  for (auto _ : state) {
    FillQAIssues(qa);
    benchmark::DoNotOptimize(qa.GetCount());
  }
  state.counters["issues"] = qa.GetCount();
}
// A fixed count: a scene takes seconds to build and run, and a free count builds it once per trial run.
BENCHMARK(BM_QAFillIssuesWarm)->Arg(24)->Arg(100)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
