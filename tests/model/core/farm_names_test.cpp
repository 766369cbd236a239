/*
 * Checks the text and number helpers for farm names: building a file name, splitting an old
 * combined name into farm and scenario, packing a version text into an integer, looking up class
 * and region labels, and stripping farm words for name comparison. Each table row is run on its
 * own values, so rows do not depend on one another. Where a helper changes its arguments, the
 * tests check the arguments as well as the result.
 */
#include "model/core/farm_names.h"

#include <string>

#include <gtest/gtest.h>

#include "model/core/compare_name.h"

// Spaces are dropped and the letter after them becomes a capital, while the other forbidden
// characters vanish without starting a new word: "a/b" gives "Ab", "hill  top" gives "HillTop".
// The scenario starts with a capital too. A leading non-ASCII letter stays as it is.
TEST(FarmNames, FileSafeName) {
  const struct {
    const char* name;
    const char* scenario;
    const char* want;
  } kCases[] = {{"my farm: north", "plan.2", "MyFarmNorthPlan2"},
                {"a/b\\c:d*e?f\"g>h<i|j", "", "Abcdefghij"},
                {"hill  top", "", "HillTop"},
                {"", "", ""},
                {"ämy farm", "", "ämyFarm"},
                {"trailing ", "", "Trailing"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FarmFileSafeName(c.name, c.scenario), c.want);
  }
}

// The separator is a bar with a space on both sides, and the first one counts. A scenario already
// present is kept, though the name is still cut; with nothing before the separator both strings
// stay unchanged.
TEST(FarmNames, OldScenarioNameIsSplit) {
  const struct {
    const char* name;
    const char* scenario;
    bool cut;
    const char* wantName;
    const char* wantScenario;
  } kCases[] = {{"Hill | Base", "", true, "Hill", "Base"},
                {"Hill | Base", "Kept", true, "Hill", "Kept"},
                {" | Base", "", false, " | Base", ""},
                {"Hill|Base", "", false, "Hill|Base", ""},
                {"A | B | C", "", true, "A", "B | C"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    std::string scenario = c.scenario;
    EXPECT_EQ(SplitOldScenarioName(name, scenario), c.cut);
    EXPECT_EQ(name, c.wantName);
    EXPECT_EQ(scenario, c.wantScenario);
  }
  EXPECT_EQ(NamePlusScenario("Hill", "Base"), "Hill - Base");
  EXPECT_EQ(NamePlusScenario("Hill", ""), "Hill");
}

TEST(FarmNames, OldScenarioNameKeepsAtMost999Characters) {
  // The limit counts characters, not bytes: 998 x and one two-byte é make 999 characters in 1000
  // bytes. A cut at 999 bytes would split the é.
  std::string name = "Hill | " + std::string(998, 'x') + "éé";
  std::string scenario;
  ASSERT_TRUE(SplitOldScenarioName(name, scenario));
  EXPECT_EQ(scenario, std::string(998, 'x') + "é");
}

// The first four parts weigh 100000, 10000, 100 and 1, so "6.3.71" is 600000 + 30000 + 7100 =
// 637100. Non-digits inside a part are skipped ("7a1" counts as 71) and a fifth part is ignored.
// Results stop at the largest int32_t, even when only the sum is too big: 21474 * 100000 fits, but
// adding 83647 * 10000 does not.
TEST(FarmNames, SavedByAsInt) {
  const struct {
    const char* text;
    int32_t want;
  } kCases[] = {{"6.3.71", 637100},
                {"6.4.5.12", 640512},
                {"", 0},
                {"beta", 0},
                {"7", 700000},
                {"8.0.2.11 (build)", 800211},
                {"6.4.5.12.99", 640512},
                {"v6.x3.7a1", 637100},
                {"99999999999999999999", 2147483647},
                {"1.99999999999999999999", 2147483647},
                {"0.0.0.99999999999999", 2147483647},
                {"21474.83647", 2147483647}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SavedByToInt(c.text), c.want);
  }
}

TEST(FarmNames, FarmClassAndPriceRegionTables) {
  const struct {
    int value;
    const char* label;
    int slope;
  } kClasses[] = {{0, "Unassigned", 0},           {1, "SI Finishing Breeding", 0}, {2, "NI Intensive Finishing", 0},
                  {3, "NI Hard Hill Country", 2}, {4, "NI Hill Country", 1},       {5, "SI Intensive Finishing", 0},
                  {6, "SI High Country", 2},      {7, "SI Hill Country", 1},       {8, "SI Mixed Finishing", 0},
                  {9, "as it was", 0},            {-1, "as it was", 0}};
  for (const auto& c : kClasses) {
    SCOPED_TRACE(c.value);
    // A marker text, to show that a value outside the table leaves the caller's label untouched.
    std::string label = "as it was";
    EXPECT_EQ(FarmClassLabel(c.value, label), c.value >= 0 && c.value <= 8);
    EXPECT_EQ(label, c.label);
    EXPECT_EQ(FarmClassSlope(c.value), c.slope);
  }
  const struct {
    int value;
    const char* label;
  } kRegions[] = {{0, "North Island"}, {1, "South Island"}, {2, "as it was"}, {-1, "as it was"}};
  for (const auto& c : kRegions) {
    SCOPED_TRACE(c.value);
    std::string label = "as it was";
    EXPECT_EQ(PriceRegionLabel(c.value, label), c.value == 0 || c.value == 1);
    EXPECT_EQ(label, c.label);
  }
}

// The longer word has to go before the shorter one it contains: taking " Station" out of "Big
// Stations Ltd" first would leave "Bigs Ltd". Matching respects case and needs something before
// the word, so "Hill farm" and a bare "Farm" survive.
TEST(CompareName, StripNamesTakesTheFirstOfEachSuffixInTurn) {
  const struct {
    const char* name;
    const char* want;
  } kCases[] = {{"Hill Farm Farm", "Hill Farm"},    {"Smith Farms Farm", "Smith"},
                {"Glen Farming Co", "Glen Co"},     {"Mt Aspiring Station", "Mt Aspiring"},
                {"Big Stations Ltd", "Big Ltd"},    {"Hill farm", "Hill farm"},
                {"Farm", "Farm"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCompareName names;
    names.SetFarmName(c.name);
    names.StripNames();
    EXPECT_EQ(names.GetFarmName(), c.want);
  }
}
