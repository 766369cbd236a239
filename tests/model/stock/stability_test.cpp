/*
 * Checks how a comparison of two figures marks an item stable or unstable, and how a set of such
 * items is combined into one answer and a string of letters.
 */
#include "model/stock/stability.h"

#include <gtest/gtest.h>

TEST(StableItem, AnalyseDifference) {
  const struct {
    float a, b;
    bool stable;
  } kCases[] = {{10, 10.9f, true}, {10, 11, false}, {-5, 5, true}, {1000, 995, false}, {0, 0, true}, {11, 10, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
    TStableItem item;
    item.AnalyseDifference(nullptr, 45000, "Numbers", c.a, c.b);
    EXPECT_EQ(item.Stable(), c.stable);
    EXPECT_EQ(item.Unstable(), !c.stable);
  }
  TStableItem item;
  item.AnalyseDifference(nullptr, 45000, "Numbers", 10, 20);
  item.AnalyseDifference(nullptr, 45000, "Numbers", 7, 7);  // the last comparison holds
  EXPECT_TRUE(item.Stable());
}

TEST(Stability, AspectsTogether) {
  TStability s;
  EXPECT_TRUE(s.Stable());
  EXPECT_EQ(s.AsString(), "");
  s.GetWeights().MakeUnstable();
  EXPECT_FALSE(s.UnstableApartFromWeights());
  EXPECT_FALSE(s.Stable());
  EXPECT_TRUE(s.Unstable());
  s.GetTransfers().AnalyseDifference(nullptr, 0, "", 3, 5);
  // Two unstable aspects give two letters; with all unstable there are five.
  EXPECT_EQ(s.AsString(), "TK");
  EXPECT_TRUE(s.UnstableApartFromWeights());
  s.MakeUnstable();
  EXPECT_EQ(s.AsString(), "ATWSK");
  s.MakeStable();
  EXPECT_EQ(s.AsString(), "");
  EXPECT_TRUE(s.Stable());
  EXPECT_FALSE(s.Unstable());
}
