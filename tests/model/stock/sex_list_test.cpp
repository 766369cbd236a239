/*
 * Checks look-ups in the shared table of sexes by species, by name and by value, where a miss
 * gives a null pointer.
 */
#include "model/stock/sex_list.h"

#include <gtest/gtest.h>

TEST(SexListTest, LookUps) {
  const TSexList& list = GetSexList();
  ASSERT_EQ(list.Count(), 14);
  // Must vanish: filling replaces the contents of the vector.
  std::vector<std::string> names = {"left over"};
  list.FillList(spSheep, names);
  EXPECT_EQ(names, (std::vector<std::string>{"Ewe", "Ram", "Wether", "Mixed"}));
  list.FillList(spDairy, names);
  EXPECT_EQ(names, (std::vector<std::string>{"Cow/Heifer", "Bull", "Mixed"}));
  EXPECT_EQ(list.FindByName(spDairy, "Bull")->GetSex(), sxDairyBull);
  EXPECT_EQ(list.FindByName(spBeef, "Mixed")->GetSex(), sxMixedBeef);
  // The name exists, but for sheep.
  EXPECT_EQ(list.FindByName(spDeer, "Ewe"), nullptr);
  EXPECT_EQ(list.FindBySex(sxHind)->GetName(), "Hind");
  EXPECT_EQ(list.FindBySex(static_cast<TSexType>(14)), nullptr);
}
