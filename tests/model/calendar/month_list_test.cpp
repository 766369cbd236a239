/*
 * Pins how a list of months is searched by code, date and day number, and how dates turn into
 * widths and back. Each test builds its list by hand with Fill, without a parent calendar, so the
 * results rest on the months' own codes alone. A whole month is 1 wide and each of its three parts
 * 0.7, which is the scale the width tests count in. Day numbers count from 0 at the list's first
 * day.
 */
#include "model/calendar/month_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "common/day_number.h"

namespace {

// A list of no calendar: whole months from AStart, or the three parts of each month when AParts.
void Fill(TMonthList& AList, int AStart, int ACount, bool AParts = false) {
  int code = AStart;
  for (int i = 0; i < ACount; ++i) {
    // Runs once with part 0 for a whole month, or over parts 1 to 3.
    for (int part = AParts ? 1 : 0; part <= (AParts ? 3 : 0); ++part) {
      TMonth* m = AList.Add();
      m->SetCode(code);
      m->SetSubCode(part);
    }
    // December steps to January of the next year: 202312 + 89 is 202401.
    code = code % 100 == 12 ? code + 89 : code + 1;
  }
}

}  // namespace

TEST(MonthList, EmptyListHasNothingToFind) {
  TMonthList list(nullptr);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_FALSE(list.GetIntact());
  EXPECT_EQ(list.GetFirst(), nullptr);
  EXPECT_EQ(list.GetLast(), nullptr);
  EXPECT_EQ(list.GetMonth(0), nullptr);
  EXPECT_EQ(list.GetMonthByDate(45000), nullptr);
  EXPECT_EQ(list.GetMonthByDay(3), nullptr);
  EXPECT_EQ(list.GetTotalWidth(), 0);
  EXPECT_EQ(list.GetWidthByDate(45000), 0);
  EXPECT_THROW(list.GetDateByWidth(0), std::logic_error);
}

TEST(MonthList, AddIndexAndClear) {
  TMonthList list(nullptr);
  Fill(list, 202311, 3);
  EXPECT_EQ(list.GetMonth(-1), nullptr);
  EXPECT_EQ(list.GetMonth(3), nullptr);
  EXPECT_EQ(list.GetFirst()->GetCode(), 202311);
  EXPECT_EQ(list.GetLast()->GetCode(), 202401);
  EXPECT_EQ(list.GetFirst()->GetParent(), &list);
  auto made = std::make_unique<TMonth>(nullptr);
  made->SetCode(202402);
  list.AddExisting(std::move(made));
  EXPECT_EQ(list.GetLast()->GetCode(), 202402);
  EXPECT_EQ(list.GetCount(), 4);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(MonthList, FindsMonthsByCodeDateAndDay) {
  TMonthList list(nullptr);
  Fill(list, 202402, 2, true);
  EXPECT_EQ(list.GetMonthByCode(202403), list.GetMonth(3));  // the first of its parts
  EXPECT_EQ(list.GetMonthByCode(202401), nullptr);
  // The time of day is dropped before the search, so 10 February at 0.9 still belongs to the part
  // that ends that day.
  const struct {
    double date;
    int index;  // -1: none
  } kCases[] = {
      {EncodeDate(2024, 2, 1), 0},         {EncodeDate(2024, 2, 10) + 0.9, 0}, {EncodeDate(2024, 2, 11), 1},
      {EncodeDate(2024, 2, 29) + 0.5, 2},  {EncodeDate(2024, 3, 31), 5},       {EncodeDate(2024, 4, 1), -1},
      {EncodeDate(2024, 1, 31) + 0.99, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(list.GetMonthByDate(c.date), c.index < 0 ? nullptr : list.GetMonth(c.index));
  }
  // Day 0 is the first day, so day 28 is 29 February 2024 and lies in the third part.
  EXPECT_EQ(list.GetMonthByDay(0), list.GetMonth(0));
  EXPECT_EQ(list.GetMonthByDay(28), list.GetMonth(2));
}

TEST(MonthList, DayThreeHundredAndSixtySixFallsBackToTheLastDay) {
  TMonthList leap(nullptr), common(nullptr);
  Fill(leap, 202401, 12);
  Fill(common, 202301, 12);
  EXPECT_EQ(leap.GetMonthByDay(365), leap.GetLast());
  EXPECT_EQ(leap.GetMonthByDay(366), leap.GetLast());  // 1 January of the next year is outside: day 365 instead
  EXPECT_EQ(leap.GetMonthByDay(367), nullptr);
  EXPECT_EQ(common.GetMonthByDay(364), common.GetLast());
  // Day 366 falls back to 365, but in a list of 365 days that is already 1 January 2024 and
  // outside.
  EXPECT_EQ(common.GetMonthByDay(366), nullptr);
}

TEST(MonthList, WidthByDate) {
  TMonthList list(nullptr);
  Fill(list, 202311, 3);  // 30, 31 and 31 days
  // Each whole month adds 1 and the month that holds the date adds its elapsed share: 16 November
  // is 15 of 30 days, giving 0.5.
  const struct {
    const char* name;
    double date, want;
  } kCases[] = {
      {"start", EncodeDate(2023, 11, 1), 0},
      {"16th of a 30-day month", EncodeDate(2023, 11, 16), 0.5},
      {"time of day ignored", EncodeDate(2023, 11, 16) + 0.75, 0.5},
      {"second month's start", EncodeDate(2023, 12, 1), 1},
      {"last day", EncodeDate(2024, 1, 31), 2 + 30.0 / 31},
      {"before", EncodeDate(2023, 10, 31), 0},
      {"after", EncodeDate(2024, 2, 1), 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(list.GetWidthByDate(c.date), c.want);
  }
  EXPECT_DOUBLE_EQ(list.GetWidthByDay(15), 0.5);
}

TEST(MonthList, DateByWidth) {
  TMonthList list(nullptr);
  Fill(list, 202311, 3);
  // Widths outside 0 to 3 are clamped to the first and last day, while exactly 3 gives the last
  // start plus 31 days, 1 February.
  const struct {
    const char* name;
    double width, want;
  } kCases[] = {
      {"below 0: first start", -1, EncodeDate(2023, 11, 1)},
      {"beyond the total: last end", 4, EncodeDate(2024, 1, 31)},
      {"0", 0, EncodeDate(2023, 11, 1)},
      {"half a 30-day month", 0.5, EncodeDate(2023, 11, 16)},
      {"boundary: the earlier month's start + Days", 1, EncodeDate(2023, 12, 1)},
      {"the total: the last month's start + Days", 3, EncodeDate(2024, 2, 1)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(list.GetDateByWidth(c.width), c.want);
  }
}

TEST(MonthList, PartsAreNarrower) {
  TMonthList list(nullptr);
  Fill(list, 202402, 1, true);
  EXPECT_NEAR(list.GetTotalWidth(), 2.1, 1e-12);
  // 16 February is 5 days into the second part of 10 days, so 0.7 + 0.35.
  EXPECT_NEAR(list.GetWidthByDate(EncodeDate(2024, 2, 16)), 0.7 + 0.7 * 5 / 10, 1e-12);
  EXPECT_DOUBLE_EQ(list.GetDateByWidth(0.7), EncodeDate(2024, 2, 11));
  EXPECT_DOUBLE_EQ(list.GetDateByWidth(0.35), EncodeDate(2024, 2, 6));
}
