#include <benchmark/benchmark.h>

#include "model/finance/expense_field.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/stock_financial_data.h"
#include "support/fake_financial_plan.h"

namespace {

constexpr int kMonths = 36;
constexpr int kUnits = 10;

// A plan over three years from July 2023: 10 enterprises of 3 mobs each (every month with model costs and sales), 10
// supplements of every feed class, two pastoral blocks, ten farmlets whose stock eat in turn, and an expense plan of
// three years with health, wages and rates entered.
struct TFinancialScene {
  TFakeFinancialPlan Plan{202307, kMonths};
  TExpensePlan Expenses{nullptr};

  TFinancialScene() {
    Plan.ExpensePlan = &Expenses;
    for (int y = 2023; y <= 2025; ++y) {
      TExpenseYear& year = *Expenses.GetYears().FindOrCreateByYear(y);
      year.SetModelFlags(true);
      year.GetField(ecHealth).SetTotal(24000);
      year.GetField(ecWages).SetTotal(60000);
      year.GetField(ecRates).SetTotal(9000);
    }
    const TFeedClass classes[] = {fcConserved, fcCashCrop, fcFeed, fcBought, fcForage, fcCalfFeed};
    for (int s = 0; s < 10; ++s) {
      auto& supplement = Plan.Supplements.emplace_back();
      supplement.Class = classes[s % 6];
      for (int m = 0; m < kMonths; ++m) {
        TSupplementMonthMoney& money = supplement.Months[Plan.Months[static_cast<size_t>(m)]];
        money.OpenCapValue = 1000.0f + static_cast<float>(10 * m + s);
        money.CloseCapValue = 1010.0f + static_cast<float>(10 * m + s);
        money.SellIncome = 50;
        money.TotCost = 30;
        money.DMSold = 400;
        money.ProdCost = 10;
        money.RegrassingCost = 5;
        money.BuyCost = 15;
      }
    }
    Plan.BlockNitrogen.resize(2);
    for (int m = 0; m < kMonths; ++m) {
      const int code = Plan.Months[static_cast<size_t>(m)];
      Plan.BlockNitrogen[0][code] = 120;
      Plan.Energy[{code, -1}] = 1.0e6;
      for (int u = 0; u < kUnits; ++u) Plan.Energy[{code, u}] = u == m % kUnits ? 1.0e6 : 0.0;
    }
    const TSpecies species[] = {spSheep, spBeef, spDeer, spDairy};
    for (int e = 0; e < 10; ++e) {
      TFakeFinancialPlan::TEnterprise& enterprise = Plan.AddEnterprise(species[e % 4], 3);
      for (int m = 0; m < kMonths; ++m) {
        for (TStockFinancialPeriodList* list :
             {enterprise.List.get(), enterprise.Mobs[0].get(), enterprise.Mobs[1].get(), enterprise.Mobs[2].get()}) {
          TStockFinancialData& data = TFakeFinancialPlan::Month(*list, m);
          data.GetModelHealth().SetValue(40);
          data.GetModelShearing().SetValue(25);
          data.GetModelInterest().SetValue(12);
          data.GetStore().SetValue(900);
          data.GetCapValStart().SetValue(50000);
          data.GetCapValEnd().SetValue(51000);
        }
      }
    }
  }
};

// Every list of the plan refilled: the all-units list and the ten farmlets' lists.
void BM_PlanFinancialFill(benchmark::State& AState) {
  TFinancialScene scene;
  for (auto _ : AState) {
    scene.Plan.FinancialPeriods.Touch();
    for (int u = -1; u < kUnits; ++u)
      benchmark::DoNotOptimize(scene.Plan.FinancialPeriods.GetByUnit(u)->GetAll().GetData().GetMargin().GetDollars());
  }
}
BENCHMARK(BM_PlanFinancialFill)->Unit(benchmark::kMillisecond);

}  // namespace
