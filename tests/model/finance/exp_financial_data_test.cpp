/*
 * Checks a set of 33 expense figures and the seven totals drawn from them. The totals follow the
 * figures without a recalculation call, so the tests set figures and read totals straight away.
 * Stock and feed regroup figures that are already part of working expenses, and cash and operating
 * build on other totals, so the seven must not be added together.
 */
#include "model/finance/exp_financial_data.h"

#include <gtest/gtest.h>

// Working is 1000 + 200 + 300 = 1500, standing is the 100 of administration, and cash is their
// sum, 1600. Operating adds the 50 of depreciation to cash. Health counts in two groups, stock and
// working.
TEST(ExpFinancialDataTest, TotalsOfTheGroups) {
  TExpFinancialData expenses(nullptr);
  expenses.GetWages().SetValue(1000);
  expenses.GetHealth().SetValue(200);
  expenses.GetFertiliser().SetValue(300);
  expenses.GetAdmin().SetValue(100);
  expenses.GetDepreciation().SetValue(50);
  EXPECT_FLOAT_EQ(expenses.GetTotWorking().GetDollars(), 1500);
  EXPECT_FLOAT_EQ(expenses.GetTotStanding().GetDollars(), 100);
  EXPECT_FLOAT_EQ(expenses.GetTotCash().GetDollars(), 1600);
  EXPECT_FLOAT_EQ(expenses.GetTotOperating().GetDollars(), 1650);
  EXPECT_FLOAT_EQ(expenses.GetTotStock().GetDollars(), 200);
  EXPECT_FLOAT_EQ(expenses.GetTotFeed().GetDollars(), 0);
  EXPECT_FLOAT_EQ(expenses.GetTotOther().GetDollars(), 0);
  // Inventory (the feed on hand grew by 500) is part of no total.
  expenses.GetInventory().SetValue(-500);
  for (int t = 0; t < TExpFinancialData::etTotalCount; ++t) {
    const auto total = static_cast<TExpFinancialData::TExpTotal>(t);
    SCOPED_TRACE(t);
    // The totals as they stood before inventory was set, in the order of TExpTotal.
    const float before[] = {200, 0, 1500, 100, 1600, 1650, 0};
    EXPECT_FLOAT_EQ(expenses.GetTotal(total).GetDollars(), before[t]);
  }
  // Interest and lease are other expenses, not cash ones.
  expenses.GetInterest().SetValue(70);
  expenses.GetLease().SetValue(30);
  EXPECT_FLOAT_EQ(expenses.GetTotOther().GetDollars(), 100);
  EXPECT_FLOAT_EQ(expenses.GetTotCash().GetDollars(), 1600);
}

TEST(ExpFinancialDataTest, EveryCategoryCountsInItsTotals) {
  // Each category alone set to 1: which totals it reaches (stock, feed, working, standing, cash, operating, other).
  const struct {
    TExpFinancialData::TExpense expense;
    float want[TExpFinancialData::etTotalCount];
  } kCases[] = {
      {TExpFinancialData::exWages, {0, 0, 1, 0, 1, 1, 0}},        {TExpFinancialData::exMgtWage, {0, 0, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exHealth, {1, 0, 1, 0, 1, 1, 0}},       {TExpFinancialData::exShearing, {1, 0, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exVelveting, {1, 0, 1, 0, 1, 1, 0}},    {TExpFinancialData::exConservation, {0, 1, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exCashCrop, {0, 1, 1, 0, 1, 1, 0}},     {TExpFinancialData::exForageCrop, {0, 1, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exBoughtFeed, {0, 1, 1, 0, 1, 1, 0}},   {TExpFinancialData::exRegrassing, {0, 1, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exInventory, {0, 0, 0, 0, 0, 0, 0}},    {TExpFinancialData::exGrazingOff, {0, 1, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exFertiliser, {0, 0, 1, 0, 1, 1, 0}},   {TExpFinancialData::exNitrogen, {0, 0, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exLime, {0, 0, 1, 0, 1, 1, 0}},         {TExpFinancialData::exIrrigation, {0, 0, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exWeedPest, {0, 0, 1, 0, 1, 1, 0}},     {TExpFinancialData::exVehicles, {0, 0, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exFuel, {0, 0, 1, 0, 1, 1, 0}},         {TExpFinancialData::exRMLand, {0, 0, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exFreight, {0, 0, 1, 0, 1, 1, 0}},      {TExpFinancialData::exElectricity, {0, 0, 1, 0, 1, 1, 0}},
      {TExpFinancialData::exOtherWorking, {0, 0, 1, 0, 1, 1, 0}}, {TExpFinancialData::exAdmin, {0, 0, 0, 1, 1, 1, 0}},
      {TExpFinancialData::exInsurance, {0, 0, 0, 1, 1, 1, 0}},    {TExpFinancialData::exACC, {0, 0, 0, 1, 1, 1, 0}},
      {TExpFinancialData::exRates, {0, 0, 0, 1, 1, 1, 0}},        {TExpFinancialData::exDepreciation, {0, 0, 0, 0, 0, 1, 0}},
      {TExpFinancialData::exLease, {0, 0, 0, 0, 0, 0, 1}},        {TExpFinancialData::exInterest, {0, 0, 0, 0, 0, 0, 1}},
      {TExpFinancialData::exPrincipal, {0, 0, 0, 0, 0, 0, 1}},    {TExpFinancialData::exDrawings, {0, 0, 0, 0, 0, 0, 1}},
      {TExpFinancialData::exTaxation, {0, 0, 0, 0, 0, 0, 1}},
  };
  // A new category makes this fail until it gets a row above, and with the row a decision on which
  // totals it belongs to.
  ASSERT_EQ(std::size(kCases), static_cast<size_t>(TExpFinancialData::exExpenseCount));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expense);
    // A fresh node per category, so that the one figure set here is the whole of what a total can
    // show.
    TExpFinancialData expenses(nullptr);
    expenses.Get(c.expense).SetValue(1);
    for (int t = 0; t < TExpFinancialData::etTotalCount; ++t)
      EXPECT_FLOAT_EQ(expenses.GetTotal(static_cast<TExpFinancialData::TExpTotal>(t)).GetDollars(), c.want[t]) << t;
  }
}

TEST(ExpFinancialDataTest, AddingTwoNodesAddsEveryFigure) {
  TExpFinancialData expenses(nullptr);
  TExpFinancialData other(nullptr);
  for (int i = 0; i < TExpFinancialData::exExpenseCount; ++i) {
    expenses.Get(static_cast<TExpFinancialData::TExpense>(i)).SetValue(static_cast<float>(i));
    // Splits 100 into 75 for the farmer and 25 for the milker, while SetValue above gives the
    // farmer the whole amount. Figure 2 therefore ends with 2 + 75 = 77 for the farmer and 25 for
    // the milker.
    other.Get(static_cast<TExpFinancialData::TExpense>(i)).SetValueByShare(100, 75);
  }
  expenses.AddFrom(other, true);
  for (int i = 0; i < TExpFinancialData::exExpenseCount; ++i) {
    const TFinancialParameter& value = expenses.Get(static_cast<TExpFinancialData::TExpense>(i));
    EXPECT_FLOAT_EQ(value.GetFarmer(), static_cast<float>(i) + 75) << i;
    EXPECT_FLOAT_EQ(value.GetMilker(), 25) << i;
  }
  // Each figure is now its index + 100; the totals follow, whole in the farmer's share.
  EXPECT_FLOAT_EQ(expenses.GetTotStock().GetDollars(), 3 * 100 + 2 + 3 + 4);
  EXPECT_FLOAT_EQ(expenses.GetTotStock().GetMilker(), 0);
  EXPECT_FLOAT_EQ(expenses.GetTotOther().GetDollars(), 5 * 100 + 28 + 29 + 30 + 31 + 32);
  // GetDollars takes in both shares, so the zeros below show that the milker's 25 went as well as
  // the farmer's part.
  expenses.Clear();
  for (int i = 0; i < TExpFinancialData::exExpenseCount; ++i)
    EXPECT_FLOAT_EQ(expenses.Get(static_cast<TExpFinancialData::TExpense>(i)).GetDollars(), 0) << i;
}

// The figures are reached through their getters and are not child nodes, so a walk over the
// children or a lookup by name finds none of them. With dry matter fixed at 10000 kg, 500 dollars
// come to 0.05 per kg.
TEST(ExpFinancialDataTest, NoChildrenAndAFixedDryMatter) {
  TExpFinancialData expenses(nullptr);
  EXPECT_EQ(expenses.GetChildCount(), 0);
  EXPECT_EQ(expenses.GetChildByName("Wages"), nullptr);
  EXPECT_FLOAT_EQ(expenses.GetDM(), 10000);
  expenses.GetWages().SetValue(500);
  EXPECT_FLOAT_EQ(expenses.GetWages().GetDollarsPerKgDM(), 0.05f);
}
