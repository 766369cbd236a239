// The analysis pages' refresh and table export on the demo farm and on the scaled farm of 30 blocks and 30 mobs
// (targets: under 50 ms and under 500 ms): the greenhouse-gas page of the farm, the Oresvane indicators, the KPI list,
// the KPI report and the event dump. The plan is run, and the page shown once at 1000 x 900, before timing.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <sstream>

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "reports/analysis/frames/frame_event_dump.h"
#include "reports/analysis/frames/frame_ghg2.h"
#include "reports/analysis/frames/frame_kpi.h"
#include "reports/analysis/frames/frame_kpis.h"
#include "reports/analysis/frames/frame_oresvane.h"
#include "reports/stock/report_scene.h"
#include "support/bench_application.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

// The demo farm or the scaled farm (AScaled) open alone, its model run, and the page TPage of the farm shown once.
// A program has one set of open farms: each benchmark makes its scene and frees it before the next.
template <class TPage>
class TAnalysisPageScene {
public:
  explicit TAnalysisPageScene(bool AScaled) {
    TFarm& farm = Env.Set().AddFarm();
    if (AScaled)
      BuildScaledFarm(farm, 10, 5);
    else
      BuildDemoFarm(farm);
    farm.GetPlan()->GetFinancialPeriods()->GetAllUnits()->GetDisplay().GetData();
    Page.SetSelObject(&farm);
    Page.resize(1000, 900);
    QImage image(1000, 900, QImage::Format_ARGB32);
    QPainter painter(&image);
    Page.render(&painter);
  }

  bool Application = (EnsureApplication(), true);  // before the first widget
  TFakeClock Clock{EncodeDate(2025, 9, 1) + 0.5};
  TFarmSetEnv Env;
  TReportScene Scene;
  TPage Page;
};

template <class TPage>
void BM_AnalysisPageRefresh(benchmark::State& AState) {
  TAnalysisPageScene<TPage> scene(AState.range(0) != 0);
  for (auto _ : AState) scene.Page.Refresh();
}

template <class TPage>
void BM_AnalysisPageExport(benchmark::State& AState) {
  TAnalysisPageScene<TPage> scene(AState.range(0) != 0);
  for (auto _ : AState) {
    std::ostringstream out;
    scene.Page.ExportToFile(out, true);
    benchmark::DoNotOptimize(out.str().size());
  }
}

// Argument 0 the demo farm, 1 the scaled farm.
#define ANALYSIS_PAGE_BENCH(Page)                                                             \
  BENCHMARK_TEMPLATE(BM_AnalysisPageRefresh, Page)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond); \
  BENCHMARK_TEMPLATE(BM_AnalysisPageExport, Page)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)

ANALYSIS_PAGE_BENCH(TFrameGHG2);
ANALYSIS_PAGE_BENCH(TFrameOresvane);
ANALYSIS_PAGE_BENCH(TFrameKPIs);
ANALYSIS_PAGE_BENCH(TFrameKPI);
ANALYSIS_PAGE_BENCH(TFrameEventDump);

}  // namespace
