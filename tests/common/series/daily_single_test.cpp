#include "common/series/daily_single.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "common/persist/read_error.h"

#include "support/fake_clock.h"
#include "common/series/series_test_util.h"
#include "support/test_tree.h"

namespace {

const int32_t kD1 = Day(2023, 3, 10);

}  // namespace

TEST(DailySingle, EmptySeriesReadsZero) {
  TDailySingle s(nullptr);
  EXPECT_EQ(s.GetValueAt(kD1), 0.0f);
  EXPECT_EQ(s.GetTotalBetween(kD1, kD1 + 30), 0.0f);
  EXPECT_EQ(s.GetDailyByMonth(202303, 0), 0.0f);
  EXPECT_EQ(s.GetIndexOnOrBefore(kD1, 0, s.GetCount() - 1), -1);
  EXPECT_EQ(s.GetItemOnOrBefore(kD1, 0, 0), nullptr);
  EXPECT_FALSE(s.GetAny());
}

TEST(DailySingle, SpanOnAnEmptySeriesRestoresTheDayAfterUnlessCarriedForward) {
  TDailySingle s(nullptr);
  s.SetDailyBetween(kD1, kD1 + 9, 4);
  EXPECT_EQ(StepsOf(s), (TSteps{{kD1, 4}, {kD1 + 10, 0}}));

  TDailySingle carried(nullptr);
  carried.SetCarryFwd(true);
  carried.SetDailyBetween(kD1, kD1 + 9, 4);
  EXPECT_EQ(StepsOf(carried), (TSteps{{kD1, 4}}));
}

TEST(DailySingle, ResettingTheValueInForceCreatesNothing) {
  TDailySingle s(nullptr);
  s.SetDailyBetween(kD1, kD1 + 9, 4);
  s.SetDailyBetween(kD1 + 2, kD1 + 5, 4);
  s.SetDailyBetween(kD1 + 20, kD1 + 25, 0);
  s.SetValueAt(kD1 + 3, 4);
  EXPECT_EQ(StepsOf(s), (TSteps{{kD1, 4}, {kD1 + 10, 0}}));
}

TEST(DailySingle, ASpanOverAnOldStepRemovesIt) {
  TDailySingle s(nullptr);
  Fill(s, {{kD1, 1}, {kD1 + 5, 2}, {kD1 + 20, 0}});
  s.SetDailyBetween(kD1, kD1 + 10, 3);
  EXPECT_EQ(StepsOf(s), (TSteps{{kD1, 3}, {kD1 + 11, 2}, {kD1 + 20, 0}}));
  // A span that ends on the day before a step leaves that step to do the restoring.
  s.SetDailyBetween(kD1 + 11, kD1 + 19, 3);
  EXPECT_EQ(StepsOf(s), (TSteps{{kD1, 3}, {kD1 + 20, 0}}));
  // An empty span sets nothing.
  s.SetDailyBetween(kD1 + 5, kD1 + 4, 9);
  EXPECT_EQ(StepsOf(s), (TSteps{{kD1, 3}, {kD1 + 20, 0}}));
}

TEST(DailySingle, ALongSpanMeetsEachStepInsideItAsSettingItDayByDayWould) {
  TDailySingle s(nullptr);
  Fill(s, {{kD1, 1}, {kD1 + 5, 3}, {kD1 + 8, 2}, {kD1 + 400, 5}});
  s.SetDailyBetween(kD1 + 2, kD1 + 300, 3);
  // A step that already holds the value stays, one that differs goes, and the day after the span gets back 2.
  EXPECT_EQ(StepsOf(s), (TSteps{{kD1, 1}, {kD1 + 2, 3}, {kD1 + 5, 3}, {kD1 + 301, 2}, {kD1 + 400, 5}}));
  for (int32_t d = kD1 + 2; d <= kD1 + 300; ++d) ASSERT_EQ(s.GetValueAt(d), 3.0f) << d;
}

TEST(DailySingle, GetItemOnSplitsAStepWithoutChangingAnyDay) {
  TDailySingle s(nullptr);
  Fill(s, {{kD1, 1}, {kD1 + 10, 2}});
  TDailySingleItem* item = static_cast<TDailySingleItem*>(s.GetItemOn(kD1 + 4));
  EXPECT_EQ(item->GetDate(), kD1 + 4);
  EXPECT_EQ(item->GetValue(), 1.0f);
  EXPECT_EQ(StepsOf(s), (TSteps{{kD1, 1}, {kD1 + 4, 1}, {kD1 + 10, 2}}));
  EXPECT_EQ(s.GetItemOn(kD1 + 10), s.GetItem(2));
  EXPECT_EQ(static_cast<TDailySingleItem*>(s.GetItemOn(kD1 - 3))->GetValue(), 0.0f);
  EXPECT_EQ(s.GetItem(0)->GetDate(), kD1 - 3);
  EXPECT_EQ(s.GetIndexOn(kD1 + 4), 2);
  EXPECT_EQ(s.GetIndexOn(kD1 + 5), -1);
}

TEST(DailySingle, TotalsAndMeans) {
  TDailySingle s(nullptr);
  s.SetTotalBetween(kD1, kD1 + 9, 5);
  EXPECT_EQ(s.GetValueAt(kD1 + 4), 0.5f);
  EXPECT_EQ(s.GetTotalBetween(kD1, kD1 + 9), 5.0f);
  EXPECT_EQ(s.GetDailyBetween(kD1, kD1 + 9), 0.5f);
  EXPECT_EQ(s.GetTotalBetween(kD1 - 5, kD1 + 14), 5.0f);
  EXPECT_EQ(s.GetTotalBetween(kD1 + 1, kD1), 0.0f);
  EXPECT_EQ(s.GetDailyBetween(kD1 + 1, kD1), 0.0f);

  // A 31-day month: the mean divides by 31.
  TDailySingle m(nullptr);
  m.SetFirstByMonth(202301, 0, 31);
  EXPECT_EQ(m.GetTotalByMonth(202301, 0), 31.0f);
  EXPECT_EQ(m.GetDailyByMonth(202301, 0), 1.0f);
  m.SetLastByMonth(202301, 3, 11);
  EXPECT_EQ(m.GetValueAt(Day(2023, 1, 31)), 11.0f);
  EXPECT_EQ(m.GetTotalByMonth(202301, 3), 11.0f);
  EXPECT_EQ(m.GetDailyByMonth(202301, 3), 1.0f);
  EXPECT_EQ(m.GetValueAt(Day(2023, 2, 1)), 0.0f);
}

// A span's total is the sum of its days' values, added day by day in single precision, whether the steps are in date
// order (walked) or not (a series read from a text that was not sorted, searched day by day).
TEST(DailySingle, TotalsAddEachDaysValueInOrder) {
  const auto byDays = [](const TDailySingle& ASeries, int32_t AFrom, int32_t ATo) {
    float total = 0;
    for (int32_t d = AFrom; d <= ATo; ++d) total += ASeries.GetValueAt(d);
    return total;
  };
  TDailySingle ordered(nullptr);
  ordered.SetDailyBetween(kD1, kD1 + 6, 0.1f);
  ordered.SetDailyBetween(kD1 + 7, kD1 + 7, 1e7f);
  ordered.SetDailyBetween(kD1 + 8, kD1 + 20, 0.3f);
  for (const auto& [from, to] : {std::pair{kD1 - 3, kD1 + 30}, std::pair{kD1 + 2, kD1 + 9}, std::pair{kD1 + 7, kD1 + 7},
                                 std::pair{kD1 - 9, kD1 - 1}, std::pair{kD1 + 21, kD1 + 40}}) {
    SCOPED_TRACE(to - kD1);
    EXPECT_EQ(ordered.GetTotalBetween(from, to), byDays(ordered, from, to));
  }
  TDailySingle unordered(nullptr);
  unordered.SetAsString("20230320,2,20230312,5,20230315,1");
  EXPECT_EQ(unordered.GetTotalBetween(kD1, kD1 + 15), byDays(unordered, kD1, kD1 + 15));
}

TEST(DailySingle, DaysOfACodeAndPart) {
  TDailySingle s(nullptr);
  s.SetDailyByMonth(202402, 3, 1);
  EXPECT_EQ(StepsOf(s), (TSteps{{Day(2024, 2, 21), 1}, {Day(2024, 3, 1), 0}}));
  EXPECT_EQ(s.GetTotalByMonth(202402, 3), 9.0f);
  EXPECT_EQ(s.GetTotalByMonth(202402, 0), 9.0f);
  EXPECT_EQ(s.GetTotalByMonth(202402, 2), 0.0f);

  // Codes below 100: day-of-year numbers of 2001, which has no 29 February.
  TDailySingle typical(nullptr);
  typical.SetTotalByMonth(2, 3, 8);
  EXPECT_EQ(StepsOf(typical), (TSteps{{52, 1}, {60, 0}}));
  EXPECT_EQ(typical.GetDailyByMonth(2, 3), 1.0f);
  EXPECT_EQ(typical.GetByMonthAndDay(2, 29), 1.0f);  // 28 February
  EXPECT_EQ(typical.GetByMonthAndDay(3, 1), 0.0f);
  EXPECT_EQ(s.GetByMonthAndDay(202402, 29), 1.0f);
  EXPECT_EQ(s.GetByMonthAndDay(202402, 20), 0.0f);
}

TEST(DailySingle, CodeZeroDoesNothingAndReadsZero) {
  TDailySingle s(nullptr);
  Fill(s, {{1, 3}, {Day(2001, 1, 1), 2}});
  const TSteps before = StepsOf(s);
  s.SetDailyByMonth(0, 0, 7);
  s.SetTotalByMonth(0, 1, 7);
  s.SetFirstByMonth(0, 2, 7);
  s.SetLastByMonth(0, 3, 7);
  EXPECT_EQ(StepsOf(s), before);
  EXPECT_EQ(s.GetDailyByMonth(0, 0), 0.0f);
  EXPECT_EQ(s.GetTotalByMonth(0, 0), 0.0f);
}

TEST(DailySingle, ScaleAndDelta) {
  TDailySingle s(nullptr);
  s.SetDailyBetween(kD1, kD1 + 30, 2);
  s.ApplyDeltaBetween(kD1, kD1 + 10, 5);
  for (int32_t d = kD1; d <= kD1 + 10; ++d) EXPECT_EQ(s.GetValueAt(d), 2.5f) << d;
  EXPECT_EQ(s.GetValueAt(kD1 + 11), 2.0f);
  EXPECT_EQ(s.GetValueAt(kD1 - 1), 0.0f);

  const TSteps before = StepsOf(s);
  s.ApplyDeltaBetween(kD1, kD1, 5);
  s.ApplyDeltaBetween(kD1 + 3, kD1, 5);
  EXPECT_EQ(StepsOf(s), before);
  // A step added to each day of a span, one day included; the day after keeps its value, an empty span adds nothing.
  s.AddBetween(kD1 + 5, kD1 + 5, 0.25f);
  EXPECT_EQ(s.GetValueAt(kD1 + 5), 2.75f);
  EXPECT_EQ(s.GetValueAt(kD1 + 6), 2.5f);
  const TSteps added = StepsOf(s);
  s.AddBetween(kD1 + 3, kD1 + 2, 1);
  EXPECT_EQ(StepsOf(s), added);
  s.AddBetween(kD1 + 5, kD1 + 5, -0.25f);
  EXPECT_EQ(s.GetValueAt(kD1 + 5), 2.5f);

  // Scaling restores the day after the span even when values carry forward.
  s.SetCarryFwd(true);
  s.ScaleBetween(kD1 + 11, kD1 + 20, 3);
  EXPECT_EQ(s.GetValueAt(kD1 + 15), 6.0f);
  EXPECT_EQ(s.GetValueAt(kD1 + 21), 2.0f);
}

// Adding a step over a span gives the series, and the change notices, that setting each day to its value (in a copy
// made before) plus the step and then the day after to its own value gives: on series with steps inside the span, before its first step,
// with a redundant step, with steps out of date order or a NaN, and for a step too small to change a value.
TEST(DailySingle, AddingAStepOverASpanSetsWhatSettingEachDayDoes) {
  const float nan = std::nanf("");
  const struct {
    const char* Name;
    TSteps Steps;
    int32_t First, Last;
    float Step;
  } kCases[] = {
      {"steps inside", {{kD1, 1}, {kD1 + 4, 2}, {kD1 + 9, 3}, {kD1 + 30, 0}}, kD1 + 2, kD1 + 20, 0.5f},
      {"before the first step", {{kD1 + 5, 2}, {kD1 + 8, 1}}, kD1, kD1 + 6, -1.25f},
      {"ending on a step's eve", {{kD1, 1}, {kD1 + 10, 2}}, kD1, kD1 + 9, 1},
      {"a redundant step", {{kD1, 1}, {kD1 + 3, 1}, {kD1 + 6, 2}}, kD1 + 1, kD1 + 7, 0.75f},
      {"out of order", {{kD1 + 8, 2}, {kD1 + 2, 1}, {kD1 + 12, 3}}, kD1, kD1 + 10, 0.5f},
      {"a NaN", {{kD1, 1}, {kD1 + 3, nan}, {kD1 + 6, 2}}, kD1 + 1, kD1 + 7, 0.5f},
      {"a vanishing step", {{kD1, 1000}, {kD1 + 5, 2}}, kD1, kD1 + 7, 1e-5f},
      {"an empty series", {}, kD1, kD1 + 3, 2},
  };
  const auto sameSteps = [](const TSteps& A, const TSteps& B) {
    if (A.size() != B.size()) return false;
    for (size_t i = 0; i < A.size(); ++i) {
      const bool bothNaN = std::isnan(A[i].second) && std::isnan(B[i].second);
      if (A[i].first != B[i].first || !(A[i].second == B[i].second || bothNaN)) return false;
    }
    return true;
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TDailySingle added(nullptr), expected(nullptr), before(nullptr);
    Fill(added, c.Steps);
    Fill(expected, c.Steps);
    before.Assign(expected);
    int addedNotices = 0, expectedNotices = 0;
    added.SetOnChange([&addedNotices](TUndoDaily&) { ++addedNotices; });
    expected.SetOnChange([&expectedNotices](TUndoDaily&) { ++expectedNotices; });
    added.AddBetween(c.First, c.Last, c.Step);
    for (int32_t d = c.First; d <= c.Last; ++d) expected.SetValueAt(d, before.GetValueAt(d) + c.Step);
    expected.SetValueAt(c.Last + 1, before.GetValueAt(c.Last + 1));
    EXPECT_TRUE(sameSteps(StepsOf(added), StepsOf(expected)));
    EXPECT_EQ(addedNotices, expectedNotices);
  }
}

TEST(DailySingle, DropBeforeAndDropAfter) {
  TDailySingle s(nullptr);
  Fill(s, {{Day(2023, 1, 5), 1}, {Day(2023, 1, 20), 2}, {Day(2023, 3, 3), 3}, {Day(2023, 5, 1), 4}});
  s.DropBefore(202302);
  EXPECT_EQ(StepsOf(s), (TSteps{{Day(2023, 2, 1), 2}, {Day(2023, 3, 3), 3}, {Day(2023, 5, 1), 4}}));
  s.DropAfter(202302);
  // The last item always stays, even after the month.
  EXPECT_EQ(StepsOf(s), (TSteps{{Day(2023, 2, 1), 2}, {Day(2023, 5, 1), 4}}));
}

TEST(DailySingle, MoveYearKeepsTheDayWhereTheYearHasIt) {
  TDailySingle s(nullptr);
  Fill(s, {{Day(2020, 2, 29), 1}, {Day(2020, 3, 1), 2}});
  s.MoveYear(1);
  EXPECT_EQ(StepsOf(s), (TSteps{{Day(2021, 2, 28), 1}, {Day(2021, 3, 1), 2}}));
  s.MoveYear(-2);
  EXPECT_EQ(StepsOf(s), (TSteps{{Day(2019, 2, 28), 1}, {Day(2019, 3, 1), 2}}));
}

TEST(DailySingle, UpdateFromFoldsLaterYearsIntoTheSecondYear) {
  TDailySingle source(nullptr);
  Fill(source, {{Day(2019, 1, 1), 9}, {Day(2020, 8, 1), 1}, {Day(2021, 9, 1), 2}, {Day(2022, 10, 1), 3}});
  TDailySingle dest(nullptr);
  Fill(dest, {{Day(2020, 7, 5), 7}});
  dest.UpdateFrom(source, Day(2020, 7, 1), Day(2020, 7, 1), Day(2022, 6, 30));
  EXPECT_EQ(StepsOf(dest), (TSteps{{Day(2020, 8, 1), 1}, {Day(2021, 9, 1), 2}, {Day(2021, 10, 1), 3}}));

  // With another destination start a first-year date lands in the destination's first year and stays there.
  TDailySingle moved(nullptr);
  TDailySingle one(nullptr);
  Fill(one, {{Day(2021, 3, 1), 4}});
  moved.UpdateFrom(one, Day(2020, 7, 1), Day(2023, 1, 1), Day(2024, 12, 31));
  EXPECT_EQ(StepsOf(moved), (TSteps{{Day(2023, 3, 1), 4}}));
}

TEST(DailySingle, AsStringRoundTrip) {
  TDailySingle s(nullptr);
  Fill(s, {{Day(2023, 7, 1), 2.5f}, {Day(2023, 8, 1), 0}});
  EXPECT_EQ(s.GetAsString(), "20230701,2.500,20230801,0.000");
  TDailySingle back(nullptr);
  back.SetAsString(s.GetAsString());
  EXPECT_EQ(StepsOf(back), StepsOf(s));
  back.SetAsString("");
  EXPECT_EQ(back.GetCount(), 0);
}

TEST(DailySingle, AsStringRaisesOnABadEntryAndKeepsWhatCameBefore) {
  const struct {
    const char* text;
    const char* message;
  } kCases[] = {
      {"20230701,2.5,2023x,1", "\"2023x\" is not a valid whole number."},
      {"20230701,2.5,20231301,1", "\"20231301\" is not a valid date."},
      {"20230701,2.5,20230801,abc", "\"abc\" is not a valid number."},
      {"20230701,2.5,20230801,1e300", "The value \"1e300\" is too large."},
      {"20230701,2.5,20230801", "The daily values end with the date \"20230801\" and no value."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TDailySingle s(nullptr);
    Fill(s, {{Day(2020, 1, 1), 9}});
    try {
      s.SetAsString(c.text);
      ADD_FAILURE() << "no error";
    } catch (const TConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(StepsOf(s), (TSteps{{Day(2023, 7, 1), 2.5f}}));
  }
}

TEST(DailySingle, UndoRestoresEveryDay) {
  TFakeClock clock;
  TTestObject root(nullptr);
  auto* s = root.Add<TDailySingle>("Growth");
  s->SetDailyBetween(kD1, kD1 + 20, 2);
  s->SetDailyBetween(kD1 + 40, kD1 + 50, 5);
  std::vector<float> before;
  for (int32_t d = kD1 - 5; d <= kD1 + 60; ++d) before.push_back(s->GetValueAt(d));
  const TSteps stepsBefore = StepsOf(*s);

  root.SaveSnapshot();
  clock.AdvanceSeconds(10);
  const double editTime = clock.Now();
  s->SetDailyBetween(kD1 + 10, kD1 + 45, 7);
  s->ScaleBetween(kD1, kD1 + 60, 2);
  s->SetTotalByMonth(202303, 3, 100);
  ASSERT_NE(StepsOf(*s), stepsBefore);
  // Reads between the edits and the undo fill the caches, which the undo must leave stale.
  EXPECT_NE(s->GetTotalByMonth(202303, 0), 0.0f);
  const float cachedTotal = s->GetTotalBetween(kD1 - 5, kD1 + 60);

  root.Undo(editTime);
  std::vector<float> after;
  for (int32_t d = kD1 - 5; d <= kD1 + 60; ++d) after.push_back(s->GetValueAt(d));
  EXPECT_EQ(after, before);
  EXPECT_EQ(StepsOf(*s), stepsBefore);
  EXPECT_NE(s->GetTotalBetween(kD1 - 5, kD1 + 60), cachedTotal);
}

TEST(DailySingle, NoUndoRecordsNothing) {
  TFakeClock clock;
  TTestObject root(nullptr);
  auto* s = root.Add<TDailySingle>("Growth");
  s->SetNoUndo(true);
  EXPECT_TRUE(s->GetNoUndo());
  s->SetDailyBetween(kD1, kD1 + 20, 2);
  root.SaveSnapshot();
  clock.AdvanceSeconds(10);
  const double editTime = clock.Now();
  s->SetDailyBetween(kD1 + 10, kD1 + 30, 7);
  const TSteps edited = StepsOf(*s);
  root.Undo(editTime);
  EXPECT_EQ(StepsOf(*s), edited);
}

TEST(DailySingle, OnChangeAndCachesWorkEvenWhileSuppressed) {
  TTestObject root(nullptr);
  auto* s = root.Add<TDailySingle>("Growth");
  int changes = 0;
  s->SetOnChange([&](TUndoDaily& ASender) {
    EXPECT_EQ(&ASender, s);
    ++changes;
  });
  EXPECT_EQ(s->GetTotalByMonth(202303, 0), 0.0f);
  s->SetSuppressed(true);
  const int noticesBefore = root.Notices;
  s->SetDailyBetween(Day(2023, 3, 1), Day(2023, 3, 10), 1);
  EXPECT_GT(changes, 0);
  EXPECT_EQ(root.Notices, noticesBefore);
  EXPECT_EQ(s->GetTotalByMonth(202303, 0), 10.0f);
  s->SetSuppressed(false);

  // Suspended: the owner hears once at the release, OnChange at every change.
  s->SetSuspended(true);
  changes = 0;
  s->SetValueAt(Day(2023, 3, 5), 3);
  EXPECT_GT(changes, 0);
  EXPECT_EQ(s->GetTotalByMonth(202303, 0), 22.0f);  // 3 from the 5th up to the 11th
  EXPECT_EQ(root.Notices, noticesBefore);
  s->SetSuspended(false);
  EXPECT_EQ(root.Notices, noticesBefore + 1);

  // Not suspended: every changed item's notice climbs at once.
  s->SetDailyBetween(Day(2023, 4, 1), Day(2023, 4, 3), 1);
  EXPECT_GT(root.Notices, noticesBefore + 2);
}

// A month's mean read afresh, as a save reads every mob's gains, is the cached read's value to the bit, and leaves
// the cache without a cell: the save's reads would otherwise keep a year of cells in every series they pass.
TEST(DailySingle, AMonthsMeanReadWithoutTheCacheIsTheCachedValueAndMakesNoCell) {
  TDailySingle s(nullptr);
  s.SetDailyBetween(Day(2023, 1, 3), Day(2023, 2, 20), 0.173f);
  s.SetDailyBetween(Day(2023, 2, 21), Day(2023, 3, 9), -0.0417f);
  s.SetValueAt(Day(2023, 2, 28), 1.0f / 3);
  const struct {
    int32_t code;
    int part;
  } kCases[] = {{202301, 0}, {202302, 0}, {202302, 3}, {202303, 1}, {202303, 2}, {202304, 0}, {0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.part));
    const float fresh = s.GetDailyByMonthUncached(c.code, c.part);
    EXPECT_EQ(s.GetCache().GetYearCount(), 0);
    const float cached = s.GetDailyByMonth(c.code, c.part);
    EXPECT_EQ(std::bit_cast<uint32_t>(fresh), std::bit_cast<uint32_t>(cached));
    s.GetCache().Clear();
  }
}
