/*
 * Covers a field that keeps, beside its total, a stored value per grazed hectare. For a set of
 * periods that value is the sum of each period's total over its own area, which differs from the
 * set's total over the set's area. The tests follow when the stored value is refreshed, how it is
 * named and listed, and how it is carried through combinations.
 */
#include "model/periods/simple_field1.h"

#include <sstream>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "support/period_builder.h"
#include "support/test_result_node.h"

TEST(SimpleField1, ASetSumsEachPeriodPerItsOwnGrazedArea) {
  TPeriodList list(nullptr);
  TPeriod& january = AddTestPeriod(list, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31));
  TPeriod& february = AddTestPeriod(list, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29));
  TTestResultNode first(&january), second(&february), whole(&list.GetAll());
  TSimpleField1& a = first.Add<TSimpleField1>("Value");
  TSimpleField1& b = second.Add<TSimpleField1>("Value");
  TSimpleField1& sum = whole.Add<TSimpleField1>("Value");
  first.GrazeArea = 10;
  second.GrazeArea = 20;
  whole.GrazeArea = 15;
  a.SetTotal(100);
  b.SetTotal(400);
  list.GetAll().AddPointer(&january);
  list.GetAll().AddPointer(&february);
  list.GetAll().UpdateDays();
  whole.AddAdjacent(first, true, false);
  whole.AddAdjacent(second, false, true);
  EXPECT_EQ(sum.GetTotal(), 500);
  EXPECT_EQ(sum.GetPerGrazeHa1(), 30);  // 100 / 10 + 400 / 20
  EXPECT_NEAR(sum.GetPerGrazeHa(), 33.333, 0.001);  // 500 / 15
  // Denominator code 2 selects the sum of the periods' own ratios, 30, not the 33.333 of the plain
  // division.
  EXPECT_EQ(sum.GetByDenom(2), 30);
  // The set spans 31 + 29 = 60 days, known to it through UpdateDays above.
  EXPECT_NEAR(sum.GetDailyPerGrazeHa1(), 30.0 / 60, 1e-6);

  // A single period's value follows its total and area when read; the stored one is left until then.
  a.SetTotal(200);
  EXPECT_EQ(a.GetStoredPerGrazeHa1(), 10);
  std::string out;
  // Reading by name prints the stored value without refreshing it. GetPerGrazeHa1 works out 200 /
  // 10 and stores it, so the same word gives 20.0 afterwards.
  EXPECT_TRUE(a.StringByName("PerUWGrazeHa", out));
  EXPECT_EQ(out, "10.0");
  EXPECT_EQ(a.GetPerGrazeHa1(), 20);
  EXPECT_TRUE(a.StringByName("PerUWGrazeHa", out));
  EXPECT_EQ(out, "20.0");
}

TEST(SimpleField1, PerUWGrazeHaNeedsItsExactCase) {
  TSimpleField1 field(nullptr);
  field.SetStoredPerGrazeHa1(2.5f);
  std::string out;
  EXPECT_TRUE(field.StringByName("PerUWGrazeHa", out));
  EXPECT_EQ(out, "2.50");
  EXPECT_FALSE(field.StringByName("peruwgrazeha", out));
  EXPECT_EQ(out, "peruwgrazeha not found");
}

TEST(SimpleField1, ListingAddsPerUWGrazeHa) {
  TSimpleField1 field(nullptr);
  std::ostringstream lines, help;
  // The filter ignores case and drops Total, Daily and Mean, which lack "per".
  field.ListAllColumns(lines, "E", "per", false);
  EXPECT_EQ(lines.str(),
            "E.DailyPerTotalHa\nE.DailyPerFarmHa\nE.DailyPerEffectiveHa\nE.DailyPerGrazeHa\nE.DailyPerHead\n"
            "E.PerTotalHa\nE.PerFarmHa\nE.PerEffectiveHa\nE.PerGrazeHa\nE.PerHead\nE.PerUWGrazeHa\n");
  field.ListAllColumns(help, "E", "", true);
  EXPECT_EQ(help.str(), "E[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze|UWGraze}Ha}}]\n");
}

TEST(SimpleField1, CombinationCarriesTheStoredValue) {
  TSimpleField1 set(nullptr), part(nullptr);
  set.SetDays(30);
  part.SetDays(10);
  part.SetTotal(100);
  part.SetStoredPerGrazeHa1(8);
  set.SetStoredPerGrazeHa1(4);
  set.AddFrom(part);  // + 8 / 10 × 30
  // The 4 already stored is kept: 4 + 24 = 28.
  EXPECT_FLOAT_EQ(set.GetStoredPerGrazeHa1(), 28);
  EXPECT_FLOAT_EQ(set.GetTotal(), 300);
  // Keeping 15 of the 30 days halves the stored value along with the total.
  set.KeepFirst(15);
  EXPECT_FLOAT_EQ(set.GetStoredPerGrazeHa1(), 14);
  set.ScaleBy(0.5f);
  EXPECT_FLOAT_EQ(set.GetStoredPerGrazeHa1(), 7);
  set.CopyFrom(part);
  EXPECT_FLOAT_EQ(set.GetStoredPerGrazeHa1(), 8);
  set.Clear();
  EXPECT_EQ(set.GetStoredPerGrazeHa1(), 0);
  EXPECT_EQ(set.GetByDenom(7), 0);
}
