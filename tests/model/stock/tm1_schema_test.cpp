/*
 * Checks the TM1 stock codes: the list of codes, the steps between age groups, ages by month, and
 * names with species and sex. Within a series a lower code is the older group, so ageing counts
 * down. Codes outside the list are tried as well, as the functions answer those too.
 */
#include "model/stock/tm1_schema.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

TEST(TM1SchemaTest, ListedCodes) {
  EXPECT_EQ(TTM1Schema::Count(), 56);
  std::set<int> codes;
  for (int i = 0; i < TTM1Schema::Count(); ++i) codes.insert(TTM1Schema::CodeByIndex(i));
  // A set drops repeats, so 56 entries means no code is listed twice.
  EXPECT_EQ(codes.size(), 56u);
  // The pairs mark where the series begin and end, such as index 8 for 1108 and 9 for 1300. An
  // index outside 0 to 55 gives 0.
  const struct { int index, code; } kCases[] = {{0, 1100}, {8, 1108}, {9, 1300}, {18, 1309}, {19, 1400}, {29, 1500},
                                                {37, 1508}, {38, 1600}, {47, 1700}, {55, 1708}, {56, 0}, {-1, 0}};
  for (const auto& c : kCases) EXPECT_EQ(TTM1Schema::CodeByIndex(c.index), c.code) << c.index;
  EXPECT_EQ(codes.count(1200), 0u);  // the second sheep series is named but not listed
}

// A code at the end of its group stays put: 1102 ages to 1101, then to 1100, which returns itself.
// The INT_MIN and INT_MAX rows show that stepping does not overflow.
TEST(TM1SchemaTest, AgeingSteps) {
  const struct { int code, next, prev; } kCases[] = {
      {1102, 1101, 1102}, {1101, 1100, 1102}, {1100, 1100, 1100}, {1507, 1506, 1508}, {1506, 1506, 1506},
      {1606, 1606, 1606}, {1706, 1706, 1706}, {1305, 1304, 1306}, {1306, 1305, 1306}, {1304, 1304, 1304},
      {1303, 1302, 1303}, {1301, 1300, 1302}, {1409, 1408, 1409}, {1066, 1066, 1066}, {1109, 1108, 1110},
      {INT_MIN, INT_MIN, INT_MIN + 1}, {INT_MAX, INT_MAX - 1, INT_MAX},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(TTM1Schema::NextCode(c.code), c.next);
    EXPECT_EQ(TTM1Schema::PrevCode(c.code), c.prev);
  }
}

// Ages turn over in July: 1102 is 9 in June and -2 in July, when 1101 is 10, twelve months more.
// Mature groups and the unnamed 1109 give 999.
TEST(TM1SchemaTest, AgeByMonth) {
  const struct { int code, month, want; } kCases[] = {
      {1102, 9, 0},  {1102, 6, 9},   {1102, 7, -2},  {1101, 7, 10},  {1301, 1, 28}, {1401, 12, 27},
      {1507, 7, 6},  {1708, 8, -5},  {1100, 1, 999}, {1100, 9, 999}, {1304, 3, 999}, {1109, 5, 999},
  };
  for (const auto& c : kCases) EXPECT_EQ(TTM1Schema::Age(c.code, c.month), c.want) << c.code << " " << c.month;
}

// Codes without a name still get a species and sxHeifer, so only the empty name tells them apart.
TEST(TM1SchemaTest, NamesSpeciesAndSexes) {
  const struct { int code; const char* name; TSpecies species; TSexType sex; } kCases[] = {
      {1100, "MA Ewes", spSheep, sxEwe},
      {1202, "Ewe Lambs", spSheep, sxEwe},
      {1104, "2th Wethers", spSheep, sxWether},
      {1208, "Ram Lambs", spSheep, sxRam},
      {1302, "Yearling Heifers", spBeef, sxHeifer},
      {1304, "2yr+ Steers", spBeef, sxSteer},
      {1309, "Bull Calves", spBeef, sxBull},
      {1403, "Heifer Calves", spDairy, sxDairyHeifer},
      {1405, "Yearling Steers", spDairy, sxDairyBull},
      {1500, "MA Hinds (red)", spDeer, sxHind},
      {1607, "Breeding Yearling Stags (wapiti)", spDeer, sxStag},
      {1702, "Weaner Hinds (fallow)", spDeer, sxHind},
      {1109, "", spSheep, sxHeifer},
      {1250, "", spSheep, sxHeifer},
      {1066, "", spBeef, sxHeifer},
      {1900, "", spBeef, sxHeifer},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(TTM1Schema::Name(c.code), c.name);
    EXPECT_EQ(TTM1Schema::Species(c.code), c.species);
    EXPECT_EQ(TTM1Schema::Sex(c.code), c.sex);
  }
  EXPECT_EQ(TTM1Schema::LongName(1102), "1102 Ewe Lambs");
  EXPECT_EQ(TTM1Schema::LongName(1109), "1109 ");
}
