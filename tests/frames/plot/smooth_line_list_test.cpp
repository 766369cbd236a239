/*
 * Checks how daily values are gathered into periods and when that result is renewed. Each line
 * keeps its own days, while the interval set on the list decides whether Output() gives single
 * days, ten-day groups, months or nothing. The output is kept until the interval changes or
 * Touch() is called, so days added in between stay out of it. The extremes over several lines are
 * taken from these outputs, limited to the displayed months of a calendar.
 */
#include "frames/plot/smooth_line_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/day_number.h"
#include "model/calendar/calendar.h"

namespace {

const int kJan1 = 44197;  // 1 January 2021

// A line of the 59 days of January and February 2021, each valued by AValue(day index).
template <typename F>
TSmoothLine& AddTwoMonths(TSmoothLineList& ALines, F AValue) {
  TSmoothLine& line = ALines.Add();
  for (int i = 0; i < 59; ++i) {
    TSmoothDay& day = line.Days().Add();
    day.DateInt = kJan1 + i;
    day.Value = AValue(i);
  }
  return line;
}

TEST(SmoothLines, TenDailyAndMonthlyGrouping) {
  TSmoothLineList lines;
  TSmoothLine& line = AddTwoMonths(lines, [](int i) { return static_cast<float>(i) * 0.1f; });
  lines.SetInterval(siTenDaily);
  const TSmoothPeriodList* output = line.Output();
  ASSERT_NE(output, nullptr);
  ASSERT_EQ(output->Count(), 6);
  // A month splits after days 10 and 20, so its third period takes what is left: 11 days in
  // January, 8 in February. The code is the year and month followed by 1 to 3. The date is the
  // mean day with halves rounded to the even day number: 44201.5 gives 44202 (6 January), but
  // 44232.5 gives 44232 (5 February).
  const struct { int month; int day; int code; int first; int last; } kPeriods[] = {
      {1, 6, 2021011, 0, 9},   {1, 16, 2021012, 10, 19}, {1, 26, 2021013, 20, 30},
      {2, 5, 2021021, 31, 40}, {2, 15, 2021022, 41, 50}, {2, 25, 2021023, 51, 58}};
  for (int p = 0; p < 6; ++p) {
    const auto& want = kPeriods[p];
    const TSmoothPeriod& period = output->GetPeriod(p);
    EXPECT_EQ(period.ID, want.code);
    EXPECT_EQ(period.DateInt(), static_cast<int>(EncodeDate(2021, want.month, want.day))) << p;
    EXPECT_EQ(period.Count(), want.last - want.first + 1);
    // The means are compared exactly, so the expected sum is built in float and in day order; a
    // sum in double could differ in the last bits.
    float sum = 0;
    for (int i = want.first; i <= want.last; ++i) sum += static_cast<float>(i) * 0.1f;
    EXPECT_EQ(period.Value(), sum / static_cast<float>(want.last - want.first + 1));
  }

  lines.SetInterval(siMonthly);
  output = line.Output();
  ASSERT_EQ(output->Count(), 2);
  EXPECT_EQ(output->GetPeriod(0).ID, 202101);
  EXPECT_EQ(output->GetPeriod(1).ID, 202102);
  EXPECT_EQ(output->GetPeriod(1).DateInt(), static_cast<int>(EncodeDate(2021, 2, 15)));  // day 44241.5 to even

  lines.SetInterval(siHide);
  EXPECT_EQ(line.Output(), nullptr);
  lines.SetInterval(siDaily);
  output = line.Output();
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(output->Count(), 59);
}

TEST(SmoothLines, MaximaAndMinimaWithinTheDisplayedMonths) {
  TCalendar cal(nullptr);
  cal.GetDisplay().SetStart1Code(202101);
  cal.GetDisplay().SetCount(12);
  TSmoothLineList lines;
  lines.SetInterval(siMonthly);
  // Both monthly means are negative, -2 and -5, yet the maximum is 0: zero always counts as part
  // of the range.
  AddTwoMonths(lines, [](int i) { return i < 31 ? -2.0f : -5.0f; });
  EXPECT_EQ(lines.MaxValue1(cal), 0.0f);
  EXPECT_EQ(lines.MinValue1(cal), -5.0f);
  EXPECT_EQ(lines.GetLine(0).Output()->MaxValue(), 0.0f);
  EXPECT_EQ(lines.GetLine(0).Output()->MinValue(), -5.0f);

  AddTwoMonths(lines, [](int i) { return static_cast<float>(i); });
  EXPECT_EQ(lines.MaxValue1(cal), (31.0f + 58.0f) / 2.0f);
  EXPECT_EQ(lines.MinValue1(cal), -5.0f);

  // No period falls in 2022, so both extremes drop to zero.
  cal.GetDisplay().SetStart1Code(202201);
  EXPECT_EQ(lines.MaxValue1(cal), 0.0f);
  EXPECT_EQ(lines.MinValue1(cal), 0.0f);
}

TEST(SmoothLines, DaysAddedLaterShowAfterTouch) {
  TSmoothLineList lines;
  TSmoothLine& line = lines.Add();
  line.Days().Add() = {kJan1, 1.0f};
  ASSERT_EQ(line.Output()->Count(), 1);
  line.Days().Add() = {kJan1 + 1, 3.0f};
  EXPECT_EQ(line.Output()->Count(), 1);
  lines.SetInterval(siDaily);  // the same interval: nothing
  EXPECT_EQ(line.Output()->Count(), 1);
  lines.Touch();
  EXPECT_EQ(line.Output()->Count(), 2);

  // Periods follow the order of their first days, not their keys.
  TSmoothLine& back = lines.Add();
  // 10 February comes first, then 1 January, then 11 February. The two February days still share
  // one period, with mean (1 + 3) / 2 = 2, although another month lies between them.
  back.Days().Add() = {kJan1 + 40, 1.0f};
  back.Days().Add() = {kJan1, 2.0f};
  back.Days().Add() = {kJan1 + 41, 3.0f};
  lines.SetInterval(siMonthly);
  ASSERT_EQ(back.Output()->Count(), 2);
  EXPECT_EQ(back.Output()->GetPeriod(0).ID, 202102);
  EXPECT_EQ(back.Output()->GetPeriod(0).Value(), 2.0f);
  EXPECT_EQ(back.Output()->GetPeriod(1).Count(), 1);
}

}  // namespace
