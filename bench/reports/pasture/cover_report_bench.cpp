// The cost of showing the plot-and-table pasture pages of the farm once the model has run: "Cover", "Min. Cover" and
// "Land Use", each a refresh, the cells of every band of both groups as the grid asks for them, and one paint of the
// plot, on the demo farm and on the demo grown to 30 blocks and 30 mobs. Targets: under 50 ms a page on the demo
// farm, under 500 ms on the grown one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/pages/page_cells.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "pasture_bench_scene.h"
#include "reports/pasture/frames/frame_cover_report.h"
#include "reports/pasture/frames/frame_land_use.h"
#include "reports/pasture/frames/frame_min_cover.h"
#include "support/bench_application.h"

namespace {

using pasture_bench::TCoverBenchScene;

void BM_CoverPageOfTheFarm(benchmark::State& AState) { pasture_bench::RunPlotTablePage<TFrameCoverReportA>(AState); }
void BM_MinCoverPageOfTheFarm(benchmark::State& AState) { pasture_bench::RunPlotTablePage<TFrameMinCover>(AState); }
void BM_LandUsePageOfTheFarm(benchmark::State& AState) { pasture_bench::RunPlotTablePage<TFrameLandUse>(AState); }

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_CoverPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinCoverPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LandUsePageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
