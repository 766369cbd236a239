/*
 * Checks the money figures kept for one class of feed and the record that sums several such
 * classes. The tests store plain amounts, such as value at start and end, income, cost and
 * interest, and then read figures derived from them. Those follow the stored amounts at each
 * request, so there is no recalculation step to call. FillTwoGroups supplies the sample whose sums
 * most of the later tests expect. The rest covers access by child index and name, adding one
 * record to another, and clearing.
 */
#include "model/finance/feed_financial_data.h"

#include <gtest/gtest.h>

#include "model/finance/feed_class_financial_data.h"

// Revenue counts growth in value as well as sales: 300 + (1400 - 1000) = 700. Margin takes off
// cost and interest: 700 - 200 - 50 = 450. Dry matter is the amount sold, so cost per kilogram is
// 200 / 2500 = 0.08.
TEST(FeedClassFinancialDataTest, DerivedFiguresFollowTheValues) {
  TFeedClassFinancialData group(nullptr);
  group.GetCapValStart().SetValue(1000);
  group.GetCapValEnd().SetValue(1400);
  group.GetIncome().SetValue(300);
  group.GetCost().SetValue(200);
  group.GetInterest().SetValue(50);
  group.SetDMSold(2500);
  EXPECT_FLOAT_EQ(group.GetCapValChange(), 400);
  EXPECT_FLOAT_EQ(group.GetCapValMean(), 1200);
  EXPECT_FLOAT_EQ(group.GetRevenue(), 700);
  EXPECT_FLOAT_EQ(group.GetMargin(), 450);
  EXPECT_FLOAT_EQ(group.GetDM(), 2500);
  EXPECT_FLOAT_EQ(group.GetCost().GetDollarsPerKgDM(), 0.08f);
}

TEST(FeedClassFinancialDataTest, ChildrenAddFromAndClear) {
  TFeedClassFinancialData group(nullptr);
  TFeedClassFinancialData other(nullptr);
  const char* const names[] = {"CapValStart", "CapValEnd",      "Cost",   "Income",
                               "Interest",    "ProdCost1",      "RegrassingCost", "BuyCost"};
  ASSERT_EQ(group.GetChildCount(), 8);
  // Child order and TFeedValue order must agree, since the same i indexes both. Each value in
  // group is i + 1, held by the farmer; each in other is 10, split evenly.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(group.GetChildName(i), names[i]);
    EXPECT_EQ(group.GetChild(i), &group.Get(static_cast<TFeedClassFinancialData::TFeedValue>(i)));
    group.Get(static_cast<TFeedClassFinancialData::TFeedValue>(i)).SetValue(static_cast<float>(i + 1));
    other.Get(static_cast<TFeedClassFinancialData::TFeedValue>(i)).SetValueByShare(10, 50);
  }
  group.SetDMSold(5);
  other.SetDMSold(7);
  group.AddFrom(other, true);
  for (int i = 0; i < 8; ++i) {
    const TFinancialParameter& value = group.Get(static_cast<TFeedClassFinancialData::TFeedValue>(i));
    // The farmer's i + 1 gains 5 from other, which gives i + 6. The milker's 5 comes from other
    // alone.
    EXPECT_FLOAT_EQ(value.GetFarmer(), static_cast<float>(i + 6));
    EXPECT_FLOAT_EQ(value.GetMilker(), 5);
  }
  EXPECT_FLOAT_EQ(group.GetDMSold(), 12);
  group.Clear();
  EXPECT_FLOAT_EQ(group.GetDMSold(), 0);
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(group.Get(static_cast<TFeedClassFinancialData::TFeedValue>(i)).GetDollars(), 0);
}

namespace {

// Feed results of two groups: conserved feed grew in value by 400 and sold 300 (costs 200, interest 50); bought feed
// was sold for 100 and fell in value by 50 (costs 80, interest 10); nitrogen cost 30.
void FillTwoGroups(const TFeedFinancialData& AFeed) {
  // The record arrives as const, yet its getters hand out parts that can be changed, so it can be
  // filled here.
  TFeedClassFinancialData& conserved = AFeed.GetConservation();
  conserved.GetCapValStart().SetValue(1000);
  conserved.GetCapValEnd().SetValue(1400);
  conserved.GetIncome().SetValue(300);
  conserved.GetCost().SetValue(200);
  conserved.GetInterest().SetValue(50);
  conserved.SetDMSold(1000);
  TFeedClassFinancialData& bought = AFeed.GetBoughtFeed();
  bought.GetCapValStart().SetValue(500);
  bought.GetCapValEnd().SetValue(450);
  bought.GetIncome().SetValue(100);
  bought.GetCost().SetValue(80);
  bought.GetInterest().SetValue(10);
  bought.SetDMSold(200);
  AFeed.GetModelNitrogenCost().SetValue(30);
}

}  // namespace

// Costs are 200 + 80 + 30 for nitrogen = 310, and interest of 60 makes 370. Revenue is 700 from
// conserved feed and 100 - 50 = 50 from bought feed, 750 in all. Cash revenue leaves out the
// changes in value: 300 + 100 = 400. Margin is 750 - 370 = 380.
TEST(FeedFinancialDataTest, DerivedFiguresSumTheFourGroups) {
  TFeedFinancialData feed(nullptr);
  FillTwoGroups(feed);
  EXPECT_FLOAT_EQ(feed.GetCapValStartAll(), 1500);
  EXPECT_FLOAT_EQ(feed.GetCapValEndAll(), 1850);
  EXPECT_FLOAT_EQ(feed.GetCapValChangeAll().GetDollars(), 350);
  EXPECT_FLOAT_EQ(feed.GetCostsExclInterest().GetDollars(), 310);
  EXPECT_FLOAT_EQ(feed.GetInterest(), 60);
  EXPECT_FLOAT_EQ(feed.GetCosts(), 370);
  EXPECT_FLOAT_EQ(feed.GetRevenue().GetDollars(), 750);
  EXPECT_FLOAT_EQ(feed.GetCashRevenue().GetDollars(), 400);
  EXPECT_FLOAT_EQ(feed.GetMargin(), 380);
  EXPECT_FLOAT_EQ(feed.GetDMSold(), 1200);
  EXPECT_FLOAT_EQ(feed.GetDM(), 1200);
}

TEST(FeedFinancialDataTest, EachDerivedChildIsANodeOfItsOwnHeldByTheFarmer) {
  TFeedFinancialData feed(nullptr);
  FillTwoGroups(feed);
  // A milker's share in a part still lands whole in the farmer's share of the derived node.
  feed.GetConservation().GetIncome().SetValueByShare(300, 50);
  // Both nodes are fetched before either is checked, and Revenue is read once more after
  // CashRevenue. If the two shared one node, the later fetch would overwrite the 750.
  TDataNode* revenue = feed.GetChildByName("Revenue");
  TDataNode* cash = feed.GetChildByName("CashRevenue");
  ASSERT_NE(revenue, nullptr);
  ASSERT_NE(cash, nullptr);
  EXPECT_NE(revenue, cash);
  const auto& revenueValue = static_cast<const TFinancialParameter&>(*revenue);
  EXPECT_FLOAT_EQ(revenueValue.GetFarmer(), 750);
  EXPECT_FLOAT_EQ(revenueValue.GetMilker(), 0);
  EXPECT_FLOAT_EQ(static_cast<const TFinancialParameter&>(*cash).GetDollars(), 400);
  EXPECT_FLOAT_EQ(revenueValue.GetDollars(), 750);
  const struct {
    int index;
    const char* name;
    float want;
  } kCases[] = {{5, "CapValChangeAll", 350}, {6, "CostsExclInterest", 310}, {7, "ModelNitrogenCost", 30},
                {8, "Revenue", 750},         {9, "CashRevenue", 400}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(feed.GetChildName(c.index), c.name);
    EXPECT_FLOAT_EQ(static_cast<const TFinancialParameter*>(feed.GetChild(c.index))->GetDollars(), c.want);
  }
  // Read again after a change: recomputed.
  feed.GetBoughtFeed().GetIncome().SetValue(0);
  // Only the 300 from conserved feed is left as cash. Revenue adds the 350 of growth in value,
  // hence the 650 below.
  EXPECT_FLOAT_EQ(static_cast<const TFinancialParameter*>(feed.GetChild(9))->GetDollars(), 300);
  std::string text;
  ASSERT_TRUE(feed.StringByName("Revenue", text));
  EXPECT_EQ(text, "650");
}

// These amounts are large enough to shift the three figures checked, yet the results stay those of
// FillTwoGroups alone: a non-cash crop is stored but not counted.
TEST(FeedFinancialDataTest, NonCashCropTakesNoPartInTheFigures) {
  TFeedFinancialData feed(nullptr);
  FillTwoGroups(feed);
  TFeedClassFinancialData& nonCash = feed.GetNonCashCrop();
  nonCash.GetIncome().SetValue(5000);
  nonCash.GetCapValEnd().SetValue(9000);
  nonCash.GetCost().SetValue(700);
  nonCash.SetDMSold(800);
  EXPECT_FLOAT_EQ(feed.GetRevenue().GetDollars(), 750);
  EXPECT_FLOAT_EQ(feed.GetCosts(), 370);
  EXPECT_FLOAT_EQ(feed.GetDMSold(), 1200);
}

// A cost alone is not activity. Each true result has a single cause: first the 20 of value change,
// then, with that back at 0, an income of 1.
TEST(FeedFinancialDataTest, AnyActivity) {
  TFeedFinancialData feed(nullptr);
  EXPECT_FALSE(feed.AnyActivity());
  feed.GetFeedCrop().GetCost().SetValue(100);
  EXPECT_FALSE(feed.AnyActivity());
  feed.GetFeedCrop().GetCapValEnd().SetValue(20);  // a value change with no sales
  EXPECT_TRUE(feed.AnyActivity());
  feed.GetFeedCrop().GetCapValEnd().SetValue(0);
  feed.GetCashCrop().GetIncome().SetValue(1);
  EXPECT_TRUE(feed.AnyActivity());
}

// Adding the same sample to itself doubles the figures. The non-cash crop, though left out of the
// sums, is still added and cleared. Intact survives AddFrom even though other never had it set,
// but Clear resets it.
TEST(FeedFinancialDataTest, AddFromAddsTheGroupsAndNitrogenAndClearEmptiesThem) {
  TFeedFinancialData feed(nullptr);
  TFeedFinancialData other(nullptr);
  FillTwoGroups(feed);
  FillTwoGroups(other);
  other.GetNonCashCrop().GetCost().SetValue(9);
  feed.SetIntact(true);
  feed.AddFrom(other, false);
  EXPECT_FLOAT_EQ(feed.GetConservation().GetIncome().GetDollars(), 600);
  EXPECT_FLOAT_EQ(feed.GetBoughtFeed().GetDMSold(), 400);
  EXPECT_FLOAT_EQ(feed.GetNonCashCrop().GetCost().GetDollars(), 9);
  EXPECT_FLOAT_EQ(feed.GetModelNitrogenCost().GetDollars(), 60);
  EXPECT_FLOAT_EQ(feed.GetRevenue().GetDollars(), 1500);
  EXPECT_TRUE(feed.GetIntact());
  feed.Clear();
  EXPECT_FALSE(feed.GetIntact());
  EXPECT_FLOAT_EQ(feed.GetModelNitrogenCost().GetDollars(), 0);
  EXPECT_FLOAT_EQ(feed.GetNonCashCrop().GetCost().GetDollars(), 0);
  EXPECT_FLOAT_EQ(feed.GetCapValEndAll(), 0);
  EXPECT_FLOAT_EQ(feed.GetDMSold(), 0);
}
