/*
 * Pins the generator's exact number sequence, how draws scale its state, and how the guard seeds
 * and restores that shared state.
 */
#include "common/random_generator.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(RandomGenerator, SequenceFromAKnownSeed) {
  const TRandomSeedGuard guard(31101963);
  EXPECT_EQ(NextRandomState(), 3052572728u);
  EXPECT_EQ(NextRandomState(), 3789140249u);
  EXPECT_EQ(NextRandomState(), 4183382398u);

  SetRandomSeed(31101963);
  // A draw is the state times the limit, divided by 2^32 and rounded down: 3052572728 * 10 / 2^32
  // is 7.1, giving 7.
  EXPECT_EQ(RandomBelow(10), 7);
  EXPECT_EQ(RandomBelow(10), 8);
  EXPECT_EQ(RandomBelow(10), 9);

  // The product needs 64 bits.
  SetRandomSeed(31101963);
  EXPECT_EQ(RandomBelow(2147483647), 1526286363);
  EXPECT_EQ(RandomBelow(2147483647), 1894570123);
  EXPECT_EQ(RandomBelow(2147483647), 2091691198);

  SetRandomSeed(31101963);
  EXPECT_NEAR(RandomReal(), 0.71073247, 1e-8);
}

TEST(RandomGenerator, DrawBelowZeroOrLessIsZeroAndStillAdvances) {
  const TRandomSeedGuard guard(31101963);
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomBelow(-5), 0);
  // Two draws leave the second state of the known sequence, so code that skips a draw for an empty
  // range would shift later numbers.
  EXPECT_EQ(GetRandomSeed(), 3789140249u);
}

TEST(RandomGenerator, GuardRestoresTheEarlierStateOnLeavingAndOnAnException) {
  SetRandomSeed(12345);
  {
    const TRandomSeedGuard guard(99);
    EXPECT_EQ(GetRandomSeed(), 99u);
    NextRandomState();
  }
  EXPECT_EQ(GetRandomSeed(), 12345u);
  try {
    const TRandomSeedGuard guard(7);
    NextRandomState();
    throw std::runtime_error("leaves the scope");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(GetRandomSeed(), 12345u);
}
