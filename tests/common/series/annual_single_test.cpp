#include "common/series/annual_single.h"

#include <gtest/gtest.h>

#include "common/series/series_test_util.h"
#include "support/test_tree.h"

namespace {

void FillAnnual(TAnnualSingle& ASeries, const TSteps& ASteps) {
  for (const auto& [day, value] : ASteps) {
    auto* item = static_cast<TAnnualSingleItem*>(ASeries.GetList().AddItem());
    item->SetDay(day);
    item->SetValue(value);
  }
}

}  // namespace

TEST(AnnualSingle, StartAndEndDaysOfMonthParts) {
  const struct {
    int month, part, start, end;
  } kCases[] = {
      {1, 0, 1, 31},     {1, 1, 1, 10},       {1, 2, 11, 20},    {1, 3, 21, 31},   {2, 0, 32, 59},
      {2, 3, 52, 59},    {12, 0, 335, 365},   {12, 3, 355, 365}, {202307, 1, 182, 191},
      {0, 0, 1, 0},      {7, 2, 192, 201},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.month * 10 + c.part);
    EXPECT_EQ(TUndoAnnual::GetStartDay(c.month, c.part), c.start);
    EXPECT_EQ(TUndoAnnual::GetEndDay(c.month, c.part), c.end);
  }
}

TEST(AnnualSingle, MonthReadsAreExactWithinAStepAndWeightedAcrossOne) {
  TAnnualSingle s(nullptr);
  FillAnnual(s, {{1, 0.1f}, {75, 0.7f}});
  // March (days 60-90) has a step on its 16th: 15 days of 0.1 and 16 of 0.7.
  EXPECT_FLOAT_EQ(s.GetByMonth(3, 0), (15 * 0.1f + 16 * 0.7f) / 31);
  // Months within one step read the step's value exactly, with no averaging error.
  EXPECT_EQ(s.GetByMonth(1, 0), 0.1f);
  EXPECT_EQ(s.GetByMonth(12, 3), 0.7f);
  EXPECT_EQ(s.GetByMonth(202303, 1), 0.1f);

  TAnnualSingle empty(nullptr);
  EXPECT_EQ(empty.GetByMonth(5, 0), 0.0f);
  EXPECT_EQ(empty.GetMean(), 0.0f);
  EXPECT_EQ(s.GetTotalBetween(10, 9), 0.0f);
  EXPECT_EQ(s.GetDailyBetween(10, 9), 0.0f);
  EXPECT_EQ(s.GetDailyByMonth(0, 0), 0.0f);
  EXPECT_EQ(s.GetTotalByMonth(100, 0), 0.0f);
  EXPECT_EQ(s.GetByMonthAndDay(2, 29), 0.1f);
  EXPECT_EQ(s.GetByMonthAndDay(3, 16), 0.7f);
}

// A total over days adds each day's value in day order, as many days as the span holds: whatever the steps, and
// whether the span starts before the first step or runs past the last (a display range of later years).
TEST(AnnualSingle, TotalBetweenAddsEachDaysValueInOrder) {
  const struct {
    const char* name;
    TSteps steps;
    int32_t from, to;
  } kCases[] = {
      {"one year of steps", {{1, 0.1f}, {75, 0.7f}, {200, 1.3f}, {365, 0.35f}}, 1, 365},
      {"from before the first step", {{40, 2.5f}, {41, 0.01f}}, 1, 90},
      {"past the last step", {{1, 0.3f}, {300, 0.9f}}, 250, 900},
      {"within one step", {{1, 0.3f}, {300, 0.9f}}, 20, 30},
      {"a day of two steps", {{1, 0.3f}, {50, 0.9f}, {50, 4.0f}, {80, 1.1f}}, 1, 120},
      {"no steps", {}, 1, 31},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TAnnualSingle s(nullptr);
    FillAnnual(s, c.steps);
    float want = 0;
    for (int32_t d = c.from; d <= c.to; ++d) want += s.GetValueAt(d);
    EXPECT_EQ(s.GetTotalBetween(c.from, c.to), want);
  }
}

TEST(AnnualSingle, SetMean) {
  TAnnualSingle one(nullptr);
  FillAnnual(one, {{40, 2}});
  one.SetMean(5);
  EXPECT_EQ(StepsOf(one), (TSteps{{1, 5}}));

  TAnnualSingle three(nullptr);
  FillAnnual(three, {{1, 1}, {100, 2}, {200, 3}});
  three.SetMean(5);
  EXPECT_EQ(StepsOf(three), (TSteps{{1, 5}}));
  EXPECT_EQ(three.GetMean(), 5.0f);

  three.SetMean(0);
  EXPECT_EQ(StepsOf(three), (TSteps{{1, 0}}));
  TAnnualSingle two(nullptr);
  FillAnnual(two, {{1, 1}, {100, 2}});
  two.SetMean(0);
  EXPECT_EQ(two.GetCount(), 0);
}

TEST(AnnualSingle, SpanWritesNeverRestorePastTheYear) {
  TAnnualSingle s(nullptr);
  s.SetByMonth(12, 0, 4);
  EXPECT_EQ(StepsOf(s), (TSteps{{335, 4}}));
  s.SetDailyBetween(300, 365, 2);
  EXPECT_EQ(StepsOf(s), (TSteps{{300, 2}}));
  s.SetDailyBetween(100, 109, 1);
  EXPECT_EQ(StepsOf(s), (TSteps{{100, 1}, {110, 0}, {300, 2}}));
}

TEST(AnnualSingle, SetByMonthReplacesThePartInOnePass) {
  TAnnualSingle s(nullptr);
  FillAnnual(s, {{1, 1}, {40, 2}, {45, 3}, {60, 4}});
  s.SetByMonth(2, 0, 9);
  EXPECT_EQ(StepsOf(s), (TSteps{{1, 1}, {32, 9}, {60, 4}}));

  // Carried forward: a step on the day after the part goes, and the new value runs on.
  TAnnualSingle c(nullptr);
  c.SetCarryFwd(true);
  FillAnnual(c, {{1, 1}, {40, 2}, {60, 4}, {100, 5}});
  c.SetByMonth(2, 0, 9);
  EXPECT_EQ(StepsOf(c), (TSteps{{1, 1}, {32, 9}, {100, 5}}));
}

TEST(AnnualSingle, TotalsScaleAndDelta) {
  TAnnualSingle s(nullptr);
  s.SetTotalBetween(11, 20, 5);
  EXPECT_EQ(s.GetValueAt(15), 0.5f);
  EXPECT_EQ(s.GetTotalBetween(1, 365), 5.0f);
  EXPECT_EQ(s.GetTotalByMonth(1, 2), 5.0f);
  s.SetDailyByMonth(3, 0, 2);
  s.SetTotalByMonth(4, 1, 10);
  EXPECT_EQ(s.GetDailyByMonth(3, 0), 2.0f);
  EXPECT_EQ(s.GetDailyByMonth(4, 1), 1.0f);
  s.SetFirstByMonth(5, 0, 31);
  EXPECT_EQ(s.GetTotalByMonth(5, 0), 31.0f);
  EXPECT_EQ(s.GetValueAt(121), 31.0f);
  s.SetLastByMonth(12, 0, 6);
  EXPECT_EQ(StepsOf(s).back(), (std::pair<int32_t, float>{365, 6}));

  TAnnualSingle d(nullptr);
  d.SetDailyBetween(1, 365, 2);
  d.ApplyDeltaBetween(10, 20, 5);
  EXPECT_EQ(d.GetValueAt(15), 2.5f);
  EXPECT_EQ(d.GetValueAt(21), 2.0f);
  d.ApplyDeltaBetween(30, 30, 5);
  EXPECT_EQ(d.GetValueAt(30), 2.0f);
  d.ScaleBetween(300, 365, 3);
  EXPECT_EQ(d.GetValueAt(365), 6.0f);
  EXPECT_EQ(d.GetValueAt(299), 2.0f);
}

TEST(AnnualSingle, AsStringMinMaxAndInvariant) {
  TAnnualSingle s(nullptr);
  s.SetFormat("0");
  EXPECT_TRUE(s.GetInvariant());
  EXPECT_EQ(s.GetAsString(), "0");
  FillAnnual(s, {{1, 1}, {100, 4}, {200, 1}});
  EXPECT_FALSE(s.GetInvariant());
  EXPECT_EQ(s.GetMin(), 1.0f);
  EXPECT_EQ(s.GetMax(), 4.0f);
  EXPECT_EQ(s.GetAsString(), "1 - 4");
  s.SetMean(2.5f);
  EXPECT_EQ(s.GetAsString(), "3");  // the number patterns round halves away from zero
  s.SetFormat("0.00");
  EXPECT_EQ(s.GetAsString(), "2.50");
  EXPECT_TRUE(s.GetAny());
}

TEST(AnnualSingle, BulkWritesReachTheOwnerOnceAndOnChangeEveryValue) {
  TTestObject root(nullptr);
  auto* s = root.Add<TAnnualSingle>("Energy");
  int changes = 0;
  s->SetOnChange([&](TUndoAnnual& ASender) {
    EXPECT_EQ(&ASender, s);
    ++changes;
  });
  s->SetDailyBetween(10, 20, 5);
  EXPECT_EQ(root.Notices, 1);
  EXPECT_EQ(changes, 2);  // day 10 becomes 5, day 21 goes back to 0

  root.Notices = 0;
  changes = 0;
  s->SetMean(3);
  EXPECT_EQ(root.Notices, 1);
  EXPECT_EQ(changes, 1);

  // Outside the bulk writes every notice climbs at once; removing the step that became redundant is no value
  // change, so OnChange fires once.
  s->SetValueAt(50, 4);
  root.Notices = 0;
  changes = 0;
  s->SetValueAt(50, 3);
  EXPECT_EQ(StepsOf(*s), (TSteps{{1, 3}}));
  EXPECT_EQ(changes, 1);
  EXPECT_GT(root.Notices, 1);
  s->SetValueAt(1, 3);
  EXPECT_EQ(changes, 1);
}
