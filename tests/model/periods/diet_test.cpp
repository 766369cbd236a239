/*
 * Checks diet quality as ME over DM, per pool and overall.
 */
#include "model/periods/diet.h"

#include <gtest/gtest.h>

TEST(Diet, QualityPerPoolDefaultsWithoutDryMatter) {
  TDiet diet;
  diet.GetME().SetPools(110, 40, 30);
  diet.GetDM().SetPools(10, 5, 0);
  EXPECT_FLOAT_EQ(diet.GetQualGreen(), 11);
  EXPECT_FLOAT_EQ(diet.GetQualStem(), 8);
  EXPECT_FLOAT_EQ(diet.GetQualDead(), 10.8f);
  // The dead pool's 30 ME still counts: 110 + 40 + 30.
  EXPECT_FLOAT_EQ(diet.GetQualTotal(), 180.0f / 15);
  TDiet empty;
  EXPECT_FLOAT_EQ(empty.GetQualTotal(), 10.8f);
}
