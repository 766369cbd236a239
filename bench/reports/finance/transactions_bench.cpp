// The transactions page of a farm, refreshed (the data gathered event by event) and exported as comma-separated text
// into memory, with the model run before the timing: on the demo farm (target under 50 ms) and on a scaled farm of 30
// blocks and 30 mobs (target under 500 ms).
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
#include "reports/finance/frames/frame_transactions.h"
#include "reports/stock/report_scene.h"
#include "support/bench_application.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace transactions_bench {

// The demo farm or the scaled farm (AScaled) open alone, with its transactions page shown once.
class TTransactionsScene {
public:
  explicit TTransactionsScene(bool AScaled) {
    TFarm& farm = Env.Set().AddFarm();
    if (AScaled)
      BuildScaledFarm(farm, 10, 5);
    else
      BuildDemoFarm(farm);
    // The model runs here: the events then carry their model numbers, weights and prices.
    farm.GetPlan()->GetFinancialPeriods()->GetByUnit(-1)->GetDisplay().GetData();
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
  TFrameAllTransactions Page;
};

// Argument: 0 the demo farm, 1 the scaled farm.
void BM_TransactionsPage(benchmark::State& AState) {
  TTransactionsScene scene(AState.range(0) != 0);
  size_t bytes = 0;
  for (auto _ : AState) {
    scene.Page.Refresh();
    std::ostringstream text;
    scene.Page.ExportToFile(text, false);
    bytes = text.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  AState.counters["bytes"] = static_cast<double>(bytes);
  AState.counters["rows"] = scene.Page.GetData().Count();
}

BENCHMARK(BM_TransactionsPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace transactions_bench
