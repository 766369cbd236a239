/*
 * Checks one scheme: 14 lines of rules, one for each sex, and how they are looked up, copied,
 * saved and loaded. A scheme file has a section per line with keys Rule0, Rule1 and so on, whose
 * values are a rule's text form. Loading reads the keys in order until one is missing or empty,
 * and a value without a month ends the load with an error. The fixture supplies a temporary folder
 * and a list, whose default scheme serves as the known example.
 */
#include "model/stock/stock_class_scheme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/persist/read_error.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_scheme_list.h"
#include "support/fake_folders.h"
#include "support/text_files.h"

namespace {

// Turns a line into name and month pairs, so that whole lines can be compared by value and not by
// rule object.
std::vector<std::pair<std::string, int>> Rules(const TStockClassLine& ALine) {
  std::vector<std::pair<std::string, int>> rules;
  for (int i = 0; i < ALine.Count(); ++i) rules.emplace_back(ALine.GetRule(i)->GetNewStockClass(), ALine.GetRule(i)->GetMonth());
  return rules;
}

class StockClassSchemeTest : public ::testing::Test {
protected:
  std::string File(const std::string& AName) const { return FFolders.Temp() + "/" + AName; }

  // Comes before the list, so that the folders are in place when the list is built.
  TFakeFolders FFolders;
  TStockClassSchemeList FList;
};

}  // namespace

TEST_F(StockClassSchemeTest, LinesBySexAndTheDefaultScheme) {
  const TStockClassScheme& classic = *FList.Classic();
  EXPECT_EQ(classic.GetName(), "Tovrel Default");
  EXPECT_TRUE(classic.GetLocked());
  // The lock reaches down from the scheme to its lines and rules.
  EXPECT_TRUE(classic.GetLine(0)->GetLocked());
  EXPECT_TRUE(classic.GetLine(0)->GetRule(0)->GetLocked());
  ASSERT_EQ(classic.Count(), 14);
  // A sex's line sits at a fixed position, which the class indexes further down also rely on. The
  // dairy lines exist but have no rules in the default scheme.
  const struct { TSexType sex; int position; const char* name; int rules; } kLines[] = {
      {sxEwe, 0, "Ewes", 3},           {sxRam, 1, "Rams", 3},          {sxWether, 2, "Wethers", 3},
      {sxMixedSheep, 3, "Mixed Sheep", 3}, {sxHeifer, 4, "Heifers/Cows", 4}, {sxBull, 5, "Bulls", 4},
      {sxSteer, 6, "Steers", 4},       {sxMixedBeef, 7, "Mixed Beef", 2}, {sxHind, 8, "Hinds", 4},
      {sxStag, 9, "Stags", 5},         {sxMixedDeer, 10, "Mixed Deer", 2}, {sxDairyHeifer, 11, "Dairy Heifers/Cows", 0},
      {sxDairyBull, 12, "Dairy Bulls", 0}, {sxMixedDairy, 13, "Mixed Dairy", 0},
  };
  for (const auto& l : kLines) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(classic.GetLineBySex(l.sex), classic.GetLine(l.position));
    EXPECT_EQ(classic.GetLine(l.position)->GetName(), l.name);
    EXPECT_EQ(classic.GetLine(l.position)->Count(), l.rules);
  }
  // One past the last sex gives null.
  EXPECT_EQ(classic.GetLineBySex(static_cast<TSexType>(14)), nullptr);
  EXPECT_EQ(Rules(*classic.GetLine(9)), (std::vector<std::pair<std::string, int>>{
                                            {"Stag Fawn", 7}, {"1-Year Stag", 7}, {"2-Year Stag", 7}, {"3-Year Stag", 7}, {"Stag", 7}}));
}

// A stag of 45 months in July was born in October and has seen four Julys (at 9, 21, 33 and 45
// months), so it has moved four rules on to "Stag". At 57 months in September it has seen five,
// but there is no later rule. The dairy rows give "?" because their lines are empty.
TEST_F(StockClassSchemeTest, ClassesOfTheDefaultScheme) {
  const TStockClassScheme& classic = *FList.Classic();
  const struct { TSexType sex; int age, month; const char* want; } kCases[] = {
      {sxHeifer, 0, 10, "Heifer Calf"}, {sxHeifer, 9, 7, "1-Year Heifer"}, {sxHeifer, 21, 7, "2-Year Heifer"},
      {sxHeifer, 33, 7, "Cow"},         {sxHeifer, 45, 7, "Cow"},           {sxStag, 33, 7, "3-Year Stag"},
      {sxStag, 45, 7, "Stag"},          {sxStag, 57, 9, "Stag"},            {sxEwe, 9, 6, "Ewe Lamb"},
      {sxEwe, 10, 7, "Ewe Hogget"},     {sxEwe, 22, 7, "Ewe"},              {sxDairyHeifer, 0, 7, "?"},
      {sxDairyBull, 30, 2, "?"},        {sxMixedDairy, 5, 12, "?"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.sex) + " at " + std::to_string(c.age));
    EXPECT_EQ(classic.GetClassBySexAgeMonth(c.sex, c.age, c.month), c.want);
  }
}

TEST_F(StockClassSchemeTest, SpeciesAndIndexOfAClassName) {
  const TStockClassScheme& classic = *FList.Classic();
  const struct { const char* name; TSpecies species; int index; } kCases[] = {
      {"Ewe Lamb", spSheep, 0},   {"Ewe", spSheep, 2},      {"Mixed Sheep", spSheep, 302}, {"Cow", spBeef, 403},
      {"Mixed Beef", spBeef, 701}, {"Stag", spDeer, 904},   {"Mixed Deer", spDeer, 1001}, {"Dairy Cow", spDairy, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(classic.GetSpeciesByName(c.name), c.species);
    EXPECT_EQ(classic.IndexOf(c.name), c.index);
  }
}

TEST_F(StockClassSchemeTest, SaveThenLoadGivesEqualRules) {
  TStockClassScheme* scheme = FList.Add();
  scheme->Assign(*FList.Classic());
  EXPECT_EQ(scheme->GetName(), "Tovrel Default");
  // Assign copies the name and the rules but not the lock, so the copy can be changed.
  EXPECT_FALSE(scheme->GetLocked());
  scheme->GetLine(0)->GetRule(1)->SetMonth(3);
  scheme->GetLine(12)->Add1("Dairy Bull Calf", 7);
  scheme->GetLine(12)->Add1("R2 Bull", 11);
  scheme->SaveToFile(File("Ours.ini"));

  const std::string text = ReadText(File("Ours.ini"));
  // The first rule goes out as 00 and comes back as July. The comparison below therefore holds
  // only because the first rules here have month 7.
  EXPECT_NE(text.find("[Ewes]\nRule0=00Ewe Lamb\nRule1=03Ewe Hogget\nRule2=07Ewe\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[Dairy Bulls]\nRule0=00Dairy Bull Calf\nRule1=11R2 Bull\n"), std::string::npos) << text;
  // A line without rules gets no section.
  EXPECT_EQ(text.find("[Dairy Heifers/Cows]"), std::string::npos) << text;

  TStockClassScheme loaded;
  loaded.LoadFromFile(File("Ours.ini"));
  EXPECT_EQ(loaded.GetFileName(), File("Ours.ini"));
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Rules(*loaded.GetLine(i)), Rules(*scheme->GetLine(i)));
  }
}

// The old section has more rules than the new one. Unless it is cleared first, Rule1 to Rule3
// would stay behind and be read as part of the line on the next load. Sections that are not lines
// of a scheme are left alone.
TEST_F(StockClassSchemeTest, SavingReplacesTheSectionsOfAnEarlierSave) {
  WriteText(File("Old.ini"), "[Ewes]\nRule0=00Old\nRule1=07Older\nRule2=07Oldest\nRule3=07Gone\n[Notes]\nkeep=1\n");
  TStockClassScheme scheme;
  scheme.GetLine(0)->Add1("New", 7);
  scheme.SaveToFile(File("Old.ini"));
  const std::string text = ReadText(File("Old.ini"));
  EXPECT_NE(text.find("[Ewes]\nRule0=00New\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Gone"), std::string::npos) << text;
  EXPECT_NE(text.find("keep=1"), std::string::npos) << text;
}

TEST_F(StockClassSchemeTest, MissingSectionsAndKeysGiveLinesWithoutRules) {
  WriteText(File("Gaps.ini"),
            "[Ewes]\nRule1=07Ewe Hogget\n"                   // no Rule0
            "[RAMS]\nRule0=00Ram Lamb\nRule1=\nRule2=07Ram\n"  // stops at the empty key; any case of a name
            "[Stags]\nRule0=00Stag Fawn\nRule1=04Spiker\n");
  TStockClassScheme scheme;
  scheme.LoadFromFile(File("Gaps.ini"));
  // Rule0 is missing, so reading ends before Rule1, although that key has a value.
  EXPECT_EQ(scheme.GetLine(0)->Count(), 0);
  EXPECT_EQ(scheme.GetClassBySexAgeMonth(sxEwe, 12, 7), "?");
  EXPECT_EQ(Rules(*scheme.GetLine(1)), (std::vector<std::pair<std::string, int>>{{"Ram Lamb", 7}}));
  EXPECT_EQ(Rules(*scheme.GetLine(9)), (std::vector<std::pair<std::string, int>>{{"Stag Fawn", 7}, {"Spiker", 4}}));
  EXPECT_EQ(scheme.GetClassBySexAgeMonth(sxHind, 12, 7), "?");

  TStockClassScheme missing;
  missing.LoadFromFile(File("none.ini"));  // a missing file reads as an empty one
  EXPECT_EQ(missing.GetLine(0)->Count(), 0);
}

// The lines load in their fixed order, so the error leaves a part-filled scheme: Ewes whole, Rams
// up to the bad value and Wethers empty, although its section is valid.
TEST_F(StockClassSchemeTest, AValueWithoutAMonthStopsTheLoadNamingFileAndKey) {
  WriteText(File("Bad.ini"), "[Ewes]\nRule0=00Ewe Lamb\nRule1=07Ewe Hogget\n[Rams]\nRule0=00Ram Lamb\nRule1=Ram\n"
                             "[Wethers]\nRule0=00Wether Lamb\n");
  TStockClassScheme scheme;
  try {
    scheme.LoadFromFile(File("Bad.ini"));
    FAIL() << "no error";
  } catch (const TReadError& e) {
    // The full text is compared because the file, section and key are what let a user find the bad
    // value.
    EXPECT_EQ(std::string(e.what()), "Unable to read \"" + File("Bad.ini") +
                                         "\": The value of \"Rule1\" in section \"Rams\" does not start with a "
                                         "two-digit month.");
  }
  EXPECT_EQ(scheme.GetLine(0)->Count(), 2);
  EXPECT_EQ(Rules(*scheme.GetLine(1)), (std::vector<std::pair<std::string, int>>{{"Ram Lamb", 7}}));
  EXPECT_EQ(scheme.GetLine(2)->Count(), 0);
}

// Removes characters that Windows does not allow in file names and puts nothing in their place, so
// different names can end up the same and a name may become empty.
TEST_F(StockClassSchemeTest, FileSafeNameKeepsBlanks) {
  TStockClassScheme scheme;
  const struct { const char* name; const char* want; } kCases[] = {
      {"Hill/Flats: 2021", "HillFlats 2021"}, {"<a>\"b\\c|d?e*", "abcde"}, {"Plain", "Plain"}, {"?:*", ""}};
  for (const auto& c : kCases) {
    scheme.SetName(c.name);
    EXPECT_EQ(scheme.FileSafeName(), c.want) << c.name;
  }
}
