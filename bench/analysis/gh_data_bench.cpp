/*
 * Times the plan fill of two data trees, one benchmark each, on a scene sized by the argument.
 * Scene and tree are built ahead of the timed loop, so each pass refills the same tree.
 */
#include <benchmark/benchmark.h>

#include "analysis/gh_data.h"
#include "analysis/prod_data.h"
#include "support/analysis_bench_scene.h"

namespace {

void BM_GHDataFillFromPlan(benchmark::State& state) {
  TAnalysisBenchScene scene(static_cast<int>(state.range(0)));
  TGHData tree;
  for (auto _ : state) {
    tree.FillFromPlan(scene.F.Farm.Plan, -1);
    // Reading one total hands the compiler a result it must keep.
    benchmark::DoNotOptimize(tree.GetDisplay().GetData().GetTotal().GetRaw().GetTotal());
  }
}
BENCHMARK(BM_GHDataFillFromPlan)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_ProdDataFillFromPlan(benchmark::State& state) {
  TAnalysisBenchScene scene(static_cast<int>(state.range(0)));
  TProdData tree;
  for (auto _ : state) {
    tree.FillFromPlan(scene.F.Farm.Plan, -1, false);
    benchmark::DoNotOptimize(tree.GetDisplay().GetNumber().GetSold().GetValue());
  }
}
BENCHMARK(BM_ProdDataFillFromPlan)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
