/*
 * Covers the basic field, a total over a number of days from which daily, mean and per-denominator
 * values are derived when read. It also checks the words that select those values as text, and how
 * totals are shared out when fields are added, cut or scaled. A zero denominator gives 0, whereas
 * cutting a field of zero days throws.
 */
#include "model/periods/simple_field.h"

#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/test_result_node.h"

TEST(SimpleField, DailyAndDerivedValuesGiveZeroWithoutDenominator) {
  TTestResultNode root;
  TSimpleField& field = root.Add<TSimpleField>("Value");
  field.SetDays(30);
  field.SetTotal(300);
  EXPECT_EQ(field.GetDaily(), 10);
  EXPECT_EQ(field.GetMean(), 10);
  EXPECT_TRUE(field.GetAny());
  // The grazed area comes from the tree, not from the owner's "G".
  EXPECT_EQ(field.GetPerGrazeHa(), 0);
  root.GrazeArea = 20;
  EXPECT_EQ(field.GetPerGrazeHa(), 15);
  // The argument is the denominator itself: 300 / 4 = 75, and for the daily value 10 / 5 = 2.
  EXPECT_EQ(field.GetPer(4), 75);
  EXPECT_EQ(field.GetDailyPer(5), 2);
  EXPECT_EQ(field.GetPer(0), 0);
  EXPECT_EQ(field.GetPerKelbrim(), 0);
  field.SetDays(0);
  EXPECT_EQ(field.GetDaily(), 0);
  EXPECT_EQ(field.GetDailyPer(5), 0);
}

TEST(SimpleField, ValueWordsIgnoreCase) {
  TSimpleField field(nullptr);
  field.SetDays(30);
  field.SetTotal(300);
  std::string out;
  // An empty word means the total.
  for (const char* word : {"TOTAL", "Total", "total", ""}) {
    SCOPED_TRACE(word);
    EXPECT_TRUE(field.StringByName(word, out));
    EXPECT_EQ(out, "300");
  }
  EXPECT_TRUE(field.StringByName("mean", out));
  EXPECT_EQ(out, "10.0");
  // A known word whose denominator is missing still succeeds and prints 0; only an unknown word
  // returns false, with the message left in the output string.
  EXPECT_TRUE(field.StringByName("DailyPerMaxMilker", out));
  EXPECT_EQ(out, "0");
  EXPECT_FALSE(field.StringByName("PerUWGrazeHa", out));
  EXPECT_EQ(out, "PerUWGrazeHa not found");
  EXPECT_FALSE(field.StringByName("Weekly", out));
  EXPECT_EQ(out, "Weekly not found");
}

TEST(SimpleField, ListsItsWordsInOrder) {
  TSimpleField field(nullptr);
  std::ostringstream out;
  field.ListAllColumns(out, "Growth", "", false);
  EXPECT_EQ(out.str(),
            "Growth\nGrowth.Daily\nGrowth.Mean\nGrowth.DailyPerTotalHa\nGrowth.DailyPerFarmHa\n"
            "Growth.DailyPerEffectiveHa\nGrowth.DailyPerGrazeHa\nGrowth.DailyPerHead\nGrowth.PerTotalHa\n"
            "Growth.PerFarmHa\nGrowth.PerEffectiveHa\nGrowth.PerGrazeHa\nGrowth.PerHead\nGrowth.Total\n");
  std::ostringstream filtered;
  // The filter matches part of a word and ignores case.
  field.ListAllColumns(filtered, "Growth", "GRAZE", false);
  EXPECT_EQ(filtered.str(), "Growth.DailyPerGrazeHa\nGrowth.PerGrazeHa\n");
}

TEST(SimpleField, AddFromTakesTheShareOfTheReceiversDays) {
  TSimpleField source(nullptr), receiver(nullptr);
  source.SetDays(31);
  source.SetTotal(310);
  receiver.SetDays(10);
  receiver.SetTotal(5);
  // The source gives 310 / 31 = 10 a day, so ten receiver days add 100 to the 5 already there.
  receiver.AddFrom(source);
  EXPECT_EQ(receiver.GetTotal(), 105);
}

TEST(SimpleField, CombinationTable) {
  TSimpleField a(nullptr), b(nullptr);
  a.SetDays(30);
  a.SetTotal(300);
  b.SetDays(10);
  b.SetTotal(40);
  a.AddAdjacent(b, true, false);
  EXPECT_EQ(a.GetTotal(), 340);
  a.KeepFirst(15);
  EXPECT_EQ(a.GetTotal(), 170);
  // KeepFirst cut the total but not the stored days, so the share is 3 / 30, not 3 / 15: 170 × 0.1
  // = 17. Code that cuts a field must set its days separately.
  a.KeepLast(3);
  EXPECT_EQ(a.GetTotal(), 17);
  a.ScaleBy(2);
  EXPECT_EQ(a.GetTotal(), 34);
  a.CopyFrom(b);
  EXPECT_EQ(a.GetTotal(), 40);
  a.Clear();
  EXPECT_EQ(a.GetTotal(), 0);
  a.SetDays(0);
  // Zero days give no share to keep, so both cuts throw std::logic_error.
  EXPECT_THROW(a.KeepFirst(1), std::logic_error);
  EXPECT_THROW(a.KeepLast(1), std::logic_error);
}
