// The money step of the Oresvane fill, over money and supplements filled by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analysis/ovn_data.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/stock/exclusions.h"
#include "support/ovn_fields.h"
#include "support/ovn_plan.h"

namespace {

// A year from July 2024 on 100 ha with 10 stock units of sheep a month (120 for the year) and money of every kind
// used. The reference year is 2025.
class OvnFinancial : public ::testing::Test {
protected:
  // The stock gives the divisor of the per-stock-unit rows, 10 * 12 = 120, and the block gives the
  // divisor of the per-hectare rows, 100.
  void SetUp() override {
    Block = &F.F.AddBlock("Flats", 100);
    std::map<int, TAnalysisFarm::TStockMonth> months;
    int code = 202407;
    for (int m = 0; m < 12; ++m, code = NextMonthCode(code)) months[code] = {1000, 10 * kOvnMEPerSU, 100};
    F.F.HandFillStock(F.F.AddMob(F.F.Farm.AddEnterprise(spSheep, "Sheep"), "Ewes"), months);
    // The function captures the fixture, so Revenue and Regrassing are read when it runs. A test
    // that changes one of them has to hand the function to SetMoney again before it fills.
    F.SetMoney([this](TPlanFinancialData& AData) {
      TExpFinancialData& e = AData.GetExpenses();
      e.GetWages().SetValue(1000);
      e.GetMgtWage().SetValue(500);
      e.GetConservation().SetValue(600);
      e.GetForageCrop().SetValue(200);
      e.GetBoughtFeed().SetValue(100);
      e.GetRegrassing().SetValue(Regrassing);
      e.GetFertiliser().SetValue(400);
      e.GetNitrogen().SetValue(100);
      e.GetLime().SetValue(50);
      e.GetInterest().SetValue(300);
      e.GetLease().SetValue(200);
      e.GetRates().SetValue(250);
      e.GetDepreciation().SetValue(150);
      AData.GetFeed().GetCashCrop().GetIncome().SetValue(Revenue);
    });
  }
  std::vector<int> Filled() {
    Data.Fill(F.Plan(), false);
    return OvnIndices(Data);
  }
  // Money rows are told apart by number: the catalogue's money indicators start at 717, and the
  // result keeps the rising order of the list.
  std::vector<int> Money() {
    std::vector<int> money;
    for (const int index : Filled())
      if (index >= 717) money.push_back(index);
    return money;
  }
  const TOvnField& Get(int AIndex) const { return GetOvn(Data, AIndex); }

  TOvnPlan F{202407, 12};
  TPastoralBlock* Block = nullptr;
  float Revenue = 10000;
  float Regrassing = 200;
  TOvnData Data;
};

TEST_F(OvnFinancial, AmountsPerHectareAndPerStockUnit) {
  Filled();
  // The two expense totals are taken back from the per-hectare rows by multiplying with the 100
  // ha. The rows and hints that build on them can then be checked for agreement without a fixed
  // total in the test.
  const float working = Get(726).Value * 100;
  const float operating = Get(746).Value * 100;
  ASSERT_GT(operating, working);
  const struct {
    int index;
    float value;
    std::string hint;
  } kCases[] = {
      {722, 15, " 1500 / 100.0 "},
      {723, 12.5f, " 1500 / 120.0 "},
      {730, 11, " 1100 / 100.0 "},
      {735, 550 / 120.0f, " 550.0 / 120.0 "},
      {738, 100, " 10000 / 100.0 "},
      {743, 500 / 120.0f, " 500.0 / 120.0 "},
      {747, operating / 120, FormatHintNumber(operating) + "/ 120.0 "},
      {750, (10000 - operating) / 100, "( 10000 [rv] -" + FormatHintNumber(operating) + "[op] ) / 100.0 "},
      {718, 5, "100 * ( 300.0 [in] + 200.0 [ls]) / 10000 [rv]"},
      {719, (10000 - operating - 500) / 100,
       "100 * ( 10000 [rv]-" + FormatHintNumber(operating) + "[op]- 300.0 [in]- 200.0 [ls]) / 10000 [rv]"},
  };
  // The plain sums behind the table are wages 1000 + 500 = 1500, feed 600 + 200 + 100 + 200 =
  // 1100, fertiliser and lime 400 + 100 + 50 = 550, and interest and rent 300 + 200 = 500. Row 718
  // is then 100 * 500 / 10000 = 5.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    EXPECT_NEAR(Get(c.index).Value, c.value, 1e-3);
    EXPECT_EQ(Get(c.index).Hint, c.hint);
  }
  // Row 717 is absent because no supplement has been added, so there is no dry matter to divide
  // by.
  EXPECT_EQ(Money(), std::vector<int>({718, 719, 722, 723, 726, 727, 730, 731, 734, 735, 738, 739, 742, 743, 746,
                                       747, 750, 751}));
}

TEST_F(OvnFinancial, AnExcludedYearSetsNoMoney) {
  F.Farm().GetExclusions().SetFinancialByYear(2025, true);
  // With this hay a price would be set in a year that counts, so the missing row 717 is due to the
  // exclusion and not to a lack of supplement.
  F.AddSupplement("Hay", fcConserved, {10, 5, 0, 40});
  const std::vector<int> all = Filled();
  EXPECT_TRUE(Money().empty());
  EXPECT_FALSE(all.empty());
}

TEST_F(OvnFinancial, NoRevenueDropsTheSharesButNotTheAmounts) {
  Revenue = 0;
  // Runs the stored money function once more so that the new Revenue of 0 reaches the plan. The
  // two shares divide by revenue and drop out; amounts per hectare and per stock unit have other
  // divisors and stay, at zero.
  F.SetMoney(F.Money);
  const std::vector<int> money = Money();
  for (const int index : {718, 719}) EXPECT_EQ(std::count(money.begin(), money.end(), index), 0) << index;
  EXPECT_FLOAT_EQ(Get(738).Value, 0);
  EXPECT_FLOAT_EQ(Get(739).Value, 0);
  EXPECT_EQ(Get(738).Hint, " 0 / 100.0 ");
}

TEST_F(OvnFinancial, TheSupplementPriceCarriesTheNonCashShareOfRegrassing) {
  // 15 bales of hay made and bought: 1200 kg DM, with 40 of regrassing.
  F.AddSupplement("Hay", fcConserved, {10, 5, 0, 40});
  // All 40 of the supplement regrassing belongs to the hay, so the share is 40 / 40 and the full
  // 200 of cost goes into the price.
  Money();
  EXPECT_NEAR(Get(717).Value, (600 + 200 + 100 + 200) / 1200.0, 1e-5);
  EXPECT_EQ(Get(717).Hint, "( 600.0 [c] + 200.0 [f] + 100.0 [b] + 200.0 [rg]) / 1200 ");
  // A cash crop adds its regrassing to the whole only: the hay carries 40 of 100.
  F.AddSupplement("Barley", fcCashCrop, {50, 50, 0, 60});
  Money();
  // The hay's share is now 40 / (40 + 60), so 200 * 0.4 = 80 of the cost counts. The barley's own
  // 100 bales do not enter the 1200 kg.
  EXPECT_NEAR(Get(717).Value, (600 + 200 + 100 + 80) / 1200.0, 1e-5);
  EXPECT_EQ(Get(717).Hint, "( 600.0 [c] + 200.0 [f] + 100.0 [b] + 80.00 [rg]) / 1200 ");
}

// The share would be 0 / 0 here. The part is the non-cash sum itself, 0, so the 200 of regrassing
// expense stays out and the price is 900 / 1200 = 0.75.
TEST_F(OvnFinancial, WithoutRegrassingCostsTheRegrassingPartIsTheNonCashSum) {
  F.AddSupplement("Hay", fcConserved, {10, 5, 0, 0});
  Money();
  EXPECT_NEAR(Get(717).Value, (600 + 200 + 100) / 1200.0, 1e-5);
  EXPECT_EQ(Get(717).Hint, "( 600.0 [c] + 200.0 [f] + 100.0 [b] + 0 [rg]) / 1200 ");
}

TEST_F(OvnFinancial, ASupplementNeitherBoughtNorMadeHasNoPrice) {
  // Five bales are fed but none bought or made, so the divisor of the price is zero and the row is
  // left out.
  F.AddSupplement("Hay", fcConserved, {0, 0, 5, 0});
  const std::vector<int> money = Money();
  EXPECT_EQ(std::count(money.begin(), money.end(), 717), 0);
}

TEST_F(OvnFinancial, WithoutPastoralAreaOnlyThePerStockUnitRowsAndTheSharesAreSet) {
  // A zero area removes the per-hectare rows. Row 717 divides by dry matter, 718 and 719 by
  // revenue, and the others listed by stock units, which come from the feed eaten and not from the
  // land.
  Block->SetArea(0);
  F.AddSupplement("Hay", fcConserved, {10, 5, 0, 40});
  EXPECT_EQ(Money(), std::vector<int>({717, 718, 719, 723, 727, 731, 735, 739, 743, 747, 751}));
}

}  // namespace
