/*
 * Checks a calendar's run of months: the codes and labels it yields, the month lists built from
 * it, look-ups, moves and the stored form. The fixture's range belongs to a calendar, and the
 * tests change its start code (year * 100 + month) and count, then read the results back. Asking
 * for a month list fills it if a change has made it stale, so tests that watch staleness hold on
 * to a list reference and ask that instead. A fake clock supplies the year wherever the range has
 * to choose one.
 */
#include "model/calendar/month_range.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

#include "common/day_number.h"
#include "common/integer_list.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "support/fake_clock.h"
#include "model/calendar/calendar.h"
#include "support/test_tree.h"

namespace {

class MonthRangeTest : public ::testing::Test {
protected:
  // Declared before FCal so that the clock is in place when the calendar makes its default run,
  // whose year the first test expects to be 2024.
  TFakeClock FClock{EncodeDate(2024, 3, 15) + 0.5};
  TCalendar FCal{nullptr};
  TMonthRange& FRange = FCal.GetRun();

  void SetRange(int AStart, int ACount) {
    FRange.SetStart1Code(AStart);
    FRange.SetCount(ACount);
  }
};

}  // namespace

TEST_F(MonthRangeTest, NewRangeIsJulyOfThisYearForTwelveMonths) {
  EXPECT_EQ(FRange.GetStart1Code(), 202407);
  EXPECT_EQ(FRange.GetCount(), 12);
  EXPECT_EQ(FRange.GetMonths().GetCount(), 12);
  EXPECT_EQ(FRange.GetMonths().GetLast()->GetCode(), 202506);
}

TEST_F(MonthRangeTest, ParentMustBeACalendar) {
  TTestObject other(nullptr);
  // A range needs a calendar as its parent; a parent of another type and no parent at all are
  // refused alike.
  EXPECT_THROW(TMonthRange{&other}, std::bad_cast);
  EXPECT_THROW(TMonthRange{nullptr}, std::bad_cast);
}

TEST_F(MonthRangeTest, ThreeMonthsFromNovemberCrossTheYear) {
  SetRange(202311, 3);
  const TMonthList& months = FRange.GetMonths();
  ASSERT_EQ(months.GetCount(), 3);
  EXPECT_EQ(months.GetMonth(0)->GetCode(), 202311);
  EXPECT_EQ(months.GetMonth(1)->GetCode(), 202312);
  EXPECT_EQ(months.GetMonth(2)->GetCode(), 202401);
  EXPECT_EQ(FRange.GetYearLabel(), "2023-24");
  EXPECT_EQ(FRange.GetCaption(), "Nov 23 - Jan 24");
  EXPECT_EQ(FRange.GetStartDate(), EncodeDate(2023, 11, 1));
  EXPECT_EQ(FRange.GetEndDate(), EncodeDate(2024, 1, 31));
  EXPECT_EQ(FRange.GetStartDateInt(), static_cast<int>(EncodeDate(2023, 11, 1)));
  EXPECT_EQ(FRange.GetDays(), 30 + 31 + 31);
  EXPECT_EQ(FRange.GetStartYear(), 2023);
  EXPECT_EQ(FRange.GetEndYear(), 2024);
  EXPECT_FLOAT_EQ(FRange.GetYears(), 0.25f);
}

TEST_F(MonthRangeTest, YearLabels) {
  // The label's second year is the end year modulo 100 without padding, so 2001 gives "1" and 2100
  // gives "0". A range within one year shows that year alone.
  const struct {
    int start, count;
    const char* want;
  } kCases[] = {{200907, 12, "2009-10"}, {200007, 12, "2000-1"}, {202401, 12, "2024"}, {209907, 12, "2099-0"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.start);
    SetRange(c.start, c.count);
    EXPECT_EQ(FRange.GetYearLabel(), c.want);
  }
}

TEST_F(MonthRangeTest, ExpandedMonthSplitsIntoThreeParts) {
  SetRange(202401, 3);
  FCal.SetExpanded(202402, true);
  const TMonthList& parts = FRange.GetSubMonths();
  // The expanded February is cut at days 1, 11 and 21, and the last part takes what is left of the
  // month: 29 - 20 = 9 days in 2024. Total width is 1 + 3 * 0.7 + 1 = 4.1.
  const struct {
    int code, sub, startDay, days;
    double width;
  } kWant[] = {{202401, 0, 1, 31, 1.0}, {202402, 1, 1, 10, 0.7}, {202402, 2, 11, 10, 0.7},
               {202402, 3, 21, 9, 0.7}, {202403, 0, 1, 31, 1.0}};
  ASSERT_EQ(parts.GetCount(), 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const TMonth* m = parts.GetMonth(i);
    const auto& w = kWant[i];
    EXPECT_EQ(m->GetCode(), w.code);
    EXPECT_EQ(m->GetSubCode(), w.sub);
    EXPECT_EQ(m->GetStartDate(), EncodeDate(2024, w.code % 100, w.startDay));
    EXPECT_EQ(m->GetDays(), w.days);
    EXPECT_DOUBLE_EQ(m->GetWidth(), w.width);
  }
  EXPECT_EQ(parts.GetMonth(3)->GetEndDate(), EncodeDate(2024, 2, 29));
  EXPECT_NEAR(parts.GetTotalWidth(), 4.1, 1e-12);
  EXPECT_TRUE(parts.GetMonth(2)->GetExpanded());
  EXPECT_EQ(FRange.GetMonths().GetCount(), 3);  // the whole months are unchanged
}

TEST_F(MonthRangeTest, NonLeapFebruaryLastPartHasEightDays) {
  SetRange(202302, 1);
  FCal.SetExpanded(202302, true);
  EXPECT_EQ(FRange.GetSubMonths().GetMonth(2)->GetDays(), 8);
}

TEST_F(MonthRangeTest, SettingTheHeldExpandedFlagKeepsTheLists) {
  SetRange(202401, 3);
  FCal.SetExpanded(202402, true);
  // These references are kept because a new GetSubMonths call would refill a stale list and hide
  // that it had been touched.
  const TMonthList& runParts = FRange.GetSubMonths();
  const TMonthList& displayParts = FCal.GetDisplay().GetSubMonths();
  FCal.SetExpanded(202402, true);
  FCal.SetExpanded(202401, false);
  EXPECT_TRUE(runParts.GetIntact());
  EXPECT_TRUE(displayParts.GetIntact());
  EXPECT_TRUE(FRange.GetMonths().GetIntact());

  // A real change makes the part lists of both ranges stale, while the whole months do not depend
  // on the flag.
  FCal.SetExpanded(202402, false);
  EXPECT_FALSE(runParts.GetIntact());
  EXPECT_FALSE(displayParts.GetIntact());
  EXPECT_TRUE(FRange.GetMonths().GetIntact());
  EXPECT_EQ(FRange.GetSubMonths().GetCount(), 3);
}

TEST_F(MonthRangeTest, ListsFollowCountAndStart) {
  SetRange(202401, 3);
  EXPECT_EQ(FRange.GetMonths().GetCount(), 3);
  FRange.SetCount(5);
  EXPECT_EQ(FRange.GetMonths().GetCount(), 5);
  EXPECT_EQ(FRange.GetSubMonths().GetCount(), 5);
  FRange.SetStart1Month(11);
  EXPECT_EQ(FRange.GetStart1Code(), 202411);
  EXPECT_EQ(FRange.GetMonths().GetLast()->GetCode(), 202503);
  FRange.SetStart1Year(2020);
  EXPECT_EQ(FRange.GetStart1Code(), 202011);
  EXPECT_EQ(FRange.GetStartMonth(), 11);
  EXPECT_EQ(FRange.GetMonths().GetFirst()->GetCode(), 202011);
}

TEST_F(MonthRangeTest, OnChangeFollowsEveryTouchButNotAnEqualValue) {
  int calls = 0;
  TMonthRange* sender = nullptr;
  FRange.SetOnChange([&](TMonthRange* ASender) {
    ++calls;
    sender = ASender;
  });
  // 12 and 202407 are the values a new range already holds.
  FRange.SetCount(12);
  FRange.SetStart1Code(202407);
  EXPECT_EQ(calls, 0);
  FRange.SetCount(24);
  FRange.SetStart1Code(202307);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(sender, &FRange);
}

TEST_F(MonthRangeTest, MoveNormalisesYearAndMonthAndStoresOnce) {
  // Moves by more than a year must carry: March 2023 less 27 months is March 2021 less 3, so
  // December 2020.
  const struct {
    int start, by, want;
  } kCases[] = {{202303, -7, 202208}, {202301, -13, 202112}, {202311, 14, 202501}, {202303, -4, 202211},
                {202303, -27, 202012}, {202312, 1, 202401},  {202301, -1, 202212}, {202307, 0, 202307},
                {202307, 12, 202407}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.start << " by " << c.by);
    FRange.SetStart1Code(c.start);
    int calls = 0;
    FRange.SetOnChange([&](TMonthRange*) { ++calls; });
    FRange.Move(c.by);
    EXPECT_EQ(FRange.GetStart1Code(), c.want);
    // Year and month may both change in one move, yet the handler hears of it once.
    EXPECT_EQ(calls, c.by == 0 ? 0 : 1);
    // The handler refers to this pass's calls, so it must go before the next pass sets a start
    // code.
    FRange.SetOnChange(nullptr);
  }
}

TEST_F(MonthRangeTest, MakeInRangeMapsIntoTheFirstTwelveMonths) {
  // The first twelve months are July 2022 to June 2023. A date keeps its day and month and takes
  // the year that falls there; the time of day is dropped, and 29 February becomes 28 because 2023
  // has no leap day.
  SetRange(202207, 24);
  const struct {
    double date, want;
  } kCases[] = {
      {EncodeDate(2024, 2, 29), EncodeDate(2023, 2, 28)},
      {EncodeDate(2019, 7, 1), EncodeDate(2022, 7, 1)},
      {EncodeDate(2030, 6, 30), EncodeDate(2023, 6, 30)},
      {EncodeDate(2024, 12, 25) + 0.75, EncodeDate(2022, 12, 25)},
  };
  for (const auto& c : kCases) EXPECT_EQ(FRange.MakeInRange(c.date), c.want);
  SetRange(202303, 12);
  EXPECT_EQ(FRange.MakeInRange(EncodeDate(2021, 2, 29 - 1)), EncodeDate(2024, 2, 28));
  EXPECT_EQ(FRange.MakeInRange(EncodeDate(2020, 2, 29)), EncodeDate(2024, 2, 29));
}

TEST_F(MonthRangeTest, SecondLastByCalendarMonth) {
  SetRange(202207, 24);
  // July occurs twice in 24 months, as 202207 and 202307, and the earlier one is returned. With a
  // single occurrence that one is returned, and with none null.
  ASSERT_NE(FRange.GetSecondLastByCalMonth(7), nullptr);
  EXPECT_EQ(FRange.GetSecondLastByCalMonth(7)->GetCode(), 202207);
  EXPECT_EQ(FRange.GetSecondLastByCalMonth(6)->GetCode(), 202306);
  SetRange(202207, 12);
  EXPECT_EQ(FRange.GetSecondLastByCalMonth(7)->GetCode(), 202207);
  SetRange(202207, 3);
  EXPECT_EQ(FRange.GetSecondLastByCalMonth(12), nullptr);
}

TEST_F(MonthRangeTest, CalendarMonthLookUps) {
  SetRange(202207, 12);
  EXPECT_EQ(FRange.GetCalMonth(7)->GetCode(), 202207);
  EXPECT_EQ(FRange.GetCalMonth(6)->GetCode(), 202306);
  EXPECT_EQ(FRange.GetCalMonth(1)->GetCode(), 202301);
  EXPECT_EQ(FRange.GetFirstByCalMonth(3), EncodeDate(2023, 3, 1));
  SetRange(202207, 3);
  EXPECT_EQ(FRange.GetCalMonth(1), nullptr);
  EXPECT_EQ(FRange.GetFirstByCalMonth(1), EncodeDate(2022, 7, 1));  // none: the range's start
  EXPECT_EQ(FRange.GetMonthByCode(202208)->GetCode(), 202208);
  EXPECT_EQ(FRange.GetMonthByCode(202210), nullptr);
}

TEST_F(MonthRangeTest, InRangeQueries) {
  SetRange(202207, 12);
  EXPECT_TRUE(FRange.GetMonthCodeInRange(202207));
  EXPECT_TRUE(FRange.GetMonthCodeInRange(202306));
  EXPECT_FALSE(FRange.GetMonthCodeInRange(202206));
  EXPECT_FALSE(FRange.GetMonthCodeInRange(202307));
  EXPECT_TRUE(FRange.GetDateInRange(EncodeDate(2023, 6, 30)));
  // The end date is midnight at the start of the last day, so noon on that day already lies beyond
  // it.
  EXPECT_FALSE(FRange.GetDateInRange(EncodeDate(2023, 6, 30) + 0.5));
  EXPECT_FALSE(FRange.GetDateInRange(EncodeDate(2022, 6, 30)));
  EXPECT_TRUE(FRange.GetDateInRangeOrBefore(EncodeDate(2020, 1, 1)));
  EXPECT_FALSE(FRange.GetDateInRangeOrBefore(EncodeDate(2023, 7, 1)));
  FCal.SetOffsetYears(2);
  // With the flag the two offset years are added first: 202007 is looked up as 202207.
  EXPECT_TRUE(FRange.GetMonthCodeInRangeOffset(202007, true));
  EXPECT_FALSE(FRange.GetMonthCodeInRangeOffset(202007, false));
}

TEST_F(MonthRangeTest, StartYearFromTheClockWhenMissing) {
  const struct {
    int month;
    int want;
  } kCases[] = {{3, 202507}, {8, 202407}, {7, 202507}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.month);
    FClock.Set(EncodeDate(2024, c.month, 10) + 0.25);
    // Code 7 is July without a year. It is set again on each pass because a year once filled in is
    // kept.
    FRange.SetStart1Code(7);
    FRange.EnsureValidStartYear();
    EXPECT_EQ(FRange.GetStart1Code(), c.want);
    FRange.EnsureValidStartYear();  // a year already set stays
    EXPECT_EQ(FRange.GetStart1Code(), c.want);
  }
}

TEST_F(MonthRangeTest, FillYearsGivesJulyJuneYearsOnce) {
  SetRange(202201, 24);
  TIntegerList years;
  years.Add(99);
  FRange.FillYears(years);
  // A year is named by the June it ends in: January 2022 lies in 2022 and December 2023 in 2024.
  // The 99 put in before is gone, so the list is cleared first.
  ASSERT_EQ(years.GetCount(), 3);
  EXPECT_EQ(years.GetValue(0), 2022);
  EXPECT_EQ(years.GetValue(1), 2023);
  EXPECT_EQ(years.GetValue(2), 2024);
}

TEST_F(MonthRangeTest, ARangeWithoutMonthsRaisesInsteadOfReadingNothing) {
  FRange.SetCount(0);
  EXPECT_EQ(FRange.GetMonths().GetCount(), 0);
  EXPECT_THROW(FRange.GetStartDate(), std::logic_error);
  EXPECT_THROW(FRange.GetEndDate(), std::logic_error);
  EXPECT_THROW(FRange.GetDays(), std::logic_error);
  EXPECT_FALSE(FRange.GetMonthCodeInRange(202407));
}

TEST_F(MonthRangeTest, LegacyFormIsCountThenStart) {
  SetRange(202311, 3);
  TMemoryStream s;
  FRange.WriteStream(s);
  // Two 32-bit integers, low byte first: 0x00031647 is 202311. The length is passed because a zero
  // byte would otherwise end the string.
  EXPECT_EQ(s.AsString(), std::string("\x03\x00\x00\x00\x47\x16\x03\x00", 8));
  // This calendar's months are built before the read, so the checks below also show that
  // ReadStream makes old lists stale.
  TCalendar other(nullptr);
  (void)other.GetRun().GetMonths();
  s.SetPosition(0);
  other.GetRun().ReadStream(s);
  EXPECT_EQ(other.GetRun().GetMonths().GetCount(), 3);
  EXPECT_EQ(other.GetRun().GetMonths().GetFirst()->GetCode(), 202311);
}

TEST_F(MonthRangeTest, ReadingAnOversizedCountIsRefused) {
  TMemoryStream s;
  s.WriteInt32(2000000000);
  s.WriteInt32(202401);
  s.SetPosition(0);
  try {
    FRange.ReadStream(s);
    FAIL() << "no error";
  } catch (const TReadError& e) {
    EXPECT_STREQ(e.what(), "A month range of 2000000000 months cannot be read; a range holds at most 1200 months.");
  }
  TMemoryStream ok;
  ok.WriteInt32(1200);
  ok.WriteInt32(202401);
  ok.SetPosition(0);
  FRange.ReadStream(ok);
  EXPECT_EQ(FRange.GetMonths().GetCount(), 1200);
}

TEST_F(MonthRangeTest, ReadingARangeWithoutMonthsIsRefused) {
  // SetCount accepts 0, but a stored range must hold at least one month.
  for (const int count : {0, -5}) {
    SCOPED_TRACE(count);
    TMemoryStream s;
    s.WriteInt32(count);
    s.WriteInt32(202401);
    s.SetPosition(0);
    try {
      FRange.ReadStream(s);
      FAIL() << "no error";
    } catch (const TReadError& e) {
      EXPECT_EQ(std::string(e.what()), "A month range of " + std::to_string(count) +
                                           " months cannot be read; a range holds at least one month.");
    }
  }
}

TEST_F(MonthRangeTest, ReadingAStartOutsideTheDatedYearsIsRefused) {
  // The end counts as well as the start: 14 months from 999812 would reach January 10000, so that
  // case fails although its start code is valid.
  struct TCase {
    int count;
    int start;
    bool readable;
  };
  // A month without a year is kept for the general settings to date; 13 months from December 9998 end in December
  // 9999.
  for (const TCase c : {TCase{12, 100728837, false}, TCase{12, 202413, false}, TCase{12, 202400, false},
                        TCase{12, -202401, false}, TCase{14, 999812, false}, TCase{12, 999812, true},
                        TCase{12, 7, true}, TCase{1, 999912, true}}) {
    SCOPED_TRACE(c.start);
    TMemoryStream s;
    s.WriteInt32(c.count);
    s.WriteInt32(c.start);
    s.SetPosition(0);
    try {
      FRange.ReadStream(s);
      EXPECT_TRUE(c.readable);
    } catch (const TReadError& e) {
      EXPECT_FALSE(c.readable);
      EXPECT_EQ(std::string(e.what()), "A month range starting at month code " + std::to_string(c.start) +
                                           " cannot be read; a range lies within the years 1 to 9999.");
    }
  }
}
