/*
 * Checks a series of dated byte steps, in which a value holds from its day until the next step and
 * days before the first step read as 0. Span reads give a rounded mean, while month reads give the
 * value on the first day. Further tests ask which values occur in a span, renumber the values
 * after an index is removed, and go through the text form.
 */
#include "common/series/daily_byte.h"

#include <gtest/gtest.h>

#include "common/persist/read_error.h"

#include "common/series/series_test_util.h"

namespace {

using TByteSteps = std::vector<std::pair<int32_t, int>>;

// Adds the steps straight to the list in the order given, so the tests start from exactly these
// items.
void FillBytes(TDailyByte& ASeries, const TByteSteps& ASteps) {
  for (const auto& [day, value] : ASteps) {
    auto* item = static_cast<TDailyByteItem*>(ASeries.GetList().AddItem());
    item->SetDate(day);
    item->SetValue(static_cast<uint8_t>(value));
  }
}

}  // namespace

TEST(DailyByte, MeanRoundsHalfToEvenAndMonthReadsTheFirstDay) {
  // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and 254.5 gives 254.
  const struct {
    int a, b, want;
  } kCases[] = {{1, 2, 2}, {2, 3, 2}, {3, 4, 4}, {0, 1, 0}, {254, 255, 254}, {7, 7, 7}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.a * 1000 + c.b);
    TDailyByte s(nullptr);
    s.SetValueAt(100, static_cast<uint8_t>(c.a));
    s.SetValueAt(101, static_cast<uint8_t>(c.b));
    EXPECT_EQ(s.GetValueBetween(100, 101), c.want);
  }

  TDailyByte s(nullptr);
  s.SetByMonth(202303, 0, 2);
  s.SetValueBetween(Day(2023, 3, 2), Day(2023, 3, 31), 9);
  EXPECT_EQ(s.GetByMonth(202303, 0), 2);
  EXPECT_EQ(s.GetByMonth(202303, 2), 9);
  // The mean is (2 + 30 * 9) / 31 = 8.8, which rounds to 9.
  EXPECT_EQ(s.GetValueBetween(Day(2023, 3, 1), Day(2023, 3, 31)), 9);
  EXPECT_EQ(s.GetValueBetween(Day(2023, 3, 2), Day(2023, 3, 1)), 0);
  EXPECT_EQ(s.GetByMonth(0, 0), 0);
  s.SetByMonth(0, 0, 5);
  EXPECT_EQ(s.GetCount(), 3);
}

TEST(DailyByte, IncludesOnlyIncludesAndUniformity) {
  TDailyByte empty(nullptr);
  TDailyByte s(nullptr);
  FillBytes(s, {{10, 1}, {20, 2}, {30, 0}});
  const struct {
    const char* name;
    TDailyByte* series;
    int x;
    int32_t d1, d2;
    // Days before the first item count as containing 0, yet "only" also needs an item in force on
    // d1. With none in force there, the span counts as uniform even if a step falls inside it.
    bool includes, only, uniform;
  } kCases[] = {
      {"empty, 0", &empty, 0, 1, 5, true, false, true},
      {"empty, 1", &empty, 1, 1, 5, false, false, true},
      {"before the first item", &s, 0, 1, 5, true, false, true},
      {"zeros before the first step", &s, 0, 5, 12, true, false, true},
      {"in force on d1", &s, 1, 12, 15, true, true, true},
      {"step inside", &s, 2, 12, 25, true, false, false},
      {"in force before d1, gone on d1", &s, 1, 20, 25, false, false, true},
      {"steps inside", &s, 0, 12, 35, true, false, false},
      {"not there", &s, 3, 1, 40, false, false, true},  // no item in force on d1 counts as uniform
      {"last step", &s, 0, 31, 40, true, true, true},
      {"within one step", &s, 2, 21, 29, true, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto x = static_cast<uint8_t>(c.x);
    EXPECT_EQ(c.series->GetIncludes(x, c.d1, c.d2), c.includes);
    EXPECT_EQ(c.series->GetOnlyIncludes(x, c.d1, c.d2), c.only);
    EXPECT_EQ(c.series->GetUniformBetween(c.d1, c.d2), c.uniform);
  }
}

TEST(DailyByte, UniformByMonthIsCachedAndTouched) {
  TDailyByte s(nullptr);
  s.SetByMonth(202303, 0, 1);
  EXPECT_TRUE(s.GetUniformByMonth(202303, 0));
  s.SetValueAt(Day(2023, 3, 15), 2);
  EXPECT_FALSE(s.GetUniformByMonth(202303, 0));
  EXPECT_TRUE(s.GetUniformByMonth(202303, 1));
  EXPECT_FALSE(s.GetUniformByMonth(0, 0));
}

TEST(DailyByte, RemoveIndexShiftsHigherUnitsDown) {
  TDailyByte s(nullptr);
  FillBytes(s, {{10, 1}, {20, 2}, {30, 3}});
  EXPECT_EQ(s.GetValueAt(25), 2);
  s.RemoveIndex(2);
  // The removed value 2 becomes 0, 3 moves down to 2, and 1 stays.
  EXPECT_EQ(StepsOf(s), (TByteSteps{{10, 1}, {20, 0}, {30, 2}}));
  EXPECT_EQ(s.GetValueAt(25), 0);
}

TEST(DailyByte, TextFormKeepsTheLowByte) {
  TDailyByte s(nullptr);
  s.SetAsString("20230301,7,20230302,300");
  // 300 keeps its low eight bits: 300 - 256 = 44.
  EXPECT_EQ(StepsOf(s), (TByteSteps{{Day(2023, 3, 1), 7}, {Day(2023, 3, 2), 44}}));
  EXPECT_EQ(s.GetAsString(), "20230301,7,20230302,44");
  EXPECT_THROW(s.SetAsString("20230301,x"), TConvertError);
}
