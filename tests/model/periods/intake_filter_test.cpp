/*
 * Checks that a filter's six choices pack into one integer tag and unpack from it, that parts
 * outside their range fall back, and that the axis label follows the code and factor.
 */
#include "model/periods/intake_filter.h"

#include <gtest/gtest.h>

TEST(IntakeFilter, TagPacksEveryChoice) {
  TIntakeFilter filter;
  EXPECT_EQ(filter.GetTag(), 0);
  filter.SetCode(icME);
  filter.SetUtil(iuRemoved);
  filter.SetFactor(ifMaint);
  filter.SetLocation(ilOnFarm);
  filter.SetHousing(ihShed);
  filter.SetMilking(imDry);
  // The code adds 2 and the util 1 << 4 = 16; the other four choices start at bits 6, 8, 10 and 12
  // and add 64 + 256 + 1024 + 8192.
  EXPECT_EQ(filter.GetTag(), 9554);
  TIntakeFilter back;
  back.SetTag(9554);
  EXPECT_EQ(back.GetCode(), icME);
  EXPECT_EQ(back.GetUtil(), iuRemoved);
  EXPECT_EQ(back.GetFactor(), ifMaint);
  EXPECT_EQ(back.GetLocation(), ilOnFarm);
  EXPECT_EQ(back.GetHousing(), ihShed);
  EXPECT_EQ(back.GetMilking(), imDry);
}

TEST(IntakeFilter, OutOfRangePartsBecomeTheFirstValue) {
  TIntakeFilter filter;
  filter.SetTag(48);
  EXPECT_EQ(filter.GetUtil(), iuEaten);
  filter.SetTag(3 << 6 | 3 << 8 | 3 << 10 | 3 << 12 | 3);
  EXPECT_EQ(filter.GetCode(), icSU);
  EXPECT_EQ(filter.GetFactor(), ifAll);
  EXPECT_EQ(filter.GetLocation(), ilAll);
  EXPECT_EQ(filter.GetHousing(), ihAll);
  EXPECT_EQ(filter.GetMilking(), imAll);
  // The fallback changes the stored choices themselves, so packing again gives just the code's 3
  // and not the tag that was set.
  EXPECT_EQ(filter.GetTag(), 3);
}

TEST(IntakeFilter, AxisLabels) {
  const struct {
    TIntakeCode code;
    TIntakeFactor factor;
    const char* want;
  } kCases[] = {{icDM, ifAll, "Daily kg DM"},
                {icSM, ifAll, "Daily kg Std DM"},
                {icME, ifMaint, "Daily Maintenance MJ ME"},
                {icSU, ifMaint, "Maintenance SU"},
                {icSU, ifAll, "SU"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    TIntakeFilter filter;
    filter.SetCode(c.code);
    filter.SetFactor(c.factor);
    EXPECT_EQ(filter.GetAxisLabel(), c.want);
  }
}
