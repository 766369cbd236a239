/*
 * Checks the list that holds the built-in default scheme and those loaded from the application
 * folder's StockClasses subfolder. LoadAll reads the scheme files there, SetCurrentByName picks
 * one and stores the choice in the settings, and SaveAll writes the unlocked schemes back. The
 * default stays first in the list and is current until another is chosen. Errors in one file are
 * reported by exceptions, and the tests fix how much work is still done around them.
 */
#include "model/stock/stock_class_scheme_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/app/app_log.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/read_error.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_scheme.h"
#include "platform/ini/ini_write_error.h"
#include "support/farm_set_env.h"
#include "support/text_files.h"

namespace fs = std::filesystem;

namespace {

// Schemes in a temporary application folder, with the settings store and the set of open farms (whose application
// log records save failures) installed.
class StockClassSchemeListTest : public ::testing::Test {
protected:
  fs::path Folder() const { return TStockClassSchemeList::FolderPath(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < FList.Count(); ++i) names.push_back(FList.GetScheme(i)->GetName());
    return names;
  }

  // Declared before the list, so the folders and settings exist when the list is built and are
  // still there when it is destroyed.
  TFarmSetEnv FEnv;
  TStockClassSchemeList FList;
};

}  // namespace

TEST_F(StockClassSchemeListTest, StartsWithTheDefaultSchemeCurrent) {
  ASSERT_EQ(FList.Count(), 1);
  EXPECT_EQ(FList.Current(), FList.Classic());
  EXPECT_TRUE(FList.Classic()->GetIsCurrent());
  EXPECT_EQ(FList.Classic()->GetList(), &FList);
  EXPECT_EQ(FList.Classic()->GetFileName(), "");
  EXPECT_EQ(Folder(), fs::path(GetProductInfo().AppDir()) / "StockClasses");
  // The shared list is one object, the same on each call, and separate from the fixture's own.
  EXPECT_EQ(&GetStockClassSchemes(), &GetStockClassSchemes());
  EXPECT_EQ(GetStockClassSchemes().Classic()->GetName(), "Tovrel Default");
}

TEST_F(StockClassSchemeListTest, LoadAllInNameOrderThenRestoreTheStoredChoice) {
  EXPECT_FALSE(fs::exists(Folder()));
  FList.LoadAll();  // makes the folder
  ASSERT_TRUE(fs::is_directory(Folder()));
  EXPECT_EQ(FList.Count(), 1);

  // The scheme's name ends at the first dot, so this one is "Wool", while its file name keeps the
  // full path.
  WriteText(Folder() / "Wool.v2.ini", "[Ewes]\nRule0=00Lamb\nRule1=03Two-tooth\n");
  // The extension matches in any case; the text file and the folder named like a scheme below are
  // passed over.
  WriteText(Folder() / "Beef.INI", "[Heifers/Cows]\nRule0=00R1\nRule1=07R2\n");
  WriteText(Folder() / "notes.txt", "[Ewes]\nRule0=00Not a scheme\n");
  fs::create_directory(Folder() / "folder.ini");
  FList.LoadAll();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Tovrel Default", "Beef", "Wool"}));
  EXPECT_EQ(FList.GetScheme(2)->GetFileName(), (Folder() / "Wool.v2.ini").string());
  // Ten months old in March means born in May, so the March rule has come round once.
  EXPECT_EQ(FList.GetScheme(2)->GetClassBySexAgeMonth(sxEwe, 10, 3), "Two-tooth");
  EXPECT_EQ(FList.Current(), FList.Classic());

  FList.SetCurrentByName("Wool");
  EXPECT_EQ(FList.Current(), FList.GetScheme(2));
  EXPECT_EQ(GetPersist().GetAsString("StockClassScheme"), "Wool");

  // The next start: the stored name picks the scheme again.
  TStockClassSchemeList next;
  next.LoadAll();
  next.SetCurrentByName(GetPersist().GetAsString("StockClassScheme"));
  EXPECT_EQ(next.Current()->GetName(), "Wool");

  // A stored name whose file has gone leaves the default current and the setting as it was.
  fs::remove(Folder() / "Wool.v2.ini");
  TStockClassSchemeList after;
  after.LoadAll();
  after.SetCurrentByName(GetPersist().GetAsString("StockClassScheme"));
  EXPECT_EQ(after.Current(), after.Classic());
  EXPECT_EQ(GetPersist().GetAsString("StockClassScheme"), "Wool");
}

TEST_F(StockClassSchemeListTest, ABadFileKeepsWhatItReadAndTheOthersStillLoad) {
  fs::create_directories(Folder());
  WriteText(Folder() / "A.ini", "[Ewes]\nRule0=00Lamb\nRule1=xxHogget\n");
  WriteText(Folder() / "B.ini", "[Ewes]\nRule0=00Lamb\nRule1=07Hogget\n");
  try {
    // Reads both files before throwing, and the error names the bad one.
    FList.LoadAll();
    FAIL() << "no error";
  } catch (const TReadError& e) {
    EXPECT_EQ(e.FileName(), (Folder() / "A.ini").string());
    EXPECT_NE(std::string(e.what()).find("\"Rule1\" in section \"Ewes\""), std::string::npos) << e.what();
  }
  ASSERT_EQ(Names(), (std::vector<std::string>{"Tovrel Default", "A", "B"}));
  // Only the rule before the bad value is kept, and the scheme stays in the list.
  EXPECT_EQ(FList.GetScheme(1)->GetLine(0)->Count(), 1);
  EXPECT_EQ(FList.GetScheme(2)->GetLine(0)->Count(), 2);
}

// The choice goes by name, and the last match wins. Even asking the first twin to make itself
// current selects the second.
TEST_F(StockClassSchemeListTest, TheLaterOfTwoEqualNamesWins) {
  TStockClassScheme* first = FList.Add();
  TStockClassScheme* second = FList.Add();
  first->SetName("Twin");
  second->SetName("Twin");
  FList.SetCurrentByName("Twin");
  EXPECT_EQ(FList.Current(), second);
  first->SetIsCurrent();  // by name, so still the later one
  EXPECT_EQ(FList.Current(), second);
  // No scheme has this name, so the current one stays as it was.
  FList.SetCurrentByName("twin");  // names compare exactly
  EXPECT_EQ(FList.Current(), second);
}

TEST_F(StockClassSchemeListTest, DeletingSchemes) {
  // The file does not exist; loading it still adds a scheme, without rules and named after the
  // file.
  TStockClassScheme* mine = FList.LoadFrom((fs::path(FEnv.Root()) / "Mine.ini").string());
  EXPECT_EQ(mine->GetName(), "Mine");
  TStockClassScheme* other = FList.Add();
  other->SetName("Other");
  FList.SetCurrentByName("Mine");

  // Deleting the current scheme must hand the choice back to the default, or the list would be
  // left pointing at a scheme it no longer holds.
  FList.DeleteScheme(mine);
  EXPECT_EQ(FList.Current(), FList.Classic());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Tovrel Default", "Other"}));

  TStockClassScheme outside;
  FList.DeleteScheme(&outside);  // not the list's: left alone
  EXPECT_EQ(FList.Count(), 2);

  // The default must stay in the list as the fallback, so deleting it throws and changes nothing.
  EXPECT_THROW(FList.DeleteScheme(FList.Classic()), std::logic_error);
  EXPECT_EQ(FList.Count(), 2);
  EXPECT_EQ(FList.Classic()->GetName(), "Tovrel Default");
}

TEST_F(StockClassSchemeListTest, SaveAllWritesEveryUnlockedSchemeByItsFileSafeName) {
  TStockClassScheme* hill = FList.Add();
  hill->SetName("Hill/Flats: 2021");
  hill->GetLine(0)->Add1("Ewe Lamb", 7);
  hill->GetLine(0)->Add1("Ewe Hogget", 7);
  hill->GetLine(0)->Add1("Ewe", 7);
  // The folder was not there before; saving makes it. The single file counted below shows that the
  // locked default is skipped.
  FList.SaveAll();
  EXPECT_TRUE(fs::exists(Folder() / "HillFlats 2021.ini"));
  EXPECT_FALSE(fs::exists(Folder() / "Tovrel Default.ini"));
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);

  TStockClassSchemeList again;
  again.LoadAll();
  ASSERT_EQ(again.Count(), 2);
  // The name comes back from the file, so the slash and colon dropped for saving are lost for
  // good.
  EXPECT_EQ(again.GetScheme(1)->GetName(), "HillFlats 2021");
  EXPECT_EQ(again.GetScheme(1)->GetLine(0)->GetRule(2)->GetAsString(), "07Ewe");
}

// Schemes are saved in list order and the first failure stops the run: A is already written, B
// throws and C is not reached. The failure also goes to the application log.
TEST_F(StockClassSchemeListTest, SaveAllReportsAndLogsTheFirstWriteFailure) {
  for (const char* name : {"A", "B", "C"}) {
    TStockClassScheme* scheme = FList.Add();
    scheme->SetName(name);
    scheme->GetLine(0)->Add1(std::string(name) + " Lamb", 7);
  }
  fs::create_directories(Folder() / "B.ini");  // a folder where the file should go
  try {
    FList.SaveAll();
    FAIL() << "no error";
  } catch (const TIniWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + (Folder() / "B.ini").string());
  }
  EXPECT_TRUE(fs::exists(Folder() / "A.ini"));
  EXPECT_FALSE(fs::exists(Folder() / "C.ini"));
  EXPECT_NE(FEnv.Set().GetAppLog().GetRecentLogItem(1).find("Unable to write to"), std::string::npos);
}

TEST_F(StockClassSchemeListTest, ASchemeWithoutAFileSafeNameIsNotSaved) {
  TStockClassScheme* odd = FList.Add();
  // All three characters are dropped, which leaves no name for the file; this counts as a write
  // failure.
  odd->SetName("???");
  EXPECT_THROW(FList.SaveAll(), TIniWriteError);
  EXPECT_FALSE(fs::exists(Folder() / ".ini"));
}
