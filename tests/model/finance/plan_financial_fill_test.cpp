/*
 * Checks the run that fills a plan's monthly financial lists from supplements, block nitrogen,
 * enterprises and the expense year. The lists fill when they are first read, so a test sets up its
 * fakes first and then reads a month or a set. Feed money goes into groups by feed class, expenses
 * come from entered totals or from model costs, and the ratio between the two is then written back
 * to the stock costs. The last tests cover when a list is filled again, what a read during a fill
 * gives, and recovery from an exception.
 */
#include "model/finance/plan_financial_fill.h"

#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "model/finance/exp_financial_data.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_expense_plan.h"
#include "support/fake_financial_plan.h"

namespace {

// Months are coded as year * 100 + month.
constexpr int kJan = 202401;
constexpr int kFeb = 202402;  // a leap-year February
constexpr int kMar = 202403;

// All amounts grow with the scale, so a sum tells which supplements went into it. TotCost of 150
// is a figure of its own and not the sum of the parts 40, 20 and 60, which keeps the cost checks
// apart from each other.
TSupplementMonthMoney Money(float AScale) {
  TSupplementMonthMoney money;
  money.OpenCapValue = 1000 * AScale;
  money.CloseCapValue = 1200 * AScale;
  money.SellIncome = 300 * AScale;
  money.TotCost = 150 * AScale;
  money.DMSold = 2000 * AScale;
  money.ProdCost = 40 * AScale;
  money.RegrassingCost = 20 * AScale;
  money.BuyCost = 60 * AScale;
  return money;
}

// A plan run over January to March 2024 with an expense plan of one year (2023-24) at 10 % interest, whose
// categories are on the model or, for Wages, 1200 a year paid monthly; three supplements (conserved, cash crop, calf
// feed) and one pastoral block.
class PlanFinancialFillTest : public ::testing::Test {
protected:
  void SetUp() override {
    FPlan.ExpensePlan = &FExpenses;
    FPlan.ExpenseQuery = &FQuery;
    // The flags put the whole year on the model first; Wages is then entered as a total, and the
    // tests read it as 1200 / 12 = 100 a month.
    FYear.SetModelFlags(true);
    FYear.GetModel().SetInterestRate(10);
    FYear.GetField(ecWages).SetTotal(1200);
    for (const TFeedClass feedClass : {fcConserved, fcCashCrop, fcCalfFeed}) {
      auto& supplement = FPlan.Supplements.emplace_back();
      supplement.Class = feedClass;
      // Scales 1, 2 and 3 give each class a different amount: conserved and calf feed together
      // make 4, all three make 6.
      const float scale = feedClass == fcConserved ? 1.0f : feedClass == fcCashCrop ? 2.0f : 3.0f;
      for (const int code : {kJan, kFeb, kMar}) supplement.Months[code] = Money(scale);
    }
    // March has no entry, and the fill must read that as no nitrogen cost.
    FPlan.BlockNitrogen.push_back({{kJan, 11}, {kFeb, 12}});
  }

  TPlanFinancialPeriodList& AllUnits() { return *FPlan.FinancialPeriods.GetAllUnits(); }
  // Reading a period runs the fill if it is still due, so inputs have to be in place before the
  // first call of this helper.
  TPlanFinancialData& Month(TPlanFinancialPeriodList& AList, int AIndex) {
    return AList.GetPeriod(AIndex)->GetData();
  }

  TFakeBusyCursor FCursor;
  TFakeExpensePlan FQuery;
  TFakeFinancialPlan FPlan{kJan, 3};
  TExpensePlan FExpenses{nullptr};
  // The year 2023 covers the run from January to March 2024. The reference points into FExpenses,
  // so it must be declared after it.
  TExpenseYear& FYear = *FExpenses.GetYears().FindOrCreateByYear(2023);
};

}  // namespace

TEST_F(PlanFinancialFillTest, AllUnitsTakeTheWholeSupplementsByFeedClass) {
  TPlanFinancialPeriodList& list = AllUnits();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetPeriod(1)->GetStartDateInt(), static_cast<int>(SubMonthStartDate(kFeb, 0)));
  // The period itself has the 29 days of a leap-year February, unlike the interest, which is
  // worked out on 28.
  EXPECT_EQ(list.GetPeriod(1)->GetDays(), 29);
  const TFeedFinancialData& feed = Month(list, 0).GetFeed();
  // FeedCrop has scale 0 because no supplement of that class is set up, so all its figures must be
  // zero.
  const struct {
    const char* name;
    const TFeedClassFinancialData& group;
    float scale;
  } kGroups[] = {{"Conservation", feed.GetConservation(), 1},
                 {"CashCrop", feed.GetCashCrop(), 2},
                 {"BoughtFeed (calf feed)", feed.GetBoughtFeed(), 3},
                 {"FeedCrop", feed.GetFeedCrop(), 0}};
  for (const auto& g : kGroups) {
    SCOPED_TRACE(g.name);
    EXPECT_FLOAT_EQ(g.group.GetCapValStart().GetDollars(), 1000 * g.scale);
    EXPECT_FLOAT_EQ(g.group.GetCapValEnd().GetDollars(), 1200 * g.scale);
    EXPECT_FLOAT_EQ(g.group.GetIncome().GetDollars(), 300 * g.scale);
    EXPECT_FLOAT_EQ(g.group.GetCost().GetDollars(), 150 * g.scale);
    EXPECT_FLOAT_EQ(g.group.GetDMSold(), 2000 * g.scale);
    EXPECT_FLOAT_EQ(g.group.GetProdCost1().GetDollars(), 40 * g.scale);
    EXPECT_FLOAT_EQ(g.group.GetRegrassingCost().GetDollars(), 20 * g.scale);
    EXPECT_FLOAT_EQ(g.group.GetBuyCost().GetDollars(), 60 * g.scale);
  }
  // NonCashCrop: the conserved feed and the calf feed, not the cash crop; its costs those of Conservation, FeedCrop
  // and BoughtFeed.
  const TFeedClassFinancialData& nonCash = feed.GetNonCashCrop();
  // The scales 1 and 3 add to 4, so the opening value is 4 * 1000; the figures below follow in the
  // same way, such as the cost 4 * 150 = 600.
  EXPECT_FLOAT_EQ(nonCash.GetCapValStart().GetDollars(), 4000);
  EXPECT_FLOAT_EQ(nonCash.GetCapValEnd().GetDollars(), 4800);
  EXPECT_FLOAT_EQ(nonCash.GetIncome().GetDollars(), 1200);
  EXPECT_FLOAT_EQ(nonCash.GetDMSold(), 8000);
  EXPECT_FLOAT_EQ(nonCash.GetCost().GetDollars(), 600);
  EXPECT_FLOAT_EQ(nonCash.GetProdCost1().GetDollars(), 160);
  EXPECT_FLOAT_EQ(nonCash.GetRegrassingCost().GetDollars(), 80);
  EXPECT_FLOAT_EQ(nonCash.GetBuyCost().GetDollars(), 240);
  EXPECT_FLOAT_EQ(feed.GetModelNitrogenCost().GetDollars(), 11);
  EXPECT_FLOAT_EQ(Month(list, 1).GetFeed().GetModelNitrogenCost().GetDollars(), 12);
  EXPECT_FLOAT_EQ(Month(list, 2).GetFeed().GetModelNitrogenCost().GetDollars(), 0);
  // Three supplements over three months give three refreshes in all; refreshing each supplement
  // again for each month would give nine.
  EXPECT_EQ(FPlan.SupplementRefreshes, 3);
}

// Interest is charged on the mean of the opening and closing value, (1000 + 1200) / 2 = 1100 for
// the conserved feed, at 10 % for the days out of 365. January gives 1100 * 0.1 * 31 / 365, about
// 9.34, and February with 28 days about 8.44.
TEST_F(PlanFinancialFillTest, FeedInterestRunsAtTheYearsRateAndFebruaryHas28Days) {
  TPlanFinancialPeriodList& list = AllUnits();
  const struct {
    int month;
    int days;
  } kCases[] = {{0, 31}, {1, 28}, {2, 31}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.month);
    const TFeedFinancialData& feed = Month(list, c.month).GetFeed();
    EXPECT_NEAR(feed.GetConservation().GetInterest().GetDollars(), 1100 * 0.1 * c.days / 365, 1e-4);
    EXPECT_NEAR(feed.GetCashCrop().GetInterest().GetDollars(), 2200 * 0.1 * c.days / 365, 1e-4);
    EXPECT_NEAR(feed.GetBoughtFeed().GetInterest().GetDollars(), 3300 * 0.1 * c.days / 365, 1e-4);
    EXPECT_FLOAT_EQ(feed.GetFeedCrop().GetInterest().GetDollars(), 0);
  }
}

TEST_F(PlanFinancialFillTest, TheYearsUsedAreMarkedAndGivenThePlan) {
  // This year lies far outside the run and starts out marked, so the test shows that a fill also
  // takes the mark off years it does not use.
  TExpenseYear& other = *FExpenses.GetYears().FindOrCreateByYear(2010);
  other.SetInUse(true);
  AllUnits().RunIfNeeded1();
  EXPECT_TRUE(FYear.GetInUse());
  EXPECT_EQ(FYear.GetPlan(), &FQuery);
  EXPECT_FALSE(other.GetInUse());
}

TEST_F(PlanFinancialFillTest, ExpensesComeFromTheYearOrFromTheModel) {
  TFakeFinancialPlan::TEnterprise& sheep = FPlan.AddEnterprise(spSheep, 0);
  TStockFinancialData& jan = TFakeFinancialPlan::Month(*sheep.List, 0);
  // These four categories are still on the model, so their expenses must equal the enterprise's
  // model costs.
  jan.GetModelHealth().SetValue(40);
  jan.GetModelShearing().SetValue(30);
  jan.GetModelVelveting().SetValue(3);
  jan.GetModelGrazingOff().SetValue(25);
  // Monthly payment spreads each yearly total over twelve months: 240 becomes 20, 120 becomes 10,
  // 360 becomes 30 and 12 becomes 1. The first entry is written as a std::pair because the type of
  // the list is deduced from it.
  for (const auto& [category, total] : {std::pair{ecLime, 240.0f}, {ecRM, 120.0f}, {ecMisc, 360.0f}, {ecFertExclN, 12.0f}}) {
    FYear.GetField(category).SetTotal(total);
    FYear.GetField(category).GetTiming().SetFrequency(efMonth);
  }
  const TPlanFinancialData& data = Month(AllUnits(), 0);
  const TExpFinancialData& expenses = data.GetExpenses();
  EXPECT_FLOAT_EQ(expenses.GetWages().GetDollars(), 100);
  EXPECT_FLOAT_EQ(expenses.GetLime().GetDollars(), 20);
  // The category ecRM arrives in RMLand, ecMisc in OtherWorking and ecFertExclN in Fertiliser.
  EXPECT_FLOAT_EQ(expenses.GetRMLand().GetDollars(), 10);
  EXPECT_FLOAT_EQ(expenses.GetOtherWorking().GetDollars(), 30);
  EXPECT_FLOAT_EQ(expenses.GetFertiliser().GetDollars(), 1);
  EXPECT_FLOAT_EQ(expenses.GetHealth().GetDollars(), 40);
  EXPECT_FLOAT_EQ(expenses.GetShearing().GetDollars(), 30);
  EXPECT_FLOAT_EQ(expenses.GetVelveting().GetDollars(), 3);
  EXPECT_FLOAT_EQ(expenses.GetGrazingOff().GetDollars(), 25);
  // Conservation and CashCrop are taken less their regrassing, 150 - 20 and 300 - 40, while
  // BoughtFeed shows its full 450. Regrassing holds the 80 of NonCashCrop and the 40 of the cash
  // crop.
  EXPECT_FLOAT_EQ(expenses.GetConservation().GetDollars(), 150 - 20);
  EXPECT_FLOAT_EQ(expenses.GetCashCrop().GetDollars(), 300 - 40);
  EXPECT_FLOAT_EQ(expenses.GetForageCrop().GetDollars(), 0);
  EXPECT_FLOAT_EQ(expenses.GetBoughtFeed().GetDollars(), 450);
  EXPECT_FLOAT_EQ(expenses.GetRegrassing().GetDollars(), 80 + 40);
  EXPECT_FLOAT_EQ(expenses.GetNitrogen().GetDollars(), 11);
  // Feed on hand grew by 200 at scale 1, so by 200 * (1 + 2 + 3) = 1200 in all. A rise in
  // inventory counts as a negative expense.
  EXPECT_FLOAT_EQ(expenses.GetInventory().GetDollars(), -1200);
  // The feed's interest is kept with the feed groups and does not appear among the expenses.
  EXPECT_FLOAT_EQ(expenses.GetInterest().GetDollars(), 0);
}

// The share is the unit's energy over the farm's, whose entries are keyed by unit -1. January
// gives 400 / 800 = 0.5 and February 0 / 500 = 0. March has no energy at all, and the share is
// then 1, not a division by zero.
TEST_F(PlanFinancialFillTest, AFarmletTakesItsShareOfTheMonth) {
  // January: unit 0 ate half the farm's energy; February: nothing while the farm ate; March: nobody ate.
  FPlan.Energy = {{{kJan, -1}, 800}, {{kJan, 0}, 400}, {{kFeb, -1}, 500}, {{kFeb, 0}, 0}};
  TFakeFinancialPlan::TEnterprise& sheep = FPlan.AddEnterprise(spSheep, 0);
  for (int m = 0; m < 3; ++m) TFakeFinancialPlan::Month(*sheep.List, m).GetModelHealth().SetValue(40);
  TPlanFinancialPeriodList& unit = *FPlan.FinancialPeriods.GetByUnit(0);
  const float kShares[] = {0.5f, 0, 1};
  for (int m = 0; m < 3; ++m) {
    SCOPED_TRACE(m);
    const TPlanFinancialData& data = Month(unit, m);
    const float share = kShares[m];
    EXPECT_FLOAT_EQ(data.GetFeed().GetConservation().GetCapValStart().GetDollars(), 1000 * share);
    EXPECT_FLOAT_EQ(data.GetFeed().GetCashCrop().GetIncome().GetDollars(), 600 * share);
    EXPECT_FLOAT_EQ(data.GetFeed().GetBoughtFeed().GetDMSold(), 6000 * share);
    EXPECT_FLOAT_EQ(data.GetFeed().GetNonCashCrop().GetCapValEnd().GetDollars(), 4800 * share);
    // Entered expenses belong to the whole farm and are scaled like the feed: 50, 0 and 100 over
    // the three months.
    EXPECT_FLOAT_EQ(data.GetExpenses().GetWages().GetDollars(), 100 * share);
    // On the model: the unit's own figures, not scaled again.
    EXPECT_FLOAT_EQ(data.GetExpenses().GetHealth().GetDollars(), 40);
    EXPECT_FLOAT_EQ(data.GetExpenses().GetConservation().GetDollars(), 130 * share);
    EXPECT_FLOAT_EQ(data.GetExpenses().GetInventory().GetDollars(), -1200 * share);
  }
  // Reading a unit's list runs the stock lists of that unit once, and not those of the whole farm.
  EXPECT_EQ(FPlan.UnitListRuns, std::vector<int>{0});
}

// No energy is set here either, yet the share is 0 and not the 1 of a month in which nobody ate: a
// unit without a stock list has nothing to take a share by.
TEST_F(PlanFinancialFillTest, AUnitWithoutAStockListHasNoShare) {
  FPlan.UnitsWithoutStock = {1};
  TPlanFinancialPeriodList& unit = *FPlan.FinancialPeriods.GetByUnit(1);
  for (int m = 0; m < 3; ++m) {
    EXPECT_FLOAT_EQ(Month(unit, m).GetFeed().GetCapValStartAll(), 0);
    EXPECT_FLOAT_EQ(Month(unit, m).GetExpenses().GetWages().GetDollars(), 0);
  }
}

TEST_F(PlanFinancialFillTest, HealthOnTheModelLeavesTheModelCosts) {
  TFakeFinancialPlan::TEnterprise& sheep = FPlan.AddEnterprise(spSheep, 1);
  const float kHealth[] = {10, 30, 20};
  for (int m = 0; m < 3; ++m) {
    TFakeFinancialPlan::Month(*sheep.List, m).GetModelHealth().SetValue(kHealth[m]);
    // The 999 must be gone after the fill, which writes the model cost times the ratio over
    // whatever the cost was.
    TFakeFinancialPlan::Month(*sheep.List, m).GetHealth().SetValue(999);
    TFakeFinancialPlan::Month(*sheep.Mobs[0], m).GetModelHealth().SetValue(kHealth[m] / 2);
  }
  TPlanFinancialPeriodList& list = AllUnits();
  // With health on the model the expense is the model cost itself, so the ratio is 60 / 60 = 1 and
  // the costs come out unscaled, for the enterprise and for its mob.
  EXPECT_FLOAT_EQ(list.GetAll().GetData().GetHealthCostRatio(), 1);
  for (int m = 0; m < 3; ++m) {
    SCOPED_TRACE(m);
    const TPlanFinancialData& data = Month(list, m);
    EXPECT_FLOAT_EQ(data.GetExpenses().GetHealth().GetDollars(), kHealth[m]);
    EXPECT_FLOAT_EQ(data.GetSheep().GetHealth().GetDollars(), kHealth[m]);
    EXPECT_FLOAT_EQ(TFakeFinancialPlan::Month(*sheep.List, m).GetHealth().GetDollars(), kHealth[m]);
    EXPECT_FLOAT_EQ(TFakeFinancialPlan::Month(*sheep.Mobs[0], m).GetHealth().GetDollars(), kHealth[m] / 2);
  }
}

TEST_F(PlanFinancialFillTest, AnEnteredExpenseScalesEveryStockCostByTheWholeRunRatio) {
  // Model health over the run: sheep 10 + 30 + 20, beef 5 + 5 + 10, 80 in all; entered: 640 a year, 160 over the
  // run, the same in each month, so the month ratios differ.
  FYear.GetField(ecHealth).SetTotal(640);
  TFakeFinancialPlan::TEnterprise& sheep = FPlan.AddEnterprise(spSheep, 2);
  TFakeFinancialPlan::TEnterprise& beef = FPlan.AddEnterprise(spBeef, 0);
  const float kSheep[] = {10, 30, 20};
  const float kBeef[] = {5, 5, 10};
  for (int m = 0; m < 3; ++m) {
    TFakeFinancialPlan::Month(*sheep.List, m).GetModelHealth().SetValue(kSheep[m]);
    // Model interest is set to show that it is copied to the interest unscaled, since the ratio
    // belongs to health.
    TFakeFinancialPlan::Month(*sheep.List, m).GetModelInterest().SetValue(7);
    TFakeFinancialPlan::Month(*sheep.Mobs[0], m).GetModelHealth().SetValue(kSheep[m] / 4);
    TFakeFinancialPlan::Month(*sheep.Mobs[1], m).GetModelHealth().SetValue(3);
    TFakeFinancialPlan::Month(*beef.List, m).GetModelHealth().SetValue(kBeef[m]);
  }
  TPlanFinancialPeriodList& list = AllUnits();
  EXPECT_FLOAT_EQ(list.GetAll().GetData().GetHealthCostRatio(), 2);
  for (int m = 0; m < 3; ++m) {
    SCOPED_TRACE(m);
    const TPlanFinancialData& data = Month(list, m);
    EXPECT_NEAR(data.GetExpenses().GetHealth().GetDollars(), 160.0 / 3, 1e-3);
    EXPECT_FLOAT_EQ(data.GetSheep().GetHealth().GetDollars(), 2 * kSheep[m]);
    EXPECT_FLOAT_EQ(data.GetBeef().GetHealth().GetDollars(), 2 * kBeef[m]);
    EXPECT_FLOAT_EQ(TFakeFinancialPlan::Month(*sheep.List, m).GetHealth().GetDollars(), 2 * kSheep[m]);
    EXPECT_FLOAT_EQ(TFakeFinancialPlan::Month(*beef.List, m).GetHealth().GetDollars(), 2 * kBeef[m]);
    // The mobs are scaled by the same ratio as their enterprise: a quarter of the sheep's model
    // cost doubles to a half, and 3 becomes 6.
    EXPECT_FLOAT_EQ(TFakeFinancialPlan::Month(*sheep.Mobs[0], m).GetHealth().GetDollars(), kSheep[m] / 2);
    EXPECT_FLOAT_EQ(TFakeFinancialPlan::Month(*sheep.Mobs[1], m).GetHealth().GetDollars(), 6);
    EXPECT_FLOAT_EQ(TFakeFinancialPlan::Month(*sheep.List, m).GetInterest().GetDollars(), 7);
    EXPECT_FLOAT_EQ(data.GetSheep().GetInterest().GetDollars(), 7);
  }
  // The enterprises' month sets were refreshed after their periods changed.
  EXPECT_FLOAT_EQ(sheep.List->GetAll().GetData().GetHealth().GetDollars(), 120);
  // The plan's sheep node must agree with the enterprise's own list: 2 * (10 + 30 + 20) = 120.
  EXPECT_FLOAT_EQ(list.GetAll().GetData().GetSheep().GetHealth().GetDollars(), 120);
}

TEST_F(PlanFinancialFillTest, APlanWithoutEnterprisesHasNoStock) {
  const TPlanFinancialData& data = AllUnits().GetAll().GetData();
  for (int n = 0; n < TPlanFinancialData::snStockNodeCount; ++n) {
    const TStockFinancialData& node = data.Get(static_cast<TPlanFinancialData::TStockNode>(n));
    EXPECT_FLOAT_EQ(node.GetRevenue().GetDollars(), 0);
    EXPECT_FLOAT_EQ(node.GetCapValStart().GetDollars(), 0);
  }
  const double margin = double{data.GetFeed().GetRevenue().GetDollars()} -
                        data.GetExpenses().GetTotFeed().GetDollars() - data.GetExpenses().GetNitrogen().GetDollars() -
                        data.GetExpenses().GetTotStock().GetDollars() - data.GetFeed().GetInterest();
  // Were the margin zero, the comparison below would also hold for a fill that did nothing.
  EXPECT_NE(margin, 0);
  // The expected margin is built from the parts in double, so a small rounding difference to the
  // stored float is allowed.
  EXPECT_NEAR(data.GetMargin().GetDollars(), margin, 1e-2);
}

// The blank year has no entered totals, so wages are 0; it keeps health on the model and charges
// interest at 5 %. January's conserved feed then costs 1100 * 0.05 * 31 / 365, about 4.67. The
// fixture's own year takes no part and stays unmarked.
TEST_F(PlanFinancialFillTest, WithoutAnExpensePlanTheFillUsesABlankYear) {
  FPlan.ExpensePlan = nullptr;
  TFakeFinancialPlan::TEnterprise& sheep = FPlan.AddEnterprise(spSheep, 0);
  TFakeFinancialPlan::Month(*sheep.List, 0).GetModelHealth().SetValue(40);
  const TPlanFinancialData& data = Month(AllUnits(), 0);
  EXPECT_FLOAT_EQ(data.GetExpenses().GetWages().GetDollars(), 0);
  EXPECT_FLOAT_EQ(data.GetExpenses().GetHealth().GetDollars(), 40);
  EXPECT_NEAR(data.GetFeed().GetConservation().GetInterest().GetDollars(), 1100 * 0.05 * 31 / 365, 1e-4);
  EXPECT_FALSE(FYear.GetInUse());
}

TEST_F(PlanFinancialFillTest, TheListFillsOnceUntilTouched) {
  TPlanFinancialPeriodList& list = AllUnits();
  // A month's cash revenue is 300 * (1 + 2 + 3) = 1800. This first read sets off the fill; the
  // reads after it must leave the fill count at 1.
  EXPECT_FLOAT_EQ(list.GetAll().GetData().GetFeed().GetCashRevenue().GetDollars(), 3 * 1800);
  EXPECT_EQ(FPlan.Fills, 1);
  // Unit -1 means the whole farm.
  EXPECT_EQ(FPlan.UnitListRuns, std::vector<int>{-1});
  EXPECT_EQ(FCursor.Begun, 1);
  EXPECT_EQ(FCursor.Depth, 0);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(FPlan.Fills, 1);
  FPlan.Supplements[0].Months[kJan].SellIncome = 0;
  // Touch marks the lists as out of date, and the next read fills them again. January's conserved
  // sales of 300 are then missing from the total, and the list still has three periods and not
  // six.
  FPlan.FinancialPeriods.Touch();
  EXPECT_FLOAT_EQ(list.GetAll().GetData().GetFeed().GetCashRevenue().GetDollars(), 3 * 1800 - 300);
  EXPECT_EQ(FPlan.Fills, 2);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(FCursor.Begun, 2);
}

TEST_F(PlanFinancialFillTest, AListReadDuringTheFillIsFilledOnItsNextRead) {
  // Starting from -1 tells a hook that did not run from a list that was read as empty.
  int countDuringFill = -1;
  FPlan.OnRunUnitLists = [&](int AUnit) {
    // The hook reads another unit's list while the first is being filled. Such a read starts no
    // second fill: it sees 0 periods and leaves that list due, so the next read after the fill
    // gives it its three months.
    if (AUnit < 0) countDuringFill = FPlan.FinancialPeriods.GetByUnit(0)->Count();
  };
  AllUnits().RunIfNeeded1();
  EXPECT_EQ(countDuringFill, 0);
  TPlanFinancialPeriodList& unit = *FPlan.FinancialPeriods.GetByUnit(0);
  EXPECT_FALSE(unit.GetIntact());
  EXPECT_EQ(unit.Count(), 3);
  EXPECT_TRUE(unit.GetIntact());
}

TEST_F(PlanFinancialFillTest, AFailingFillRestoresTheCursorAndCanRunAgain) {
  FPlan.OnRunUnitLists = [](int /*AUnit*/) { throw std::runtime_error("stock run failed"); };
  EXPECT_THROW(AllUnits().RunIfNeeded1(), std::runtime_error);
  // The cursor and the running mark must be put back even when the exception passes through. A
  // mark left on would make later reads look like reads during a fill, and they would find an
  // empty list.
  EXPECT_EQ(FCursor.Depth, 0);
  EXPECT_EQ(FCursor.Ended, 1);
  EXPECT_FALSE(FPlan.GetRunningFinancials());
  // With the hook gone the same list fills normally, so the failed run has neither marked it
  // intact nor left periods behind to be counted twice.
  FPlan.OnRunUnitLists = nullptr;
  EXPECT_EQ(AllUnits().Count(), 3);
  EXPECT_TRUE(AllUnits().GetIntact());
}
