/*
 * Checks how a line of rules turns an animal's age and the current month into a class name, and
 * how lines are copied and cleared. The first rule names the class at birth, and each later rule
 * takes over when its month next comes round.
 */
#include "model/stock/stock_class_line.h"

#include <gtest/gtest.h>

#include <climits>

// Age and month together give the birth month: 22 months old in March means born in May, so the
// first March came at 10 months (Hogget) and the second at 22 (Ewe). Past the last rule, the last
// class stays.
TEST(StockClassLineTest, ClassByAgeAndMonth) {
  TStockClassLine heifers(nullptr, "Heifers/Cows");
  for (const char* name : {"Heifer Calf", "1-Year Heifer", "2-Year Heifer", "Cow"}) heifers.Add1(name, 7);
  TStockClassLine march(nullptr, "Ewes");
  march.Add1("Lamb", 7);
  march.Add1("Hogget", 3);
  march.Add1("Ewe", 3);

  const struct { const char* name; const TStockClassLine* line; int age, month; const char* want; } kCases[] = {
      {"heifer born in October", &heifers, 0, 10, "Heifer Calf"},
      {"June before its first July", &heifers, 8, 6, "Heifer Calf"},
      {"first July", &heifers, 9, 7, "1-Year Heifer"},
      {"second July", &heifers, 21, 7, "2-Year Heifer"},
      {"third July", &heifers, 33, 7, "Cow"},
      {"fourth July", &heifers, 45, 7, "Cow"},
      {"a negative age keeps the birth class", &heifers, -3, 7, "Heifer Calf"},
      {"born in May, February", &march, 9, 2, "Lamb"},
      {"born in May, first March", &march, 10, 3, "Hogget"},
      {"born in May, next February", &march, 21, 2, "Hogget"},
      {"born in May, second March", &march, 22, 3, "Ewe"},
      {"a very old animal", &heifers, INT_MAX, 7, "Cow"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.line->GetClassByAgeMonth(c.age, c.month), c.want);
  }
}

// Rules apply in order, so one waiting for month 13 also blocks the July rule behind it, and the
// search must still end at the largest age.
TEST(StockClassLineTest, EmptyAndOneRuleLinesAndARuleWhoseMonthNeverComes) {
  TStockClassLine line(nullptr);
  EXPECT_EQ(line.GetClassByAgeMonth(5, 7), "?");
  line.Add1("Only", 7);
  EXPECT_EQ(line.GetClassByAgeMonth(50, 7), "Only");
  line.Add1("Never", 13);
  line.Add1("Unreached", 7);
  EXPECT_EQ(line.GetClassByAgeMonth(INT_MAX, 7), "Only");
}

TEST(StockClassLineTest, AssignContainsAndClear) {
  TStockClassLine source(nullptr, "Stags");
  source.Add1("Stag Fawn", 7);
  source.Add1("Stag", 4);
  TStockClassLine copy(nullptr, "Copy");
  copy.Add1("Old", 7);
  // Replaces the rules but keeps the target's name, and the copied rules belong to the new line.
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.GetName(), "Copy");
  EXPECT_EQ(copy.GetRule(1)->GetNewStockClass(), "Stag");
  EXPECT_EQ(copy.GetRule(1)->GetMonth(), 4);
  EXPECT_EQ(copy.GetRule(1)->GetParent(), &copy);
  EXPECT_TRUE(copy.Contains("Stag Fawn"));
  EXPECT_FALSE(copy.Contains("Old"));
  EXPECT_FALSE(copy.Contains("stag"));
  copy.Clear();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.GetRule(0), nullptr);
}
