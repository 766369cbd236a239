// The financial statement pages of a farm's current plan, each refreshed and exported as comma-separated text into
// memory, with the plan's model run before the timing: on the demo farm (target under 50 ms a page) and on a scaled
// farm of 30 blocks and 30 mobs (target under 500 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <sstream>

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "reports/finance/frames/frame_cap_value.h"
#include "reports/finance/frames/frame_cash_flow1.h"
#include "reports/finance/frames/frame_profit_loss.h"
#include "reports/stock/report_scene.h"
#include "support/bench_application.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace statements_bench {

// The pages of one farm.
struct TStatementPages {
  TFrameProfitLoss ProfitLoss;
  TFrameCashFlow1 CashFlow;
  TFrameCapValue CapValue;
};

// The demo farm or the scaled farm (AScaled) open alone, with its pages shown once. A program has one set of open
// farms: each benchmark makes its scene and frees it before the next.
class TStatementsScene {
public:
  explicit TStatementsScene(bool AScaled) {
    TFarm& farm = Env.Set().AddFarm();
    if (AScaled)
      BuildScaledFarm(farm, 10, 5);
    else
      BuildDemoFarm(farm);
    Show(farm, Pages);
  }

  bool Application = (EnsureApplication(), true);  // before the first widget
  TFakeClock Clock{EncodeDate(2025, 9, 1) + 0.5};
  TFarmSetEnv Env;
  TReportScene Scene;
  TStatementPages Pages;

private:
  static void Show(TFarm& AFarm, TStatementPages& APages) {
    // The model runs here: every page reads the plan's financial results, its land and stock lists and the mobs.
    AFarm.GetPlan()->GetFinancialPeriods()->GetAllUnits()->GetDisplay().GetData();
    for (TFrameReport* page :
         {static_cast<TFrameReport*>(&APages.ProfitLoss), static_cast<TFrameReport*>(&APages.CashFlow),
          static_cast<TFrameReport*>(&APages.CapValue)}) {
      page->SetSelObject(&AFarm);
      page->resize(1200, 900);
      QImage image(1200, 900, QImage::Format_ARGB32);
      QPainter painter(&image);
      page->render(&painter);
    }
  }
};

template <class TPage>
void RefreshAndExport(benchmark::State& AState, TPage TStatementPages::*APage) {
  TStatementsScene scene(AState.range(0) != 0);
  TPage& page = scene.Pages.*APage;
  size_t bytes = 0;
  for (auto _ : AState) {
    page.Refresh();
    std::ostringstream text;
    page.ExportToFile(text, false);
    bytes = text.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  AState.counters["bytes"] = static_cast<double>(bytes);
}

void BM_ProfitLossPage(benchmark::State& AState) { RefreshAndExport(AState, &TStatementPages::ProfitLoss); }
void BM_CashForecastPage(benchmark::State& AState) { RefreshAndExport(AState, &TStatementPages::CashFlow); }
void BM_CapitalValuePage(benchmark::State& AState) { RefreshAndExport(AState, &TStatementPages::CapValue); }

// Argument 0: the demo farm; 1: the scaled farm.
BENCHMARK(BM_ProfitLossPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashForecastPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapitalValuePage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace statements_bench
