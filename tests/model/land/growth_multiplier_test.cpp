#include "model/land/growth_multiplier.h"

#include <gtest/gtest.h>

TEST(GrowthMultiplier, FollowsCoverGreenMassAndSeason) {
  const struct {
    const char* name;
    float cover, green;
    int day;
    float want, tolerance;
  } kCases[] = {
      {"ordinary cover", 1500, 1000, 100, 0.9759f, 1e-4f},
      {"high-cover cap", 2500, 2000, 100, 0.80f, 1e-6f},
      {"little green, late summer", 1500, 300, 200, 0.5317f, 1e-4f},
      {"very high cover turns negative", 6000, 5000, 100, -0.25f, 1e-6f},
      {"floor just below 2000", 1999, 10, 100, 0.5f, 0},
      {"no floor at 2000", 2000, 10, 100, 0.2749f, 1e-4f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GrowthMultiplier(c.cover, c.green, c.day, false), c.want, c.tolerance);
  }
}

TEST(GrowthMultiplier, UnitedKingdomShiftsTheSeasonByHalfAYear) {
  EXPECT_EQ(GrowthMultiplier(1500, 300, 15, true), GrowthMultiplier(1500, 300, 197, false));
  EXPECT_EQ(GrowthMultiplier(1500, 300, 200, true), GrowthMultiplier(1500, 300, 17, false));
  EXPECT_NE(GrowthMultiplier(1500, 300, 15, true), GrowthMultiplier(1500, 300, 15, false));
}

TEST(MonthLossFactor, LateSpringMonthLosesMore) {
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_FLOAT_EQ(MonthLossFactor(month, false), month == 11 ? 0.855f : 0.95f);
    EXPECT_FLOAT_EQ(MonthLossFactor(month, true), month == 5 ? 0.855f : 0.95f);
  }
}

TEST(GrowthLosses, NoLossWeightExemptsThePasture) {
  EXPECT_EQ(ApplyGrowthLosses(37.5f, 1500, 300, 200, 11, false, 1), 37.5f);
  EXPECT_EQ(RemoveGrowthLosses(37.5f, 1500, 300, 200, 11, false, false, 1), 37.5f);
  EXPECT_EQ(RemoveGrowthLosses(-4, 1500, 300, 200, 11, false, false, 1), 0);
  EXPECT_EQ(RemoveGrowthLosses(-4, 1500, 300, 200, 11, false, true, 1), -4);
}

TEST(GrowthLosses, FullLossesMultiplyBothFactorsAndRemovingThemGivesTheRateBack) {
  const float gm = GrowthMultiplier(1500, 300, 200, false);
  EXPECT_NEAR(ApplyGrowthLosses(40, 1500, 300, 200, 11, false, 0), 40 * gm * 0.855f, 1e-4f);
  // Half exempt: each factor only loses half its loss.
  EXPECT_NEAR(ApplyGrowthLosses(40, 1500, 300, 200, 11, false, 0.5f), 40 * (1 - (1 - gm) / 2) * (1 - 0.145f / 2),
              1e-4f);
  const struct {
    float rate, cover, green, noLoss;
    int day, month;
    bool uk;
  } kCases[] = {{40, 1500, 300, 0, 200, 7, false},
                {12.5f, 2600, 1800, 0.25f, 320, 11, false},
                {80, 900, 800, 0, 130, 5, true},
                {-6, 1200, 700, 0, 40, 2, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.rate);
    const float grown = ApplyGrowthLosses(c.rate, c.cover, c.green, c.day, c.month, c.uk, c.noLoss);
    EXPECT_NEAR(RemoveGrowthLosses(grown, c.cover, c.green, c.day, c.month, c.uk, true, c.noLoss), c.rate, 1e-4f);
  }
}
