// The gross margin page of a farm's current plan, refreshed and exported as comma-separated text into memory, for the
// whole farm and for the first farmlet, with the plan's model run before the timing: on the demo farm (target under
// 50 ms) and on a scaled farm of 30 blocks and 30 mobs (target under 500 ms).
#include <benchmark/benchmark.h>

#include "finance_page_scene.h"
#include "reports/finance/frames/frame_gross_margin.h"
#include "support/farm_pages_scene.h"

namespace gross_margin_bench {

// Argument 0: 0 the demo farm, 1 the scaled farm; argument 1: the unit (-1 the whole farm, 0 the first farmlet).
void BM_GrossMarginPage(benchmark::State& AState) {
  TFinancePageScene<TFrameGrossMargin> scene(AState.range(0) != 0, static_cast<int>(AState.range(1)));
  RefreshAndExport(AState, scene.Page);
  AState.counters["rows"] = scene.Page.GetRows().Count();
}

BENCHMARK(BM_GrossMarginPage)->Args({0, -1})->Args({0, 0})->Args({1, -1})->Args({1, 0})->Unit(benchmark::kMillisecond);

}  // namespace gross_margin_bench
