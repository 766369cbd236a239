/*
 * Exercises a set that refers to periods held by a list, first empty and then with two periods.
 * The readers that need a first or last period throw std::out_of_range on an empty set, while the
 * day count is a stored number that changes only through SetDays or UpdateDays here.
 */
#include "model/periods/period_set.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "support/period_builder.h"

TEST(PeriodSet, AnEmptySetHasNoDatesButReadsItsCounts) {
  TPeriodList list(nullptr);
  TPeriodSet set(&list);
  EXPECT_EQ(set.GetParentList(), &list);
  EXPECT_TRUE(set.GetNone());
  EXPECT_FALSE(set.GetAny());
  EXPECT_EQ(set.GetCount(), 0);
  EXPECT_THROW(set.GetStartDate(), std::out_of_range);
  EXPECT_THROW(set.GetEndDate(), std::out_of_range);
  EXPECT_THROW(set.GetMidDate(), std::out_of_range);
  EXPECT_THROW(set.GetStartDateInt(), std::out_of_range);
  EXPECT_THROW(set.GetFirst(), std::out_of_range);
  EXPECT_THROW(set.GetLast(), std::out_of_range);
  EXPECT_THROW(set.GetItem(0), std::out_of_range);
  set.SetDays(7);
  // With no periods there is no span to measure, so UpdateDays leaves the stored 7 as it was.
  set.UpdateDays();
  EXPECT_EQ(set.GetDays(), 7);
}

TEST(PeriodSet, SpanAndMiddleOfItsPeriods) {
  TPeriodList list(nullptr);
  TPeriodSet set(&list);
  TPeriod& a = AddTestPeriod(list, Day(2024, 3, 1), Day(2024, 3, 10));
  TPeriod& b = AddTestPeriod(list, Day(2024, 3, 21), Day(2024, 3, 31));
  set.AddPointer(&a);
  set.AddPointer(&b);
  set.UpdateDays();
  EXPECT_EQ(set.GetDays(), 31);  // the span, not the 21 days of the periods
  EXPECT_EQ(set.GetStartDate(), Day(2024, 3, 1));
  EXPECT_EQ(set.GetEndDateInt(), static_cast<int>(Day(2024, 3, 31)));
  // Halfway through 1 to 31 March: 15 days after the first.
  EXPECT_EQ(set.GetMidDate(), Day(2024, 3, 16));
  EXPECT_EQ(set.GetItem(1), &b);
  set.Remove(&a);
  EXPECT_EQ(set.GetFirst(), &b);
  set.Clear();
  EXPECT_TRUE(set.GetNone());
  // Neither Remove nor Clear recalculates the days, so the earlier span stays until UpdateDays
  // runs again.
  EXPECT_EQ(set.GetDays(), 31);
}
