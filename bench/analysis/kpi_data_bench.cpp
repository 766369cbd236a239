/*
 * Times the ten-day KPI fill on a hand-filled plan. The scene's constructor adds enterprises with
 * their mobs, then the supplements, and last the plan-wide lists; the benchmark then fills one
 * data object repeatedly from that plan. Its two arguments set the enterprise and supplement
 * counts.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "analysis/kpi_data.h"
#include "common/month_code.h"
#include "model/core/farm.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/stock_financial_data.h"
#include "model/periods/area_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/pasture_data.h"
#include "model/periods/stock_period.h"
#include "support/analysis_farm.h"

namespace {

constexpr int kStart = 202401;
constexpr int kMonths = 36;

// A plan of an open farm over three years: AEnterprises enterprises of one hand-filled sheep mob each, ASupplements
// supplements fed to the farm in every ten-day part, and the plan's stock, land, model and financial lists filled by
// hand. The fill's change of the capital value method leaves every list stale, so each fill refills them.
struct TKPIBenchScene {
  TKPIBenchScene(int AEnterprises, int ASupplements) {
    for (int e = 0; e < AEnterprises; ++e) {
      // Every third enterprise is beef: of ten, numbers 2, 5 and 8, leaving seven sheep.
      TEnterprise& enterprise = F.Farm.AddEnterprise(e % 3 == 2 ? spBeef : spSheep, "Ent" + std::to_string(e));
      TTestMob& mob = F.AddMob(enterprise, "Mob" + std::to_string(e), 500);
      std::map<int, TAnalysisFarm::TStockMonth> stock;
      // The code steps through NextMonthCode while m counts, because adding one to 202412 would
      // give no valid month; 36 months run from 202401 to 202612.
      for (int m = 0, code = kStart; m < kMonths; ++m, code = NextMonthCode(code))
        stock[code] = {15000.0f + 10 * e, 160000.0f, 500};
      F.HandFillStock(mob, std::move(stock));
    }
    TFeedList& feeds = F.Farm.Farm->GetFeeds();
    for (int s = 0; s < ASupplements; ++s) {
      TFeed& feed = feeds.AddFeed("Feed" + std::to_string(s), fcConserved, "bales", 500, 85, 10, 80, 65, 50, 0, 60, 0,
                                  0, 0, 0);
      TSupplement& supplement = F.Farm.Plan.GetSupps().FindOrCreateByFeed(&feed);
      supplement.SetOpenOnHand(1000);
      // Three parts in each of 36 months make 108 feeding entries per supplement.
      for (int m = 0, code = kStart; m < kMonths; ++m, code = NextMonthCode(code))
        for (int part = 1; part <= 3; ++part) supplement.SetFedToFarm(code, part, false, 2);
    }
    F.HandFillPlanStock([](TStockPeriod& APeriod, int, int) {
      TDietField& demand = APeriod.GetData().GetOnFarm().GetDemandInclShed();
      demand.GetPasture().GetEaten().GetDM().SetTotal(90000);
      // ME is 10.8 times the DM above: 972000 / 90000.
      demand.GetPasture().GetEaten().GetME().SetTotal(972000);
    });
    F.HandFillLand([](TLandPeriod& APeriod, int, int) { APeriod.GetData().GetArea().SetPastoral(500); });
    F.HandFillModel([](TModelPeriod& APeriod, int, int) {
      APeriod.GetData().GetPasture().GetGrowth().GetByType(pgrAdj2).SetTotal(20000);
    });
    F.HandFillFinancial([](TPlanFinancialPeriod& APeriod, int, int) {
      APeriod.GetData().GetSheep().GetStore().SetDollars(1000);
    });
  }

  // Its initializer runs before the constructor's body, which can therefore add to F at once.
  TAnalysisFarm F{kStart, kMonths};
};

void BM_KPIDataFillTenDay(benchmark::State& state) {
  TKPIBenchScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  TKPIData data;
  // An untimed first fill keeps one-off work out of the measurement.
  data.Fill(scene.F.Farm.Plan, kpTenDay);
  for (auto _ : state) {
    data.Fill(scene.F.Farm.Plan, kpTenDay);
    benchmark::DoNotOptimize(data.GetItem(0).GetTotal(0, 0));
  }
}
// Enterprises come first, supplements second. The second and third pairs each double one count of
// {10, 10}, so the cost of either can be read separately.
BENCHMARK(BM_KPIDataFillTenDay)->Args({10, 10})->Args({20, 10})->Args({10, 20})->Unit(benchmark::kMillisecond);

}  // namespace
