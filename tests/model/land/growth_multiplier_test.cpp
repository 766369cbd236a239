/*
 * Checks the multiplier that scales pasture growth by cover, green mass and season, and the losses
 * built on it. Fixed cases come first, then a sweep compares the function with a plain
 * step-by-step formula kept here as the reference. The rest covers the half-year shift for the
 * United Kingdom, the monthly loss factor, and applying and removing the losses, which must undo
 * each other.
 */
#include "model/land/growth_multiplier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(GrowthMultiplier, FollowsCoverGreenMassAndSeason) {
  // The cases at cover 2500 and 6000 are decided by the cap: 1.55 - 0.0003 * 2500 = 0.80, and at
  // 6000 it gives -0.25. The last two differ by 1 in cover: below 2000 the result is lifted to
  // 0.5, from 2000 on it is not.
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

namespace {

// The multiplier worked out step by step from its formula, every step rounded to a float.
float MultiplierByFormula(float ACover, float AGreen, int ADayOfYear, bool AUK) {
  int d = ADayOfYear;
  if (AUK) {
    // Half a year on, wrapped at 365: day 15 becomes 197, and day 200 becomes 382 - 365 = 17.
    d += 182;
    if (d > 365) d -= 365;
  }
  // Rounding to float after each step is part of the reference. The sweep compares for exact
  // equality, so merging steps or staying in double could change the last digit.
  const auto f = [](double AValue) { return static_cast<float>(AValue); };
  const float x = f(static_cast<double>(AGreen) * 0.0028);
  const float s = f(0.696 * std::cos(2 * std::numbers::pi * (d + 10) / 365.0) + 3.182);
  float g = f(static_cast<double>(x) / s * 100);
  // With the floor of 20 the curve gives at least about 0.2749, which is the table's result for a
  // green mass of 10 at cover 2000.
  if (g < 20) g = 20;
  float m = f(1.05 - 1.455 * std::pow(0.969, static_cast<double>(g)));
  // The curve passes 1 once g exceeds about 107; beyond that the power no longer affects the
  // result.
  if (m > 1) m = 1;
  // The cap and the 0.5 floor exclude each other. The cap starts at 0.95 for a cover of 2000 and
  // falls below 0 above roughly 5167, with no floor to stop it.
  if (ACover >= 2000) {
    const float cap = f(1.55 - 0.0003 * static_cast<double>(ACover));
    if (m > cap) m = cap;
  } else if (m < 0.5f) {
    m = 0.5f;
  }
  return m;
}

}  // namespace

// The seasons worked out once and the power left out where the multiplier is held to 1 give the formula's very
// floats: every day of a leap year and beyond, both hemispheres, green masses from none to far past the point where
// the power stops mattering, covers below and above 2000.
TEST(GrowthMultiplier, EqualsItsFormulaStepByStepOnEveryDay) {
  for (const bool uk : {false, true})
    for (int day = -1; day <= 368; ++day)
      for (float green = 0; green <= 4000; green += 13.5f)
        for (const float cover : {1500.0f, 2600.0f}) {
          const float want = MultiplierByFormula(cover, green, day, uk);
          const float got = GrowthMultiplier(cover, green, day, uk);
          if (got != want) {
            ADD_FAILURE() << "day " << day << (uk ? " (UK)" : "") << ", green " << green << ", cover " << cover
                          << ": " << got << " instead of " << want;
            // Stops at the first difference, since the sweep makes over 400,000 comparisons and
            // one fault could flood the log.
            return;
          }
        }
}

TEST(GrowthMultiplier, UnitedKingdomShiftsTheSeasonByHalfAYear) {
  EXPECT_EQ(GrowthMultiplier(1500, 300, 15, true), GrowthMultiplier(1500, 300, 197, false));
  EXPECT_EQ(GrowthMultiplier(1500, 300, 200, true), GrowthMultiplier(1500, 300, 17, false));
  // Guards against a shift that does nothing: unshifted, day 15 is held at the 0.5 floor, while
  // day 197 gives about 0.535.
  EXPECT_NE(GrowthMultiplier(1500, 300, 15, true), GrowthMultiplier(1500, 300, 15, false));
}

TEST(MonthLossFactor, LateSpringMonthLosesMore) {
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    // The heavier month is November, or May in the United Kingdom, half a year apart like the
    // seasons. Its 0.855 is 0.95 * 0.9.
    EXPECT_FLOAT_EQ(MonthLossFactor(month, false), month == 11 ? 0.855f : 0.95f);
    EXPECT_FLOAT_EQ(MonthLossFactor(month, true), month == 5 ? 0.855f : 0.95f);
  }
}

TEST(GrowthLosses, NoLossWeightExemptsThePasture) {
  // A weight of 1 switches off both the multiplier and the month factor, so the rate returns
  // exactly, even in November.
  EXPECT_EQ(ApplyGrowthLosses(37.5f, 1500, 300, 200, 11, false, 1), 37.5f);
  EXPECT_EQ(RemoveGrowthLosses(37.5f, 1500, 300, 200, 11, false, false, 1), 37.5f);
  // The flag before the weight decides about negative rates: false turns them into 0, true lets
  // them through, even when no losses apply.
  EXPECT_EQ(RemoveGrowthLosses(-4, 1500, 300, 200, 11, false, false, 1), 0);
  EXPECT_EQ(RemoveGrowthLosses(-4, 1500, 300, 200, 11, false, true, 1), -4);
}

TEST(GrowthLosses, FullLossesMultiplyBothFactorsAndRemovingThemGivesTheRateBack) {
  const float gm = GrowthMultiplier(1500, 300, 200, false);
  // About 40 * 0.5317 * 0.855 = 18.2, the month being November.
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
    // Negative rates are allowed here, as otherwise the -6 case would come back as 0.
    EXPECT_NEAR(RemoveGrowthLosses(grown, c.cover, c.green, c.day, c.month, c.uk, true, c.noLoss), c.rate, 1e-4f);
  }
}
