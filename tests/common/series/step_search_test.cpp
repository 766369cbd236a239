/*
 * Tests FindStepOnOrBefore, which looks in an index span for the last step dated on or before a
 * day. Find adapts a vector to its count and accessor arguments, and Reference gives the expected
 * answer by a linear scan. Fixed cases come first, then random ordered days, extreme days and
 * unordered ones.
 */
#include "common/series/step_search.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace {

int Find(const std::vector<int32_t>& ADays, int32_t ADay, int AFirst, int ALast) {
  return FindStepOnOrBefore(
      static_cast<int>(ADays.size()), [&](int i) { return ADays[static_cast<size_t>(i)]; }, ADay, AFirst, ALast);
}

// The last index of AFirst..ALast dated on or before ADay, by a plain scan.
int Reference(const std::vector<int32_t>& ADays, int32_t ADay, int AFirst, int ALast) {
  int result = -1;
  for (int i = AFirst; i <= ALast; ++i)
    if (ADays[static_cast<size_t>(i)] <= ADay) result = i;
  return result;
}

}  // namespace

TEST(StepSearch, EmptyAndOutOfRangeHints) {
  const std::vector<int32_t> none;
  EXPECT_EQ(Find(none, 5, 0, -1), -1);
  const std::vector<int32_t> days = {10, 20, 30};
  EXPECT_EQ(Find(days, 25, 0, -1), -1);
  // The span -4 to 99 is cut to the indexes 0 to 2; day 20 is the last not after 25, hence 1.
  EXPECT_EQ(Find(days, 25, -4, 99), 1);
  EXPECT_EQ(Find(days, 5, 0, 2), -1);
  EXPECT_EQ(Find(days, 10, 0, 2), 0);
  EXPECT_EQ(Find(days, 99, 0, 2), 2);
  EXPECT_EQ(Find(days, 25, 2, 2), -1);  // only index 2 searched, dated after the day
}

TEST(StepSearch, AgreesWithAPlainScan) {
  // The fixed seed repeats the same rounds on each run, so the round and day printed on a failure
  // are enough to find it again.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<int32_t> days;
    int32_t day = static_cast<int32_t>(random() % 1000) - 500;
    const int count = 1 + static_cast<int>(random() % 60);
    for (int i = 0; i < count; ++i) {
      // Gaps are 1 to 3 days in odd rounds and 1 to 400 in even ones, so days strictly increase
      // and both dense and sparse series occur.
      day += 1 + static_cast<int32_t>(random() % (round % 2 ? 3 : 400));
      days.push_back(day);
    }
    for (int probe = 0; probe < 50; ++probe) {
      // Probes run from 5 days before the first step to 4 days after the last, covering both
      // misses and hits past the end.
      const int32_t d = days.front() - 5 + static_cast<int32_t>(random() % (days.back() - days.front() + 10));
      const int i1 = static_cast<int>(random() % days.size());
      const int i2 = i1 + static_cast<int>(random() % (days.size() - i1));
      ASSERT_EQ(Find(days, d, i1, i2), Reference(days, d, i1, i2)) << round << " " << d;
    }
  }
}

TEST(StepSearch, WideDaySpansDoNotOverflow) {
  // The distance from the first day to the last does not fit in an int32_t, so a search that
  // subtracts days in 32 bits would overflow.
  std::vector<int32_t> days = {INT_MIN + 1};
  for (int i = 1; i < 40; ++i) days.push_back(i);
  days.push_back(INT_MAX - 1);
  for (int32_t d : {INT_MIN + 1, -5, 0, 17, 39, 40, INT_MAX - 2, INT_MAX}) {
    SCOPED_TRACE(d);
    EXPECT_EQ(Find(days, d, 0, static_cast<int>(days.size()) - 1),
              Reference(days, d, 0, static_cast<int>(days.size()) - 1));
  }
}

TEST(StepSearch, StepsOutOfOrderGiveAnIndexOfTheSpan) {
  const std::vector<int32_t> days = {50, 50, 10, 90, 3, 50, 50, 50, 1, 70, 50};
  for (int32_t d : {0, 10, 50, 60, 100}) {
    // With unordered days no particular step is expected; the result must merely be -1 or an index
    // from 0 to 10.
    const int i = Find(days, d, 0, 10);
    EXPECT_GE(i, -1);
    EXPECT_LE(i, 10);
  }
}
