/*
 * Checks a series of dated true and false steps: how a span or month is reduced to one value, its
 * text form, and whether repeated reads follow changes. With TrueIfAny set, one true day is
 * enough; otherwise every day must be true.
 */
#include "common/series/daily_boolean.h"

#include <gtest/gtest.h>

#include "common/series/series_test_util.h"

TEST(DailyBoolean, MonthAndSpanReadsUnderBothRules) {
  // March 2023 true on every day but the 10th.
  TDailyBoolean s(nullptr);
  s.SetByMonth(202303, 0, true);
  s.SetValueBetween(Day(2023, 3, 10), Day(2023, 3, 10), false);
  // The steps are 1 March true, 10 March false, 11 March true and 1 April false, where the month
  // write ends.
  ASSERT_EQ(s.GetCount(), 4);
  const struct {
    const char* name;
    bool trueIfAny;
    int32_t d1, d2;
    bool want;
  } kCases[] = {
      {"all: one false day", false, Day(2023, 3, 1), Day(2023, 3, 31), false},
      {"any: one false day", true, Day(2023, 3, 1), Day(2023, 3, 31), true},
      {"all: every day true", false, Day(2023, 3, 11), Day(2023, 3, 31), true},
      {"any: every day false", true, Day(2023, 4, 1), Day(2023, 4, 30), false},
      {"any: one true day", true, Day(2023, 2, 20), Day(2023, 3, 1), true},
      {"all: empty span", false, Day(2023, 3, 12), Day(2023, 3, 11), false},
      {"any: empty span", true, Day(2023, 3, 12), Day(2023, 3, 11), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    s.SetTrueIfAny(c.trueIfAny);
    EXPECT_EQ(s.GetValueBetween(c.d1, c.d2), c.want);
  }
  s.SetTrueIfAny(false);
  // Part 1 covers days 1 to 10 and so includes the false day; part 2, days 11 to 20, does not.
  EXPECT_FALSE(s.GetByMonth(202303, 0));
  EXPECT_FALSE(s.GetByMonth(202303, 1));
  EXPECT_TRUE(s.GetByMonth(202303, 2));
  // The cached month result follows a change of rule.
  s.SetTrueIfAny(true);
  EXPECT_TRUE(s.GetByMonth(202303, 0));
  EXPECT_FALSE(s.GetByMonth(202304, 0));
}

TEST(DailyBoolean, TextFormAndCodeZero) {
  TDailyBoolean s(nullptr);
  s.SetAsString("20230301,true,20230310,false,20230311,True");
  ASSERT_EQ(s.GetCount(), 3);
  EXPECT_TRUE(s.GetItem(0)->GetValue());
  EXPECT_FALSE(s.GetItem(2)->GetValue());  // only "true" is true
  EXPECT_EQ(s.GetAsString(), "20230301,true,20230310,false,20230311,false");
  EXPECT_TRUE(s.GetAny());

  // Month code 0 names no month, so writing does nothing and reading gives false.
  s.SetByMonth(0, 0, false);
  EXPECT_EQ(s.GetCount(), 3);
  s.SetTrueIfAny(true);
  EXPECT_FALSE(s.GetByMonth(0, 0));
}

TEST(DailyBoolean, CachedReadsGoStaleOnEveryChange) {
  TDailyBoolean s(nullptr);
  // These first reads matter: they give any remembered result a chance to go stale.
  EXPECT_FALSE(s.GetByMonth(202303, 0));
  EXPECT_FALSE(s.GetValueBetween(Day(2023, 3, 1), Day(2023, 3, 5)));
  s.SetValueBetween(Day(2023, 2, 1), Day(2023, 4, 1), true);
  EXPECT_TRUE(s.GetByMonth(202303, 0));
  EXPECT_TRUE(s.GetValueBetween(Day(2023, 3, 1), Day(2023, 3, 5)));
  // Item 0 is the step of 1 February, which is in force throughout March.
  s.GetItem(0)->SetValue(false);
  EXPECT_FALSE(s.GetByMonth(202303, 0));
  EXPECT_FALSE(s.GetValueBetween(Day(2023, 3, 1), Day(2023, 3, 5)));
}
