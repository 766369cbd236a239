// The analysis pages' refresh and table export on the demo farm and on the scaled farm of 30 blocks and 30 mobs
// (targets: under 50 ms and under 500 ms): the greenhouse-gas page of the farm, the Oresvane indicators, the KPI list,
// the KPI report and the event dump. The plan is run, and the page shown once, before timing.
#include <benchmark/benchmark.h>

#include <sstream>

#include "../finance/finance_page_scene.h"
#include "reports/analysis/frames/frame_event_dump.h"
#include "reports/analysis/frames/frame_ghg2.h"
#include "reports/analysis/frames/frame_kpi.h"
#include "reports/analysis/frames/frame_kpis.h"
#include "reports/analysis/frames/frame_oresvane.h"

namespace {

// The farm's page of every unit shown once after the run, as the finance pages' benchmarks show theirs.
template <class TPage>
using TAnalysisPageScene = TFinancePageScene<TPage>;

template <class TPage>
void BM_AnalysisPageRefresh(benchmark::State& AState) {
  TAnalysisPageScene<TPage> scene(AState.range(0) != 0, -1);
  for (auto _ : AState) scene.Page.Refresh();
}

template <class TPage>
void BM_AnalysisPageExport(benchmark::State& AState) {
  TAnalysisPageScene<TPage> scene(AState.range(0) != 0, -1);
  for (auto _ : AState) {
    std::ostringstream out;
    scene.Page.ExportToFile(out, true);
    benchmark::DoNotOptimize(out.str().size());
  }
}

// Argument 0 the demo farm, 1 the scaled farm.
#define ANALYSIS_PAGE_BENCH(Page)                                                                  \
  BENCHMARK_TEMPLATE(BM_AnalysisPageRefresh, Page)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond); \
  BENCHMARK_TEMPLATE(BM_AnalysisPageExport, Page)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)

ANALYSIS_PAGE_BENCH(TFrameGHG2);
ANALYSIS_PAGE_BENCH(TFrameOresvane);
ANALYSIS_PAGE_BENCH(TFrameKPIs);
ANALYSIS_PAGE_BENCH(TFrameKPI);
ANALYSIS_PAGE_BENCH(TFrameEventDump);

}  // namespace
