// The ZELK cards of a small farm run by the real model.
#include <gtest/gtest.h>

#include <string>

#include "analysis/prod_data.h"
#include "analysis/prod_field.h"
#include "analysis/prod_period.h"
#include "analysis/tax_value_guard.h"
#include "analysis/zelk_data.h"
#include "common/day_number.h"
#include "model/core/farm_data.h"
#include "model/events/event_list.h"
#include "model/events/mating_list.h"
#include "model/events/sale.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/simple_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "support/analysis_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/plan_enterprises.h"
#include "support/run_farm.h"
#include "support/zelk_snapshot.h"

namespace {

// Year and month in one number. Twelve months from July 2025 run to June 2026, which gives the
// period text and the 365 days expected below.
constexpr int kStart = 202507;
constexpr int kMonths = 12;

// A year of a 120 ha farm with a Romney flock and an Angus herd, each mated and selling to works.
class ZelkEndToEnd : public ::testing::Test {
protected:
  void SetUp() override {
    run_farm::SetUp(Env.Set(), Home, kStart, kMonths, 120);
    // Sheep are added before cattle, yet the test expects the cattle group first: the order of the
    // groups comes from the catalogue and not from the order in which enterprises are made.
    run_farm::AddMatedMob(*Plan.GetEnterprises().FindOrCreateEnterprise1("Romney", spSheep), "Ewes", sxEwe, 600,
                          60, D(2026, 1, 20));
    // Kept in a member because the first test works out the cattle's gain from this enterprise
    // directly.
    Angus = Plan.GetEnterprises().FindOrCreateEnterprise1("Angus", spBeef);
    run_farm::AddMatedMob(*Angus, "Cows", sxHeifer, 60, 480, D(2026, 3, 10));
  }

  // Members are built in this order, and it matters: the clock is set first, to noon a month
  // before the plan starts, then the environment, then the farm opened in it, then the plan taken
  // from that farm.
  TFakeClock Clock{EncodeDate(2025, 6, 1) + 0.5};
  TFarmSetEnv Env;
  TFarm& Home = AddOpenFarm(Env.Set(), "Home", kStart, kMonths);
  TPlan& Plan = *Home.GetPlan();
  TEnterprise* Angus = nullptr;
};

TEST_F(ZelkEndToEnd, TheCardsOfARunFarm) {
  TZelkData data;
  {
    // The guard ends with this block, before the cards are looked at, so they are checked as they
    // stand after it is gone. The direct readings further down get a guard of their own.
    TTaxValueGuard taxValues(Plan);
    data.Fill(Plan, false);
  }
  ASSERT_EQ(data.Count(), 3);
  EXPECT_EQ(data.GetGroup(0).Caption, "Whole Farm");
  EXPECT_EQ(data.GetGroup(1).Caption, "Cattle");
  EXPECT_EQ(data.GetGroup(2).Caption, "Sheep");
  // Whole farm takes 14 rows, cattle with three cards 7 and sheep with five cards 14, making 35.
  // There are no deer, so no fourth group follows.
  EXPECT_EQ(data.GetMaxRow(), 35);

  TTaxValueGuard taxValues(Plan);
  // Gross farm revenue per farm hectare.
  const float revenue = Plan.GetFinancialPeriods()->GetAllUnits()->GetDisplay().GetData().GetRevenue1().GetDollars();
  const TZelkKpi& perHa = data.GetGroup(0).GetKPI(1);
  EXPECT_FALSE(perHa.Missing);
  // Divided in double and narrowed once at the end; 120 is the farm area given in SetUp.
  EXPECT_FLOAT_EQ(perHa.Value, static_cast<float>(double{revenue} / 120));

  // The cattle's gain per head and day, from their own production tree and head numbers.
  TProdData production;
  // The product code is set before the fill, so that the tree is built for live weight.
  production.Code = pcLwt;
  production.FillFromEnterprise(*Angus, -1, false);
  const float gain = production.GetDisplay().GetLiveWt().GetGain();
  const float head =
      Angus->GetStockPeriods().GetAllUnits()->GetDisplay().GetData().GetOnFarm().GetNumber().GetDaily();
  // February 2026 has 28 days, so the twelve months have 365.
  const int days = 365;
  // Without cattle the division below would be by 0 and the card would be missing, so the test
  // stops here instead.
  ASSERT_GT(head, 0);
  const TZelkKpi& cattleGain = data.GetGroup(1).GetKPI(0);
  EXPECT_FALSE(cattleGain.Missing);
  // Stays in kg per head and day; cattle have no factor of 1000 as sheep and deer do.
  EXPECT_FLOAT_EQ(cattleGain.Value, static_cast<float>(gain / (double{head} * days)));
  EXPECT_EQ(cattleGain.SubCaption, "Jul 25 - Jun 26");
}

TEST_F(ZelkEndToEnd, FillingAgainOrWithDiagnosticsGivesTheSameCards) {
  TTaxValueGuard taxValues(Plan);
  TZelkData first;
  first.Fill(Plan, false);
  // The snapshot is a string of its own, so it keeps the first result while the same object is
  // filled again.
  const std::string filled = ZelkSnapshot(first);
  first.Fill(Plan, false);
  EXPECT_EQ(ZelkSnapshot(first), filled);
  // A fresh object, so the diagnostic cards cannot match merely because earlier ones were left in
  // place.
  TZelkData diagnostic;
  diagnostic.Fill(Plan, true);
  EXPECT_EQ(ZelkSnapshot(diagnostic), filled);
}

}  // namespace
