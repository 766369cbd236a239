/*
 * Checks a run of consecutive days, both ends included, in which single days can be marked. Marks
 * are set by date and read back by an index counted from the first day; BuildTenDailyPeriods marks
 * the 1st, 11th and 21st of a month. A date outside the run changes nothing, and an index outside
 * it reads as unmarked.
 */
#include "model/periods/date_cache.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/period_builder.h"

namespace {

// Gives the marked dates in rising order, so one comparison shows missing and surplus marks alike.
std::vector<int> Marked(const TDateCache& ACache) {
  std::vector<int> days;
  for (int i = 0; i < ACache.GetCount(); ++i)
    if (ACache.GetValue(i)) days.push_back(ACache.GetDate(i));
  return days;
}

}  // namespace

TEST(DateCache, WholeMonthsGetThreeMarksEachIncludingThe21stOfFebruary) {
  TDateCache cache(D(2023, 1, 1), D(2023, 3, 31));
  cache.BuildTenDailyPeriods();
  EXPECT_EQ(Marked(cache), (std::vector<int>{D(2023, 1, 1), D(2023, 1, 11), D(2023, 1, 21), D(2023, 2, 1),
                                             D(2023, 2, 11), D(2023, 2, 21), D(2023, 3, 1), D(2023, 3, 11),
                                             D(2023, 3, 21)}));
}

TEST(DateCache, OneDayRangeHasCountOne) {
  TDateCache cache(D(2023, 5, 7), D(2023, 5, 7));
  EXPECT_EQ(cache.GetCount(), 1);
  EXPECT_EQ(cache.GetDate(0), D(2023, 5, 7));
  cache.Add(D(2023, 5, 7));
  EXPECT_TRUE(cache.GetValue(0));
}

TEST(DateCache, MarksOutsideTheRangeAreIgnored) {
  TDateCache cache(D(2023, 1, 5), D(2023, 1, 25));
  cache.Add(D(2023, 1, 4));
  cache.Add(D(2023, 1, 26));
  cache.Add(D(2023, 1, 10));
  EXPECT_EQ(Marked(cache), std::vector<int>{D(2023, 1, 10)});
  EXPECT_FALSE(cache.GetValue(-1));
  EXPECT_FALSE(cache.GetValue(cache.GetCount()));
}

TEST(DateCache, TenDailyMarksOfAPartMonthRangeSkipTheDaysOutside) {
  TDateCache cache(D(2023, 1, 5), D(2023, 2, 15));
  cache.BuildTenDailyPeriods();
  // 1 January falls before the first day and 21 February after the last.
  EXPECT_EQ(Marked(cache), (std::vector<int>{D(2023, 1, 11), D(2023, 1, 21), D(2023, 2, 1), D(2023, 2, 11)}));
}

TEST(DateCache, AReversedRangeHoldsNoDays) {
  // The end is one day before the start, so the inclusive count is 4 − 5 + 1 = 0.
  TDateCache cache(D(2023, 1, 5), D(2023, 1, 4));
  cache.BuildTenDailyPeriods();
  cache.Add(D(2023, 1, 5));
  EXPECT_EQ(cache.GetCount(), 0);
}
