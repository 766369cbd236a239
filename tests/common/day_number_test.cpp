/*
 * Checks the conversion between calendar dates and day numbers, in which day 0 is 30 December 1899
 * and the fraction is the time of day. Encoding refuses impossible dates, while decoding accepts
 * damaged values and answers with day 0. DecodeDateTime serves as the reference that the shorter
 * DecodeDate and DayOfYear are compared with.
 */
#include "common/day_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/persist/read_error.h"

TEST(DayNumber, EncodesAndDecodesKnownDates) {
  const struct {
    int y, m, d;
    double day;
  } kCases[] = {{1899, 12, 30, 0}, {1900, 1, 1, 2}, {2001, 1, 1, 36892}, {2024, 2, 29, 45351}, {1899, 12, 29, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.day);
    const TDateParts p = DecodeDateTime(c.day);
    EXPECT_EQ(p.Year, c.y);
    EXPECT_EQ(p.Month, c.m);
    EXPECT_EQ(p.Day, c.d);
  }
}

TEST(DayNumber, DecodingRoundsToTheNearestMillisecond) {
  // The subtracted 0.0004 seconds put the time 0.4 ms before 8:30:15; cutting off instead of
  // rounding would show second 14.
  const double t = EncodeDate(2023, 5, 17) + EncodeTime(8, 30, 15) - 0.0004 / 86400;
  const TDateParts p = DecodeDateTime(t);
  EXPECT_EQ(p.Hour, 8);
  EXPECT_EQ(p.Minute, 30);
  EXPECT_EQ(p.Second, 15);
  EXPECT_EQ(p.Millisecond, 0);
  // The last millisecond of a day rounds over into the next day.
  const TDateParts q = DecodeDateTime(EncodeDate(2023, 12, 31) + 0.9999999999);
  // The value is about 9 microseconds short of midnight, so the carry runs through day, month and
  // year.
  EXPECT_EQ(q.Year, 2024);
  EXPECT_EQ(q.Hour, 0);
}

TEST(DayNumber, InvalidDatesRaiseTheConversionError) {
  EXPECT_THROW(EncodeDate(2023, 13, 1), TConvertError);
  EXPECT_THROW(EncodeDate(2023, 2, 29), TConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0), TConvertError);
  double d = 7;
  // The 7 set beforehand must survive, because a failed try leaves its output alone.
  EXPECT_FALSE(TryEncodeDate(2023, 2, 31, d));
  EXPECT_EQ(d, 7);
}

TEST(DayNumber, WeekdaysAndDaysOfYear) {
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 4, 7)), 1);  // a Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 4, 6)), 7);
  EXPECT_EQ(DayOfYear(EncodeDate(2001, 12, 31)), 365);
  // 31 days of January, 29 of February in a leap year, plus 1 give 61.
  EXPECT_EQ(DayOfYear(EncodeDate(2024, 3, 1)), 61);
}

TEST(DayNumber, ValuesThatAreNoDateDecodeAsDayZero) {
  // Day 2958465 is 31 December 9999, so 2958466.5 already lies in the first day past the calendar.
  const double kCases[] = {std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity(), 2958466.5};
  for (double v : kCases) {
    SCOPED_TRACE(v);
    const TDateParts p = DecodeDateTime(v);
    EXPECT_EQ(p.Year, 1899);
    EXPECT_EQ(p.Month, 12);
    EXPECT_EQ(p.Day, 30);
    EXPECT_GE(DayOfWeek(v), 1);
    EXPECT_GE(DayOfYear(v), 1);
  }
  EXPECT_EQ(DecodeDateTime(EncodeDate(9999, 12, 31) + 0.5).Year, 9999);
}

// DecodeDate and DayOfYear take whole day numbers on a short path; every kind of value decodes as DecodeDateTime does.
TEST(DayNumber, WholeDayHoldsDamagedDatesAtTheBoundsOfTheCalendar) {
  // The fraction is cut towards zero, so -1.5 gives -1 and not -2. Values out of range stop at the
  // nearest bound here, whereas DecodeDateTime turns them into day 0.
  const struct {
    double date;
    int whole;
  } kCases[] = {{45397.75, 45397}, {-1.5, -1},        {0.0, 0},           {std::nan(""), 0},
                {1e300, 2958465},   {-1e300, -693593}, {-4.01673e183, -693593}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(WholeDay(c.date), c.whole);
  }
}

TEST(DayNumber, DecodeDateAgreesWithDecodeDateTime) {
  const double kCases[] = {0,     -1,        45351,        -693593,   2958465,      45351.5,     -1.25,
                           -0.0,  45291.9999999999, -693593.5, 2958465.99, std::nan(""), 1e300, -2958466};
  for (double v : kCases) {
    SCOPED_TRACE(v);
    const TDateParts want = DecodeDateTime(v);
    int y = 0, m = 0, d = 0;
    DecodeDate(v, y, m, d);
    EXPECT_EQ(y, want.Year);
    EXPECT_EQ(m, want.Month);
    EXPECT_EQ(d, want.Day);
    // NaN fails both comparisons and is left out along with negative and too large values.
    if (v >= 0 && v < 2958466) {
      const double jan1 = EncodeDate(want.Year, 1, 1);
      EXPECT_EQ(DayOfYear(v), static_cast<int>(EncodeDate(want.Year, want.Month, want.Day) - jan1) + 1);
    }
  }
}
