/*
 * Checks a list of integers that also stores dates as whole day numbers. Values keep the order
 * they were added in until Sort is called, and duplicates are allowed unless the caller asks
 * otherwise. Ten-day periods are built from the calendar months a span touches.
 */
#include "common/integer_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/day_number.h"

namespace {

std::vector<int> Values(const TIntegerList& AList) {
  std::vector<int> v;
  for (int i = 0; i < AList.GetCount(); ++i) v.push_back(AList.GetValue(i));
  return v;
}

}  // namespace

TEST(IntegerList, AddsFindsAndSkipsDuplicatesOnRequest) {
  TIntegerList list;
  EXPECT_FALSE(list.Any());
  list.Add(4);
  list.Add(7);
  list.Add(4);
  list.AddIfNew(7);
  EXPECT_EQ(Values(list), (std::vector<int>{4, 7, 4}));
  EXPECT_EQ(list.IndexOf(4), 0);
  EXPECT_EQ(list.IndexOf(9), -1);
  // The time is dropped, so 45000.75 and 45000.25 are the same day. With true the second is
  // skipped; with false it is added again.
  list.AddDate1(45000.75, true);
  list.AddDate1(45000.25, true);
  list.AddDate1(45000.25, false);
  EXPECT_EQ(Values(list), (std::vector<int>{4, 7, 4, 45000, 45000}));
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(IntegerList, RemoveDuplicatesBeforeAndAfterSort) {
  TIntegerList list;
  // Only equal neighbours are merged, which leaves 1, 2, 1. Sorting first brings the rest
  // together.
  for (int v : {1, 1, 2, 1}) list.Add(v);
  list.RemoveDuplicates();
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 1}));
  list.Sort();
  list.RemoveDuplicates();
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
}

TEST(IntegerList, BuildTenDailyPeriodsCoversEveryMonthOfTheSpan) {
  TIntegerList list;
  // Starting on 15 March still yields 1 and 11 March: the months are taken whole, not cut to the
  // span.
  list.BuildTenDailyPeriods(static_cast<int>(EncodeDate(2023, 3, 15)), static_cast<int>(EncodeDate(2023, 5, 2)));
  std::vector<int> want;
  for (int m : {3, 4, 5})
    for (int d : {1, 11, 21}) want.push_back(static_cast<int>(EncodeDate(2023, m, d)));
  EXPECT_EQ(Values(list), want);
  // Across a year's end; February's 21st is included.
  TIntegerList wrap;
  wrap.BuildTenDailyPeriods(static_cast<int>(EncodeDate(2023, 12, 31)), static_cast<int>(EncodeDate(2024, 2, 1)));
  EXPECT_EQ(wrap.GetCount(), 9);
  EXPECT_EQ(wrap.GetValue(8), static_cast<int>(EncodeDate(2024, 2, 21)));
}
