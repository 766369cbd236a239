/*
 * Checks the money figures a plan derives from its stock, feed and expense nodes, and how a list
 * of periods sums into sets. The first tests fill a lone data object by hand and compare its
 * derived figures, ratios and sums with arithmetic written out beside them. The later ones use a
 * three-month list, where capital values take the first opening and the last closing value while
 * flows are added up. A set keeps its sum, so the list must refresh its sets after a period
 * changes.
 */
#include "model/finance/plan_financial_data.h"

#include <memory>

#include <gtest/gtest.h>

#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/periods/period_sets.h"
#include "support/fake_period_owner.h"
#include "support/period_builder.h"

namespace {

// Stock that sold 1000 and bought 200, with wool 300 and model interest 40; feed sold for 500 and grew in value by
// 100, with interest 25; expenses: feed 60, nitrogen 15, stock 30.
void FillResults(const TPlanFinancialData& AData) {
  // The const data hands out nodes that can be changed, which is how this helper fills a plan
  // through a const reference.
  TStockFinancialData& stock = AData.GetStock();
  stock.GetStore().SetValue(1000);
  stock.GetPurchases().SetValue(200);
  stock.GetWool().SetValue(300);
  stock.GetModelInterest().SetValue(40);
  stock.GetHealth().SetValue(30);
  stock.SetDMEaten(4000);
  TFeedClassFinancialData& conserved = AData.GetFeed().GetConservation();
  conserved.GetIncome().SetValue(500);
  conserved.GetCapValStart().SetValue(1000);
  conserved.GetCapValEnd().SetValue(1100);
  conserved.GetInterest().SetValue(25);
  conserved.GetCost().SetValue(80);
  conserved.SetDMSold(1000);
  // This expense of 60 differs from the feed group's own cost of 80, so a derived figure shows
  // which of the two it was built from: the margin deducts the 60, GetCostsX takes the 80.
  AData.GetExpenses().GetConservation().SetValue(60);
  AData.GetExpenses().GetNitrogen().SetValue(15);
  AData.GetExpenses().GetHealth().SetValue(30);
}

}  // namespace

TEST(PlanFinancialDataTest, ChildrenInOrder) {
  TPlanFinancialData data(nullptr);
  const char* const names[] = {"Stock",   "Sheep",    "Beef",    "Deer",     "Dairy",       "Feed",  "Expenses",
                               "Revenue", "Revenue1", "CashRevenue", "ModelInterest", "Costs", "Margin"};
  // A wrong count ends the test here, before the loop asks for 13 children by index.
  ASSERT_EQ(data.GetChildCount(), 13);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(data.GetChildName(i), names[i]);
  // Addresses are compared, so these children must be the very nodes the getters return, not
  // copies of them.
  EXPECT_EQ(data.GetChild(0), &data.GetStock());
  EXPECT_EQ(data.GetChild(4), &data.GetDairy());
  EXPECT_EQ(data.GetChild(5), &data.GetFeed());
  EXPECT_EQ(data.GetChild(6), &data.GetExpenses());
  EXPECT_EQ(data.GetChildByName("Sheep"), &data.GetSheep());
}

TEST(PlanFinancialDataTest, DerivedFigures) {
  TPlanFinancialData data(nullptr);
  FillResults(data);
  // Stock revenue: net sales 800 + wool 300; feed revenue 500 + 100.
  EXPECT_FLOAT_EQ(data.GetRevenue().GetDollars(), 1700);
  EXPECT_FLOAT_EQ(data.GetRevenue1().GetDollars(), 1700);
  // The stock's 40 and the feed's 25.
  EXPECT_FLOAT_EQ(data.GetModelInterest().GetDollars(), 65);
  // Health 30, the feed group's cost 80 and its interest 25 give 135. The stock's model interest
  // of 40 and the nitrogen expense of 15 stay out of this figure.
  EXPECT_FLOAT_EQ(data.GetCostsX().GetDollars(), 30 + 80 + 25);
  // Revenue 1700 less the expenses 60, 15 and 30 and the joint interest 65 leaves 1530, the same
  // value that is read as text by name at the end of the test.
  EXPECT_FLOAT_EQ(data.GetMargin().GetDollars(), 1700 - 60 - 15 - 30 - 65);
  EXPECT_FLOAT_EQ(data.GetDM(), 5000);
  // Reading the cash revenue as a child gives the stock's and the feed's and leaves Revenue alone.
  auto* revenue = static_cast<TFinancialParameter*>(data.GetChildByName("Revenue"));
  auto* cash = static_cast<TFinancialParameter*>(data.GetChildByName("CashRevenue"));
  EXPECT_NE(revenue, cash);
  // The feed's growth in value of 100 is no cash, so this is 1600 where Revenue is 1700.
  EXPECT_FLOAT_EQ(cash->GetDollars(), 1100 + 500);
  EXPECT_FLOAT_EQ(revenue->GetDollars(), 1700);
  EXPECT_FLOAT_EQ(revenue->GetMilker(), 0);
  std::string text;
  ASSERT_TRUE(data.StringByName("Margin", text));
  EXPECT_EQ(text, "1530");
}

// The opening capital value is left unset and counts as 0, so the closing 50 is all growth and the
// revenue is 400 + 50. The margin is then 450 - 100 - 20 - 7 - 5 = 318, with nothing coming from
// the stock node.
TEST(PlanFinancialDataTest, WithoutStockTheMarginIsTheFeeds) {
  TPlanFinancialData data(nullptr);
  TFeedClassFinancialData& bought = data.GetFeed().GetBoughtFeed();
  bought.GetIncome().SetValue(400);
  bought.GetCapValEnd().SetValue(50);
  bought.GetInterest().SetValue(5);
  data.GetExpenses().GetBoughtFeed().SetValue(100);
  data.GetExpenses().GetNitrogen().SetValue(20);
  data.GetExpenses().GetHealth().SetValue(7);
  EXPECT_FLOAT_EQ(data.GetMargin().GetDollars(), 450 - 100 - 20 - 7 - 5);
}

// A ratio is the expense divided by the stock's model cost, and 1 where the model cost is zero, so
// that no division by zero takes place. With model costs set, health gives 300 / 100 = 3, grazing
// 50 / 200 = 0.25, shearing 0 / 10 = 0 and velveting 10 / 40 = 0.25.
TEST(PlanFinancialDataTest, CostRatiosAreOneOnAZeroModel) {
  TPlanFinancialData data(nullptr);
  data.GetExpenses().GetHealth().SetValue(300);
  data.GetExpenses().GetGrazingOff().SetValue(50);
  EXPECT_FLOAT_EQ(data.GetHealthCostRatio(), 1);
  EXPECT_FLOAT_EQ(data.GetGrazingCostRatio(), 1);
  EXPECT_FLOAT_EQ(data.GetShearingCostRatio(), 1);
  EXPECT_FLOAT_EQ(data.GetVelvetingCostRatio(), 1);
  data.GetStock().GetModelHealth().SetValue(100);
  data.GetStock().GetModelGrazingOff().SetValue(200);
  data.GetStock().GetModelShearing().SetValue(10);
  data.GetStock().GetModelVelveting().SetValue(40);
  data.GetExpenses().GetVelveting().SetValue(10);
  EXPECT_FLOAT_EQ(data.GetHealthCostRatio(), 3);
  EXPECT_FLOAT_EQ(data.GetGrazingCostRatio(), 0.25f);
  EXPECT_FLOAT_EQ(data.GetShearingCostRatio(), 0);
  EXPECT_FLOAT_EQ(data.GetVelvetingCostRatio(), 0.25f);

  // The mob is separate from the plan and has model costs of its own. UpdateExpenses multiplies
  // them by the plan's ratios: health 20 * 3 = 60, grazing 8 * 0.25 = 2, shearing 6 * 0 = 0,
  // velveting 4 * 0.25 = 1. Interest has no ratio and is carried over as it stands.
  TStockFinancialData mob(nullptr);
  mob.GetModelHealth().SetValue(20);
  mob.GetModelGrazingOff().SetValue(8);
  mob.GetModelShearing().SetValue(6);
  mob.GetModelVelveting().SetValue(4);
  mob.GetModelInterest().SetValueByShare(12, 50);
  // An earlier health figure is replaced as a whole, the milker's part included, and not added to.
  mob.GetHealth().SetValueByShare(99, 50);
  data.UpdateExpenses(mob);
  EXPECT_FLOAT_EQ(mob.GetHealth().GetFarmer(), 60);
  EXPECT_FLOAT_EQ(mob.GetHealth().GetMilker(), 0);
  EXPECT_FLOAT_EQ(mob.GetGrazingOff().GetDollars(), 2);
  EXPECT_FLOAT_EQ(mob.GetShearing().GetDollars(), 0);
  EXPECT_FLOAT_EQ(mob.GetVelveting().GetDollars(), 1);
  EXPECT_FLOAT_EQ(mob.GetInterest().GetFarmer(), 12);
}

TEST(PlanFinancialDataTest, AddFromAddsFeedStockAndExpensesAndClearEmptiesThem) {
  TPlanFinancialData data(nullptr);
  TPlanFinancialData other(nullptr);
  FillResults(data);
  FillResults(other);
  other.GetDeer().GetVelvet().SetValue(70);
  // The mark set here outlasts AddFrom but not Clear.
  data.SetIntact(true);
  data.AddFrom(other, false);
  EXPECT_FLOAT_EQ(data.GetStock().GetStore().GetDollars(), 2000);
  EXPECT_FLOAT_EQ(data.GetDeer().GetVelvet().GetDollars(), 70);
  EXPECT_FLOAT_EQ(data.GetFeed().GetConservation().GetIncome().GetDollars(), 1000);
  EXPECT_FLOAT_EQ(data.GetExpenses().GetNitrogen().GetDollars(), 30);
  // Twice 1700. The velvet of 70 sits in the Deer node and does not show here, because the plan's
  // revenue is worked out from the Stock node and not from the species.
  EXPECT_FLOAT_EQ(data.GetRevenue().GetDollars(), 3400);
  EXPECT_TRUE(data.GetIntact());
  data.Clear();
  EXPECT_FALSE(data.GetIntact());
  EXPECT_FLOAT_EQ(data.GetStock().GetStore().GetDollars(), 0);
  EXPECT_FLOAT_EQ(data.GetDeer().GetVelvet().GetDollars(), 0);
  EXPECT_FLOAT_EQ(data.GetFeed().GetConservation().GetIncome().GetDollars(), 0);
  EXPECT_FLOAT_EQ(data.GetExpenses().GetNitrogen().GetDollars(), 0);
  EXPECT_FLOAT_EQ(data.GetRevenue().GetDollars(), 0);
}

namespace {

// A plan's financial list over March to May 2024, filled by hand: month i has stock capital 1000 + 100 i at its start
// and 1000 + 100 (i + 1) at its end, the same in each feed group at ten times, NonCashCrop likewise, and sales of 10.
class PlanFinancialPeriodSetTest : public ::testing::Test {
protected:
  // The owner needs its calendar before periods are added, and the sets are refreshed once the
  // periods have their dates and data. Marking the list intact comes last; the first test below
  // expects the whole run's data to report that mark.
  void SetUp() override {
    FOwner.Cal = FCal.get();
    for (int i = 0; i < 3; ++i) {
      TPlanFinancialPeriod& period = FList.Add();
      period.SetStartDate(Day(2024, 3 + i, 1));
      period.SetEndDate(SubMonthEnd(2024, 3 + i));
      const TPlanFinancialData& data = period.GetData();
      // The cast relies on the nodes being numbered from 0 without gaps up to the count.
      for (int n = 0; n < TPlanFinancialData::snStockNodeCount; ++n) {
        TStockFinancialData& node = data.Get(static_cast<TPlanFinancialData::TStockNode>(n));
        node.GetCapValStart().SetValue(1000.0f + 100.0f * i);
        node.GetCapValEnd().SetValue(1100.0f + 100.0f * i);
        node.GetStore().SetValue(10);
      }
      for (int g = 0; g < TFeedFinancialData::fnFeedClassNodeCount; ++g) {
        TFeedClassFinancialData& group = data.GetFeed().Get(static_cast<TFeedFinancialData::TFeedClassNode>(g));
        group.GetCapValStart().SetValue(10000.0f + 1000.0f * i);
        group.GetCapValEnd().SetValue(11000.0f + 1000.0f * i);
        group.GetIncome().SetValue(10);
      }
      data.GetExpenses().GetWages().SetValue(10);
    }
    FList.RefreshSets();
    FList.SetIntact(true);
  }

  // The last day of a month is the day before the first of the next. The fixture passes months 3
  // to 5, so AMonth + 1 stays within the year.
  static double SubMonthEnd(int AYear, int AMonth) { return Day(AYear, AMonth + 1, 1) - 1; }

  // Members are destroyed in reverse order, so the list goes before the owner it points to, and
  // the owner before the calendar it points to.
  std::unique_ptr<TCalendar> FCal = MakeTestCalendar(202403, 3, 202403, 3);
  TFakePeriodOwner FOwner;
  TPlanFinancialPeriodList FList{&FOwner};
};

}  // namespace

// A balance must not be added over months: each month opens where the one before closed, so the
// run opens at March's 1000 and closes at May's 1300. The monthly sales of 10 are a flow and add
// up to 30.
TEST_F(PlanFinancialPeriodSetTest, TheRunOpensWithTheFirstPeriodAndClosesWithTheLast) {
  const TPlanFinancialData& all = FList.GetAll().GetData();
  EXPECT_TRUE(all.GetIntact());
  for (int n = 0; n < TPlanFinancialData::snStockNodeCount; ++n) {
    SCOPED_TRACE(n);
    const TStockFinancialData& node = all.Get(static_cast<TPlanFinancialData::TStockNode>(n));
    EXPECT_FLOAT_EQ(node.GetCapValStart().GetDollars(), 1000);
    EXPECT_FLOAT_EQ(node.GetCapValEnd().GetDollars(), 1300);
    EXPECT_FLOAT_EQ(node.GetStore().GetDollars(), 30);
  }
  // NonCashCrop is left out of this loop because its opening value is added over the months
  // instead: 10000 + 11000 + 12000 = 33000.
  for (const auto group : {TFeedFinancialData::fnCashCrop, TFeedFinancialData::fnFeedCrop,
                           TFeedFinancialData::fnConservation, TFeedFinancialData::fnBoughtFeed}) {
    SCOPED_TRACE(group);
    const TFeedClassFinancialData& node = all.GetFeed().Get(group);
    EXPECT_FLOAT_EQ(node.GetCapValStart().GetDollars(), 10000);
    EXPECT_FLOAT_EQ(node.GetCapValEnd().GetDollars(), 13000);
    EXPECT_FLOAT_EQ(node.GetIncome().GetDollars(), 30);
  }
  // NonCashCrop is summed like a flow.
  EXPECT_FLOAT_EQ(all.GetFeed().GetNonCashCrop().GetCapValStart().GetDollars(), 33000);
  EXPECT_FLOAT_EQ(all.GetExpenses().GetWages().GetDollars(), 30);
  EXPECT_EQ(all.GetFeed().GetDays(), 31 + 30 + 31);
}

TEST_F(PlanFinancialPeriodSetTest, AMonthSetIsItsPeriodAndAMonthOutsideTheRunIsZeros) {
  TPlanFinancialPeriodSet* april = FList.GetMonthByCode(202404, 0);
  ASSERT_NE(april, nullptr);
  ASSERT_EQ(april->GetCount(), 1);
  EXPECT_EQ(april->GetPeriod(0), FList.GetPeriod(1));
  EXPECT_FLOAT_EQ(april->GetData().GetSheep().GetCapValStart().GetDollars(), 1100);
  // April closes at 12000 in each group. The total counts four groups and leaves NonCashCrop out.
  EXPECT_FLOAT_EQ(april->GetData().GetFeed().GetCapValEndAll(), 4 * 12000);
  // A month outside the run gives an empty set and not a null pointer, and its data can be read as
  // zeros.
  TPlanFinancialPeriodSet* outside = FList.GetMonthByCode(202502, 0);
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(outside->GetCount(), 0);
  const TPlanFinancialData& none = outside->GetData();
  EXPECT_FLOAT_EQ(none.GetStock().GetCapValStart().GetDollars(), 0);
  EXPECT_FLOAT_EQ(none.GetRevenue().GetDollars(), 0);
  EXPECT_FLOAT_EQ(none.GetMargin().GetDollars(), 0);
}

TEST_F(PlanFinancialPeriodSetTest, TheSumIsKeptUntilTheSetsAreRefreshed) {
  const TPlanFinancialData& all = FList.GetAll().GetData();
  EXPECT_FLOAT_EQ(all.GetExpenses().GetWages().GetDollars(), 30);
  // Changing a period does not reach the sum already made: it stays 30 until RefreshSets, after
  // which it is 20 + 10 + 10 = 40.
  FList.GetPeriod(0)->GetData().GetExpenses().GetWages().SetValue(20);
  EXPECT_FLOAT_EQ(FList.GetAll().GetData().GetExpenses().GetWages().GetDollars(), 30);
  FList.RefreshSets();
  EXPECT_FLOAT_EQ(FList.GetAll().GetData().GetExpenses().GetWages().GetDollars(), 40);
}
