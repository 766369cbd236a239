/*
 * Checks a growable list of floats: when a value counts as already present, how sorting orders it
 * and what Clear leaves behind. Matching is by exact float equality, and both tests build on the
 * contents left by earlier steps.
 */
#include "frames/properties/single_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(SingleList, AddKeepsDuplicatesAndAddIfNewDoesNot) {
  TSingleList list;
  EXPECT_FALSE(list.Any());
  EXPECT_EQ(list.IndexOf(0.5f), -1);
  list.AddIfNew(0.5f);
  list.AddIfNew(0.5f);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_TRUE(list.Any());
  list.Add(0.5f);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.IndexOf(0.5f), 0);
  // Exact equality: a value that rounds to a different single is new.
  list.AddIfNew(0.5f + 1e-6f);
  EXPECT_EQ(list.GetCount(), 3);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  TSingleList nans;
  nans.AddIfNew(nan);
  nans.AddIfNew(nan);
  // NaN is unequal to itself, so AddIfNew finds no match and appends it twice, and IndexOf answers
  // -1.
  EXPECT_EQ(nans.GetCount(), 2);
  EXPECT_EQ(nans.IndexOf(nan), -1);
}

TEST(SingleList, SortsAscendingAndRefillsAfterClear) {
  TSingleList list;
  for (float value : {3.0f, -1.5f, 20.0f, 0.0f, 3.0f}) list.Add(value);
  list.Sort();
  const float want[] = {-1.5f, 0.0f, 3.0f, 3.0f, 20.0f};
  ASSERT_EQ(list.GetCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list.GetValue(i), want[i]) << i;

  list.Add(std::numeric_limits<float>::quiet_NaN());
  list.Add(-7.0f);
  list.Sort();
  EXPECT_EQ(list.GetValue(0), -7.0f);
  // The list holds 5 + 2 = 7 values, and NaN sorts last, at index 6.
  EXPECT_TRUE(std::isnan(list.GetValue(6)));

  list.Clear();
  EXPECT_FALSE(list.Any());
  EXPECT_EQ(list.IndexOf(3.0f), -1);
  list.AddIfNew(10.0f);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.IndexOf(10.0f), 0);
}
