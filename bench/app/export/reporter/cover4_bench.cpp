// The cost of the console's page "cover4" once the model has run: the off-screen pasture-cover report made, refreshed
// for the farm and its table's comma lines made, on the demo farm and on the demo grown to 30 blocks and 30 mobs.
// Targets: under 50 ms on the demo farm, under 500 ms on the grown one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/export/reporter/report_cover.h"
#include "reports/pasture/pasture_bench_scene.h"
#include "support/bench_application.h"

namespace {

void BM_Cover4PageOfTheFarm(benchmark::State& AState) {
  EnsureApplication();
  pasture_bench::TCoverBenchScene scene(static_cast<int>(AState.range(0)));
  size_t lines = 0;
  for (auto _ : AState) {
    reporter::TReportCover report;
    report.SetSelObject(&scene.Farm);
    report.Refresh();
    std::vector<std::string> table;
    report.GetTableCSV(table);
    lines = table.size();
    benchmark::DoNotOptimize(table.data());
  }
  AState.counters["lines"] = static_cast<double>(lines);
}

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_Cover4PageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
