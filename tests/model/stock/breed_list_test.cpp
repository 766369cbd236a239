/*
 * Checks look-ups in the shared breed list and the names it offers for a species and country.
 * Names are not unique across species, so a look-up by name needs both, and a failed look-up gives
 * a null pointer.
 */
#include "model/stock/breed_list.h"

#include <gtest/gtest.h>

TEST(BreedListTest, LookUps) {
  const TBreedList& list = GetBreedList();
  ASSERT_EQ(list.Count(), 46);
  EXPECT_EQ(list.FindByName("Friesian", spDairy)->GetBreed(), brFriesian1);
  EXPECT_EQ(list.FindByName("Friesian", spBeef)->GetBreed(), brFriesian);
  EXPECT_EQ(list.FindByName("Jersey", spDairy)->GetBreed(), brJersey1);
  // Names are matched with their case.
  EXPECT_EQ(list.FindByName("friesian", spBeef), nullptr);
  EXPECT_EQ(list.FindByName("Romney", spBeef), nullptr);
  EXPECT_EQ(list.FindByBreed(brWapiti)->MatureWtMale(), 340.0f);
  // The 46 breeds are numbered from 0, so 46 is the first value past the end.
  EXPECT_EQ(list.FindByBreed(static_cast<TBreedType>(46)), nullptr);
  EXPECT_EQ(list.GetItem(-1), nullptr);
}

TEST(BreedListTest, FillListByCountryWithDeprecatedBreedsOnlyWhenChosen) {
  const std::vector<std::string> kUKBeef = {"<800 kg", "800-1000 kg", "1000-1200 kg", "1200+ kg"};
  std::vector<std::string> list = {"left over"};
  // The old content of the list is dropped, and a chosen breed that is current adds no extra name.
  GetBreedList().FillList(spBeef, true, list, brUKBeef4);
  EXPECT_EQ(list, kUKBeef);

  // The chosen deprecated breed is offered in its table position, ahead of the current ones; the
  // other two deprecated UK breeds stay out.
  GetBreedList().FillList(spBeef, true, list, brUKBeef2);
  std::vector<std::string> want = {"500-600 kg"};
  want.insert(want.end(), kUKBeef.begin(), kUKBeef.end());
  EXPECT_EQ(list, want);

  // The chosen breed is a sheep, so it adds nothing to the deer list.
  GetBreedList().FillList(spDeer, false, list, brRomney);
  EXPECT_EQ(list, (std::vector<std::string>{"Red Deer", "Red x Wapiti", "Wapiti"}));
  GetBreedList().FillList(spSheep, true, list, brRomney);
  EXPECT_EQ(list, (std::vector<std::string>{"60-69 kg", "70-99 kg", "80+ kg"}));
}
