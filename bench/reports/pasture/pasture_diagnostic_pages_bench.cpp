// The cost of the cover comparison, farm demand, pasture targets and growth diagnostic pages once the model has run:
// each page's refresh, the cells of every band of every group as the grid asks for them, and one paint (the plot
// where the page has one), for the farm (the comparison for the set of two such farms), on the demo farm and on the
// demo grown to 30 blocks and 30 mobs (targets: under 50 ms a page on the demo farm, under 500 ms on the grown one).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "controls/grid/quor_report.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "pasture_bench_scene.h"
#include "reports/pasture/frames/frame_compare_cover.h"
#include "reports/pasture/frames/frame_farm_demand.h"
#include "reports/pasture/frames/frame_net_growth2.h"
#include "reports/pasture/frames/frame_pgr_targets.h"
#include "support/bench_application.h"
#include "support/demo_farm.h"
#include "support/scaled_farm.h"

namespace {

using pasture_bench::TCoverBenchScene;

// The comparison of the farm and a second farm built alike, the two runs made before timing.
void BM_CoverComparisonOfTwoFarms(benchmark::State& AState) {
  EnsureApplication();
  const int scale = static_cast<int>(AState.range(0));
  TCoverBenchScene scene(scale);
  TFarm& second = scene.Env.Set().AddFarm();
  if (scale == 1)
    BuildDemoFarm(second);
  else
    BuildScaledFarm(second, 10, 5);
  second.SetName("Second");
  scene.Env.Set().AlignCalendars();
  second.GetPlan()->GetModelPeriods()->GetAllUnits()->GetDisplay();
  TFrameCompareCover page;
  page.setAttribute(Qt::WA_DontShowOnScreen);
  page.resize(1000, 700);
  page.show();
  page.SetSelObject(&scene.Env.Set());
  page.QuorReport->SetSelGroup(0);
  QApplication::processEvents();
  QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
  int cells = 0;
  for (auto _ : AState) {
    page.Refresh();
    QApplication::processEvents();
    cells = pasture_bench::AskEveryGroupsCells(*page.QuorReport);
    QPainter painter(&image);
    page.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["cells"] = cells;
}

void BM_FarmDemandPageOfTheFarm(benchmark::State& AState) { pasture_bench::RunPlotTablePage<TFrameFarmDemand>(AState); }
void BM_PastureTargetsPageOfTheFarm(benchmark::State& AState) {
  pasture_bench::RunPlotTablePage<TFramePGRTargets>(AState);
}
void BM_GrowthDiagnosticPageOfTheFarm(benchmark::State& AState) {
  pasture_bench::RunPlotTablePage<TFrameNetGrowth2>(AState);
}

// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_CoverComparisonOfTwoFarms)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FarmDemandPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastureTargetsPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrowthDiagnosticPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
