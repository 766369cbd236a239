/*
 * Checks the fixed table of stock classes: finding a class by sex and age, by name, and by whether
 * it can be weaned. Indexes run from 0 to 46, and lookups that find nothing give null.
 */
#include "model/stock/stock_class_list.h"

#include <gtest/gtest.h>

#include <set>


TEST(StockClassListTest, ClassesBySexAndAge) {
  const TStockClassList& list = GetStockClassList();
  ASSERT_EQ(list.Count(), 47);
  EXPECT_EQ(list.Find2YrClass(sxEwe)->Index(), 2);
  EXPECT_EQ(list.Find2YrClass(sxEwe)->Name(), "Ewe");
  EXPECT_EQ(list.Find3YrClass(sxStag)->Index(), 28);
  EXPECT_EQ(list.FindAdultClass(sxStag)->Index(), 29);
  EXPECT_EQ(list.Find1YrClass(sxMixedBeef)->Index(), 35);
  EXPECT_EQ(list.Find2YrClass(sxMixedSheep)->Index(), 34);
  EXPECT_EQ(list.FindBirthClass(sxMixedDairy)->Index(), 45);
  // 14 is one past the last sex.
  EXPECT_EQ(list.FindBirthClass(static_cast<TSexType>(14)), nullptr);
  EXPECT_EQ(list.GetItem(47), nullptr);

  // Every class a sex takes belongs to that sex.
  for (int s = 0; s < kSexCount; ++s) {
    const auto sex = static_cast<TSexType>(s);
    // The result is used without a null check, so each sex must have a class at all five ages,
    // even where two ages share one.
    for (const TStockClass* c : {list.FindBirthClass(sex), list.Find1YrClass(sex), list.Find2YrClass(sex),
                                 list.Find3YrClass(sex), list.FindAdultClass(sex)})
      EXPECT_EQ(c->Sex(), sex) << s;
  }
}

// Comparing sets of indexes catches both a birth class that cannot be weaned and an older class
// that can; the size of 14 shows that no two sexes share a birth class.
TEST(StockClassListTest, TheClassesThatCanBeWeanedAreExactlyTheBirthClasses) {
  const TStockClassList& list = GetStockClassList();
  std::set<int> births, weanable;
  for (int s = 0; s < kSexCount; ++s) births.insert(list.FindBirthClass(static_cast<TSexType>(s))->Index());
  for (int i = 0; i < list.Count(); ++i)
    if (list.GetItem(i)->CanWean()) weanable.insert(i);
  EXPECT_EQ(births.size(), 14u);
  EXPECT_EQ(weanable, births);
}

TEST(StockClassListTest, FindByNameTakesNameOrPluralAndTheLastMatch) {
  const TStockClassList& list = GetStockClassList();
  const struct { const char* text; int want; } kCases[] = {
      {"Ewe Hogget", 1}, {"Ewe Hoggets", 1}, {"Heifer Calves", 37}, {"Cow", 40}, {"Mixed Sheep", 34}, {"R1 Heifer", -1},
      {"", -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Null becomes -1, so that misses fit in the same table as indexes.
    const TStockClass* found = list.FindByName(c.text);
    EXPECT_EQ(found ? found->Index() : -1, c.want);
  }
}
