// The cost of showing the stock and the supply and demand summaries of a farm once its model has run: a refresh,
// every cell written out as text and one grab of the page on its plots, on the demo farm and on the demo grown to
// 30 blocks and 30 mobs. Targets: under 50 ms a page on the demo farm, under 500 ms on the grown one.
#include <benchmark/benchmark.h>

#include "reports/summary/frames/frame_compare_sd_summary.h"
#include "reports/summary/frames/frame_compare_stock.h"
#include "summary_page_bench.h"

namespace {

using summary_bench::BM_SummaryPage;

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_SummaryPage<TFrameCompareStock>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryPage<TFrameCompareSDSummary>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
