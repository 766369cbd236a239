/*
 * Checks month codes, whole numbers made of year × 100 + month, and their link to day numbers.
 * Codes can be stepped, compared and split into ten-day parts, which turn into start and end
 * dates. Two helpers move dates by months or years and keep the time of day. Where a date has to
 * be built, a month outside 1 to 12 raises TConvertError.
 */
#include "common/month_code.h"

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>

#include "common/day_number.h"
#include "common/persist/read_error.h"

TEST(MonthCode, StepsAndSplitsCodes) {
  // Plain adding fails at the year's end: the step after 202312 is 202401, not 202313. A code of 7
  // has year 0 and still steps normally.
  const struct {
    int code, next, prev, year, month;
  } kCases[] = {
      {202312, 202401, 202311, 2023, 12},
      {202401, 202402, 202312, 2024, 1},
      {202307, 202308, 202306, 2023, 7},
      {7, 8, 6, 0, 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(NextMonthCode(c.code), c.next);
    EXPECT_EQ(PrevMonthCode(c.code), c.prev);
    EXPECT_EQ(MonthCodeYear(c.code), c.year);
    EXPECT_EQ(MonthCodeMonth(c.code), c.month);
  }
}

TEST(MonthCode, DiffCountsMonthsBothWays) {
  // The result is 12 × the difference in years plus the difference in months: from 202311 to
  // 202402 that is 12 + 2 - 11 = 3.
  const struct {
    int from, to, want;
  } kCases[] = {{202311, 202402, 3}, {202402, 202311, -3}, {202307, 202307, 0}, {202001, 202312, 47}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(MonthCodeDiff(c.from, c.to), c.want);
  }
}

TEST(MonthCode, PartsOfAMonth) {
  // Part 0 is the whole month, 1 and 2 are ten days each and 3 is the rest, 29 - 20 = 9 days in
  // February 2024. End dates are inclusive. An unknown part gives 0 days and date 0 without
  // raising.
  const struct {
    int code, part, days;
    double start, end;
  } kCases[] = {
      {202402, 0, 29, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)},
      {202402, 1, 10, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 10)},
      {202402, 2, 10, EncodeDate(2024, 2, 11), EncodeDate(2024, 2, 20)},
      {202402, 3, 9, EncodeDate(2024, 2, 21), EncodeDate(2024, 2, 29)},
      {202302, 3, 8, EncodeDate(2023, 2, 21), EncodeDate(2023, 2, 28)},
      {202312, 0, 31, EncodeDate(2023, 12, 1), EncodeDate(2023, 12, 31)},
      {202312, 3, 11, EncodeDate(2023, 12, 21), EncodeDate(2023, 12, 31)},
      {202402, 4, 0, 0.0, 0.0},
      {202402, -1, 0, 0.0, 0.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code * 10 + c.part);
    EXPECT_EQ(SubMonthDays(c.code, c.part), c.days);
    EXPECT_EQ(SubMonthStartDate(c.code, c.part), c.start);
    EXPECT_EQ(SubMonthEndDate(c.code, c.part), c.end);
    EXPECT_EQ(SubMonthStartDay(c.code, c.part), static_cast<int>(c.start));
    EXPECT_EQ(SubMonthEndDay(c.code, c.part), static_cast<int>(c.end));
  }
}

TEST(MonthCode, DatesAndDaysGiveTheirMonth) {
  EXPECT_EQ(DateToMonthCode(EncodeDate(2023, 7, 31) + 0.75), 202307);
  EXPECT_EQ(DayToMonthCode(static_cast<int>(EncodeDate(2024, 2, 29))), 202402);
  // Day 0 is 30 December 1899.
  EXPECT_EQ(DayToMonthCode(0), 189912);
}

TEST(MonthCode, NextCodeOfMonth) {
  // A code that already has the wanted month is returned as it is: 202302 for month 2 stays.
  // Otherwise the next one is taken, in the following year if the month has passed.
  const struct {
    int code, month, want;
  } kCases[] = {{202311, 2, 202402}, {202302, 2, 202302}, {202312, 1, 202401}, {202301, 12, 202312}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code * 100 + c.month);
    EXPECT_EQ(NextCodeOfMonth(c.code, c.month), c.want);
  }
}

TEST(MonthCode, NextCodeOfMonthRaisesForAMonthOutsideTheYear) {
  // Stepping month by month never meets month 13 or 0: this used to loop for ever.
  EXPECT_THROW(NextCodeOfMonth(202311, 13), std::invalid_argument);
  EXPECT_THROW(NextCodeOfMonth(202311, 0), std::invalid_argument);
}

TEST(MonthCode, AnniversaryOnOrAfter) {
  // The date a moves by whole years to the earliest one not before c. From 15 March 2025 the
  // answer for 1 June 2023 is 15 March 2024, as one year less would fall short. A date equal to c
  // counts, which "just short, back" checks across ten years.
  const struct {
    const char* name;
    double a, c, want;
  } kCases[] = {
      {"forward", EncodeDate(2020, 3, 15), EncodeDate(2023, 6, 1), EncodeDate(2024, 3, 15)},
      {"backward", EncodeDate(2025, 3, 15), EncodeDate(2023, 6, 1), EncodeDate(2024, 3, 15)},
      {"itself", EncodeDate(2023, 6, 1), EncodeDate(2023, 6, 1), EncodeDate(2023, 6, 1)},
      // 29 February meets 2021 and stays on the 28th afterwards, also in the next leap year.
      {"leap day", EncodeDate(2020, 2, 29), EncodeDate(2024, 1, 1), EncodeDate(2024, 2, 28)},
      // Across many years the date and its time of day come out as year-by-year steps give them.
      {"decades back", EncodeDate(2040, 5, 10) + 0.5, EncodeDate(2001, 1, 1), EncodeDate(2001, 5, 10) + 0.5},
      {"decades forward", EncodeDate(1990, 8, 31), EncodeDate(2030, 9, 1), EncodeDate(2031, 8, 31)},
      {"just short, back", EncodeDate(2030, 6, 2), EncodeDate(2020, 6, 2), EncodeDate(2020, 6, 2)},
      {"leap day decades back", EncodeDate(2024, 2, 29), EncodeDate(2001, 1, 1), EncodeDate(2001, 2, 28)},
      {"leap day decades forward", EncodeDate(1996, 2, 29), EncodeDate(2030, 1, 1), EncodeDate(2030, 2, 28)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnniversaryOnOrAfter(c.a, c.c), c.want);
  }
}

TEST(MonthCode, IncMonthKeepsTheDayWhereItCanAndTheTime) {
  // A day the target month lacks becomes its last day. Thirteen months back from January 2023
  // cross two year ends to December 2021.
  EXPECT_EQ(IncMonth(EncodeDate(2020, 2, 29), 12), EncodeDate(2021, 2, 28));
  EXPECT_EQ(IncMonth(EncodeDate(2023, 1, 31), 1), EncodeDate(2023, 2, 28));
  EXPECT_EQ(IncMonth(EncodeDate(2023, 1, 15), -13), EncodeDate(2021, 12, 15));
  EXPECT_EQ(IncMonth(EncodeDate(2023, 1, 15) + 0.5, 1), EncodeDate(2023, 2, 15) + 0.5);
}

TEST(MonthCode, CaptionIsEnglishWhateverTheLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // A copy is needed, since later setlocale calls may overwrite the text the pointer refers to.
  const std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; the caption must not care either way
  EXPECT_EQ(MonthCodeCaption(202307), "Jul 23");
  EXPECT_EQ(MonthCodeCaption(200501), "Jan 05");
  // Code 0 stands for no month and gives an empty caption, while 202300 further down raises.
  EXPECT_EQ(MonthCodeCaption(0), "");
  // The locale belongs to the whole process, so it has to be put back for the tests that follow.
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(MonthCode, DateRoutinesRaiseForAMonthPartOutsideTheYear) {
  // The length of the whole month and of part 3 depends on the calendar, so both need a valid
  // month.
  EXPECT_THROW(SubMonthDays(202313, 0), TConvertError);
  EXPECT_THROW(SubMonthDays(202313, 3), TConvertError);
  EXPECT_THROW(SubMonthStartDate(0, 1), TConvertError);
  EXPECT_THROW(SubMonthEndDate(202300, 2), TConvertError);
  EXPECT_THROW(SubMonthEndDay(202313, 0), TConvertError);
  EXPECT_THROW(MonthCodeCaption(202300), TConvertError);
  // Parts 1 and 2 always hold ten days and need no date.
  EXPECT_EQ(SubMonthDays(202313, 1), 10);
}
