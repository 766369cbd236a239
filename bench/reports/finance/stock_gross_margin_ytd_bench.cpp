// The species-group gross margin page of the sheep of a farm's current plan, refreshed and exported as
// comma-separated text into memory, and the year-to-date indicators of that plan filled, each with the plan's model
// run before the timing: on the demo farm (target under 50 ms) and on a scaled farm of 30 blocks and 30 mobs (target
// under 500 ms).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/finance/stock_financial_period_set.h"
#include "reports/finance/stockgm/frame_stock_financial.h"
#include "reports/finance/ytd/ytd_data.h"
#include "reports/stock/report_scene.h"
#include "support/bench_application.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_pages_scene.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace stock_gross_margin_ytd_bench {

// The demo farm or the scaled farm (AScaled) open alone, its model and money run.
class TFarmScene {
public:
  explicit TFarmScene(bool AScaled) : Farm(Env.Set().AddFarm()) {
    if (AScaled)
      BuildScaledFarm(Farm, 10, 5);
    else
      BuildDemoFarm(Farm);
    Farm.GetPlan()->GetFinancialPeriods()->GetAllUnits()->GetDisplay().GetData();
  }

  bool Application = (EnsureApplication(), true);  // before the first widget
  TFakeClock Clock{EncodeDate(2025, 9, 1) + 0.5};
  TFarmSetEnv Env;
  TReportScene Scene;
  TFarm& Farm;
};

// Argument: 0 the demo farm, 1 the scaled farm.
void BM_SpeciesGroupGrossMarginPage(benchmark::State& AState) {
  TFarmScene scene(AState.range(0) != 0);
  TSpeciesGroup& sheep = *scene.Farm.GetPlan()->GetSpeciesGroups().GetGroup(spSheep);
  sheep.GetFinancialPeriods().GetAllUnits()->GetDisplay().GetData();
  TFrameStockFinancial page;
  page.SetSelObject(&sheep);
  page.resize(1200, 900);
  QImage image(1200, 900, QImage::Format_ARGB32);
  QPainter painter(&image);
  page.render(&painter);
  RefreshAndExport(AState, page);
  AState.counters["rows"] = page.GetData().RowCount();
}

void BM_YTDDataFill(benchmark::State& AState) {
  TFarmScene scene(AState.range(0) != 0);
  TPlan& plan = *scene.Farm.GetPlan();
  TYTDData data;
  data.Fill(plan);
  for (auto _ : AState) {
    data.Fill(plan);
    benchmark::DoNotOptimize(data.GetCount());
  }
  AState.counters["fields"] = data.GetCount();
}

BENCHMARK(BM_SpeciesGroupGrossMarginPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YTDDataFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace stock_gross_margin_ytd_bench
