/*
 * Checks that a cached value and its validity flag are reset together by Touch, for a single cache
 * and for the three of a period, which GetField hands out by position.
 */
#include "common/cache_period_single.h"

#include <gtest/gtest.h>

TEST(CacheSingle, TouchClearsValueAndIntact) {
  TCacheSingle cache;
  EXPECT_FALSE(cache.GetIntact());
  cache.SetValue(3.5f);
  cache.SetIntact(true);
  cache.Touch();
  EXPECT_FALSE(cache.GetIntact());
  EXPECT_EQ(cache.GetValue(), 0.0f);
}

TEST(CachePeriodSingle, FieldsByPositionAndTouchAll) {
  TCachePeriodSingle cache;
  // GetField must give the address of the member itself, not of a copy, or setting a value through
  // it would never reach the cache.
  EXPECT_EQ(cache.GetField(ppStart), &cache.Start());
  EXPECT_EQ(cache.GetField(ppMean), &cache.Mean());
  EXPECT_EQ(cache.GetField(ppFinish), &cache.Finish());
  for (TPeriodPos p : {ppStart, ppMean, ppFinish}) {
    cache.GetField(p)->SetValue(2);
    cache.GetField(p)->SetIntact(true);
  }
  cache.Touch();
  for (TPeriodPos p : {ppStart, ppMean, ppFinish}) {
    EXPECT_FALSE(cache.GetField(p)->GetIntact());
    EXPECT_EQ(cache.GetField(p)->GetValue(), 0.0f);
  }
}
