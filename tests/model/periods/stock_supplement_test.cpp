/*
 * Gives a supplement layer its demand, share, quality and utilisation and checks the ME and DM it
 * reports as eaten and removed, starting from a new layer's defaults.
 */
#include "model/periods/stock_supplement.h"

#include <gtest/gtest.h>

namespace {

TEST(StockSupplement, ANewLayerHasTheStandardQualityNothingWastedAndNoDemand) {
  const TStockSupplement layer;
  EXPECT_FLOAT_EQ(layer.GetQual(), 10.8f);
  EXPECT_FLOAT_EQ(layer.GetUtil(), 1);
  EXPECT_EQ(layer.GetMEDemand(), 0);
  EXPECT_EQ(layer.GetProportion(), 0);
  EXPECT_EQ(layer.GetMEEaten(), 0);
  EXPECT_EQ(layer.GetDMRemoved(), 0);
}

TEST(StockSupplement, EatenAndRemovedFollowDemandShareQualityAndUtilisation) {
  // In the first row, 1000 of demand at a 0.6 share is 600 ME eaten, 600 / 12 is 50 DM, and
  // dividing both by 0.8 gives 750 and 62.5 removed. Zero quality counts as 10.8 and zero
  // utilisation as 1.
  const struct {
    const char* Name;
    float Qual, Util;
    float MEEaten, DMEaten, MERemoved, DMRemoved;
  } kCases[] = {
      {"quality 12, utilisation 0.8", 12, 0.8f, 600, 50, 750, 62.5f},
      {"no quality: the standard 10.8", 0, 0.8f, 600, 600 / 10.8f, 750, 600 / 10.8f / 0.8f},
      {"no utilisation: nothing wasted", 12, 0, 600, 50, 600, 50},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TStockSupplement layer;
    layer.SetMEDemand(1000);
    layer.SetProportion(0.6f);
    layer.SetQual(c.Qual);
    layer.SetUtil(c.Util);
    EXPECT_FLOAT_EQ(layer.GetMEEaten(), c.MEEaten);
    EXPECT_FLOAT_EQ(layer.GetDMEaten(), c.DMEaten);
    EXPECT_FLOAT_EQ(layer.GetMERemoved(), c.MERemoved);
    EXPECT_FLOAT_EQ(layer.GetDMRemoved(), c.DMRemoved);
  }
}

}  // namespace
