/*
 * Checks the display name that a group makes from its breed, use, season, group name, sex,
 * fertility and species. Words already told by the group name are left out, but the blanks around
 * them stay, so a doubled or trailing blank in an expected text is part of the result.
 */
#include "model/links/import_mob.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(ImportMobTest, NameOfAGroup) {
  const struct {
    const char* name;
    const char* breed;
    const char* use;
    const char* season;
    const char* group;
    const char* sex;
    const char* fertility;
    // The species is taken out of the name, and a name left with only blanks becomes "Unknown":
    // group name "Sheep" with species "Sheep" gives that.
    const char* species;
    // In the steer row, "Steers" makes "Neutered" needless, and the blank before it remains, which
    // gives "Steers Male " with a blank at the end.
    const char* want;
  } kCases[] = {
      // The season is in the group name, a fertile group says nothing of it, and "Ewe" takes out the sex word but
      // not the blank before it.
      {"ewe hoggets", "Romney", "", "2019", "2019 Ewe Hoggets", "Female", "Fertile", "Sheep", "Romney 2019 Ewe Hoggets "},
      {"species alone", "", "", "", "", "", "", "Sheep", "Unknown"},
      {"nothing at all", "", "", "", "", "", "", "", "Unknown"},
      {"season not in the group name", "Angus", "Beef", "2021", "Weaners", "Male", "Fertile", "Cattle",
       "Angus Beef 2021 Born Weaners Male"},
      {"first born capitalised", "", "", "", "born and bred born", "", "Fertile", "", "Born and bred born"},
      {"species taken out in both cases", "Red", "", "", "Deer hinds deer", "", "Fertile", "Deer", "Red  hinds "},
      {"wether takes out the fertility", "", "", "", "Wethers", "Male", "Neutered", "Sheep", "Wethers Male "},
      {"ram takes out the first sex word only", "", "", "", "Rams Male Male", "Male", "Fertile", "", "Rams  Male Male"},
      {"steer", "", "", "", "Steers", "Male", "Neutered", "", "Steers Male "},
      {"cow", "", "", "", "Cows", "Female", "Fertile", "", "Cows "},
      {"a name of blanks", "", "", "", "Sheep", "", "Fertile", "Sheep", "Unknown"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TImportMob group(nullptr);
    group.SetBreed(c.breed);
    group.SetUse(c.use);
    group.SetSeasonBorn(c.season);
    group.SetGroupName(c.group);
    group.SetSex(c.sex);
    group.SetFertility(c.fertility);
    group.SetSpecies(c.species);
    EXPECT_EQ(group.GetName(), c.want);
  }
}

}  // namespace
