// The cost of the supply and demand page and the net pasture growth report once the model has run: the supply and
// demand lines over a three-year range, a point a day (target under 20 ms); and each page's refresh, the cells of every
// band of every group as the grid asks for them, and one paint of its plot, on the demo farm and on the demo grown to
// 30 blocks and 30 mobs (targets: under 50 ms a page on the demo farm, under 500 ms on the grown one).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/pages/page_cells.h"
#include "frames/plot/smooth_line_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "pasture_bench_scene.h"
#include "reports/pasture/frames/frame_net_growth1.h"
#include "reports/pasture/frames/frame_supply_demand2.h"
#include "reports/pasture/supply_demand_report.h"
#include "support/bench_application.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace {

using pasture_bench::TCoverBenchScene;

// The demo farm's plan run over three years, its lines built for the whole run a point a day.
void BM_SupplyDemandLinesOverThreeYears(benchmark::State& AState) {
  TFakeClock clock{static_cast<double>(EncodeDate(2026, 1, 15)) + 0.5};
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  BuildDemoFarm(farm);
  TCalendar& calendar = farm.GetCalendar();
  calendar.GetRun().SetCount(36);
  calendar.GetDisplay().SetCount(36);
  TSupplyDemandReport report;
  report.Refresh(&farm, -1);
  TSmoothLineList lines;
  for (auto _ : AState) {
    report.BuildLines(lines);
    benchmark::DoNotOptimize(report.AxisMax(lines));
  }
  AState.counters["days"] = lines.GetLine(0).Days().Count();
  AState.counters["months"] = calendar.GetDisplay().GetCount();
}

void BM_SupplyDemandPageOfTheFarm(benchmark::State& AState) { pasture_bench::RunPlotTablePage<TFrameSupplyDemand2>(AState); }
void BM_NetGrowthPageOfTheFarm(benchmark::State& AState) { pasture_bench::RunPlotTablePage<TFrameNetGrowth1>(AState); }

BENCHMARK(BM_SupplyDemandLinesOverThreeYears)->Unit(benchmark::kMillisecond);
// 1: the demo farm; 10: the demo with 30 blocks and 30 mobs.
BENCHMARK(BM_SupplyDemandPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetGrowthPageOfTheFarm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
