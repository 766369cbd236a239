/*
 * Checks how the filter's choices pack into one integer tag and how an out-of-range part is
 * corrected on reading. Code takes bits 0 to 2, denominator bits 3 to 5, then location, housing
 * and milking two bits each.
 */
#include "model/periods/production_filter1.h"

#include <gtest/gtest.h>

TEST(ProductionFilter1, StartsOnProductPerGrazedHectare) {
  TProductionFilter1 filter;
  EXPECT_EQ(filter.GetCode(), pcPwt);
  EXPECT_EQ(filter.GetDenom(), idGraze);
  EXPECT_EQ(filter.GetTag(), 3 << 3);
}

TEST(ProductionFilter1, TagRoundTripsAndCorrectsParts) {
  TProductionFilter1 filter;
  filter.SetCode(pcFwt);
  filter.SetDenom(idIntake);
  filter.SetLocation(ilOffFarm);
  filter.SetHousing(ihField);
  filter.SetMilking(imLact);
  const int tag = filter.GetTag();
  EXPECT_EQ(tag, 3 | 4 << 3 | 2 << 6 | 2 << 8 | 1 << 10);
  TProductionFilter1 back;
  back.SetTag(tag);
  EXPECT_EQ(back.GetTag(), tag);
  back.SetTag(7);
  EXPECT_EQ(back.GetCode(), pcPwt);
  // 40 is 5 << 3, a denominator past the valid ones, so it falls back to idTotal.
  back.SetTag(40);
  EXPECT_EQ(back.GetDenom(), idTotal);
  // The value 3 is invalid in each two-bit group and is read as 0.
  back.SetTag(3 << 6 | 3 << 8 | 3 << 10);
  EXPECT_EQ(back.GetTag(), 0);
}

TEST(ProductionFilter1, AxisLabels) {
  const char* const kWant[] = {"kg Product", "kg LW", "kg CW", "kg FW", "kg Velvet"};
  for (int code = pcPwt; code <= pcVwt; ++code) {
    TProductionFilter1 filter;
    filter.SetCode(static_cast<TProductionCode>(code));
    EXPECT_EQ(filter.GetAxisLabel(), kWant[code]);
  }
}
