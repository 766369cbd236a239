// The rules of a mob's event list that need no widget: the stand-alone listing, icons, row colours, the row after
// a delete and the defaults of new events.
#include "frames/events/rules/event_list_rules.h"

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "frames/events/rules/new_event_rules.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/mob_event_type.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clock.h"

namespace {

// `EncodeDate` gives a floating-point day number, and the listing rules are tested with whole
// days, so the fraction type is dropped here.
int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// The clock stands at noon, the added 0.5, so a default date that kept the time of day would not
// equal the whole dates expected below.
class DefaultDateTest : public ::testing::Test {
protected:
  TFakeClock FClock{EncodeDate(2023, 8, 17) + 0.5};
  TCalendar FCal{nullptr};
  // This refers into `FCal`, so it must stay declared after it: members are initialised in the
  // order of declaration.
  TMonthRange& FDisplay = FCal.GetDisplay();

  // The start is a year and month code such as 202207, and the count is in months, so 202207 with
  // 12 runs to June 2023.
  void SetDisplay(int AStart, int ACount) {
    FDisplay.SetStart1Code(AStart);
    FDisplay.SetCount(ACount);
  }
};

}  // namespace

// Without a month, an opening is listed only on the first display day and a closing only on the
// last, so the ones in between stay out. With a month code the month decides instead: the opening
// of 1 September 2025 is listed although the display starts on 1 July. The ranges are built by
// copying, so `corvith` keeps the month of `month`, and it drops births and ten-day balances but
// not the month's opening.
TEST(EventListRulesTest, StandAloneListing) {
  TListedRange whole;
  whole.DisplayStart = Day(2025, 7, 1);
  whole.DisplayEnd = Day(2026, 6, 30);
  TListedRange month = whole;
  month.MonthCode = 202509;
  TListedRange corvith = month;
  corvith.Corvith = true;
  TListedRange weighings = whole;
  weighings.Filter = FilterBit(etWeight);

  const struct {
    const char* name;
    // The rows hold references to the ranges above, so a range must be complete before the table
    // is used and must outlive it.
    const TListedRange& range;
    int type;
    int date;
    int monthCode;
    bool want;
  } kCases[] = {
      {"opening on the first display day", whole, etMonthInitial, Day(2025, 7, 1), 202507, true},
      {"opening of a later month", whole, etMonthInitial, Day(2025, 8, 1), 202508, false},
      {"ten-day opening inside", whole, etSubMonthInitial, Day(2025, 8, 11), 202508, false},
      {"closing on the last display day", whole, etMonthFinal, Day(2026, 6, 30), 202606, true},
      {"closing of an earlier month", whole, etMonthFinal, Day(2025, 7, 31), 202507, false},
      {"ten-day closing inside", whole, etSubMonthFinal, Day(2025, 7, 10), 202507, false},
      {"a sale in the range", whole, etSale, Day(2025, 9, 3), 202509, true},
      {"a sale in the month", month, etSale, Day(2025, 9, 3), 202509, true},
      {"a sale in another month", month, etSale, Day(2025, 10, 3), 202510, false},
      {"an opening in the month", month, etMonthInitial, Day(2025, 9, 1), 202509, true},
      {"grid: recorded births", corvith, etBirth3, Day(2025, 9, 3), 202509, false},
      {"grid: ten-day opening", corvith, etSubMonthInitial, Day(2025, 9, 11), 202509, false},
      {"grid: ten-day closing", corvith, etSubMonthFinal, Day(2025, 9, 10), 202509, false},
      {"grid: month opening", corvith, etMonthInitial, Day(2025, 9, 1), 202509, true},
      {"filter: weighing", weighings, etWeight, Day(2025, 9, 3), 202509, true},
      {"filter: sale", weighings, etSale, Day(2025, 9, 3), 202509, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DisplayListIncludes(c.range, c.type, c.date, c.monthCode), c.want);
  }
  // With the flag on, `etTail` is left out while `etTail3` stays, so the two types must not be
  // treated as one.
  EXPECT_FALSE(ListsEventType(etTail, true));
  EXPECT_TRUE(ListsEventType(etTail, false));
  EXPECT_TRUE(ListsEventType(etTail3, true));
}

// The second number matters for deaths: with nothing found the icon is 4, and with 3 it is 31, the
// same icon as `etFound`. Icon 0 is what `etDummy`, `etOldScan` and `etMate2` get.
TEST(EventListRulesTest, IconsByType) {
  const struct {
    int type;
    int reproFound;
    int icon;
  } kCases[] = {
      {etSale, 0, 1},          {etPurchase, 0, 2},       {etShear, 0, 6},       {etDeath, 0, 4},
      {etDeath, 3, 31},        {etDummy, 0, 0},          {etOldScan, 0, 0},     {etWeanIn, 0, 7},
      {etWeanOut, 0, 7},       {etMate, 0, 8},           {etBirth, 0, 25},      {etScan, 0, 5},
      {etTransferOut, 0, 11},  {etTransferIn, 0, 10},    {etWeight, 0, 16},     {etVelvet, 0, 17},
      {etMonthInitial, 0, 3},  {etMonthFinal, 0, 3},     {etMgte, 0, 18},       {etMate2, 0, 0},
      {etAdjustNotUsed, 0, 3}, {etLost, 0, 32},          {etFound, 0, 31},      {etBirth3, 0, 25},
      {etBirth4, 0, 25},       {etTail3, 0, 25},         {etSubMonthInitial, 0, 3}, {etSubMonthFinal, 0, 3},
      {etShedMove, 0, 33},     {etUnitMove2, 0, 34},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " found " << c.reproFound);
    EXPECT_EQ(EventIcon(c.type, c.reproFound), c.icon);
  }
}

TEST(EventListRulesTest, RowColourAndRowAfterDelete) {
  EXPECT_EQ(EventRowColor(clWhite, false), clWhite);
  EXPECT_EQ(EventRowColor(clWhite, true), RGBColor(201, 201, 146));
  // Rows count from 0 and the count is the one before the delete. Deleting row 1 of 3 moves to row
  // 2, numbered as it stood before the removal. The last row, the only row and no row at all give
  // -1.
  EXPECT_EQ(RowAfterDelete(1, 3), 2);
  EXPECT_EQ(RowAfterDelete(2, 3), -1);
  EXPECT_EQ(RowAfterDelete(0, 1), -1);
  EXPECT_EQ(RowAfterDelete(-1, 3), -1);
}

// A whole month, code 0, gives the 16th, and the three ten-day parts give the 6th, 16th and 26th.
// The month lies inside the 24 displayed, so the clock plays no part.
TEST_F(DefaultDateTest, ByMonthAndTenDayPart) {
  SetDisplay(202207, 24);
  const struct {
    int subCode;
    int day;
  } kCases[] = {{0, 16}, {1, 6}, {2, 16}, {3, 26}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.subCode);
    EXPECT_EQ(DefaultEventDate(FDisplay, 202305, c.subCode, FClock.Now()), EncodeDate(2023, 5, c.day));
  }
}

// With no month given, today's day and month are moved into the first twelve displayed months.
// From July 2025, 17 August becomes 2025 and not 2026, although 24 months are shown. From
// September 2022 the twelfth month is August 2023, so the date stays as it is.
TEST_F(DefaultDateTest, TodayWithinTheFirstTwelveDisplayMonths) {
  SetDisplay(202507, 24);
  EXPECT_EQ(DefaultEventDate(FDisplay, 0, 0, FClock.Now()), EncodeDate(2025, 8, 17));
  SetDisplay(202209, 12);
  EXPECT_EQ(DefaultEventDate(FDisplay, 0, 0, FClock.Now()), EncodeDate(2023, 8, 17));
}

// The twelve months from July 2022 hold February 2023, which has 28 days, so the 29th is cut to
// the 28th and does not run over into March.
TEST_F(DefaultDateTest, LeapDayIsCutToTheMonthsLength) {
  FClock.Set(EncodeDate(2024, 2, 29) + 0.5);
  SetDisplay(202207, 12);
  EXPECT_EQ(DefaultEventDate(FDisplay, 0, 0, FClock.Now()), EncodeDate(2023, 2, 28));
}

// May 2024 lies after the last displayed month, June 2023, so the date falls back to the first day
// of the display range, not of the month asked for.
TEST_F(DefaultDateTest, MonthOutsideTheRangeGivesItsFirstDay) {
  SetDisplay(202207, 12);
  EXPECT_EQ(DefaultEventDate(FDisplay, 202405, 0, FClock.Now()), EncodeDate(2022, 7, 1));
}

// The age is rounded to the nearest month with halves going to the even one: 7.5 and 8.5 both
// become 8 and give 0.14, while 9.5 becomes 10 and skips the 0.13 of month 9. Up to 7 months the
// value is 0.15, and from 12 it is 0.10. Rounding halves up would break the 8.5 row.
TEST(EventListRulesTest, PurchaseCVByAgeInWholeMonths) {
  const struct {
    double age;
    float cv;
  } kCases[] = {{0, 0.15f},   {6.9, 0.15f}, {7.5, 0.14f}, {8.5, 0.14f},  {9, 0.13f},
                {9.5, 0.12f}, {10, 0.12f},  {11, 0.11f},  {11.5, 0.10f}, {12.2, 0.10f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.age);
    EXPECT_EQ(PurchaseLiveCV(c.age), c.cv);
  }
}
