/*
 * Pins down the arithmetic on a green, stem and dead triple: rescaling to a total, subtraction,
 * pool by pool products and quotients, and averages weighted by mass. Much of it concerns the edge
 * cases, where a total, divisor or mass is zero or a pool would turn negative.
 */
#include "model/periods/pools.h"

#include <gtest/gtest.h>

#include "support/fake_message_prompt.h"

namespace {

// Pools written as (green, dead, stem), the order the pasture model's notes use.
TPools GDS(float AGreen, float ADead, float AStem) {
  TPools pools;
  // SetPools wants stem before dead, so the last two arguments change places here.
  pools.SetPools(AGreen, AStem, ADead);
  return pools;
}

}  // namespace

TEST(Pools, SetPoolsTakesGreenStemDead) {
  TPools pools;
  pools.SetPools(1, 2, 3);
  EXPECT_EQ(pools.GetGreen(), 1);
  EXPECT_EQ(pools.GetStem(), 2);
  EXPECT_EQ(pools.GetDead(), 3);
  EXPECT_EQ(pools.GetNonStem(), 4);
}

TEST(Pools, TotalsAndPercentages) {
  TPools pools = GDS(60, 10, 30);
  EXPECT_EQ(pools.GetTotal(), 100);
  EXPECT_EQ(pools.GetPctGreen(), 60);
  EXPECT_EQ(pools.GetPctDead(), 10);
  EXPECT_EQ(pools.GetPctStem(), 30);
  // A new total keeps the proportions: 50 / 100 halves each pool.
  pools.SetTotal(50);
  EXPECT_EQ(pools.GetGreen(), 30);
  EXPECT_EQ(pools.GetDead(), 5);
  EXPECT_EQ(pools.GetStem(), 15);
  TPools empty;
  EXPECT_EQ(empty.GetPctGreen(), 0);
  // An empty set of pools has no proportions to keep, so the whole 40 goes to green.
  empty.SetTotal(40);
  EXPECT_EQ(empty.GetGreen(), 40);
  EXPECT_EQ(empty.GetDead(), 0);
  EXPECT_EQ(empty.GetStem(), 0);
}

TEST(Pools, SubtractClampsAndKeepsTheDifferenceOfTotals) {
  TPools pools;
  pools.SetPools(60, 30, 10);
  TPools eaten;
  eaten.SetPools(10, 50, 0);
  // Stem would be 30 - 50 = -20 and is held at 0, leaving green 50 and dead 10. Those 60 are then
  // scaled by 40 / 60, because the totals differ by 100 - 60 = 40.
  pools.SubtractPools(eaten);
  EXPECT_NEAR(pools.GetGreen(), 33.333, 0.001);
  EXPECT_NEAR(pools.GetDead(), 6.667, 0.001);
  EXPECT_EQ(pools.GetStem(), 0);
  EXPECT_NEAR(pools.GetTotal(), 40, 1e-4);
  // Nothing left above 0: the difference goes to green.
  TPools small = GDS(1, 0, 0);
  small.SubtractPools(GDS(5, 0, 0));
  EXPECT_EQ(small.GetGreen(), -4);
  EXPECT_EQ(small.GetDead(), 0);
}

TEST(Pools, PoolByPoolArithmetic) {
  TPools pools = GDS(8, 6, 12);
  // A zero divisor leaves its pool unchanged, so dead stays 6 while green becomes 8 / 2 and stem
  // 12 / 4.
  pools.DividePools(GDS(2, 0, 4));
  EXPECT_EQ(pools.GetGreen(), 4);
  EXPECT_EQ(pools.GetDead(), 6);
  EXPECT_EQ(pools.GetStem(), 3);
  pools.MultiplyPools(GDS(2, 3, 4));
  EXPECT_EQ(pools.GetDead(), 18);
  // Stem was 3 × 4 = 12 after the multiplication.
  pools.ScaleBy(0.5f);
  EXPECT_EQ(pools.GetStem(), 6);
  TPools product;
  product.AssignProduct(GDS(2, 3, 4), GDS(5, 6, 7));
  EXPECT_EQ(product.GetTotal(), 10 + 18 + 28);
  TPools negative = GDS(-1, 2, -3);
  // Green and stem become 0 and are not balanced against dead, so the total rises from -2 to 2.
  negative.FixNegatives();
  EXPECT_EQ(negative.GetTotal(), 2);
  negative.AssignPools(product);
  EXPECT_EQ(negative.GetStem(), 28);
  negative.Clear();
  EXPECT_EQ(negative.GetTotal(), 0);
}

TEST(Pools, WeightedAverageByMass) {
  const TPools quality = GDS(12, 8, 9);
  EXPECT_FLOAT_EQ(quality.WeightedAverage(GDS(50, 25, 25)), (600 + 200 + 225) / 100.0f);
  // No mass to weight by gives 0 instead of a division by zero.
  EXPECT_EQ(quality.WeightedAverage(TPools()), 0);
}

TEST(Pools, DebugShowsThePoolsThroughThePrompt) {
  TFakeMessagePrompt prompt;
  TPools pools;
  pools.SetPools(33.333332f, 0, 6.6666665f);
  pools.Debug(2);
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, " Green 33.33 Stem 0.00 Dead  6.67");
  EXPECT_EQ(prompt.Shown()[0].Kind, TPromptKind::Information);
  EXPECT_EQ(prompt.Shown()[0].Buttons, std::vector<TPromptButton>{TPromptButton::OK});
}
