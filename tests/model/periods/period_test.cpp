#include "model/periods/period.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "model/periods/period_list.h"

#include "support/period_builder.h"

namespace {

// Records the day counts passed on, as a period with a result node would.
class TCountingPeriod : public TPeriod {
public:
  using TPeriod::TPeriod;
  void SetDays(int ADays) override {
    Passed.push_back(ADays);
    TPeriod::SetDays(ADays);
  }
  std::vector<int> Passed;
};

}  // namespace

TEST(Period, StartsEmpty) {
  TPeriodList list(nullptr);
  TPeriod period(&list);
  EXPECT_EQ(period.GetParent(), &list);
  EXPECT_EQ(period.GetStartDateInt(), 0);
  EXPECT_EQ(period.GetEndDateInt(), 0);
  EXPECT_EQ(period.GetDays(), 0);
}

TEST(Period, OnlyTheEndDateReachesSetDays) {
  TCountingPeriod period(nullptr);
  period.SetStartDate(Day(2024, 1, 1) + 0.75);
  EXPECT_EQ(period.GetStartDate(), Day(2024, 1, 1));
  EXPECT_TRUE(period.Passed.empty());
  period.SetEndDate(Day(2024, 1, 10) + 0.5);
  EXPECT_EQ(period.GetEndDate(), Day(2024, 1, 10));
  EXPECT_EQ(period.GetDays(), 10);
  EXPECT_EQ(period.Passed, std::vector<int>{10});
  // An unchanged count is not passed on; a new start alone changes the count without passing it.
  period.SetEndDate(Day(2024, 1, 10));
  period.SetStartDate(Day(2024, 1, 6));
  EXPECT_EQ(period.GetDays(), 5);
  EXPECT_EQ(period.Passed, std::vector<int>{10});
}

TEST(Period, DatePartsOfTheStart) {
  const struct {
    int day;
    int subCode, halfMonth, halfMonthDay;
  } kCases[] = {{1, 1, 5, 1}, {10, 1, 5, 10}, {11, 2, 5, 11}, {15, 2, 5, 15}, {16, 2, 6, 1}, {20, 2, 6, 5},
                {21, 3, 6, 6}, {31, 3, 6, 16}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day);
    TPeriod period(nullptr);
    period.SetStartDate(Day(2023, 3, c.day));
    period.SetEndDate(Day(2023, 3, 31));
    EXPECT_EQ(period.GetStartDay(), c.day);
    EXPECT_EQ(period.GetMonth(), 3);
    EXPECT_EQ(period.GetYear(), 2023);
    EXPECT_EQ(period.GetMonthCode(), 202303);
    EXPECT_EQ(period.GetSubCode(), c.subCode);
    EXPECT_EQ(period.GetHalfMonth(), c.halfMonth);
    EXPECT_EQ(period.GetHalfMonthDay(), c.halfMonthDay);
    EXPECT_EQ(period.GetEndDay(), 31);
  }
}

TEST(Period, DayOfYearAndMiddle) {
  TPeriod period(nullptr);
  period.SetStartDate(Day(2024, 7, 2));
  period.SetEndDate(Day(2024, 7, 5));
  EXPECT_EQ(period.GetDayNumber(), 184);
  EXPECT_EQ(period.GetStartDayOfYear(false), 184);
  EXPECT_EQ(period.GetStartDayOfYear(true), 1);
  EXPECT_EQ(period.GetMidDate(), Day(2024, 7, 3));
  period.SetStartDate(Day(2024, 1, 1));
  EXPECT_EQ(period.GetStartDayOfYear(true), 183);
  period.SetStartDate(Day(2023, 7, 2));
  EXPECT_EQ(period.GetStartDayOfYear(true), 365);
}

// The day of the year comes from the start's stored parts: the same as decoding the start, in leap and common years,
// century years, the first and last years a period may hold, and after the start moves.
TEST(Period, DayOfYearFromTheStoredPartsEqualsTheDecodedOne) {
  TPeriod period(nullptr);
  const struct {
    int Year, Month, Day;
  } kStarts[] = {{2024, 2, 29}, {2024, 3, 1}, {2023, 3, 1}, {2024, 12, 31}, {2023, 12, 31}, {1900, 3, 1},
                 {2000, 3, 1},  {2100, 12, 31}, {1, 1, 1},   {9999, 12, 31}, {2025, 1, 1},   {1899, 12, 30}};
  for (const auto& s : kStarts) {
    SCOPED_TRACE(s.Year * 10000 + s.Month * 100 + s.Day);
    const double start = EncodeDate(s.Year, s.Month, s.Day);
    period.SetStartDate(start);
    EXPECT_EQ(period.GetDayNumber(), DayOfYear(start));
    const int day = DayOfYear(start);
    EXPECT_EQ(period.GetStartDayOfYear(false), day);
    EXPECT_EQ(period.GetStartDayOfYear(true), day < 184 ? day + 182 : day - 183);
  }
}

// A list's periods take their start's parts from the month the list decoded last: every day through a leap February
// and a year's end, forwards and then backwards, reads as decoding it does.
TEST(Period, StartPartsInAListEqualTheDecodedOnes) {
  TPeriodList list(nullptr);
  TPeriod period(&list);
  const int first = D(2023, 12, 20);
  const int last = D(2024, 3, 10);
  std::vector<int> days;
  for (int d = first; d <= last; ++d) days.push_back(d);
  for (int d = last; d >= first; d -= 3) days.push_back(d);
  for (const int d : days) {
    SCOPED_TRACE(d);
    period.SetStartDate(d);
    int year = 0, month = 0, day = 0;
    DecodeDate(d, year, month, day);
    EXPECT_EQ(period.GetYear(), year);
    EXPECT_EQ(period.GetMonth(), month);
    EXPECT_EQ(period.GetStartDay(), day);
  }
}

TEST(Period, DatesOutsideTheCalendarAreRefused) {
  TPeriod period(nullptr);
  EXPECT_THROW(period.SetStartDate(1e12), std::out_of_range);
  EXPECT_THROW(period.SetEndDate(-1e9), std::out_of_range);
  EXPECT_THROW(period.SetEndDate(std::nan("")), std::out_of_range);
  // The day-number forms refuse the same days: the day before 1 January of year 1 and the day after 31 December 9999.
  EXPECT_THROW(period.SetStartDay(D(1, 1, 1) - 1), std::out_of_range);
  EXPECT_THROW(period.SetEndDay(D(9999, 12, 31) + 1), std::out_of_range);
  EXPECT_EQ(period.GetDays(), 0);
  period.SetStartDay(D(1, 1, 1));
  period.SetEndDay(D(9999, 12, 31));
  EXPECT_EQ(period.GetDays(), D(9999, 12, 31) - D(1, 1, 1) + 1);
}
