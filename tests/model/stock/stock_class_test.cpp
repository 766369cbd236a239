/*
 * Pins the stock class table to literal values and checks what an index outside it gives. One test
 * builds a TStockClass from each row's index and compares its getters with that row, after
 * checking that the row count equals TStockClass::kCount. The other sets indexes below and above
 * the table and expects the index back with empty names. Rows are matched by index, so moving or
 * renumbering a class shows up as failures on the rows affected.
 */
#include "model/stock/stock_class.h"

#include <gtest/gtest.h>

// Expected values are written out rather than computed, so a changed default in the class table
// has to be changed here too. The rows run sheep 0-8, beef 9-20, deer 21-29, then the mixed
// classes of those three species at 30-36, and dairy at 37-46.
TEST(StockClassTest, EveryRowOfTheStockClassTable) {
  const struct {
    // Equals the row's position, 0 to 46, and is the value passed to the constructor.
    int index;
    // Names are not unique across species: "Cow" is index 12 for beef and 40 for dairy, so a name
    // alone does not identify a class. The alternative names differ from the plain ones only for
    // some beef rows and Mixed Deer, such as "Heifer Calf" and "R1 Heifer" at index 9, while the
    // dairy row 37 with the same name keeps "Heifer Calf" for both.
    const char *name, *plural, *altName, *altPlural, *ageCaption;
    TSpecies species;
    TSexType sex;
    // The adult rows cannot age, and both their default ages are 0. Only the lamb, calf and fawn
    // rows can be weaned, and these are exactly the rows whose defaultAge2 is negative (-2, or -6
    // for deer).
    bool canAge, canWean;
    // ageClass is 0 for the mixed classes and 1 to 3 otherwise, with 3 shared by the two-year,
    // three-year and adult rows. dbIndex is a separate numbering that uses 1 to 47 once each and
    // keeps mixed classes next to their species: Mixed Lamb has index 30 but dbIndex 10, straight
    // after Wether at 9. The two numbers must not be swapped for one another.
    int defaultAge, defaultAge2, ageClass, lwt, dbIndex;
  } kRows[] = {
      {0, "Ewe Lamb", "Ewe Lambs", "Ewe Lamb", "Ewe Lambs", "Lamb", spSheep, sxEwe, 1, 1, 6, -2, 1, 28, 1},
      {1, "Ewe Hogget", "Ewe Hoggets", "Ewe Hogget", "Ewe Hoggets", "Hogget", spSheep, sxEwe, 1, 0, 6, 10, 2, 50, 2},
      {2, "Ewe", "Ewes", "Ewe", "Ewes", "Adult", spSheep, sxEwe, 0, 0, 0, 0, 3, 62, 3},
      {3, "Ram Lamb", "Ram Lambs", "Ram Lamb", "Ram Lambs", "Lamb", spSheep, sxRam, 1, 1, 6, -2, 1, 28, 4},
      {4, "Ram Hogget", "Ram Hoggets", "Ram Hogget", "Ram Hoggets", "Hogget", spSheep, sxRam, 1, 0, 6, 10, 2, 50, 5},
      {5, "Ram", "Rams", "Ram", "Rams", "Adult", spSheep, sxRam, 0, 0, 0, 0, 3, 72, 6},
      {6, "Wether Lamb", "Wether Lambs", "Wether Lamb", "Wether Lambs", "Lamb", spSheep, sxWether, 1, 1, 6, -2, 1, 28, 7},
      {7, "Wether Hogget", "Wether Hoggets", "Wether Hogget", "Wether Hoggets", "Hogget", spSheep, sxWether, 1, 0, 6, 10, 2, 50, 8},
      {8, "Wether", "Wethers", "Wether", "Wethers", "Adult", spSheep, sxWether, 0, 0, 0, 0, 3, 55, 9},
      {9, "Heifer Calf", "Heifer Calves", "R1 Heifer", "R1 Heifers", "Calf", spBeef, sxHeifer, 1, 1, 8, -2, 1, 180, 13},
      {10, "1-Year Heifer", "1-Year Heifers", "R2 Heifer", "R2 Heifers", "1-Year", spBeef, sxHeifer, 1, 0, 10, 10, 2, 380, 14},
      {11, "2-Year Heifer", "2-Year Heifers", "R3 Heifer", "R3 Heifers", "2-Year", spBeef, sxHeifer, 1, 0, 22, 22, 3, 450, 15},
      {12, "Cow", "Cows", "Cow", "Cows", "Adult", spBeef, sxHeifer, 0, 0, 0, 0, 3, 480, 16},
      {13, "Bull Calf", "Bull Calves", "R1 Bull", "R1 Bulls", "Calf", spBeef, sxBull, 1, 1, 8, -2, 1, 200, 17},
      {14, "1-Year Bull", "1-Year Bulls", "R2 Bull", "R2 Bulls", "1-Year", spBeef, sxBull, 1, 0, 10, 10, 2, 420, 18},
      {15, "2-Year Bull", "2-Year Bulls", "R3 Bull", "R3 Bulls", "2-Year", spBeef, sxBull, 1, 0, 22, 22, 3, 550, 19},
      {16, "Bull", "Bulls", "Bull", "Bulls", "Adult", spBeef, sxBull, 0, 0, 0, 0, 3, 600, 20},
      {17, "Steer Calf", "Steer Calves", "R1 Steer", "R1 Steers", "Calf", spBeef, sxSteer, 1, 1, 8, -2, 1, 190, 21},
      {18, "1-Year Steer", "1-Year Steers", "R2 Steer", "R2 Steers", "1-Year", spBeef, sxSteer, 1, 0, 10, 10, 2, 400, 22},
      {19, "2-Year Steer", "2-Year Steers", "R3 Steer", "R3 Steers", "2-Year", spBeef, sxSteer, 1, 0, 22, 22, 3, 500, 23},
      {20, "Steer", "Steers", "Steer", "Steers", "Adult", spBeef, sxSteer, 0, 0, 0, 0, 3, 500, 24},
      {21, "Hind Fawn", "Hind Fawns", "Hind Fawn", "Hind Fawns", "Fawn", spDeer, sxHind, 1, 1, 6, -6, 1, 35, 27},
      {22, "1-Year Hind", "1-Year Hinds", "1-Year Hind", "1-Year Hinds", "1-Year", spDeer, sxHind, 1, 0, 6, 6, 2, 55, 28},
      {23, "2-Year Hind", "2-Year Hinds", "2-Year Hind", "2-Year Hinds", "2-Year", spDeer, sxHind, 1, 0, 18, 18, 3, 70, 29},
      {24, "Hind", "Hinds", "Hind", "Hinds", "Adult", spDeer, sxHind, 0, 0, 0, 0, 3, 100, 30},
      {25, "Stag Fawn", "Stag Fawns", "Stag Fawn", "Stag Fawns", "Fawn", spDeer, sxStag, 1, 1, 6, -6, 1, 40, 31},
      {26, "1-Year Stag", "1-Year Stags", "1-Year Stag", "1-Year Stags", "1-Year", spDeer, sxStag, 1, 0, 6, 6, 2, 55, 32},
      {27, "2-Year Stag", "2-Year Stags", "2-Year Stag", "2-Year Stags", "2-Year", spDeer, sxStag, 1, 0, 18, 18, 3, 70, 33},
      {28, "3-Year Stag", "3-Year Stags", "3-Year Stag", "3-Year Stags", "3-Year", spDeer, sxStag, 1, 0, 30, 30, 3, 120, 34},
      {29, "Stag", "Stags", "Stag", "Stags", "Adult", spDeer, sxStag, 0, 0, 0, 0, 3, 120, 35},
      {30, "Mixed Lamb", "Mixed Lambs", "Mixed Lamb", "Mixed Lambs", "Lamb", spSheep, sxMixedSheep, 1, 1, 6, -2, 0, 28, 10},
      {31, "Mixed Hogget", "Mixed Hoggets", "Mixed Hogget", "Mixed Hoggets", "Hogget", spSheep, sxMixedSheep, 1, 0, 6, 10, 0, 50, 11},
      {32, "Mixed Calf", "Mixed Calves", "R1 Mixed", "R1 Mixed", "Calf", spBeef, sxMixedBeef, 1, 1, 8, -2, 0, 190, 25},
      {33, "Mixed Fawn", "Mixed Fawns", "Mixed Fawn", "Mixed Fawns", "Fawn", spDeer, sxMixedDeer, 1, 1, 6, -6, 0, 37, 36},
      {34, "Mixed Sheep", "Mixed Sheep", "Mixed Sheep", "Mixed Sheep", "Adult", spSheep, sxMixedSheep, 0, 0, 0, 0, 0, 55, 12},
      {35, "Mixed Cattle", "Mixed Cattle", "R2 Mixed", "R2 Mixed", "Adult", spBeef, sxMixedBeef, 0, 0, 0, 0, 0, 500, 26},
      {36, "Mixed Deer", "Mixed Deer", "1-Year Mixed", "1-Year Mixed", "Adult", spDeer, sxMixedDeer, 0, 0, 0, 0, 0, 100, 37},
      {37, "Heifer Calf", "Heifer Calves", "Heifer Calf", "Heifer Calves", "Calf", spDairy, sxDairyHeifer, 1, 1, 8, -2, 1, 180, 38},
      {38, "1-Year Heifer", "1-Year Heifers", "1-Year Heifer", "1-Year Heifers", "1-Year", spDairy, sxDairyHeifer, 1, 0, 10, 10, 2, 220, 39},
      {39, "2-Year Heifer", "2-Year Heifers", "2-Year Heifer", "2-Year Heifers", "2-Year", spDairy, sxDairyHeifer, 1, 0, 22, 22, 3, 350, 40},
      {40, "Cow", "Cows", "Cow", "Cows", "Adult", spDairy, sxDairyHeifer, 0, 0, 0, 0, 3, 495, 41},
      {41, "Bull Calf", "Bull Calves", "Bull Calf", "Bull Calves", "Calf", spDairy, sxDairyBull, 1, 1, 8, -2, 1, 200, 42},
      {42, "1-Year Bull", "1-Year Bulls", "1-Year Bull", "1-Year Bulls", "1-Year", spDairy, sxDairyBull, 1, 0, 10, 10, 2, 300, 43},
      {43, "2-Year Bull", "2-Year Bulls", "2-Year Bull", "2-Year Bulls", "2-Year", spDairy, sxDairyBull, 1, 0, 22, 22, 3, 490, 44},
      {44, "Bull", "Bulls", "Bull", "Bulls", "Adult", spDairy, sxDairyBull, 0, 0, 0, 0, 3, 600, 45},
      {45, "Mixed Calf", "Mixed Calves", "Mixed Calf", "Mixed Calves", "Calf", spDairy, sxMixedDairy, 1, 1, 8, -2, 0, 180, 46},
      {46, "Mixed Cattle", "Mixed Cattle", "Mixed Cattle", "Mixed Cattle", "Adult", spDairy, sxMixedDairy, 0, 0, 0, 0, 0, 495, 47},
  };
  // The loop below only sees the rows written here, so this is what catches a class added without
  // a row. ASSERT stops the test before the rows are compared.
  ASSERT_EQ(std::size(kRows), static_cast<size_t>(TStockClass::kCount));
  for (const auto& row : kRows) {
    // Adds the row's index to a failure message, since the expectations are the same lines for 47
    // rows.
    SCOPED_TRACE(row.index);
    const TStockClass c(row.index);
    EXPECT_EQ(c.Index(), row.index);
    EXPECT_EQ(c.Name(), row.name);
    EXPECT_EQ(c.PluralName(), row.plural);
    EXPECT_EQ(c.AltName(), row.altName);
    EXPECT_EQ(c.AltPluralName(), row.altPlural);
    EXPECT_EQ(c.AgeCaption(), row.ageCaption);
    EXPECT_EQ(c.Species(), row.species);
    EXPECT_EQ(c.Sex(), row.sex);
    EXPECT_EQ(c.CanAge(), row.canAge);
    EXPECT_EQ(c.CanWean(), row.canWean);
    EXPECT_EQ(c.DefaultAge(), row.defaultAge);
    EXPECT_EQ(c.DefaultAge2(), row.defaultAge2);
    EXPECT_EQ(c.DefaultAgeClass(), row.ageClass);
    EXPECT_EQ(c.DefaultLwt(), row.lwt);
    EXPECT_EQ(c.DBIndex(), row.dbIndex);
  }
}

TEST(StockClassTest, AnIndexOutsideTheTableIsAnUnnamedClass) {
  // One below the first index, one past the last (46), and one far beyond.
  for (int index : {-1, 47, 1000}) {
    TStockClass c;
    c.SetAsInteger(index);
    // The index is kept as given, neither clamped nor reset, even though no class stands behind
    // it.
    EXPECT_EQ(c.AsInteger(), index);
    EXPECT_EQ(c.Name(), "");
    EXPECT_EQ(c.PluralName(), "");
    EXPECT_EQ(c.AltPluralName(), "");
    EXPECT_FALSE(c.CanWean());
  }
}
