/*
 * Exercises a period list alone: filling on demand, finding periods by date, deriving end dates,
 * sorting periods into sets, and editing. The sets (all periods, display range, months and thirds
 * of months) only point at periods the list owns, so they are brought up to date by a refresh and
 * must let go of a period when it is freed. Which months count comes from a calendar, looked up
 * along the owner chain and, for the sets, finally in one installed for the whole farm set. Tests
 * that need months therefore set up a calendar before refreshing.
 */
#include "model/periods/period_list.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/periods/farm_set_calendar.h"
#include "model/periods/period.h"
#include "model/periods/period_sets.h"
#include "support/fake_period_owner.h"
#include "support/period_builder.h"
#include "support/test_tree.h"

namespace {

// A list whose owner has a calendar (run and display July 2023 to June 2024).
struct TListFixture {
  TListFixture() { owner.Cal = cal.get(); }
  // Declared first so that it is destroyed last; the owner holds only a plain pointer to it.
  std::unique_ptr<TCalendar> cal = MakeTestCalendar(202307, 12, 202307, 12);
  TFakePeriodOwner owner;
  TPeriodList list{&owner};
};

// Installs a farm-set calendar for the test's lifetime.
struct TFarmSetCal {
  // The calendar is global state, so the destructor removes it even when a test ends early. It
  // resets to null rather than to the previous value, so two must not be nested, and the guard has
  // to be declared after the calendar it points to.
  explicit TFarmSetCal(TCalendar* ACal) { SetFarmSetCal(ACal); }
  ~TFarmSetCal() { SetFarmSetCal(nullptr); }
};

}  // namespace

TEST(PeriodListFill, FirstReadFillsOnceAndIntactReadsDoNothing) {
  TPeriodList list(nullptr);
  int fills = 0;
  TPeriodList* filled = nullptr;
  list.SetOnFill([&](TPeriodList& AList) {
    ++fills;
    filled = &AList;
    EXPECT_TRUE(AList.GetRunning());
  });
  EXPECT_FALSE(list.GetIntact());
  list.RunIfNeeded();
  list.RunIfNeeded();
  // With false, ForceRun respects the intact flag like an ordinary read; with true it fills again
  // even though nothing was touched.
  list.ForceRun(false);
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(filled, &list);
  EXPECT_TRUE(list.GetIntact());
  EXPECT_FALSE(list.GetRunning());
  list.ForceRun(true);
  EXPECT_EQ(fills, 2);
  list.Touch();
  EXPECT_FALSE(list.GetIntact());
  list.RunIfNeeded();
  EXPECT_EQ(fills, 3);
}

// A handler may well read the list it is filling. Without the running guard RunIfNeeded would call
// the handler again without end, and the Touch would leave the finished list stale.
TEST(PeriodListFill, TouchAndReadsDuringTheFillAreIgnored) {
  TPeriodList list(nullptr);
  int fills = 0;
  list.SetOnFill([&](TPeriodList& AList) {
    ++fills;
    AList.Touch();
    AList.RunIfNeeded();
  });
  list.RunIfNeeded();
  EXPECT_EQ(fills, 1);
  EXPECT_TRUE(list.GetIntact());
}

TEST(PeriodListFill, AFailedFillLeavesTheListStaleAndIsRetried) {
  TPeriodList list(nullptr);
  int fills = 0;
  list.SetOnFill([&](TPeriodList& AList) {
    ++fills;
    // Claims success before throwing, to see that a failed fill overrides the handler's own mark.
    AList.SetIntact(true);
    if (fills == 1) throw std::runtime_error("pasture model failed");
  });
  EXPECT_THROW(list.RunIfNeeded(), std::runtime_error);
  // The running flag must be dropped although the exception passes through to the reader;
  // otherwise later reads would be taken for reads during a fill and ignored.
  EXPECT_FALSE(list.GetRunning());
  EXPECT_FALSE(list.GetIntact());
  list.RunIfNeeded();
  EXPECT_EQ(fills, 2);
  EXPECT_TRUE(list.GetIntact());
}

TEST(PeriodListFill, AListWithoutHandlerBecomesIntact) {
  TPeriodList list(nullptr);
  list.RunIfNeeded();
  EXPECT_TRUE(list.GetIntact());
}

// The periods leave a gap from 21 to 25 January. A date in it belongs to no period, although it
// lies within the list's range.
TEST(PeriodList, GetByDateFindsEdgesAndNotGaps) {
  TPeriodList list(nullptr);
  TPeriod& a = AddTestPeriod(list, Day(2024, 1, 1), Day(2024, 1, 10));
  TPeriod& b = AddTestPeriod(list, Day(2024, 1, 11), Day(2024, 1, 20));
  TPeriod& c = AddTestPeriod(list, Day(2024, 1, 26), Day(2024, 1, 31));
  // Besides both edges of each period, the cases cover the gap, the days just outside the list, a
  // time late on the last day, and two values that cannot be converted to an int day number.
  const struct {
    double date;
    TPeriod* want;
  } kCases[] = {{Day(2024, 1, 1), &a},  {Day(2024, 1, 10), &a},  {Day(2024, 1, 11), &b},    {Day(2024, 1, 20), &b},
                {Day(2024, 1, 31), &c}, {Day(2024, 1, 26), &c},  {Day(2023, 12, 31), nullptr}, {Day(2024, 2, 1), nullptr},
                {Day(2024, 1, 23), nullptr}, {Day(2024, 1, 21), nullptr}, {Day(2024, 1, 25), nullptr},
                {Day(2024, 1, 31) + 0.99, &c}, {1e300, nullptr},  {std::nan(""), nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(list.GetByDate(c.date), c.want);
  }
  // GetByDate ignores the time of day, so noon on 11 January finds b, whereas GetByStartDate wants
  // the exact value and finds nothing.
  EXPECT_EQ(list.GetByDate(Day(2024, 1, 11) + 0.5), &b);
  EXPECT_EQ(list.GetByStartDate(Day(2024, 1, 11) + 0.5), nullptr);
  EXPECT_EQ(list.GetByStartDate(Day(2024, 1, 11)), &b);
  EXPECT_EQ(list.GetByEndDate(Day(2024, 1, 20)), &b);
  EXPECT_EQ(list.GetByEndDate(Day(2024, 1, 21)), nullptr);
  EXPECT_TRUE(list.GetDateInRange(Day(2024, 1, 31) + 0.5));
  // GetDateInRange looks only at the first start and the last end, so 23 January counts although
  // GetByDate finds no period for it.
  EXPECT_TRUE(list.GetDateInRange(Day(2024, 1, 23)));
  EXPECT_FALSE(list.GetDateInRange(Day(2024, 2, 1)));
}

TEST(PeriodList, GetByDateGuessesWithoutOverflow) {
  // 50000 one-day periods: the guess's product passes the 32-bit range.
  TPeriodList list(nullptr);
  const double first = Day(1900, 1, 1);
  for (int i = 0; i < 50000; ++i) AddTestPeriod(list, first + i, first + i);
  EXPECT_EQ(list.GetByDate(first + 49999), list.GetItem(49999));
  // 43000 × 50000 is 2,150,000,000, just past the 32-bit limit of 2,147,483,647, so this date lies
  // near the point where such a product starts to overflow; the last period lies well beyond it.
  EXPECT_EQ(list.GetByDate(first + 43000), list.GetItem(43000));
  EXPECT_EQ(list.GetByDate(first), list.GetItem(0));
}

// An empty list is written as null, not as an empty array. Refreshing and updating lengths must
// also accept it, with no first or last period to look at.
TEST(PeriodList, AnEmptyListHasNoDates) {
  TListFixture f;
  EXPECT_EQ(f.list.GetByDate(Day(2024, 1, 1)), nullptr);
  EXPECT_FALSE(f.list.GetDateInRange(Day(2024, 1, 1)));
  TMemoryStream stream;
  f.list.WriteJSON(stream, "StockPeriods", "    ", ",", "M");
  EXPECT_EQ(stream.AsString(), "    \"StockPeriods\": null,\r\n");
  f.list.RefreshSets();
  EXPECT_TRUE(f.list.GetAll().GetNone());
  EXPECT_TRUE(f.list.GetDisplay().GetNone());
  f.list.UpdatePeriodLengths();
}

TEST(PeriodList, UpdatePeriodLengthsEndsEachPeriodBeforeTheNextOrAtItsMonthEnd) {
  // One common and one leap year, so that the last period's month end is 28 and then 29 February.
  for (int year : {2023, 2024}) {
    SCOPED_TRACE(year);
    auto cal = MakeTestCalendar(year * 100 + 1, 12, year * 100 + 1, 12);
    TFakePeriodOwner owner;
    owner.Cal = cal.get();
    TPeriodList list(&owner);
    for (int day : {1, 15}) {
      // Made by hand with a start date alone, since the end date is what UpdatePeriodLengths has
      // to supply.
      auto period = std::make_unique<TPeriod>(&list);
      period->SetStartDate(Day(year, 1, day));
      list.Add(std::move(period));
    }
    auto february = std::make_unique<TPeriod>(&list);
    february->SetStartDate(Day(year, 2, 1));
    list.Add(std::move(february));
    list.UpdatePeriodLengths();
    // The next period starts in the same month, on the 15th, so this one ends on the 14th. The
    // second is followed by a period in February and therefore stops at 31 January, which makes 31
    // - 15 + 1 = 17 days.
    EXPECT_EQ(list.GetItem(0)->GetEndDate(), Day(year, 1, 14));
    EXPECT_EQ(list.GetItem(1)->GetEndDate(), Day(year, 1, 31));
    EXPECT_EQ(list.GetItem(2)->GetEndDate(), Day(year, 2, year == 2024 ? 29 : 28));
    EXPECT_EQ(list.GetItem(1)->GetDays(), 17);
  }
}

// Both periods start in a January, so they count as the same month and the first runs up to the
// day before the second, 31 December 2023, instead of stopping at 31 January 2023. The second has
// no successor and ends with its month.
TEST(PeriodList, UpdatePeriodLengthsComparesMonthsWithoutTheYear) {
  auto cal = MakeTestCalendar(202301, 24, 202301, 12);
  TFakePeriodOwner owner;
  owner.Cal = cal.get();
  TPeriodList list(&owner);
  for (int year : {2023, 2024}) {
    auto period = std::make_unique<TPeriod>(&list);
    period->SetStartDate(Day(year, 1, 1));
    list.Add(std::move(period));
  }
  list.UpdatePeriodLengths();
  EXPECT_EQ(list.GetItem(0)->GetEndDate(), Day(2023, 12, 31));
  EXPECT_EQ(list.GetItem(1)->GetEndDate(), Day(2024, 1, 31));
}

// July 2024 lies one month after the run's end. The whole list is checked before any date is
// written, which the unchanged end of the first period shows.
TEST(PeriodList, UpdatePeriodLengthsNeedsTheOwnersCalendarAndRunMonths) {
  TListFixture f;
  AddTestPeriod(f.list, Day(2023, 7, 1), Day(2023, 7, 5));
  AddTestPeriod(f.list, Day(2024, 7, 1), Day(2024, 7, 5));
  EXPECT_THROW(f.list.UpdatePeriodLengths(), std::logic_error);
  // Nothing was changed by the refused call.
  EXPECT_EQ(f.list.GetItem(0)->GetEndDate(), Day(2023, 7, 5));

  // The farm set's calendar does not stand in for the owner's farm here.
  TFarmSetCal farmSet(f.cal.get());
  TPeriodList orphan(nullptr);
  AddTestPeriod(orphan, Day(2023, 7, 1), Day(2023, 7, 5));
  // Unlike RefreshSets, this call does not fall back to the farm set's calendar, so a list without
  // an owner is refused even while one is installed.
  EXPECT_THROW(orphan.UpdatePeriodLengths(), std::logic_error);
}

// The run starts in July 2023 and the display covers September and October. The June period lies
// before both, and nothing lies in August or from 1 to 20 October, so the counts and days below
// show how gaps are treated.
TEST(PeriodList, RefreshSetsFillsMonthPartAndDisplaySets) {
  auto cal = MakeTestCalendar(202307, 12, 202309, 2);
  TFakePeriodOwner owner;
  owner.Cal = cal.get();
  TPeriodList list(&owner);
  TPeriod& before = AddTestPeriod(list, Day(2023, 6, 1), Day(2023, 6, 30));
  TPeriod& july = AddTestPeriod(list, Day(2023, 7, 1), Day(2023, 7, 31));
  TPeriod& sep1 = AddTestPeriod(list, Day(2023, 9, 1), Day(2023, 9, 14));
  TPeriod& sep2 = AddTestPeriod(list, Day(2023, 9, 15), Day(2023, 9, 30));
  TPeriod& oct = AddTestPeriod(list, Day(2023, 10, 21), Day(2023, 10, 31));
  list.RefreshSets();
  TPeriodSets& months = list.GetMonthsByCode();
  EXPECT_EQ(months.GetStartYear(), 2023);
  EXPECT_EQ(months.GetStartMonth(), 7);
  EXPECT_EQ(list.GetAll().GetCount(), 5);
  // Days run from the first start to the last end with gaps included: 30 + 31 + 31 + 30 + 31 =
  // 153, although the periods themselves cover only 102.
  EXPECT_EQ(list.GetAll().GetDays(), 153);  // 1 June to 31 October
  // A whole-month period is in the month and in its first part; the other parts are empty.
  EXPECT_EQ(months.GetItem(202307, 0)->GetFirst(), &july);
  EXPECT_EQ(months.GetItem(202307, 1)->GetFirst(), &july);
  EXPECT_TRUE(months.GetItem(202307, 2)->GetNone());
  EXPECT_TRUE(months.GetItem(202307, 3)->GetNone());
  EXPECT_EQ(months.GetItem(202307, 0)->GetDays(), 31);
  EXPECT_EQ(months.GetItem(202309, 0)->GetCount(), 2);
  EXPECT_EQ(months.GetItem(202309, 0)->GetDays(), 30);
  // The start day alone picks the part: sep2 starts on the 15th and goes to part 2 (days 11 to
  // 20), even though it lasts until the 30th.
  EXPECT_EQ(months.GetItem(202309, 2)->GetFirst(), &sep2);
  EXPECT_EQ(months.GetItem(202310, 3)->GetFirst(), &oct);
  EXPECT_EQ(months.GetItem(202310, 3)->GetCode(), 202310);
  EXPECT_EQ(months.GetItem(202310, 3)->GetSubcode(), 3);
  // A month before the run has no set.
  EXPECT_EQ(months.GetItem(202306, 0), nullptr);
  ASSERT_EQ(list.GetDisplay().GetCount(), 3);
  EXPECT_EQ(list.GetDisplay().GetFirst(), &sep1);
  EXPECT_EQ(list.GetDisplay().GetLast(), &oct);
  // 30 days of September and 31 of October; the uncovered days from 1 to 20 October count here
  // too.
  EXPECT_EQ(list.GetDisplay().GetDays(), 61);
  (void)before;
}

// A refresh put off builds the sets as they would have been built then: a period added afterwards stays out of them;
// read first, they hold every period.
TEST(PeriodList, ARefreshPutOffBuildsTheSetsOfItsMoment) {
  TListFixture f;
  TPeriod& july = AddTestPeriod(f.list, Day(2023, 7, 1), Day(2023, 7, 31));
  f.list.RefreshSetsWhenRead();
  TPeriod& august = AddTestPeriod(f.list, Day(2023, 8, 1), Day(2023, 8, 31));
  // This first read builds the sets, and August, added after the request, is not among them.
  EXPECT_EQ(f.list.GetAll().GetCount(), 1);
  EXPECT_EQ(f.list.GetMonthsByCode().GetItem(202307, 0)->GetFirst(), &july);
  EXPECT_TRUE(f.list.GetMonthsByCode().GetItem(202308, 0)->GetNone());
  // A new request takes a new moment, so the next read sees both months: 31 + 31 = 62 days.
  f.list.RefreshSetsWhenRead();
  EXPECT_EQ(f.list.GetAll().GetCount(), 2);
  EXPECT_EQ(f.list.GetMonthsByCode().GetItem(202308, 0)->GetFirst(), &august);
  EXPECT_EQ(f.list.GetDisplay().GetDays(), 62);
}

// A daily list, as a block's model has, from before the run to after it, and a few days added out of order at its end:
// every set holds exactly the periods of its month, part and display range, in list order, whichever part came before.
TEST(PeriodList, RefreshSetsPutsEveryDayOfADailyListInItsSets) {
  auto cal = MakeTestCalendar(202307, 12, 202309, 2);
  TFakePeriodOwner owner;
  owner.Cal = cal.get();
  TPeriodList list(&owner);
  std::vector<TPeriod*> periods;
  for (int day = D(2023, 6, 25); day <= D(2024, 7, 5); ++day) periods.push_back(&AddTestPeriod(list, day, day));
  // These jump back and forth between months and thirds: 15 July (part 2), 30 September (3), 16
  // July (2), 29 February (3), 5 September (1). A set remembered from the preceding period would
  // be the wrong one here.
  for (int day : {D(2023, 7, 15), D(2023, 9, 30), D(2023, 7, 16), D(2024, 2, 29), D(2023, 9, 5)})
    periods.push_back(&AddTestPeriod(list, day, day));
  list.RefreshSets();

  std::map<std::pair<int, int>, std::vector<TPeriod*>> expected;  // (month code, sub-code 0-3) -> periods
  std::vector<TPeriod*> display;
  // Works out the expected sets the slow way, decoding each date anew, so that the check does not
  // depend on how the list finds its sets.
  for (TPeriod* period : periods) {
    int year = 0, month = 0, day = 0;
    DecodeDate(period->GetStartDate(), year, month, day);
    const int code = year * 100 + month;
    if (code >= 202307 && code <= 202406) {
      expected[{code, 0}].push_back(period);
      // Days 1 to 10 are part 1, 11 to 20 part 2 and the rest part 3; sub-code 0 above holds the
      // whole month, so each period of the run is expected twice.
      expected[{code, day <= 10 ? 1 : day <= 20 ? 2 : 3}].push_back(period);
    }
    if (code == 202309 || code == 202310) display.push_back(period);
  }
  const auto members = [](const TPeriodSet& ASet) {
    std::vector<TPeriod*> result;
    for (int i = 0; i < ASet.GetCount(); ++i) result.push_back(ASet.GetItem(i));
    return result;
  };
  TPeriodSets& months = list.GetMonthsByCode();
  // After December the code gains 89 to reach January: 202312 + 89 = 202401.
  for (int code = 202307; code <= 202406; code = code % 100 == 12 ? code + 89 : code + 1)
    for (int sub = 0; sub <= 3; ++sub) {
      SCOPED_TRACE(code * 10 + sub);
      // A key that was never filled yields an empty vector here, which is what a set without
      // periods must equal.
      const std::vector<TPeriod*>& want = expected[std::make_pair(code, sub)];
      EXPECT_EQ(members(*months.GetItem(code, sub)), want);
    }
  EXPECT_EQ(members(list.GetDisplay()), display);
  EXPECT_EQ(members(list.GetAll()), periods);
  EXPECT_EQ(months.GetItem(202306, 0), nullptr);
  // Months after the run are left out of the month sets, as those before it.
  int after = 0;
  // Looks through ForEach rather than GetItem, since GetItem would make a set for a month that has
  // none. The days from 1 to 5 July 2024 are the ones that could turn up here.
  months.ForEach([&after](const TPeriodSet& ASet) { after += ASet.GetCode() > 202406 ? ASet.GetCount() : 0; });
  EXPECT_EQ(after, 0);
}

TEST(PeriodList, RefreshSetsFallsBackToTheFarmSetCalendar) {
  TPeriodList list(nullptr);
  AddTestPeriod(list, Day(2023, 7, 1), Day(2023, 7, 31));
  // With neither an owner nor a farm-set calendar there are no months to sort into. WriteJSON must
  // refuse before its first character, so that no half-written text is left in the stream.
  EXPECT_THROW(list.RefreshSets(), std::logic_error);
  TMemoryStream stream;
  EXPECT_THROW(list.WriteJSON(stream, "LandPeriods", "", "", "M"), std::logic_error);
  EXPECT_EQ(stream.Size(), 0u);
  auto cal = MakeTestCalendar(202307, 12, 202307, 12);
  TFarmSetCal farmSet(cal.get());
  list.RefreshSets();
  EXPECT_EQ(list.GetMonthsByCode().GetItem(202307, 0)->GetCount(), 1);
  // An owner without a calendar of its own passes the question on the same way.
  TTestObject plain(nullptr);
  TPeriodList owned(&plain);
  // Passes by not throwing: the owner has no calendar, so the search ends at the installed one.
  owned.RefreshSets();
}

// The plan between list and farm has no calendar and must be passed over. No farm-set calendar is
// installed, so only the owner chain can give the answer.
TEST(PeriodList, TheNearestFarmCalendarOnTheOwnerChainCounts) {
  auto farmCal = MakeTestCalendar(202301, 12, 202301, 12);
  TFakePeriodOwner farm;
  farm.Cal = farmCal.get();
  TTestObject plan(&farm);
  TPeriodList list(&plan);
  EXPECT_EQ(&list.FindCal(), farmCal.get());
}

TEST(PeriodList, OffsetMonthsAreAYearOnPerOffsetYear) {
  TListFixture f;
  AddTestPeriod(f.list, Day(2023, 8, 1), Day(2023, 8, 31));
  AddTestPeriod(f.list, Day(2024, 8, 1), Day(2024, 8, 31));
  // Must come before the refresh: with the fixture's twelve months August 2024 would lie outside
  // the run and get no set.
  f.cal->GetRun().SetCount(24);
  f.list.RefreshSets();
  // The offset applies at lookup, so it may be set after the refresh: 202308 and one year gives
  // 202408, while false as the last argument ignores it.
  f.list.SetOffsetYears(1);
  TPeriodSets& months = f.list.GetMonthsByCode();
  EXPECT_EQ(months.GetOffset(202308, 0, true), months.GetItem(202408, 0));
  EXPECT_EQ(months.GetOffset(202308, 0, true)->GetFirst()->GetYear(), 2024);
  EXPECT_EQ(months.GetOffset(202308, 0, false), months.GetItem(202308, 0));
  // Counted in month codes this is 30000000 × 100 = 3,000,000,000, beyond a 32-bit int; the answer
  // must be null and not the set of some wrapped code.
  f.list.SetOffsetYears(30000000);
  EXPECT_EQ(months.GetOffset(202308, 0, true), nullptr);
}

TEST(PeriodList, MonthSetsAreSparse) {
  // With 12 months and 4 sub-codes a year, code 999912 lies some 480,000 positions from year 0.
  // Asking again returns the same set, and a negative code has none.
  TPeriodList list(nullptr);
  // Before any RefreshSets the origin is year 0: a far code must cost one set, not an array up to it.
  TPeriodSet* far = list.GetMonthsByCode().GetItem(999912, 3);
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(far->GetCode(), 999912);
  EXPECT_EQ(list.GetMonthsByCode().GetItem(999912, 3), far);
  EXPECT_EQ(list.GetMonthsByCode().GetItem(-5, 0), nullptr);
}

TEST(PeriodList, MonthSetsAreVisitedInPositionOrderNearAndFar) {
  TPeriodList list(nullptr);
  TPeriodSets& months = list.GetMonthsByCode();
  months.SetOrigin(2023, 7);
  // Asked out of order: a code decades on, then months of the first years, then one before the origin.
  const struct {
    int code, subCode;
  } kAsked[] = {{205007, 0}, {202402, 3}, {202307, 0}, {202307, 2}, {204212, 3}, {204307, 0}, {202306, 1}};
  // Asking is enough to make a set, so the results are dropped. 202306 lies before the origin and
  // gets none, which is why seven requests lead to six visits.
  for (const auto& c : kAsked) months.GetItem(c.code, c.subCode);
  std::vector<std::pair<int, int>> visited;
  months.ForEach([&visited](TPeriodSet& ASet) { visited.emplace_back(ASet.GetCode(), ASet.GetSubcode()); });
  const std::vector<std::pair<int, int>> want = {{202307, 0}, {202307, 2}, {202402, 3}, {204212, 3}, {204307, 0},
                                                 {205007, 0}};
  EXPECT_EQ(visited, want);
  // Each position keeps its one set until Clear.
  EXPECT_EQ(months.GetItem(204307, 0), months.GetItem(204307, 0));
  EXPECT_EQ(months.GetItem(202402, 3), months.GetItem(202402, 3));
  months.Clear();
  visited.clear();
  months.ForEach([&visited](TPeriodSet& ASet) { visited.emplace_back(ASet.GetCode(), ASet.GetSubcode()); });
  EXPECT_TRUE(visited.empty());
}

// A refresh hands out the sets a list made before as new ones: a month the periods left holds nothing and no days,
// a set answers the code of the new origin, and only the sets asked for since the refresh are visited.
TEST(PeriodList, ARefreshedListsMonthSetsAreAsNew) {
  auto cal = MakeTestCalendar(202307, 12, 202307, 12);
  TFakePeriodOwner owner;
  owner.Cal = cal.get();
  TPeriodList list(&owner);
  AddTestPeriod(list, Day(2023, 7, 1), Day(2023, 7, 31));
  AddTestPeriod(list, Day(2023, 8, 1), Day(2023, 8, 31));
  list.RefreshSets();
  TPeriodSets& months = list.GetMonthsByCode();
  // Makes sure the August set really held a period first; otherwise finding it empty later would
  // prove nothing.
  ASSERT_EQ(months.GetItem(202308, 0)->GetDays(), 31);
  list.Clear();
  TPeriod& july = AddTestPeriod(list, Day(2023, 7, 1), Day(2023, 7, 31));
  list.RefreshSets();
  std::vector<std::pair<int, int>> visited;
  months.ForEach([&visited](TPeriodSet& ASet) { visited.emplace_back(ASet.GetCode(), ASet.GetSubcode()); });
  // One period of a whole month fills two sets, the month and its first part. August was not asked
  // for since the refresh, so it is not visited even though it had a set before.
  const std::vector<std::pair<int, int>> want = {{202307, 0}, {202307, 1}};
  EXPECT_EQ(visited, want);
  EXPECT_EQ(months.GetItem(202307, 0)->GetFirst(), &july);
  TPeriodSet& august = *months.GetItem(202308, 0);
  EXPECT_TRUE(august.GetNone());
  EXPECT_EQ(august.GetDays(), 0);
  EXPECT_EQ(august.GetCode(), 202308);
  // The same position of a later origin is another month.
  months.Clear();
  // August 2024 is one month after this origin, just as August 2023 was after the old one, so a
  // set kept by position must take on the new code and start without periods or days.
  months.SetOrigin(2024, 7);
  TPeriodSet& later = *months.GetItem(202408, 0);
  EXPECT_EQ(later.GetCode(), 202408);
  EXPECT_EQ(later.GetSubcode(), 0);
  EXPECT_EQ(later.GetDays(), 0);
}

TEST(PeriodList, EditingTheListKeepsTheSetsSafe) {
  TListFixture f;
  TPeriod& a = AddTestPeriod(f.list, Day(2023, 9, 1), Day(2023, 9, 10));
  TPeriod& b = AddTestPeriod(f.list, Day(2023, 7, 1), Day(2023, 7, 31));
  auto empty = std::make_unique<TPeriod>(&f.list);
  TPeriod* emptyRaw = empty.get();
  // Ownership moves into the list, so the raw pointer taken above is the way to recognise the
  // period afterwards.
  f.list.AddAfter(&b, std::move(empty));
  auto stray = std::make_unique<TPeriod>(&f.list);
  TPeriod strayTarget(&f.list);
  // The target was never added to this list, so nothing is inserted and the count stays at 3.
  f.list.AddAfter(&strayTarget, std::move(stray));
  EXPECT_EQ(f.list.GetCount(), 3);
  EXPECT_EQ(f.list.IndexOf(emptyRaw), 2);
  EXPECT_EQ(f.list.IndexOf(&strayTarget), -1);
  f.list.SortByDate();
  EXPECT_EQ(f.list.GetItem(0), emptyRaw);  // day 0 sorts first
  EXPECT_EQ(f.list.GetItem(1), &b);
  EXPECT_EQ(f.list.GetItem(2), &a);
  f.list.RefreshSets();
  EXPECT_EQ(f.list.GetAll().GetCount(), 3);
  f.list.RemoveEmpties();
  EXPECT_EQ(f.list.GetCount(), 2);
  // No refresh in between: removing the undated period also takes it out of the sets, which would
  // otherwise point at a freed object.
  EXPECT_EQ(f.list.GetAll().GetCount(), 2);
  f.list.Clear();
  EXPECT_EQ(f.list.GetCount(), 0);
  EXPECT_TRUE(f.list.GetAll().GetNone());
  EXPECT_TRUE(f.list.GetMonthsByCode().GetItem(202307, 0)->GetNone());
  EXPECT_THROW(f.list.GetItem(0), std::out_of_range);
  TPeriodList other(nullptr);
  // A period is made for one list and cannot be added to another.
  EXPECT_THROW(f.list.Add(std::make_unique<TPeriod>(&other)), std::logic_error);
}

TEST(PeriodList, AReplacedPeriodLeavesTheListAndTheSetsUntilTheNextRefresh) {
  TListFixture f;
  TPeriod& july = AddTestPeriod(f.list, Day(2023, 7, 1), Day(2023, 7, 31));
  AddTestPeriod(f.list, Day(2023, 8, 1), Day(2023, 8, 31));
  f.list.RefreshSets();
  ASSERT_EQ(f.list.GetMonthsByCode().GetItem(202308, 0)->GetCount(), 1);

  auto august = std::make_unique<TPeriod>(&f.list);
  TPeriod* augustRaw = august.get();
  augustRaw->SetStartDate(Day(2023, 8, 1));
  augustRaw->SetEndDate(Day(2023, 8, 20));
  f.list.Replace(1, std::move(august));
  // The old period is freed: no set may still point at it.
  EXPECT_EQ(f.list.GetCount(), 2);
  EXPECT_EQ(f.list.GetItem(0), &july);
  EXPECT_EQ(f.list.GetItem(1), augustRaw);
  EXPECT_TRUE(f.list.GetAll().GetNone());
  EXPECT_TRUE(f.list.GetDisplay().GetNone());
  EXPECT_TRUE(f.list.GetMonthsByCode().GetItem(202307, 0)->GetNone());
  EXPECT_TRUE(f.list.GetMonthsByCode().GetItem(202308, 1)->GetNone());
  f.list.RefreshSets();
  ASSERT_EQ(f.list.GetAll().GetCount(), 2);
  EXPECT_EQ(f.list.GetAll().GetItem(1), augustRaw);
  EXPECT_EQ(f.list.GetMonthsByCode().GetItem(202308, 0)->GetItem(0), augustRaw);
  // 31 days of July and the 20 that the new August period covers, so the day count follows the
  // replacement as well.
  EXPECT_EQ(f.list.GetAll().GetDays(), 51);

  // Refused without a change: a position outside the list, no period, a period made for another list.
  TPeriodList other(nullptr);
  EXPECT_THROW(f.list.Replace(2, std::make_unique<TPeriod>(&f.list)), std::out_of_range);
  EXPECT_THROW(f.list.Replace(-1, std::make_unique<TPeriod>(&f.list)), std::out_of_range);
  EXPECT_THROW(f.list.Replace(0, nullptr), std::logic_error);
  EXPECT_THROW(f.list.Replace(0, std::make_unique<TPeriod>(&other)), std::logic_error);
  EXPECT_EQ(f.list.GetItem(0), &july);
  EXPECT_EQ(f.list.GetItem(1), augustRaw);
  // A successful Replace empties the sets, so their still holding two periods shows that each
  // refusal came before anything was touched.
  EXPECT_EQ(f.list.GetAll().GetCount(), 2);
}
