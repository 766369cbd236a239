#include <benchmark/benchmark.h>

#include "analysis/ovn_data.h"
#include "support/analysis_bench_scene.h"

namespace {

// Every indicator of the scene's plan over its display range, the plan's lists already filled: the cost of walking
// the mobs, events and supplements and of the production trees.
void BM_OvnDataFill(benchmark::State& state) {
  TAnalysisBenchScene scene(static_cast<int>(state.range(0)));
  TOvnData data;
  data.Fill(scene.F.Farm.Plan, false);
  for (auto _ : state) {
    data.Fill(scene.F.Farm.Plan, false);
    benchmark::DoNotOptimize(data.Count());
  }
}
BENCHMARK(BM_OvnDataFill)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
