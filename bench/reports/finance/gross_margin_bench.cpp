// The gross margin page of a farm's current plan, refreshed and exported as comma-separated text into memory, for the
// whole farm and for the first farmlet, with the plan's model run before the timing: on the demo farm (target under
// 50 ms) and on a scaled farm of 30 blocks and 30 mobs (target under 500 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <sstream>

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "reports/finance/frames/frame_gross_margin.h"
#include "reports/stock/report_scene.h"
#include "support/bench_application.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace gross_margin_bench {

// The demo farm or the scaled farm (AScaled) open alone, with its gross margin page of unit AUnit shown once. A
// program has one set of open farms: each benchmark makes its scene and frees it before the next.
class TGrossMarginScene {
public:
  TGrossMarginScene(bool AScaled, int AUnit) {
    TFarm& farm = Env.Set().AddFarm();
    if (AScaled)
      BuildScaledFarm(farm, 10, 5);
    else
      BuildDemoFarm(farm);
    // The model runs here: the page reads the unit's financial results and land list.
    farm.GetPlan()->GetFinancialPeriods()->GetByUnit(AUnit)->GetDisplay().GetData();
    Page.SetSelUnit(AUnit);
    Page.SetSelObject(&farm);
    Page.resize(1200, 900);
    QImage image(1200, 900, QImage::Format_ARGB32);
    QPainter painter(&image);
    Page.render(&painter);
  }

  bool Application = (EnsureApplication(), true);  // before the first widget
  TFakeClock Clock{EncodeDate(2025, 9, 1) + 0.5};
  TFarmSetEnv Env;
  TReportScene Scene;
  TFrameGrossMargin Page;
};

// Argument 0: 0 the demo farm, 1 the scaled farm; argument 1: the unit (-1 the whole farm, 0 the first farmlet).
void BM_GrossMarginPage(benchmark::State& AState) {
  TGrossMarginScene scene(AState.range(0) != 0, static_cast<int>(AState.range(1)));
  size_t bytes = 0;
  for (auto _ : AState) {
    scene.Page.Refresh();
    std::ostringstream text;
    scene.Page.ExportToFile(text, false);
    bytes = text.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  AState.counters["bytes"] = static_cast<double>(bytes);
  AState.counters["rows"] = scene.Page.GetRows().Count();
}

BENCHMARK(BM_GrossMarginPage)->Args({0, -1})->Args({0, 0})->Args({1, -1})->Args({1, 0})->Unit(benchmark::kMillisecond);

}  // namespace gross_margin_bench
