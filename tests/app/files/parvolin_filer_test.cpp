// The file commands: the save-changes question, opening local files and groups, the saves and their names, and the
// recent-file list, with scripted dialogs and the set of open farms in a temporary folder.
#include "app/files/parvolin_filer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "common/app/app_log.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/persist_list.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_guid.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/general.h"
#include "model/core/lifetime_id.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "platform/dialog/dialog_runner.h"
#include "platform/ini/ini_file.h"
#include "platform/zip/zip_container.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_farmiq_dialogs.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/golden_text.h"

namespace fs = std::filesystem;

namespace {

std::string FilerText(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ParvolinFilerTest : public ::testing::Test {
protected:
  ParvolinFilerTest() : FFolder(fs::path(FEnv.Root()) / "my farms") { fs::create_directories(FFolder); }

  TFarmData& Set() { return FEnv.Set(); }
  std::string Path(const std::string& AName) const { return (FFolder / AName).string(); }
  // A farm file named AName in the folder, of a farm named AFarmName with APlans plans.
  std::string WriteFarmFile(const std::string& AName, const std::string& AFarmName, int APlans = 1) {
    TFarm farm(nullptr);
    farm.SetName(AFarmName);
    while (farm.GetPlans().GetCount() < APlans) farm.GetPlans().AddPlan();
    farm.SaveToZipFile2(Path(AName));
    return Path(AName);
  }
  TFarm& OpenFarm(const std::string& AName) {
    TFarm& farm = Set().AddFarm();
    farm.SetName(AName);
    return farm;
  }
  std::vector<std::string> Recent() const {
    std::vector<std::string> items;
    for (int i = 0; i < GetPersist().Recent().Count(); ++i) items.push_back(GetPersist().Recent().GetItem(i));
    return items;
  }
  std::vector<std::string> FarmNames() {
    std::vector<std::string> names;
    for (int i = 0; i < Set().GetFarms().GetCount(); ++i) names.push_back(Set().GetFarms().GetFarm(i)->GetName());
    return names;
  }
  std::string LastLog() const { return FEnv.Set().GetAppLog().GetRecentLogItem(1); }

  TFarmSetEnv FEnv;
  TFakeClock FClock{46086.5};
  TFakeFileDialogs FDialogs;
  TFakeDialogRunner FRunner;
  TFakeMessagePrompt FPrompt;
  fs::path FFolder;
  TParvolinFiler FFiler{FEnv.Set()};
};

}  // namespace

// ---- The save-changes question.

TEST_F(ParvolinFilerTest, SaveChangesFirstAsksAboutEachUnsavedFarmUntilCancelled) {
  EXPECT_TRUE(FFiler.SaveChangesFirst(false));  // no farm
  EXPECT_TRUE(FRunner.Shown().empty());

  for (const char* name : {"Hill", "Flat", "Low"}) OpenFarm(name).SetSaved(false);
  FRunner.Answer("TfrmSaveChanges", TModalResult::mrNo);
  FRunner.Answer("TfrmSaveChanges", TModalResult::mrCancel);
  EXPECT_FALSE(FFiler.SaveChangesFirst(false));
  EXPECT_EQ(FRunner.Shown().size(), 2u);  // the third is never asked

  for (int i = 0; i < 3; ++i) FRunner.Answer("TfrmSaveChanges", TModalResult::mrNo);
  EXPECT_TRUE(FFiler.SaveChangesFirst(false));
  EXPECT_EQ(FRunner.Shown().size(), 5u);

  // Only the current farm.
  Set().SetCurrent(Set().GetFarms().GetFarm(1));
  FRunner.Answer("TfrmSaveChanges", TModalResult::mrNo);
  EXPECT_TRUE(FFiler.SaveChangesFirst(true));
  EXPECT_EQ(FRunner.Shown().size(), 6u);
}

TEST_F(ParvolinFilerTest, YesSavesTheFarmAndACancelledSaveStopsTheQuestion) {
  TFarm& farm = OpenFarm("Hill");
  farm.SetSaved(false);
  FRunner.Answer("TfrmSaveChanges", TModalResult::mrYes);
  FDialogs.AnswerSave(Path("hill.tvx"));
  EXPECT_TRUE(FFiler.SaveChangesFirst(false));
  EXPECT_TRUE(FFiler.GetSavedOK());
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_TRUE(fs::exists(Path("hill.tvx")));

  farm.SetName("Hill 2");  // unsaved again
  FRunner.Answer("TfrmSaveChanges", TModalResult::mrYes);
  EXPECT_TRUE(FFiler.SaveChangesFirst(false));  // the file chosen before is written without a dialog
  EXPECT_EQ(FDialogs.Asked().size(), 1u);

  TFarm& other = OpenFarm("Flat");
  other.SetSaved(false);
  FRunner.Answer("TfrmSaveChanges", TModalResult::mrYes);
  FDialogs.AnswerSave(std::nullopt);  // the save dialog cancelled
  EXPECT_FALSE(FFiler.SaveChangesFirst(false));
  EXPECT_FALSE(FFiler.GetSavedOK());
  EXPECT_FALSE(other.GetSaved());
}

TEST_F(ParvolinFilerTest, TheQuestionNamesTheFarmByItsFileThenItsName) {
  TFarm& farm = OpenFarm("");
  EXPECT_EQ(TParvolinFiler::SaveChangesName(farm), "");
  farm.SetName("Hill");
  EXPECT_EQ(TParvolinFiler::SaveChangesName(farm), "Hill");
  farm.SetFileName("hill.tvx");
  EXPECT_EQ(TParvolinFiler::SaveChangesName(farm), "hill.tvx");
}

// ---- Opening local files.

TEST_F(ParvolinFilerTest, OpenLocalReadsEveryChosenFileIntoAFarmOfItsOwn) {
  const std::string hill = WriteFarmFile("hill.tvx", "Hill");
  const std::string flat = WriteFarmFile("flat.tvx", "Flat");
  GetUndoLog().Add("Edit", "Something", "");
  FClock.AdvanceSeconds(1);
  FDialogs.AnswerOpen({hill, flat});
  ASSERT_TRUE(FFiler.OpenLocal());
  EXPECT_EQ(FarmNames(), (std::vector<std::string>{"Hill", "Flat"}));
  EXPECT_EQ(Set().GetCurrent()->GetName(), "Flat");
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Set().GetFarms().GetFarm(i)->GetSaved());
    EXPECT_FALSE(Set().GetFarms().GetFarm(i)->GetCloud().GetIsCloud());
  }
  EXPECT_NE(LastLog().find("Open Local File " + hill), std::string::npos);
  EXPECT_EQ(GetPersist().GetAsString("DataDir"), FFolder.string() + "/");
  EXPECT_EQ(GetUndoLog().GetCount(), 0);
  EXPECT_EQ(Recent(), std::vector<std::string>{flat});

  const TFileDialogOptions& asked = FDialogs.Asked().back();
  EXPECT_EQ(asked.Title, "Open");
  EXPECT_TRUE(asked.MultiSelect);
  EXPECT_EQ(asked.DefaultExt, "tvx");
  EXPECT_EQ(asked.Filter.find("*.tvm"), std::string::npos);
  Set().GetFeatures().Diagnostic().SetActive(true);
  FFiler.OpenLocal();  // cancelled
  EXPECT_NE(FDialogs.Asked().back().Filter.find("*.zip;*.tvm) |"), std::string::npos);
}

TEST_F(ParvolinFilerTest, AnOldExtensionIsSavedAsTheNewOne) {
  const std::string old = WriteFarmFile("Hilltop.TVD", "Hilltop");
  FDialogs.AnswerOpen({old});
  ASSERT_TRUE(FFiler.OpenLocal());
  EXPECT_EQ(Set().GetCurrent()->GetGeneral().GetLastUsedFileName(), Path("Hilltop.tvx"));
  EXPECT_EQ(TParvolinFiler::ShortFileName(old), "Hilltop.tvx");
  EXPECT_EQ(TParvolinFiler::ShortFileName("/x/old.tvd.files/hill.tvx"), "hill.tvx");
}

TEST_F(ParvolinFilerTest, ADamagedFileClosesItsFarmAndStopsTheOpen) {
  const std::string hill = WriteFarmFile("hill.tvx", "Hill");
  std::ofstream(Path("broken.tvx"), std::ios::binary) << "PK\x03\x04 not a zip";
  const std::string low = WriteFarmFile("low.tvx", "Low");
  GetPersist().Recent().UpdateWith("/old/one.tvx");
  FDialogs.AnswerOpen({hill, Path("broken.tvx"), low});
  EXPECT_THROW(FFiler.OpenLocal(), TReadError);
  EXPECT_EQ(FarmNames(), std::vector<std::string>{"Hill"});
  EXPECT_EQ(Recent(), std::vector<std::string>{"/old/one.tvx"});
}

TEST_F(ParvolinFilerTest, AGroupIndexReplacesTheOpenFarmsWithItsMembers) {
  const fs::path group = FFolder / "group";
  fs::create_directories(group / "sub");
  {
    TFarm farm(nullptr);
    farm.SetName("Hill");
    farm.SaveToZipFile2((group / "sub" / "hill.tvx").string());
    farm.SetName("Far");
    farm.SaveToZipFile2((group / "far.tvx").string());
  }
  TIniFile((group / "HILL.PVG").string()).WriteString("Farms", "Farm0", "sub\\hill.tvx");
  TIniFile((group / "HILL.PVG").string()).WriteString("Farms", "Farm2", "far.tvx");
  OpenFarm("Unsaved").SetSaved(false);
  FDialogs.AnswerOpen({(group / "HILL.PVG").string()});
  ASSERT_TRUE(FFiler.OpenLocal());
  EXPECT_TRUE(FRunner.Shown().empty());  // closed without a question
  EXPECT_EQ(FarmNames(), std::vector<std::string>{"Hill"});  // Farm2 is never read
  ASSERT_EQ(FPrompt.Shown().size(), 1u);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "File  not found.");

  // A missing member is reported and the next one is still read.
  TIniFile index((group / "two.tvxi").string());
  index.WriteString("Farms", "Farm0", "gone.tvx");
  index.WriteString("Farms", "Farm1", "far.tvx");
  FDialogs.AnswerOpen({(group / "two.tvxi").string()});
  ASSERT_TRUE(FFiler.OpenLocal());
  EXPECT_EQ(FPrompt.Shown().back().Text, "File " + (group / "gone.tvx").string() + " not found.");
  EXPECT_EQ(FarmNames(), std::vector<std::string>{"Far"});
}

TEST_F(ParvolinFilerTest, AGroupFileIsReadAsAListOfFarms) {
  OpenFarm("Hill");
  OpenFarm("Flat");
  Set().GetFarms().SaveToFile(Path("pair.tvxg"));
  Set().CloseAll();
  OpenFarm("Other");
  FDialogs.AnswerOpen({Path("pair.tvxg")});
  ASSERT_TRUE(FFiler.OpenLocal());
  EXPECT_EQ(FarmNames(), (std::vector<std::string>{"Hill", "Flat"}));
}

TEST_F(ParvolinFilerTest, TheCacheIsNotAvailable) {
  EXPECT_FALSE(FFiler.OpenFromCache());
  ASSERT_EQ(FPrompt.Shown().size(), 1u);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "The cloud cache is not available in this build.");
}

// ---- Saving.

TEST_F(ParvolinFilerTest, SaveAsLocalWritesAZipOfTheTaggedStreamThatReadsBack) {
  TFarm& farm = OpenFarm("Hill");
  farm.SetSaved(false);
  GetUndoLog().Add("Edit", "Something", "");
  FClock.AdvanceSeconds(1);
  FDialogs.AnswerSave(Path("hill.tvx"));
  ASSERT_TRUE(FFiler.SaveAsLocal(farm));
  const std::string bytes = FilerText(Path("hill.tvx"));
  auto archive = GetZipContainer().Open(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_EQ(archive->Count(), 1u);
  EXPECT_EQ(archive->Entry(0).FName, "data");
  const std::vector<uint8_t> entry = archive->Extract(0);
  ASSERT_GE(entry.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(entry.begin(), entry.begin() + 4), (std::vector<uint8_t>{0x54, 0x45, 0x04, 0x03}));

  // The entry holds the farm's stream as it stands, and the farm's load reads it.
  TMemoryStream want;
  farm.WriteStream2(want);
  EXPECT_EQ(std::vector<uint8_t>(entry.begin() + 4, entry.end()), want.Bytes());
  TFarm back(nullptr);
  back.LoadFromFile(Path("hill.tvx"));
  EXPECT_EQ(back.GetName(), "Hill");

  EXPECT_FALSE(farm.GetSaved());  // a local copy does not count as saved
  EXPECT_EQ(Recent(), std::vector<std::string>{Path("hill.tvx")});
  EXPECT_EQ(GetUndoLog().GetCount(), 0);
  EXPECT_NE(LastLog().find("Save As Local File hill.tvx"), std::string::npos);
  const TFileDialogOptions& asked = FDialogs.Asked().back();
  EXPECT_EQ(asked.Title, "Save As...");
  EXPECT_EQ(asked.FileName, "Hill.tvx");
  EXPECT_EQ(asked.DefaultExt, "tvx");

  EXPECT_FALSE(FFiler.SaveAsLocal(farm));  // cancelled
  EXPECT_FALSE(FFiler.GetSavedOK());
}

TEST_F(ParvolinFilerTest, AFailedWriteLeavesThePreviousFileWhole) {
  const std::string hill = WriteFarmFile("hill.tvx", "Hill");
  const std::string before = FilerText(hill);
  TFarm& farm = OpenFarm("Hill Farm");
  farm.GetGeneral().SetLastUsedFileName(hill);
  // The folder cannot take a new file: its path is a file.
  FDialogs.AnswerSave((fs::path(hill) / "x.tvx").string());
  EXPECT_ANY_THROW(FFiler.SaveAsLocal(farm));
  EXPECT_EQ(FilerText(hill), before);
}

TEST_F(ParvolinFilerTest, JsonAndXmlSaves) {
  TFarm& farm = OpenFarm("Hill");
  FDialogs.AnswerSave(Path("hill.json"));
  ASSERT_TRUE(FFiler.SaveAsJSON(farm, ""));
  EXPECT_EQ(FDialogs.Asked().back().Title, "Save JSON As...");
  EXPECT_EQ(FDialogs.Asked().back().FileName, "Hill.json");
  TFarm fromJSON(nullptr);
  fromJSON.LoadFromFile(Path("hill.json"));
  EXPECT_EQ(fromJSON.GetName(), "Hill");
  EXPECT_EQ(Recent(), std::vector<std::string>{Path("hill.json")});
  EXPECT_NE(LastLog().find("Save As JSON File"), std::string::npos);

  GetUndoLog().Add("Edit", "Something", "");
  FClock.AdvanceSeconds(1);
  FDialogs.AnswerSave(Path("hill.json.zip"));
  ASSERT_TRUE(FFiler.SaveAsZippedJSON(farm, ""));
  TFarm fromZip(nullptr);
  fromZip.LoadFromFile(Path("hill.json.zip"));
  EXPECT_EQ(fromZip.GetName(), "Hill");
  const std::string zipped = FilerText(Path("hill.json.zip"));
  auto archive = GetZipContainer().Open(std::vector<uint8_t>(zipped.begin(), zipped.end()));
  EXPECT_EQ(archive->Entry(0).FName, "data.json");

  FDialogs.AnswerSave(Path("hill.xml"));
  ASSERT_TRUE(FFiler.SaveAsXML(farm));
  EXPECT_EQ(FDialogs.Asked().back().Title, "Save XML As...");
  EXPECT_EQ(FilerText(Path("hill.xml")).find("<Farm"), FilerText(Path("hill.xml")).find('<', 1));
  // Neither the zipped JSON nor the XML save touches the recent list or the undo history.
  EXPECT_EQ(Recent(), std::vector<std::string>{Path("hill.json")});
  EXPECT_EQ(GetUndoLog().GetCount(), 1);

  // The codes reach the farm's JSON writer.
  std::vector<std::string> texts;
  for (const char* code : {"", "D", "M"}) {
    FDialogs.AnswerSave(Path(std::string("coded") + code + ".json"));
    ASSERT_TRUE(FFiler.SaveAsJSON(farm, code));
    texts.push_back(FilerText(Path(std::string("coded") + code + ".json")));
  }
  EXPECT_NE(texts[0], texts[1]);
  EXPECT_NE(texts[0], texts[2]);
  EXPECT_NE(texts[1], texts[2]);
}

// XML is an export only: a small farm's text is kept whole, root element "Farm" (the farmlets' identities fixed).
TEST_F(ParvolinFilerTest, SaveAsXMLWritesTheKeptTextOfASmallFarm) {
  TFarm& farm = OpenFarm("Hill");
  farm.SetScenarioName("Base");
  TFarmletData& farmlets = farm.GetPlan()->GetFarmlets();
  farmlets.GetWholeFarm().GetLifetimeID()->GetGUID()->SetAsString("00000000-0000-0000-0000-000000000001");
  farmlets.GetUnit(0)->GetLifetimeID()->GetGUID()->SetAsString("00000000-0000-0000-0000-000000000002");
  FDialogs.AnswerSave(Path("hill.xml"));
  ASSERT_TRUE(FFiler.SaveAsXML(farm));
  EXPECT_EQ(FDialogs.Asked().back().Filter, "XML files|*.xml");
  EXPECT_EQ(FDialogs.Asked().back().DefaultExt, "xml");
  ExpectGolden(FilerText(Path("hill.xml")), "app/files/small-farm.xml");
}

TEST_F(ParvolinFilerTest, SaveWritesOnlyTheFileTheFarmAloneWasReadFrom) {
  const std::string hill = WriteFarmFile("hill.tvx", "Hill");
  FDialogs.AnswerOpen({hill});
  ASSERT_TRUE(FFiler.OpenLocal());
  TFarm& farm = *Set().GetCurrent();
  farm.SetName("Hill Top");
  ASSERT_TRUE(FFiler.Save(farm));
  EXPECT_TRUE(FFiler.GetSavedOK());
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_EQ(FDialogs.Asked().size(), 1u);  // the open dialog only
  TFarm back(nullptr);
  back.LoadFromFile(hill);
  EXPECT_EQ(back.GetName(), "Hill Top");

  // A file of two plans is split on opening: neither part writes it without a dialog.
  Set().CloseAll();
  const std::string both = WriteFarmFile("both.tvx", "Both", 2);
  const std::string before = FilerText(both);
  FDialogs.AnswerOpen({both});
  ASSERT_TRUE(FFiler.OpenLocal());
  ASSERT_EQ(Set().GetFarms().GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const size_t asked = FDialogs.Asked().size();
    EXPECT_FALSE(FFiler.Save(*Set().GetFarms().GetFarm(i)));  // the save dialog, cancelled
    EXPECT_EQ(FDialogs.Asked().size(), asked + 1);
    EXPECT_FALSE(FFiler.GetSavedOK());
  }
  EXPECT_EQ(FilerText(both), before);
}

TEST_F(ParvolinFilerTest, SaveAsStoresTheFarmAndMarksItSavedOnlyWhenWritten) {
  TFarm& farm = OpenFarm("Hill");
  farm.SetSaved(false);
  FDialogs.AnswerSave(std::nullopt);
  EXPECT_FALSE(FFiler.SaveAs(farm));
  EXPECT_FALSE(farm.GetSaved());
  FDialogs.AnswerSave(Path("hill.tvx"));
  EXPECT_TRUE(FFiler.SaveAs(farm));
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_TRUE(FFiler.GetSavedOK());
}

// ---- Names.

TEST_F(ParvolinFilerTest, DefaultFileNames) {
  TFarm& farm = OpenFarm("hilltop farm.1");
  const struct {
    const char* scenario;
    const char* code;
    const char* want;
  } kCases[] = {{"Base", "D", "Hilltop Farm1D.tvx"},
                {"Dry year", "D", "Hilltop Farm1 (Dry year)D.tvx"},
                {"", "", "Hilltop Farm1.tvx"},
                {"a/b\\c", "M", "Hilltop Farm1 (abc)M.tvx"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    farm.SetScenarioName(c.scenario);
    EXPECT_EQ(TParvolinFiler::DefaultFileName(farm, c.code), c.want);
  }
  EXPECT_EQ(TParvolinFiler::DefaultFileName(OpenFarm(""), "D"), "");
}

TEST_F(ParvolinFilerTest, SaveAsWritesExactlyTheNameChosen) {
  TFarm& farm = OpenFarm("Kowhai");
  for (const char* name : {"kowhai-copy.tvx", "river flats plan.tvx", "Mixed Case.tvx"}) {
    SCOPED_TRACE(name);
    FDialogs.AnswerSave(Path(name));
    ASSERT_TRUE(FFiler.SaveAsLocal(farm));
    // Every file of the folder whose name differs from the chosen one in case only.
    const auto lower = [](std::string AText) {
      for (char& c : AText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return AText;
    };
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(FFolder))
      if (lower(entry.path().filename().string()) == lower(name)) written.push_back(entry.path().filename().string());
    EXPECT_EQ(written, std::vector<std::string>{name});
    EXPECT_EQ(farm.GetFileName(), name);
    EXPECT_EQ(farm.GetGeneral().GetLastUsedFileName(), Path(name));
  }
}

TEST_F(ParvolinFilerTest, AStandardFarmTakesTheNameOfItsFileAndAConvertedOneProposesItsDescription) {
  TFarm& farm = OpenFarm("Standard");
  farm.SetHasDefaultName(true);
  FDialogs.AnswerSave(Path("hill country.tvx"));
  ASSERT_TRUE(FFiler.SaveAsLocal(farm));
  EXPECT_TRUE(fs::exists(Path("hill country.tvx")));
  EXPECT_EQ(farm.GetGeneral().GetLastUsedFileName(), Path("hill country.tvx"));
  EXPECT_EQ(farm.GetName(), "hill country");
  EXPECT_FALSE(farm.GetHasDefaultName());

  TFarm& converted = OpenFarm("Old");
  converted.GetGeneral().SetLastUsedFileName("/data/v4.files/old farm.pvl");
  converted.GetGeneral().SetFarmDesc("Sheep and beef");
  converted.SetConverted(true);
  FDialogs.AnswerSave(std::nullopt);
  FFiler.SaveAsLocal(converted);
  EXPECT_EQ(FDialogs.Asked().back().FileName, "/data/v4.files/old farm Sheep and beef.tvx");
}

// ---- The recent-file list.

TEST_F(ParvolinFilerTest, RecentFilesKeepEightAndReopeningMovesAnEntryToTheEnd) {
  const std::string hill = WriteFarmFile("hill.tvx", "Hill");
  for (int i = 0; i < 8; ++i) GetPersist().Recent().UpdateWith("/old/" + std::to_string(i) + ".tvx");
  GetPersist().Recent().UpdateWith(hill);
  EXPECT_EQ(Recent().size(), 8u);
  EXPECT_EQ(Recent().front(), "/old/1.tvx");
  GetPersist().Recent().UpdateWith("/old/5.tvx");
  ASSERT_TRUE(FFiler.ReopenLocal(6));  // hill, now second to last
  EXPECT_EQ(Recent().back(), hill);
  EXPECT_EQ(FarmNames(), std::vector<std::string>{"Hill"});
  EXPECT_FALSE(FFiler.ReopenLocal(-1));
  EXPECT_FALSE(FFiler.ReopenLocal(8));
}

// A file chosen again while its farm is open is not read into a second farm: its farm becomes the current one as it
// stands, changes and undo history kept, whichever path names the file; a file chosen beside it is still read.
TEST_F(ParvolinFilerTest, AFileAlreadyOpenIsBroughtForwardInsteadOfReadAgain) {
  const std::string hill = WriteFarmFile("hill.tvx", "Hill");
  const std::string flat = WriteFarmFile("flat.tvx", "Flat");
  const std::string old = WriteFarmFile("Old.TVD", "Old");
  FDialogs.AnswerOpen({hill, flat, old});
  ASSERT_TRUE(FFiler.OpenLocal());
  ASSERT_EQ(FarmNames(), (std::vector<std::string>{"Hill", "Flat", "Old"}));
  EXPECT_EQ(FFiler.GetBroughtForward(), nullptr);
  TFarm& hillFarm = *Set().GetFarms().GetFarm(0);
  TFarm& flatFarm = *Set().GetFarms().GetFarm(1);
  TFarm& oldFarm = *Set().GetFarms().GetFarm(2);
  hillFarm.SetName("Hill 2");  // an edit not saved yet
  GetUndoLog().Add("Edit", "Hill", "");
  FClock.AdvanceSeconds(1);
  const auto reopen = [this](const std::string& APath) {
    GetPersist().Recent().UpdateWith(APath);
    return FFiler.ReopenLocal(GetPersist().Recent().Count() - 1);
  };
  const auto open = [this](const std::string& APath) {
    FDialogs.AnswerOpen({APath});
    return FFiler.OpenLocal();
  };
  const struct {
    const char* name;
    std::function<bool()> again;
    TFarm* farm;
  } kCases[] = {
      {"Open Local File", [&] { return open(hill); }, &hillFarm},
      {"another path to the same file", [&] { return open((FFolder / "." / "hill.tvx").string()); }, &hillFarm},
      {"Reopen", [&] { return reopen(hill); }, &hillFarm},
      {"a file of the old extension", [&] { return open(old); }, &oldFarm},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Set().SetCurrent(&flatFarm);
    ASSERT_TRUE(c.again());
    EXPECT_EQ(FarmNames(), (std::vector<std::string>{"Hill 2", "Flat", "Old"}));
    EXPECT_EQ(Set().GetCurrent(), c.farm);
    EXPECT_EQ(FFiler.GetBroughtForward(), c.farm);
    EXPECT_FALSE(hillFarm.GetSaved());
    EXPECT_TRUE(flatFarm.GetSaved());
    EXPECT_TRUE(oldFarm.GetSaved());
    EXPECT_EQ(GetUndoLog().GetCount(), 1);
  }

  const std::string low = WriteFarmFile("low.tvx", "Low");
  FDialogs.AnswerOpen({flat, low});
  ASSERT_TRUE(FFiler.OpenLocal());
  EXPECT_EQ(FarmNames(), (std::vector<std::string>{"Hill 2", "Flat", "Old", "Low"}));
  EXPECT_EQ(Set().GetCurrent()->GetName(), "Low");
  EXPECT_EQ(FFiler.GetBroughtForward(), nullptr);

  // A farm without a file of its own is no file's.
  flatFarm.SetFileNameWithPath("");
  FDialogs.AnswerOpen({flat});
  ASSERT_TRUE(FFiler.OpenLocal());
  EXPECT_EQ(Set().GetFarms().GetCount(), 5);
}

// A cloud model reopened while its farm is open is neither read nor locked again: its farm comes forward.
TEST_F(ParvolinFilerTest, ACloudModelAlreadyOpenIsBroughtForwardInsteadOfReopened) {
  TFakeFarmCloudLink link;
  link.Reopen = TCloudReopen::Opened;
  FFiler.ReopenFromCloud(7);
  ASSERT_EQ(Set().GetFarms().GetCount(), 1);
  TFarm& farm = *Set().GetCurrent();
  farm.GetCloud().SetModelID(7);
  OpenFarm("Flat");
  link.Calls.clear();
  FFiler.ReopenFromCloud(7);
  EXPECT_TRUE(link.Calls.empty()) << ::testing::PrintToString(link.Calls);
  EXPECT_EQ(Set().GetFarms().GetCount(), 2);
  EXPECT_EQ(Set().GetCurrent(), &farm);
  EXPECT_EQ(FFiler.GetBroughtForward(), &farm);
}

TEST_F(ParvolinFilerTest, Reopen1ChoosesTheCloudOnlyForAWholeNumberBeforeTheMark) {
  const std::string hill = WriteFarmFile("hill.tvx", "Hill");
  GetPersist().Recent().UpdateWith(hill);
  // No cloud layer: a cloud entry finds no model and opens nothing.
  FFiler.Reopen1(0, "12::Hilltop | Base");
  EXPECT_TRUE(FarmNames().empty());
  FFiler.Reopen1(-1, "");
  EXPECT_TRUE(FarmNames().empty());
  for (const std::string& text : {std::string("::x"), std::string("ab::x"), hill}) {
    SCOPED_TRACE(text);
    Set().CloseAll();
    FFiler.Reopen1(0, text);
    EXPECT_EQ(FarmNames(), std::vector<std::string>{"Hill"});
  }

  // With a cloud layer the entry's number is the model the layer is asked for; the other texts never reach it.
  TFakeFarmCloudLink link;
  link.Reopen = TCloudReopen::Opened;
  Set().CloseAll();
  FFiler.Reopen1(0, "12::Hilltop | Base");
  EXPECT_EQ(link.Calls, (std::vector<std::string>{"ReopenModel 12", "UpdateReopenedFarm"}));
  EXPECT_EQ(FarmNames(), std::vector<std::string>{"Model 12"});
  EXPECT_TRUE(Set().GetCurrent()->GetSaved());
  EXPECT_TRUE(LastLog().ends_with("Cloud Reopen")) << LastLog();
  for (const std::string& text : {std::string("::x"), std::string("ab::x"), hill}) {
    SCOPED_TRACE(text);
    Set().CloseAll();
    link.Calls.clear();
    FFiler.Reopen1(0, text);
    EXPECT_EQ(FarmNames(), std::vector<std::string>{"Hill"});
    EXPECT_EQ(link.Calls, std::vector<std::string>{"Synchronise 001"});  // after the local open
  }
  Set().CloseAll();
  link.Calls.clear();
  FFiler.Reopen1(-1, "");
  EXPECT_TRUE(FarmNames().empty());
  EXPECT_TRUE(link.Calls.empty());
}

// ---- The cloud commands through an installed cloud layer.

TEST_F(ParvolinFilerTest, ReopeningAModelThatIsGoneDeclinedOrUnreadable) {
  TFakeFarmCloudLink link;
  const struct {
    TCloudReopen Answer;
    std::vector<std::string> Calls;
  } kCases[] = {
      {TCloudReopen::NotFound, {"ReopenModel 7"}},
      {TCloudReopen::Declined, {"ReopenModel 7"}},
      // The farm added for the unreadable file is closed, then the cloud open dialog is offered.
      {TCloudReopen::ReadFailed, {"ReopenModel 7", "ShowDialog open"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(link.Calls.size());
    Set().CloseAll();
    link.Calls.clear();
    link.Reopen = c.Answer;
    FFiler.ReopenFromCloud(7);
    EXPECT_EQ(link.Calls, c.Calls);
    EXPECT_TRUE(FarmNames().empty());
  }
}

// The automatic import of a reopened farm runs between the read and the update from the model's linked data, only for
// a monitoring model opened for editing whose user's account imports automatically.
TEST_F(ParvolinFilerTest, AReopenedMonitoringFarmImportsAutomaticallyBeforeItsUpdate) {
  TFakeFarmCloudLink link;
  link.Reopen = TCloudReopen::Opened;
  FFiler.SetOnAutoImport([&link](TFarm& AFarm) { link.Calls.push_back("AutoImport " + AFarm.GetName()); });
  const struct {
    bool Monitoring, AutoImport, ReadOnly, Imports;
  } kCases[] = {
      {true, true, false, true},
      {false, true, false, false},
      {true, false, false, false},
      {true, true, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Monitoring << c.AutoImport << c.ReadOnly);
    Set().CloseAll();
    link.Calls.clear();
    link.ReopenMonitoring = c.Monitoring;
    // The account of the farm the reopen adds, as its file would bring it.
    link.OnReopen = [&c](TFarm& AFarm) {
      AFarm.GetImport().Current().SetAutoImport(c.AutoImport);
      AFarm.SetReadOnly(c.ReadOnly);
    };
    FFiler.ReopenFromCloud(12);
    std::vector<std::string> expected{"ReopenModel 12"};
    if (c.Imports) expected.push_back("AutoImport Model 12");
    expected.push_back("UpdateReopenedFarm");
    EXPECT_EQ(link.Calls, expected);
    EXPECT_TRUE(LastLog().ends_with("Cloud Reopen")) << LastLog();
  }
}

// By default the automatic import is the FarmIQ import in its automatic form through the program's cloud connection:
// it asks for its date range (declined here, which leaves the farm as it was read).
TEST_F(ParvolinFilerTest, TheAutomaticImportOfAReopenIsTheFarmIQImport) {
  TFakeFarmCloudLink link;
  link.Reopen = TCloudReopen::Opened;
  link.ReopenMonitoring = true;
  link.OnReopen = [](TFarm& AFarm) { AFarm.GetImport().Current().SetAutoImport(true); };
  GetFarmData().GetCloud()->GetConnect()->WorkOffline();
  TFakeFarmIQDialogs dialogs;
  dialogs.DateRangeOK = false;
  FFiler.ReopenFromCloud(12);
  EXPECT_EQ(dialogs.Asked.size(), 1u);
  EXPECT_EQ(link.Calls, (std::vector<std::string>{"ReopenModel 12", "UpdateReopenedFarm"}));
  EXPECT_EQ(Set().GetCurrent()->GetImport().GetLastSource(), TImportFarmID::kSourceNone);
}

TEST_F(ParvolinFilerTest, OpenAndAddShowTheCloudDialogThenUpdateTheCloudFarms) {
  TFakeFarmCloudLink link;
  link.HasModel = true;
  TFarm& farm = OpenFarm("Hill");
  farm.SetSaved(false);
  for (int i = 0; i < 2; ++i) FRunner.Answer("TfrmSaveChanges", TModalResult::mrNo);
  FFiler.InitialOpen();
  EXPECT_EQ(link.Calls, (std::vector<std::string>{"ShowDialog welcome", "UpdateFarmFromDataLinker"}));
  EXPECT_EQ(FRunner.Shown().size(), 1u);  // the question came first

  link.Calls.clear();
  FFiler.OpenFromCloud(false);
  EXPECT_EQ(link.Calls, (std::vector<std::string>{"ShowDialog open", "UpdateFarmFromDataLinker"}));

  link.Calls.clear();
  link.HasModel = false;
  FFiler.Add();
  EXPECT_EQ(link.Calls, std::vector<std::string>{"ShowDialog add"});  // no farm with a model to update
  EXPECT_TRUE(LastLog().ends_with("Cloud Add")) << LastLog();
  EXPECT_EQ(FRunner.Shown().size(), 2u);  // asked again for Open, not for Add
}

TEST_F(ParvolinFilerTest, SaveWritesACloudFarmIntoTheCacheAndSaveAsShowsTheDialog) {
  TFakeFarmCloudLink link;
  TFarm& farm = OpenFarm("Hill");
  link.HasModel = true;
  link.CacheOK = false;  // a long-term farm into a monitoring model, say
  farm.SetSaved(false);
  EXPECT_FALSE(FFiler.Save(farm));
  EXPECT_FALSE(FFiler.GetSavedOK());
  EXPECT_FALSE(farm.GetSaved());
  link.CacheOK = true;
  EXPECT_TRUE(FFiler.Save(farm));
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_TRUE(LastLog().ends_with("Cloud Save")) << LastLog();
  EXPECT_EQ(link.Calls, (std::vector<std::string>{"SaveToCache modified", "SaveToCache modified"}));

  // A farm without a model is stored through the dialog in save mode; no local file dialog is shown.
  link.HasModel = false;
  link.Calls.clear();
  farm.SetSaved(false);
  EXPECT_FALSE(FFiler.Save(farm));
  EXPECT_FALSE(farm.GetSaved());
  link.DialogOK = true;
  EXPECT_TRUE(FFiler.SaveAs(farm));
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_TRUE(FFiler.GetSavedOK());
  EXPECT_TRUE(LastLog().ends_with("Cloud Save As")) << LastLog();
  EXPECT_EQ(link.Calls, (std::vector<std::string>{"ShowDialog save", "ShowDialog save"}));
  EXPECT_TRUE(FDialogs.Asked().empty());

  // Yes to the question with a cache write that fails: the question stops there and the farm stays unsaved.
  link.HasModel = true;
  link.CacheOK = false;
  farm.SetSaved(false);
  OpenFarm("Flat").SetSaved(false);
  FRunner.Answer("TfrmSaveChanges", TModalResult::mrYes);
  EXPECT_FALSE(FFiler.SaveChangesFirst(false));
  EXPECT_FALSE(FFiler.GetSavedOK());
  EXPECT_FALSE(farm.GetSaved());
  EXPECT_EQ(FRunner.Shown().size(), 1u);  // Flat never asked
}

TEST_F(ParvolinFilerTest, OpenFromCacheReadsAPaddedFileOfTheCacheFolder) {
  TFakeFarmCloudLink link;
  link.CacheDir = FFolder.string();
  TFarm cached(nullptr);
  cached.SetName("Cached");
  cached.SaveToFileWithPadding(Path("123456789012"), 1);
  FDialogs.AnswerOpen({});
  EXPECT_FALSE(FFiler.OpenFromCache());
  ASSERT_EQ(FDialogs.Asked().size(), 1u);
  EXPECT_EQ(FDialogs.Asked()[0].InitialDir, FFolder.string());
  EXPECT_EQ(FDialogs.Asked()[0].Filter, "All files|*.*");
  FDialogs.AnswerOpen({Path("123456789012")});
  ASSERT_TRUE(FFiler.OpenFromCache());
  EXPECT_EQ(FarmNames(), std::vector<std::string>{"Cached"});
  EXPECT_TRUE(Set().GetCurrent()->GetSaved());
  EXPECT_TRUE(LastLog().ends_with("Open Cache File " + Path("123456789012"))) << LastLog();
  EXPECT_EQ(link.Calls, std::vector<std::string>{"Synchronise 001"});
  EXPECT_TRUE(FPrompt.Shown().empty());
}

// ---- The cloud out of reach: a save the cloud dialog cannot store is offered as a local file.

// Save, Save As and the close question's Yes on a local farm while the dialog has nowhere to store it: the question
// says so, Yes proposes the farm's own file (a ".tvx" in place of another form) and the written file counts as the
// save, so the question does not come back; Cancel, at the question or in the file dialog, saves nothing. A farm
// linked to a cloud model still goes to its cache, and the service lost while the dialog is open offers the file too.
TEST_F(ParvolinFilerTest, WhileTheCloudCannotStoreTheFarmALocalFileIsOfferedAndCountsAsTheSave) {
  TFakeFarmCloudLink link;
  link.CanStore = false;
  const std::string hill = WriteFarmFile("hill.tvx", "Hill");
  FDialogs.AnswerOpen({hill});
  ASSERT_TRUE(FFiler.OpenLocal());
  TFarm& farm = *Set().GetCurrent();
  link.Calls.clear();
  const std::string question = TParvolinFiler::UnreachableQuestion("hill.tvx");
  EXPECT_EQ(question,
            "The Tovrel Cloud service cannot be reached, so hill.tvx cannot be saved to the cloud now.\n\nSave it as a "
            "local file instead? Your changes are then kept in that file, and the farm counts as saved.");

  const struct {
    const char* Name;
    TPromptButton Answer;
    bool Chosen;  // the file dialog is answered with the proposed file
    bool Saved;
  } kCases[] = {
      {"cancelled at the question", TPromptButton::Cancel, false, false},
      {"cancelled in the file dialog", TPromptButton::Yes, false, false},
      {"saved over its own file", TPromptButton::Yes, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    farm.SetName(std::string("Hill ") + c.Name);
    farm.SetSaved(false);
    const size_t asked = FDialogs.Asked().size();
    const size_t prompts = FPrompt.Shown().size();
    FPrompt.Answer(c.Answer);
    if (c.Answer == TPromptButton::Yes) FDialogs.AnswerSave(c.Chosen ? std::optional<std::string>(hill) : std::nullopt);
    EXPECT_EQ(FFiler.Save(farm), c.Saved);
    EXPECT_EQ(FFiler.GetSavedOK(), c.Saved);
    EXPECT_EQ(farm.GetSaved(), c.Saved);
    ASSERT_EQ(FPrompt.Shown().size(), prompts + 1);
    EXPECT_EQ(FPrompt.Shown().back().Text, question);
    EXPECT_EQ(FPrompt.Shown().back().Buttons, (std::vector<TPromptButton>{TPromptButton::Yes, TPromptButton::Cancel}));
    EXPECT_EQ(FDialogs.Asked().size(), asked + (c.Answer == TPromptButton::Yes ? 1u : 0u));
    if (FDialogs.Asked().size() > asked) {
      EXPECT_EQ(FDialogs.Asked().back().FileName, hill);
      EXPECT_EQ(FDialogs.Asked().back().InitialDir, FFolder.string() + "/");
    }
  }
  TFarm back(nullptr);
  back.LoadFromFile(hill);
  EXPECT_EQ(back.GetName(), "Hill saved over its own file");
  EXPECT_TRUE(link.Calls.empty()) << "no cloud dialog that could not store it";
  EXPECT_TRUE(FFiler.SaveChangesFirst(false));  // nothing left to ask
  EXPECT_TRUE(FRunner.Shown().empty());

  // The close question's Yes, then the same offer, for Save As too; the name ends ".tvx" for a JSON source.
  farm.GetGeneral().SetLastUsedFileName(Path("hill.json"));
  farm.SetSaved(false);
  FRunner.Answer("TfrmSaveChanges", TModalResult::mrYes);
  FPrompt.Answer(TPromptButton::Yes);
  FDialogs.AnswerSave(Path("hill copy.tvx"));
  EXPECT_TRUE(FFiler.SaveChangesFirst(false));
  EXPECT_EQ(FDialogs.Asked().back().FileName, Path("hill.tvx"));
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_TRUE(fs::is_regular_file(Path("hill copy.tvx")));
  FPrompt.Answer(TPromptButton::Cancel);
  EXPECT_FALSE(FFiler.SaveAs(farm));
  EXPECT_TRUE(farm.GetSaved()) << "a cancelled Save As leaves the flag as it was";

  // A farm of a cloud model goes to its cache, asking nothing.
  link.HasModel = true;
  farm.SetSaved(false);
  const size_t prompts = FPrompt.Shown().size();
  EXPECT_TRUE(FFiler.Save(farm));
  EXPECT_EQ(link.Calls, std::vector<std::string>{"SaveToCache modified"});
  EXPECT_EQ(FPrompt.Shown().size(), prompts);

  // Online the dialog comes first; the service lost while it was open offers the file after it.
  link.HasModel = false;
  link.CanStore = true;
  link.LoseServiceInDialog = true;
  link.Calls.clear();
  farm.SetSaved(false);
  FPrompt.Answer(TPromptButton::Yes);
  FDialogs.AnswerSave(Path("hill copy.tvx"));
  EXPECT_TRUE(FFiler.Save(farm));
  EXPECT_EQ(link.Calls, std::vector<std::string>{"ShowDialog save"});
  EXPECT_EQ(FPrompt.Shown().size(), prompts + 1);
  EXPECT_TRUE(farm.GetSaved());
}
