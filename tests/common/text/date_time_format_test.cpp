/*
 * Runs tables of pattern, date value and expected text through the date formatting routines, with
 * SCOPED_TRACE naming the pattern of a failing row. A date value is a double, whole days plus a
 * fraction for the time, so a date and a time are simply added. Two tests change settings that
 * outlive them, the C locale and the short date format, and put the earlier value back as their
 * last step.
 */
#include "common/text/date_time_format.h"

#include <gtest/gtest.h>

#include <clocale>

#include "common/day_number.h"

TEST(DateTimeFormat, WritesThePatternsInEnglish) {
  const double fri = EncodeDate(2024, 1, 5) + EncodeTime(16, 3, 9, 45);
  const double morning = EncodeDate(2023, 11, 20) + EncodeTime(0, 30, 0);
  // "mm" is the month in "m/d/yy" style patterns but the minutes after an hour: "h:mm a/p" gives
  // 12:30 for a November date.
  const struct {
    const char* format;
    double value;
    const char* want;
  } kCases[] = {
      {"dd mmm yy", fri, "05 Jan 24"},
      {"ddd dd mmm yyyy", fri, "Fri 05 Jan 2024"},
      {"dddd d mmmm yyyy", fri, "Friday 5 January 2024"},
      {"h:nn am/pm", fri, "4:03 pm"},
      {"h:nn AM/PM", morning, "12:30 AM"},
      {"h:mm a/p", morning, "12:30 a"},
      {"hh:mm:ss.zzz", fri, "16:03:09.045"},
      {"yyyy-mm-dd'T'hh:nn", fri, "2024-01-05T16:03"},
      {"m/d/yy", morning, "11/20/23"},
      {"\"at\" h", fri, "at 16"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FormatDateTime(c.format, c.value), c.want);
  }
}

TEST(DateTimeFormat, IgnoresTheProcessLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied into a string because a later setlocale call may overwrite the text the pointer leads
  // to.
  const std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; the text must not change either way
  // 0.75 of a day is 18:00, hence 6:00 pm.
  EXPECT_EQ(FormatDateTime("ddd dd mmm yyyy h:nn am/pm", EncodeDate(2024, 3, 1) + 0.75), "Fri 01 Mar 2024 6:00 pm");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(DateTimeFormat, NamesOutsideTheirRangeAreEmpty) {
  EXPECT_EQ(ShortMonthName(0), "");
  EXPECT_EQ(ShortMonthName(13), "");
  EXPECT_EQ(ShortDayName(8), "");
  // Day numbers run from 1 for Sunday, so 8 is the first one past Saturday.
  EXPECT_EQ(LongDayName(1), "Sunday");
}

TEST(DateTimeFormat, ShortDatePatternsGetFourDigitYears) {
  // A two-digit year is widened and a four-digit one is left alone; a pattern with no year gets
  // "yy" in front.
  const struct {
    const char* format;
    const char* want;
  } kCases[] = {{"d/MM/yy", "d/MM/yyyy"}, {"yy-MM-dd", "yyyy-MM-dd"}, {"dd.MM.yyyy", "dd.MM.yyyy"},
                {"d/MM", "yyd/MM"}, {"", "yy"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FourDigitYearFormat(c.format), c.want);
  }
  const std::string saved = GetShortDateFormat();
  SetShortDateFormat("d/MM/yy");
  EXPECT_EQ(GetShortDateFormat(), "d/MM/yyyy");
  EXPECT_EQ(FormatDateTime(GetShortDateFormat(), EncodeDate(2025, 12, 9)), "9/12/2025");
  SetShortDateFormat(saved);
}
