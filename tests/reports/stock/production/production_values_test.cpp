// The production report's arithmetic without a grid or a model run: the divisors of the table's columns by
// denominator, the unit texts and decimals, the plot's axis limits and the product bars' place in a month.
#include "reports/stock/production/production_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "analysis/prod_data.h"
#include "analysis/prod_field.h"
#include "analysis/prod_period.h"
#include "reports/stock/production/production_plot.h"

namespace {

// A display period of hand-set weights and head: 300 kg opening, 100 kg bought, 50 kg sold, 30 kg died, 620 kg
// closing; 10 head opening, 4 bought, 2 sold, 1 died, 11 closing.
class ProductionValuesTest : public ::testing::Test {
protected:
  ProductionValuesTest() {
    TProdField& weight = Data.GetDisplay().GetWeight();
    weight.GetInitial().SetValue(300);
    weight.GetBought().SetValue(100);
    weight.GetSold().SetValue(50);
    weight.GetDied().SetValue(30);
    weight.GetFinal().SetValue(620);
    TProdField& number = Data.GetDisplay().GetNumber();
    number.GetInitial().SetValue(10);
    number.GetBought().SetValue(4);
    number.GetSold().SetValue(2);
    number.GetDied().SetValue(1);
    number.GetFinal().SetValue(11);
  }
  std::optional<double> Value(const TProductionStock& AStock, int ACol, char ACode, bool AEmptyDays = false) {
    return ProductionCellValue(Data.GetDisplay(), AStock, ACol, ACode, AEmptyDays);
  }

  TProdData Data;
};

TEST_F(ProductionValuesTest, PerHeadDividesEachColumnByTheHeadItCounts) {
  const TProductionStock stock{.Denom = 12, .HeadCount = 12, .NumberTotal = 240, .Days = 31, .NonEmptyDays = 20};
  const struct {
    int col;
    double want;
  } kCases[] = {{2, 30}, {3, 25}, {7, 25}, {8, 25}, {14, 25}, {15, 620.0 / 11}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.col);
    const std::optional<double> value = Value(stock, c.col, 'H');
    ASSERT_TRUE(value);
    EXPECT_NEAR(*value, c.want, 1e-4);
  }
  // Nobody died in a column without head: blank, not a division by 0.
  EXPECT_FALSE(Value(stock, 4, 'H'));
  // Deaths not counted: the gain is 620 - (300 + 100 - 50) = 270, per head of the 12 present on 20 days.
  EXPECT_NEAR(*Value(stock, 16, 'H'), 270.0 / 12, 1e-4);
  // Without days with stock the daily head count serves.
  TProductionStock none = stock;
  none.NonEmptyDays = 0;
  none.HeadCount = 9;
  EXPECT_NEAR(*Value(none, 16, 'H'), 30, 1e-4);
  // A day's gain per head counts every day, whatever the switch.
  EXPECT_NEAR(*Value(stock, 17, 'H'), 270.0 / (12 * 31), 1e-6);
  EXPECT_NEAR(*Value(stock, 17, 'H', true), 270.0 / (12 * 31), 1e-6);
  Data.ValueDeaths = true;
  EXPECT_NEAR(*Value(stock, 16, 'H'), 300.0 / 12, 1e-4);
}

TEST_F(ProductionValuesTest, TheGainADayPerHectareCountsEmptyDaysOnlyWhenAsked) {
  TProdData data;
  TProdField& weight = data.GetDisplay().GetWeight();
  weight.GetFinal().SetValue(300);
  const TProductionStock stock{.Denom = 50, .HeadCount = 10, .NumberTotal = 200, .Days = 31, .NonEmptyDays = 20};
  const std::optional<double> without = ProductionCellValue(data.GetDisplay(), stock, 17, 'F', false);
  const std::optional<double> with = ProductionCellValue(data.GetDisplay(), stock, 17, 'F', true);
  ASSERT_TRUE(without && with);
  EXPECT_NEAR(*without, 0.30, 1e-6);
  EXPECT_NEAR(*with, 300.0 / (50 * 31), 1e-6);
  EXPECT_NEAR(*ProductionCellValue(data.GetDisplay(), stock, 16, 'F', false), 6, 1e-6);
  EXPECT_NEAR(*ProductionCellValue(data.GetDisplay(), stock, 15, 'F', false), 6, 1e-6);
  // No area: every cell blank.
  const TProductionStock bare{.Denom = 0, .Days = 31, .NonEmptyDays = 20};
  for (int col = 2; col <= 18; ++col) EXPECT_FALSE(ProductionCellValue(data.GetDisplay(), bare, col, 'F', true)) << col;
}

TEST(ProductionTexts, UnitTextsAndDecimalsFollowTheDenominator) {
  const struct {
    char code;
    const char* unit;
    int decimals;
  } kCases[] = {{'A', "kg/ total ha", 1}, {'E', "kg/ effective ha", 1}, {'F', "kg/ farm ha", 1},
                {'G', "kg/ graze ha", 1}, {'H', "kg/hd", 1},           {'T', "kg", 0},
                {'M', "", 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ProductionUnitText(c.code), c.unit);
    EXPECT_EQ(ProductionDecimals(c.code, 16), c.decimals);
    EXPECT_EQ(ProductionDecimals(c.code, 17), c.decimals + 1);
  }
  EXPECT_EQ(ProductionWeightName(0), "Product Weight");
  EXPECT_EQ(ProductionWeightName(1), "Live Weight");
  EXPECT_EQ(ProductionWeightName(4), "Velvet Weight");
}

TEST(ProductionPlot, AxisLimitsLeaveATenthOfTheLargerExtreme) {
  // Gains of 96.1 kg over 31 days, -186 kg over 30 and 31 kg over 31, in total.
  const std::vector<float> values{ProductionDailyValue(96.1f, 31, 1), ProductionDailyValue(-186, 30, 1),
                                  ProductionDailyValue(31, 31, 1)};
  TProductionAxisLimits limits = ProductionAxisLimits(values);
  EXPECT_NEAR(limits.Max, 3.72f, 1e-5);
  EXPECT_NEAR(limits.Min, -6.82f, 1e-5);
  limits = ProductionAxisLimits({0.00005f, -0.00002f, 0});
  EXPECT_EQ(limits.Max, 0);
  EXPECT_EQ(limits.Min, 0);
  limits = ProductionAxisLimits({2, 1});
  EXPECT_NEAR(limits.Max, 2.2f, 1e-6);
  EXPECT_EQ(limits.Min, 0);
  // A month without a divisor is plotted undivided; a tiny gain lies flat.
  EXPECT_FLOAT_EQ(ProductionDailyValue(62, 31, 0), 2);
  EXPECT_FLOAT_EQ(ProductionDailyValue(62, 31, 4), 0.5f);
  EXPECT_EQ(ProductionDailyValue(0.001f, 31, 1), 0);
  EXPECT_GT(ProductionDailyValue(0.001f, 31, 0.0001f, false), 0);
}

TEST(ProductionPlot, ProductBarsShareTheMonth) {
  const struct {
    int bars;
    std::vector<TProductionBarSpan> want;
  } kCases[] = {
      {1, {{32.0f / 3, 31 - 32.0f / 3}}},
      {2, {{32.0f / 7, 96.0f / 7}, {31 - 96.0f / 7, 31 - 32.0f / 7}}},
      {3, {{3.2f, 9.6f}, {12.8f, 18.2f}, {21.4f, 27.8f}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.bars);
    const std::vector<TProductionBarSpan> spans = ProductionBarSpans(c.bars, 0, 31);
    ASSERT_EQ(spans.size(), c.want.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_NEAR(spans[i].X1, c.want[i].X1, 1e-5);
      EXPECT_NEAR(spans[i].X2, c.want[i].X2, 1e-5);
    }
  }
  EXPECT_TRUE(ProductionBarSpans(0, 0, 31).empty());
}

}  // namespace
