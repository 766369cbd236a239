// The cost of the annual report of a farm once its model has run: a refresh (the annual figures) and one paint of
// every cell of all fifteen tabs, on the demo farm and on the demo grown to 30 blocks and 30 mobs. Targets: under
// 50 ms on the demo farm, under 500 ms on the grown one.
#include <benchmark/benchmark.h>

#include "../pasture/pasture_bench_scene.h"
#include "reports/summary/frames/frame_annual_report.h"

namespace {

// range(0) 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
void BM_AnnualReport(benchmark::State& AState) {
  EnsureApplication();
  pasture_bench::TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  TFrameAnnualReport page;
  page.resize(1000, 700);
  page.SetSelObject(&scene.Farm);  // runs the rest of the model outside the timing
  int cells = 0;
  for (auto _ : AState) {
    page.Refresh();
    cells = pasture_bench::AskEveryGroupsCells(*page.QuorReport);
  }
  AState.counters["cells"] = cells;
}

BENCHMARK(BM_AnnualReport)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
