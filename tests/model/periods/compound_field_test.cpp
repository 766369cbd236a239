/*
 * Checks a field that holds a total for its days together with a start and a finish, whose totals
 * are the rate at either end times the same days. Daily rates are therefore total over days, and
 * the days have to be set, directly or through a period, before a rate means anything. Joining,
 * taking from a longer period and splitting are each checked by the rates at the new ends, and the
 * last test reads the same values by path.
 */
#include "model/periods/compound_field.h"

#include <sstream>

#include <gtest/gtest.h>

#include "support/period_builder.h"

TEST(CompoundField, AddAdjacentKeepsTheFirstStartAndTheLastFinish) {
  TPeriodList list(nullptr);
  TCompoundField whole(&list.GetAll());
  whole.SetDays(30);
  const float startRates[] = {10, 20, 30}, finishRates[] = {15, 25, 35};
  for (int i = 0; i < 3; ++i) {
    TCompoundField part(nullptr);
    part.SetDays(10);
    part.SetTotal(100);
    part.GetStart().SetTotal(10 * startRates[i]);
    part.GetFinish().SetTotal(10 * finishRates[i]);
    // The flags mark the first and the last part. Only part 0 may give the start and only part 2
    // the finish, so the rates where the parts meet, such as 15 and 20, are dropped.
    whole.AddAdjacent(part, i == 0, i == 2);
  }
  EXPECT_EQ(whole.GetTotal(), 300);
  // The rate is carried over and not the total: the part's start total was 100 over 10 days, while
  // the whole has 30 days.
  EXPECT_EQ(whole.GetStart().GetDaily(), 10);
  EXPECT_EQ(whole.GetFinish().GetDaily(), 35);
}

TEST(CompoundField, AddFromInterpolatesTheRatesOfAContainingSource) {
  TPeriodList list(nullptr);
  TCompoundField source(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 30)));
  source.SetTotal(750);
  source.GetStart().SetTotal(300);  // rate 10
  source.GetFinish().SetTotal(1200);  // rate 40
  TCompoundField receiver(&AddTestPeriod(list, Day(2024, 6, 11), Day(2024, 6, 20)));
  receiver.AddFrom(source);
  // The receiver covers 10 of the source's 30 days, so it takes 750 * 10 / 30 = 250.
  EXPECT_FLOAT_EQ(receiver.GetTotal(), 250);
  // The rate climbs from 10 to 40 over 30 days. Ten days in it is 10 + 30 * 10 / 30 = 20, and
  // after twenty days it is 30.
  EXPECT_FLOAT_EQ(receiver.GetStart().GetDaily(), 20);
  EXPECT_FLOAT_EQ(receiver.GetFinish().GetDaily(), 30);
}

TEST(CompoundField, SplittingInterpolatesTheRates) {
  TCompoundField field(nullptr);
  field.SetDays(30);
  field.SetTotal(600);
  field.GetStart().SetTotal(300);  // rate 10
  field.GetFinish().SetTotal(1200);  // rate 40
  TCompoundField copy(nullptr);
  copy.SetDays(30);
  // The copy is taken before the split, because KeepFirst changes the field in place and KeepLast
  // below needs all 30 days.
  copy.CopyFrom(field);
  field.KeepFirst(10);
  EXPECT_FLOAT_EQ(field.GetTotal(), 200);
  EXPECT_FLOAT_EQ(field.GetStart().GetTotal(), 100);  // 10 days at rate 10
  EXPECT_FLOAT_EQ(field.GetFinish().GetTotal(), 200);  // 10 days at rate 20
  copy.KeepLast(10);
  EXPECT_FLOAT_EQ(copy.GetStart().GetTotal(), 300);  // 10 days at rate 30
  // The last end does not move, so the finish rate stays 40 over the 10 days that are left.
  EXPECT_FLOAT_EQ(copy.GetFinish().GetTotal(), 400);
  copy.ScaleBy(2);
  EXPECT_FLOAT_EQ(copy.GetStart().GetTotal(), 600);
  copy.SetAllTotals(5);
  EXPECT_EQ(copy.GetTotal(), 5);
  EXPECT_EQ(copy.GetFinish().GetTotal(), 5);
  copy.Clear();
  EXPECT_EQ(copy.GetStart().GetTotal(), 0);
}

TEST(CompoundField, PathsReachStartAndFinish) {
  TCompoundField field(nullptr);
  field.SetDays(10);
  field.SetTotal(50);
  field.GetStart().SetTotal(20);
  field.GetFinish().SetTotal(70);
  EXPECT_EQ(field.GetStart().GetPosition(), ppStart);
  EXPECT_EQ(field.GetFinish().GetPosition(), ppFinish);
  const struct {
    const char* path;
    bool found;
    // For a path not found, the text is a message naming what was left to resolve: "start" is
    // known, so only "weekly" is reported, while "middle.daily" is reported whole. Case does not
    // matter, and "Finish" alone gives its total.
    const char* want;
  } kCases[] = {{"daily", true, "5.00"},          {"start.daily", true, "2.00"},    {"FINISH.Total", true, "70.0"},
                {"Finish", true, "70.0"},         {"start.weekly", false, "weekly not found"},
                {"middle.daily", false, "middle.daily not found"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    std::string out;
    EXPECT_EQ(field.StringByName(c.path, out), c.found);
    EXPECT_EQ(out, c.want);
  }
  std::ostringstream help;
  field.ListAllColumns(help, "Number", "", true);
  EXPECT_EQ(help.str(),
            "Number[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze}Ha}}]\n"
            "Number.Start[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze}Ha}}]\n"
            "Number.Finish[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze}Ha}}]\n");
  std::ostringstream lines;
  // With false as the last argument each column gets its own line instead of one pattern for a
  // field, and the filter "perhead" matches in spite of its case.
  field.ListAllColumns(lines, "Number", "perhead", false);
  EXPECT_EQ(lines.str(),
            "Number.DailyPerHead\nNumber.PerHead\nNumber.Start.DailyPerHead\nNumber.Start.PerHead\n"
            "Number.Finish.DailyPerHead\nNumber.Finish.PerHead\n");
}
