// The cost of one print block: a report frame's table group of 200 rows rendered at 600 dots per inch with its
// header and furniture, as queueing a view and the picture copy do once per group.
#include <benchmark/benchmark.h>

#include "controls/grid/quor_report.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/demo_report_frame.h"
#include "support/bench_application.h"
#include "support/farm_set_env.h"

namespace {

void BM_RenderTableGroup(benchmark::State& AState) {
  EnsureApplication();
  TFarmSetEnv env;
  TTovrelPalette palette;
  SetGlobalPalette(&palette);
  {
    TDemoReportFrame frame(nullptr, static_cast<int>(AState.range(0)));
    frame.Refresh();
    int height = 0;
    for (auto _ : AState) {
      const TRenderedBlock block = frame.RenderGroupToFile(*frame.QuorReport, "Feed Demand", "Hill", 1, true);
      benchmark::DoNotOptimize(height = block.Height);
    }
    AState.counters["height"] = height;
  }
  SetGlobalPalette(nullptr);
}
BENCHMARK(BM_RenderTableGroup)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
