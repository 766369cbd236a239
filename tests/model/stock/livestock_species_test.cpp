/*
 * Pins the species names and the numbers behind the livestock enumerations, so that a change to
 * either shows up here.
 */
#include "model/stock/livestock_species.h"

#include <gtest/gtest.h>

#include "model/stock/breed_type.h"
#include "model/stock/kestrane_category.h"
#include "model/stock/sex_type.h"
#include "model/stock/wool_type.h"

TEST(SpeciesTest, NamesAndAValueOutsideTheFourLeavesTheTextAlone) {
  const struct { int value; const char* want; } kCases[] = {
      {spSheep, "Sheep"}, {spBeef, "Beef"}, {spDeer, "Deer"}, {spDairy, "Dairy"}, {4, "unchanged"}, {255, "unchanged"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    // The function writes into the caller's string, so this starting text shows whether it wrote
    // at all: 4 and 255 must leave it as it was.
    std::string text = "unchanged";
    SpeciesToString(static_cast<TSpecies>(c.value), text);
    EXPECT_EQ(text, c.want);
  }
}

// Farm files store these ordinals as single bytes: a renumbering would silently change every stored mob.
TEST(SpeciesTest, StoredOrdinalsOfTheLivestockEnumerations) {
  // Checked at compile time, so a wider enumeration stops the build.
  static_assert(sizeof(TSpecies) == 1 && sizeof(TSexType) == 1 && sizeof(TBreedType) == 1 && sizeof(TWoolType) == 1 &&
                sizeof(TKestraneCategory) == 1);
  // A member inserted earlier shifts the ones after it. The counts sit one past the last value:
  // brUKBeef7 is 45, kBreedCount 46.
  const struct { const char* name; int value, want; } kCases[] = {
      {"spDairy", spDairy, 3},         {"sxMixedDeer", sxMixedDeer, 10},   {"sxMixedDairy", sxMixedDairy, 13},
      {"brWapiti", brWapiti, 28},      {"brFriesian1", brFriesian1, 29},   {"brOtherDairy", brOtherDairy, 35},
      {"brUKSheep1", brUKSheep1, 36},  {"brUKBeef7", brUKBeef7, 45},       {"wtUltraFine", wtUltraFine, 2},
      {"kcWapiti", kcWapiti, 5},       {"kcOther", kcOther, 6},            {"kSexCount", kSexCount, 14},
      {"kBreedCount", kBreedCount, 46}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, c.want);
  }
}
