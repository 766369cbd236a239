// The cost of showing the summary and comparison pages of a farm once its model has run: a refresh, every cell
// written out as text and one grab of the page on its plot, on the demo farm and on the demo grown to 30 blocks and
// 30 mobs. Targets: under 50 ms a page on the demo farm, under 500 ms on the grown one.
#include <benchmark/benchmark.h>

#include "reports/summary/frames/frame_compare_demand.h"
#include "reports/summary/frames/frame_compare_farm_summary.h"
#include "reports/summary/frames/frame_compare_ghg.h"
#include "reports/summary/frames/frame_compare_pasture_summary.h"
#include "reports/summary/frames/frame_compare_sd.h"
#include "reports/summary/frames/frame_compare_supply.h"
#include "summary_page_bench.h"

namespace {

using summary_bench::BM_SummaryPage;

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_SummaryPage<TFrameCompareFarmSummary>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryPage<TFrameComparePastureSummary>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryPage<TFrameCompareDemand>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryPage<TFrameCompareSupply>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryPage<TFrameCompareSD>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryPage<TFrameCompareGHG>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
