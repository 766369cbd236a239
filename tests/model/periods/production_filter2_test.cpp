/*
 * Checks five yes or no choices packed into one tag, each in its own two-bit group.
 */
#include "model/periods/production_filter2.h"

#include <gtest/gtest.h>

TEST(ProductionFilter2, EachChoiceIsATwoBitGroup) {
  TProductionFilter2 filter;
  EXPECT_EQ(filter.GetTag(), 0);
  filter.SetValueDeaths(true);
  EXPECT_EQ(filter.GetTag(), 256);
  filter.SetExclOffspring(true);
  filter.SetExclAdults(true);
  filter.SetUseModelWts(true);
  filter.SetValueLostFound(true);
  EXPECT_EQ(filter.GetTag(), 1 + 4 + 16 + 64 + 256);
  TProductionFilter2 back;
  back.SetTag(1 + 16 + 256);
  EXPECT_TRUE(back.GetExclOffspring());
  EXPECT_FALSE(back.GetExclAdults());
  EXPECT_TRUE(back.GetUseModelWts());
  EXPECT_FALSE(back.GetValueLostFound());
  EXPECT_TRUE(back.GetValueDeaths());
  // 768 is 3 << 8. Only the value 1 in a group means true, so 2 and 3 both read as false.
  back.SetTag(768);
  EXPECT_FALSE(back.GetValueDeaths());
  back.SetTag(2 << 2 | 3 << 6);
  EXPECT_FALSE(back.GetExclAdults());
  EXPECT_FALSE(back.GetValueLostFound());
}
