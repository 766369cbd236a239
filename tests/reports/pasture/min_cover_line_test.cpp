// The smoothing of the minimum cover line between the middles of neighbouring sets, the pen steps of the line
// with its breaks and colour joins, and the stored smoothing number of the pasture pages' menus.
#include "reports/pasture/min_cover_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "reports/pasture/smooth_choice.h"

namespace {

using TAnchor = std::optional<TMinCoverAnchor>;

// A day before the current set's middle is weighed between the previous and current anchors, a
// later one between the current and next. Day 30 is halfway from 15 to 45, so minima 10 and 20
// give 15. A minimum of 0 counts as missing: the other side's value is taken flat, not averaged
// with 0. An absent anchor on the needed side gives no value.
TEST(MinCoverLine, InterpolatesFromTheSideTheDayLiesOn) {
  const struct {
    const char* name;
    TAnchor previous, current, next;
    double day;
    std::optional<float> want;
  } kCases[] = {
      {"before the middle", TMinCoverAnchor{15, 10}, TMinCoverAnchor{45, 20}, std::nullopt, 30, 15.0f},
      {"no current minimum takes the previous", TMinCoverAnchor{15, 10}, TMinCoverAnchor{45, 0}, std::nullopt, 30,
       10.0f},
      {"no previous minimum takes the current", TMinCoverAnchor{15, 0}, TMinCoverAnchor{45, 20}, std::nullopt, 30,
       20.0f},
      {"after the middle", std::nullopt, TMinCoverAnchor{45, 20}, TMinCoverAnchor{75, 40}, 60, 30.0f},
      {"no next minimum takes the current", std::nullopt, TMinCoverAnchor{45, 20}, TMinCoverAnchor{75, 0}, 60, 20.0f},
      {"on the middle looks ahead", TMinCoverAnchor{15, 10}, TMinCoverAnchor{45, 20}, TMinCoverAnchor{75, 40}, 45,
       20.0f},
      {"before the middle without a previous set", std::nullopt, TMinCoverAnchor{45, 20}, TMinCoverAnchor{75, 40}, 30,
       std::nullopt},
      {"after the middle without a next set", TMinCoverAnchor{15, 10}, TMinCoverAnchor{45, 20}, std::nullopt, 60,
       std::nullopt},
      {"no current set", TMinCoverAnchor{15, 10}, std::nullopt, TMinCoverAnchor{75, 40}, 30, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<float> got = InterpolateMinCover(c.day, c.previous, c.current, c.next);
    // Asserted before the values are compared, because dereferencing an empty result below would
    // be undefined.
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (c.want) {
      EXPECT_FLOAT_EQ(*got, *c.want);
    }
  }
}

TEST(MinCoverLine, PathMovesAtTheStartAndAfterABreakAndJoinsColoursAtTheMidpoint) {
  // Each span holds its start and end day, the cover at both ends and its colour. The third lacks
  // a start value, which is enough to drop it whole although its end value is known.
  const std::vector<TMinCoverSpan> spans = {
      {0, 1, 100.0f, 110.0f, 0},         // feasible: black drawn grey
      {1, 2, 130.0f, 140.0f, 0x0000FF},  // infeasible: red
      {2, 3, std::nullopt, 150.0f, 0},   // cannot be drawn: a break
      {3, 4, 160.0f, 170.0f, 0},
  };
  // At day 1 the line has to climb from 110 to 130 while changing colour: it goes to the midpoint
  // 120 in the old colour, then to 130 in red.
  const std::vector<TLineStep> want = {
      {0, 100, kMinCoverFeasible, true},  {1, 110, kMinCoverFeasible, false},
      {1, 120, kMinCoverFeasible, false},  // the join to the midpoint keeps the old colour
      {1, 130, 0x0000FF, false},          {2, 140, 0x0000FF, false},
      {3, 160, kMinCoverFeasible, true},  {4, 170, kMinCoverFeasible, false},
  };
  EXPECT_EQ(MinCoverPath(spans), want);
  EXPECT_TRUE(MinCoverPath({}).empty());
}

TEST(SmoothChoice, StoredNumbersAndMenuTagsConvertBothWays) {
  const struct {
    int stored;
    TSmoothInterval interval;
  } kCases[] = {{0, siDaily}, {1, siTenDaily}, {2, siMonthly}, {3, siHide}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(SmoothIntervalFromStored(c.stored), c.interval);
    EXPECT_EQ(SmoothStoredFromInterval(c.interval), c.stored);
  }
  // Numbers outside 0 to 3 fall back to daily, so a bad stored setting still gives a usable
  // interval.
  for (int bad : {7, -1, 4}) EXPECT_EQ(SmoothIntervalFromStored(bad), siDaily) << bad;
}

}  // namespace
