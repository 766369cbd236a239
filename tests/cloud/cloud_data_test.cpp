/*
 * Drives the root of the cloud tree through its tagged, JSON and legacy forms, and through the
 * manifest files in the cache folder. Most tests build a root, often with cloud_tree::Fill, write
 * it, read the bytes into a second root and compare the two by writing them again. Others feed
 * handmade legacy bytes, some of them cut short or from another folder, and check what is kept,
 * reset or reported. The tests share a fake environment, clock and message prompt, while the
 * manifest version, the read-only session and the training feature are process-wide and are put
 * back after use. Several tests also leave their bytes as seeds for the manifest fuzz target.
 */
#include "cloud/cloud_data.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cloud/cloud_cache.h"
#include "cloud/manifest_version.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "platform/net/http_client.h"
#include "platform/zip/zip_archive.h"
#include "platform/zip/zip_container.h"
#include "support/cloud_manifest_tree.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/form_seeds.h"
#include "support/cloud_wire.h"
#include "support/local_https_server.h"

namespace fs = std::filesystem;

namespace {

std::string FileBytes(const std::string& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Creates the parent folders first, because an ofstream does not make them and would write nothing
// without an error.
void WriteBytes(const std::string& APath, const std::string& ABytes) {
  fs::create_directories(fs::path(APath).parent_path());
  std::ofstream(APath, std::ios::binary) << ABytes;
}

// Two trees count as equal in these tests when their tagged bytes are equal, so a value that this
// form leaves out goes unnoticed here.
std::string Tagged(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteStream2(s);
  return s.AsString();
}

std::string Legacy(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteStream(s);
  return s.AsString();
}

std::string JSON(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteJSON(s, "", "", "", "");
  return s.AsString();
}

// The manifest seeds of the fuzz target: the bytes of "index.dat" or of the legacy file, after a byte that picks
// which (0 "index.dat", 1 the legacy file). Written once: a manifest names its temporary cache folder, which differs
// from run to run.
void WriteManifestSeed(const std::string& AName, uint8_t AWhich, const std::string& ABytes) {
  fs::create_directories(FuzzCorpusFolder("cloud_manifest"));
  const fs::path path = FuzzCorpusFolder("cloud_manifest") / AName;
  // A seed already in the corpus stays as it is. After a change to a stored form the old file has
  // to be deleted before a new one is written.
  if (fs::exists(path)) return;
  // The cast makes the selector a single raw byte, so the manifest begins at offset 1.
  std::ofstream(path, std::ios::binary) << static_cast<char>(AWhich) << ABytes;
}

// The members are built before each test body and outlive the roots made inside it, so a root
// finds the fake environment, clock and prompt in place for its whole life.
class CloudDataTest : public ::testing::Test {
protected:
  TFarmSetEnv FEnv;
  TFakeClock FClock{45000.5};
  TFakeMessagePrompt FPrompt;
};

TEST_F(CloudDataTest, ANewRootIsEmptyAndNamesItsNineChildren) {
  TCloudData data(nullptr, false);
  EXPECT_FALSE(data.GetFarms().GetAny());
  EXPECT_FALSE(data.GetPrices().GetAny());
  EXPECT_FALSE(data.GetActivities().Any());
  EXPECT_FALSE(data.GetHideInactive());
  EXPECT_EQ(data.GetSavedDate().GetValue(), 0);
  EXPECT_FALSE(data.GetIsDairy());
  // The position in this list is also the child's ID, so inserting or reordering a child changes
  // the IDs of those after it.
  const std::vector<std::string> names = {"Connect", "UserName", "UserCompany", "SavedDate", "HideInactive",
                                          "Farms",   "Prices",   "Activities",  "Cache"};
  ASSERT_EQ(data.GetChildCount(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(data.GetChildName(i), names[static_cast<size_t>(i)]);
    EXPECT_EQ(data.GetChildID(i), i);
  }
  EXPECT_EQ(data.GetChild(0), data.GetConnect());
  EXPECT_EQ(data.GetChild(8), &data.GetCache());
  EXPECT_EQ(data.GetChildNameLCC(0), "connect");
}

TEST_F(CloudDataTest, TheTaggedFormOfAFreshRootAnnouncesTheCachesTrueSize) {
  TCloudData data(nullptr, false);
  const std::string first = Tagged(data);  // the cache's stored folder is taken while the form is written
  TCloudData copy(nullptr, false);
  TMemoryStream stream(first);
  copy.ReadStream2(stream);
  // Nothing may be left over: the folder text joins the cache during the write, so an announced
  // size worked out without it would not match the bytes that follow.
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(Tagged(copy), first);
  EXPECT_EQ(copy.GetCache().GetSavedDir(), data.GetCache().Dir());
}

TEST_F(CloudDataTest, APopulatedTreeSurvivesEveryStoredForm) {
  TCloudData source(nullptr, false);
  cloud_tree::Fill(source);
  // The numbers are the form codes that CopyThroughForm takes. Legacy needs its own checks below
  // because it stores less than the other two.
  const struct {
    uint8_t form;
    const char* name;
  } kForms[] = {{1, "tagged"}, {2, "json"}, {0, "legacy"}};
  for (const auto& f : kForms) {
    SCOPED_TRACE(f.name);
    TCloudData copy(nullptr, false);
    CopyThroughForm(source, copy, f.form);
    if (f.form != 0) {
      // Each copy is compared in both forms, so a value lost by one writer can still show up in
      // the other.
      EXPECT_EQ(Tagged(copy), Tagged(source));
      EXPECT_EQ(JSON(copy), JSON(source));
      EXPECT_EQ(copy.GetUserCompany(), "Acme Ltd");
      continue;
    }
    // The legacy form has no company and no selection.
    EXPECT_EQ(Legacy(copy), Legacy(source));
    EXPECT_EQ(copy.GetStoredUserCompany(), "");
    EXPECT_FALSE(copy.GetFarms().GetFarm(0)->GetSelected());
    EXPECT_FALSE(copy.GetFarms().GetModelByID(77)->GetSelected());
    // The expected tree is a tagged copy with the company and the selections cleared by hand.
    // Comparing tagged bytes with it proves that the legacy form loses these values and nothing
    // else that the tagged form holds.
    TCloudData expected(nullptr, false);
    CopyThroughForm(source, expected, 1);
    expected.SetUserCompany("");
    expected.GetFarms().ClearSelections();
    expected.GetFarms().GetModelByID(77)->SetSelected(false);
    EXPECT_EQ(Tagged(copy), Tagged(expected));
  }
  TCloudData copy(nullptr, false);
  CopyThroughForm(source, copy, 1);
  // Reading never changes the session's user and database.
  TCloudData session(nullptr, false);
  session.GetConnect()->SetUserID(7);
  session.GetConnect()->SetTargetDB(2);
  session.GetConnect()->WorkOffline();
  // One session root takes all three forms in turn, so the later reads also land on a tree that is
  // already filled.
  for (const auto& f : kForms) {
    CopyThroughForm(source, session, f.form);
    EXPECT_EQ(session.GetConnect()->GetUserID(), 7) << f.name;
    EXPECT_EQ(session.GetConnect()->GetTargetDB(), 2) << f.name;
  }
  // The comparisons above would also pass if source and copy both lacked a value, so a few values
  // deep in the tree are checked against literals.
  const TCloudFile& current = *copy.GetFarms().GetModelByID(77)->GetFiles().GetCurrent();
  EXPECT_EQ(current.GetFileName(), "123456780123");
  EXPECT_EQ(current.GetStatusID(), 11);
  EXPECT_EQ(copy.GetActivities().GetActivity(0)->GetCount(), 2);
  EXPECT_EQ(copy.GetPrices().GetPrice(0)->GetName(), "North");
  EXPECT_TRUE(copy.GetFarms().GetFarm(0)->GetFolders().FindByDBName("\\CReview")->GetIsPrivate());

  // All three forms go out under selector 1, so the reader of the legacy file meets the tagged and
  // JSON forms too. The tagged bytes get the same four-byte prefix that the entry inside
  // "index.dat" starts with.
  for (const auto& seed : kFormSeeds) WriteManifestSeed(std::string("tree_") + seed.FFile, 1, [&] {
      return seed.FForm == 0 ? Legacy(source) : seed.FForm == 1 ? "\x54\x45\x04\x03" + Tagged(source) : JSON(source);
    }());
}

TEST_F(CloudDataTest, TheLegacyFarmAndManifestAreTheBytesOfTheOldProgram) {
  TCloudData data(nullptr, false);
  data.GetConnect()->SetUserID(42);
  TCloudFarm& farm = cloud_tree::AddFarm(data, 812, "Hill");
  farm.SetIsTarnwick(true);
  farm.SetUserRole(2);
  farm.SetRegionID(3);
  farm.SetDistrictID(5);
  farm.SetEstArea(512.75f);
  farm.SetIsReal(true);
  farm.SetCreatedBy(42);
  const std::string farmBytes = Legacy(farm);
  // Numbers are stored low byte first: 812 is 0x032C and becomes 2C 03 00 00. A text is its length
  // and then its letters, here 4 and "Hill". The float 512.75 is 0x44003000 and becomes 00 30 00
  // 44, and the creator 42 closes the record as 2A 00 00 00.
  const std::vector<uint8_t> kFarm = {0x2C, 0x03, 0, 0, 4, 0, 0, 0, 'H', 'i', 'l', 'l', 0, 1, 0, 0, 0, 0, 0, 0,
                                      0, 2, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 0x00, 0x30, 0x00, 0x44, 1, 0, 0,
                                      0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2A, 0, 0, 0};
  EXPECT_EQ(farmBytes, std::string(kFarm.begin(), kFarm.end()));

  // Without the farm the root's own record can be spelled out in full below, with a farm count of
  // 0.
  data.GetFarms().ClearWithoutUndo();
  data.SetUserName("Ann");
  data.GetSavedDate().SetValue(45000.5);
  TLegacyBytes expected;
  // 0x03EF is 1007, the newest version in the table of the next test. The first of the three zeros
  // in a row is the farm count; farm records would follow it directly.
  expected.Word(0x03EF).Int(42).Int(0).Text("Ann").Double(45000.5).Bool(false).Int(0).Int(0).Int(0);
  expected.Text(data.GetCache().Dir()).Bool(false);
  EXPECT_EQ(Legacy(data), expected.Stream().AsString());
  // The 23 bytes are 2 for the version, 4 for the user 42, 4 for a zero, 4 for the length 3, 3 for
  // "Ann" and the first 6 of the date. 45000.5 is the double 0x40E5F91000000000, so its low bytes
  // are four zeros, 10 and F9. The explicit length is needed because the literal contains zero
  // bytes.
  const std::string head = Legacy(data).substr(0, 23);
  EXPECT_EQ(head, std::string("\xEF\x03\x2A\0\0\0\0\0\0\0\x03\0\0\0Ann\0\0\0\0\x10\xF9", 23));
}

TEST_F(CloudDataTest, LegacyManifestsOfEveryVersionRead) {
  // Each row tells what a version yields after reading. Only 1000 comes back with inactive farms
  // hidden, the creator appears from 1005, the stored price list from 1006 and the activity
  // counters from 1007.
  const struct {
    int version;
    bool hideInactive;
    int32_t priceCode;
    int32_t createdBy;
    int prices;
    bool counters;
  } kVersions[] = {{1000, true, 0, 0, 3, false},  {1001, false, 0, 0, 3, false}, {1002, false, 0, 0, 3, false},
                   {1003, false, 0, 0, 3, false}, {1004, false, 0, 0, 3, false}, {1005, false, 0, 42, 3, false},
                   {1006, false, 0, 42, 1, false}, {1007, false, 0, 42, 1, true}};
  // A marker that no manifest in the table carries, so the check after each read can tell a
  // restored version from one left behind by the reader.
  SetManifestVersion(1234);
  for (const auto& c : kVersions) {
    SCOPED_TRACE(c.version);
    TCloudData data(nullptr, false);
    // Offline, a failed read shows a message, so the empty prompt below proves that the read went
    // through without one.
    data.GetConnect()->WorkOffline();
    // The manifest names this root's own cache folder. With another folder, version 1007 would
    // reset the cache and drop the farm.
    TMemoryStream stream = cloud_tree::LegacyManifest(c.version, data.GetCache().Dir()).Stream();
    data.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u) << "every byte read";
    EXPECT_TRUE(FPrompt.Shown().empty());
    EXPECT_EQ(GetManifestVersion(), 1234) << "the version read is put back";
    EXPECT_EQ(data.GetUserName(), "Ann");
    EXPECT_EQ(data.GetSavedDate().GetValue(), 45000.5);
    EXPECT_EQ(data.GetHideInactive(), c.hideInactive);
    ASSERT_EQ(data.GetFarms().GetCount(), 1);
    const TCloudFarm& farm = *data.GetFarms().GetFarm(0);
    EXPECT_EQ(farm.GetID(), 812);
    EXPECT_EQ(farm.GetName(), "Hill");
    EXPECT_TRUE(farm.GetIsTarnwick());
    EXPECT_EQ(farm.GetUserRole(), 2);
    EXPECT_FLOAT_EQ(farm.GetEstArea(), 512.75f);
    EXPECT_TRUE(farm.GetActive());
    EXPECT_FALSE(farm.GetDeactivated());
    EXPECT_EQ(farm.GetSubscription(), 0);
    EXPECT_EQ(farm.GetStoredPriceFileCode(), 0);
    // The stored code is 0, and the getter then supplies 2 instead of handing out the 0.
    EXPECT_EQ(farm.GetPriceFileCode(), 2);
    EXPECT_TRUE(farm.GetCreatedOn().IsZero());
    EXPECT_EQ(farm.GetCreatedBy(), c.createdBy);
    ASSERT_EQ(data.GetPrices().GetCount(), c.prices);
    // Versions before 1006 give three prices with the codes 1, 2 and 3, without a file name or
    // date. From 1006 the single price of the manifest is read, with code 4.
    if (c.prices == 3) {
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data.GetPrices().GetPrice(i)->GetPriceCode(), i + 1);
        EXPECT_EQ(data.GetPrices().GetPrice(i)->GetFileName(), "");
        EXPECT_EQ(data.GetPrices().GetPrice(i)->GetFileDate().Source().GetValue(), 0);
      }
    } else {
      EXPECT_EQ(data.GetPrices().GetPrice(0)->GetPriceCode(), 4);
      EXPECT_EQ(data.GetPrices().GetPrice(0)->GetFileName(), "333333333333");
    }
    EXPECT_EQ(data.GetActivities().Any(), c.counters);
    if (c.counters) {
      EXPECT_EQ(data.GetActivities().GetActivity(0)->GetDBCode(), 2115);
    }
    // The seed is built afresh instead of reusing the stream above, which holds the temporary
    // cache folder of this run.
    WriteManifestSeed("legacy_" + std::to_string(c.version), 1, cloud_tree::LegacyManifest(c.version, "").Stream().AsString());
  }
  // The version is global, so the marker must not reach the tests that follow.
  SetManifestVersion(kManifestVersion);
}

TEST_F(CloudDataTest, ALegacyManifestOfAnotherFolderResetsTheCacheUnlessPortableOrTraining) {
  // The reset needs a stored folder that differs from the current one. The first case has just
  // that, the next two switch it off by one flag each, and version 1006 stores no folder to
  // compare.
  const struct {
    const char* name;
    int version;
    bool portable;
    bool training;
    bool reset;
  } kCases[] = {{"another folder", 1007, false, false, true},
                {"portable", 1007, true, false, false},
                {"training", 1007, false, true, false},
                {"version 1006 has no cache", 1006, false, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The flag lives in the shared environment and is set before the root is built, so it holds
    // for the whole case.
    FEnv.Set().GetFeatures().Training().SetActive(c.training);
    TCloudData data(nullptr, false);
    const std::string dir = data.GetCache().Dir();
    // A marker file in the cache folder: it disappears from this path if the folder is reset and
    // stays otherwise.
    WriteBytes(dir + "/kept.txt", "x");
    TMemoryStream stream = cloud_tree::LegacyManifest(c.version, "/elsewhere/42SP", c.portable).Stream();
    data.ReadStream(stream);
    EXPECT_EQ(data.GetFarms().GetCount(), c.reset ? 0 : 1);
    EXPECT_EQ(fs::exists(dir + "/kept.txt"), !c.reset);
    for (int i = 0; i < data.GetPrices().GetCount(); ++i) {
      if (!c.reset) continue;
      EXPECT_EQ(data.GetPrices().GetPrice(i)->GetFileName(), "");
      EXPECT_EQ(data.GetPrices().GetPrice(i)->GetFileDate().Current().GetValue(), 0);
    }
    if (c.reset) {
      // A reset renames the old folder instead of deleting it. The new name is the old one
      // followed by "-" and more, and rfind with position 0 tests for that beginning.
      bool movedAside = false;
      for (const auto& entry : fs::directory_iterator(fs::path(dir).parent_path()))
        movedAside |= entry.path().filename().string().rfind(fs::path(dir).filename().string() + "-", 0) == 0;
      EXPECT_TRUE(movedAside);
    }
    // Removes the parent as well, so a folder moved aside in one case cannot be found by a later
    // one.
    fs::remove_all(fs::path(dir).parent_path());
  }
  FEnv.Set().GetFeatures().Training().SetActive(false);
}

TEST_F(CloudDataTest, AManifestCutInItsFarmListKeepsWhatWasReadOfflineAndResetsOnline) {
  TLegacyBytes bytes;
  // Two farms are declared but only the first is complete, so the reader runs out of bytes inside
  // the list.
  bytes.Word(1007).Int(42).Int(0).Text("Ann").Double(45000.5).Bool(false).Int(2);
  cloud_tree::LegacyFarm(bytes, 1007);
  bytes.Int(900).Text("Da");  // the second farm stops inside its record
  // Offline has to come first: both passes share FPrompt, and the online pass expects the count to
  // stay at the 1 message left by the offline pass.
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "online");
    TCloudData data(nullptr, false);
    if (offline) data.GetConnect()->WorkOffline();
    TMemoryStream stream = bytes.Stream();
    EXPECT_NO_THROW(data.ReadStream(stream));
    if (offline) {
      ASSERT_EQ(FPrompt.Shown().size(), 1u);
      EXPECT_EQ(FPrompt.Shown()[0].Text, "Stream read error - please connect to the internet and restart Tovrel.");
      EXPECT_EQ(FPrompt.Shown()[0].Kind, TPromptKind::Error);
      // At least one, because the half-read second farm may or may not remain in the list. Only
      // the complete first farm is pinned.
      ASSERT_GE(data.GetFarms().GetCount(), 1);
      EXPECT_EQ(data.GetFarms().GetFarm(0)->GetName(), "Hill");
    } else {
      EXPECT_EQ(FPrompt.Shown().size(), 1u) << "no further message";
      EXPECT_EQ(data.GetFarms().GetCount(), 0);
    }
  }
  WriteManifestSeed("legacy_cut", 1, bytes.Stream().AsString());
  // More farms declared than the bytes could hold: refused before any is made.
  TLegacyBytes huge;
  // 2147483647 is the largest count a signed 32-bit integer can hold, and no farm record follows
  // it.
  huge.Word(1007).Int(42).Int(0).Text("Ann").Double(45000.5).Bool(false).Int(2147483647);
  TCloudData data(nullptr, false);
  // Offline a broken manifest keeps the farms read so far, so a count of 0 means that none was
  // made, not that a reset removed them.
  data.GetConnect()->WorkOffline();
  TMemoryStream stream = huge.Stream();
  data.ReadStream(stream);
  EXPECT_EQ(data.GetFarms().GetCount(), 0);
  WriteManifestSeed("legacy_huge_count", 1, huge.Stream().AsString());
}

class CloudManifestFiles : public CloudDataTest {
protected:
  // User 1234 gives every root of these tests the same cache folder, whose path contains "1234SP".
  // Offline, a manifest that cannot be read leads to a message instead of a reset.
  CloudManifestFiles() {
    FData.GetConnect()->SetUserID(1234);
    FData.GetConnect()->WorkOffline();
  }
  TCloudData FData{nullptr, false};
};

TEST_F(CloudManifestFiles, SavingWritesFourFilesArchiveFirst) {
  cloud_tree::Fill(FData);
  // The clock moves away from its starting value, so the saved date below can only come from the
  // moment of saving.
  FClock.Set(45100.75);
  FData.SaveToManifest();
  EXPECT_EQ(FData.GetSavedDate().GetValue(), 45100.75);
  const std::string dir = FData.GetCache().Dir();
  EXPECT_EQ(FData.GetManifestFilePath(false), dir + "/index.dat");
  EXPECT_EQ(FData.GetManifestFilePath(true), dir + "/284630943651");
  EXPECT_EQ(FData.GetManifestBackupPath(false), dir + "/Archive/index.dat");
  EXPECT_EQ(FData.GetManifestBackupPath(true), dir + "/Archive/284630943651");
  EXPECT_NE(dir.find("1234SP"), std::string::npos);
  // The live pair and the pair under Archive must have the same make-up: a zip archive with the
  // single entry "data", and a plain legacy file.
  for (const bool archive : {false, true}) {
    const std::string index = archive ? FData.GetManifestBackupPath(false) : FData.GetManifestFilePath(false);
    const std::string legacy = archive ? FData.GetManifestBackupPath(true) : FData.GetManifestFilePath(true);
    const std::string zip = FileBytes(index);
    auto opened = GetZipContainer().Open(std::vector<uint8_t>(zip.begin(), zip.end()));
    ASSERT_EQ(opened->Count(), 1u);
    EXPECT_EQ(opened->Entry(0).FName, "data");
    const std::vector<uint8_t> entry = opened->ExtractFirst();
    EXPECT_EQ(std::string(entry.begin(), entry.begin() + 4), "\x54\x45\x04\x03");
    // EF 03 is the version 1007, low byte first, so the legacy file starts with its record
    // directly and has no prefix.
    EXPECT_EQ(FileBytes(legacy).substr(0, 2), "\xEF\x03");
    if (!archive) {
      WriteManifestSeed("index", 0, zip);
      WriteManifestSeed("legacy_file", 1, FileBytes(legacy));
    }
  }
}

TEST_F(CloudManifestFiles, LoadingPrefersIndexFallsBackToTheLegacyFileAndSortsTheFarms) {
  cloud_tree::Fill(FData);
  // The three values lie around a boundary at 10: after loading, 12 has become 2 and 10 has become
  // 0, while 9 is unchanged.
  FData.GetFarms().GetModelByID(77)->GetFiles().GetCurrent()->SetStatusID(12);
  FData.GetFarms().GetModelByID(78)->GetFiles().GetCurrent()->SetStatusID(10);
  FData.GetFarms().GetModelByID(79)->GetFiles().GetCurrent()->SetStatusID(9);
  FData.SaveToManifest();
  // The legacy file differs: another user name.
  TCloudData other(nullptr, false);
  other.GetConnect()->SetUserID(1234);
  cloud_tree::Fill(other);
  other.SetUserName("Legacy Only");
  // Replaces the legacy file that SaveToManifest has just written, so the user name tells which of
  // the two files a load has read.
  other.SaveToFile(FData.GetManifestFilePath(true));

  // Each call starts from a new root of the same user, named "before". That name survives when no
  // manifest could be read.
  const auto load = [] {
    auto data = std::make_unique<TCloudData>(nullptr, false);
    data->GetConnect()->SetUserID(1234);
    data->GetConnect()->WorkOffline();
    data->SetUserName("before");
    data->LoadFromManifest();
    return data;
  };
  {
    auto data = load();
    EXPECT_EQ(data->GetUserName(), "Ann Lee") << "index.dat wins";
    ASSERT_EQ(data->GetFarms().GetCount(), 2);
    EXPECT_EQ(data->GetFarms().GetFarm(0)->GetName(), "Dale") << "sorted by name";
    EXPECT_EQ(data->GetFarms().GetModelByID(77)->GetFiles().GetCurrent()->GetStatusID(), 2);
    EXPECT_EQ(data->GetFarms().GetModelByID(78)->GetFiles().GetCurrent()->GetStatusID(), 0);
    EXPECT_EQ(data->GetFarms().GetModelByID(79)->GetFiles().GetCurrent()->GetStatusID(), 9);
  }
  // The bytes start like a zip archive but hold none. The space after \x04 matters, because "da"
  // would otherwise be read as further hex digits of the escape.
  WriteBytes(FData.GetManifestFilePath(false), "PK\x03\x04 damaged");
  EXPECT_EQ(load()->GetUserName(), "Legacy Only") << "a damaged index.dat falls back to the legacy file";
  fs::remove(FData.GetManifestFilePath(false));
  EXPECT_EQ(load()->GetUserName(), "Legacy Only");
  // Both live files are gone now, while the copies under Archive from the save above remain.
  // Loading does not turn to them.
  fs::remove(FData.GetManifestFilePath(true));
  {
    auto data = load();
    // Gives the list something to lose, as a new root would have no farms anyway.
    data->GetFarms().Add();
    data->LoadFromManifest();
    EXPECT_EQ(data->GetFarms().GetCount(), 0) << "the farm list is emptied even without a manifest";
    EXPECT_EQ(data->GetUserName(), "before");
  }
  // The fallback is silent: a damaged "index.dat" causes no message as long as the legacy file can
  // be read.
  EXPECT_TRUE(FPrompt.Shown().empty());
  WriteBytes(FData.GetManifestFilePath(false), "PK\x03\x04 damaged");
  load();
  EXPECT_EQ(FPrompt.Shown().size(), 1u) << "nothing readable, offline: the stream-read message";
}

TEST_F(CloudManifestFiles, AReadOnlySessionWritesNothing) {
  TFarm::SetReadOnlySession(true);
  FData.SaveToManifest();
  // The flag is static and is put back before the checks, so it cannot leak into other tests
  // whatever they find.
  TFarm::SetReadOnlySession(false);
  // The date is still 0, so a refused save leaves the tree as untouched as the disk.
  EXPECT_EQ(FData.GetSavedDate().GetValue(), 0);
  EXPECT_FALSE(fs::exists(FData.GetManifestFilePath(false)));
  EXPECT_FALSE(fs::exists(FData.GetManifestBackupPath(true)));
}

TEST_F(CloudDataTest, UserTextsAndCompany) {
  // At most one asterisk goes from each end and nothing is trimmed. "*Acme* " ends in a space and
  // loses only the first one, "**x**" keeps its inner pair, and for "*" the same character must
  // not be taken twice.
  const struct {
    const char* text;
    const char* want;
  } kStrip[] = {{"*Acme Ltd*", "Acme Ltd"}, {"*Acme* ", "Acme*"}, {"*", ""}, {" *Acme*", "*Acme"}, {"**x**", "*x*"}};
  for (const auto& c : kStrip) EXPECT_EQ(TCloudData::StripAsterisks(c.text), c.want) << c.text;
  TCloudData data(nullptr, false);
  // The display name doubles "&", which a Windows label would otherwise take as the mark of a
  // shortcut key. The initials are the first character of each word with its case kept, so "&"
  // counts as a word and "and" gives "a".
  const struct {
    const char* name;
    const char* display;
    const char* initials;
  } kNames[] = {{"Hill & Sons", "Hill && Sons", "H&S"}, {"Hill and Dale", "Hill and Dale", "HaD"}};
  for (const auto& c : kNames) {
    data.SetUserName(c.name);
    EXPECT_EQ(data.GetUserDisplayName(), c.display);
    EXPECT_EQ(data.GetUserInitials(), c.initials);
  }
  data.SetUserCompany("*Acme*");
  EXPECT_EQ(data.GetUserCompany(), "Acme");
}

TEST_F(CloudDataTest, SelectionFollowsTheFirstSelectedFarm) {
  TCloudData data(nullptr, false);
  cloud_tree::Fill(data);
  // Fill leaves a farm and a model selected, so both kinds of selection are cleared to start from
  // none.
  data.GetFarms().ClearSelections();
  data.GetFarms().SetSelModels("");
  EXPECT_EQ(data.GetSelFarm(), nullptr);
  data.GetFarms().GetModelByID(78)->SetSelected(true);
  EXPECT_EQ(data.GetSelModel(), nullptr) << "none without a selected farm";
  EXPECT_FALSE(data.GetAnySelFolder());
  TCloudFarm& hill = *data.GetFarms().FindByID(812);
  TCloudFarm& dale = *data.GetFarms().FindByID(900);
  // Dale is selected and then deleted while its flag stays untouched by the test, so the lookup
  // has to pass over deleted farms.
  dale.SetSelected(true);
  dale.Delete();
  EXPECT_EQ(data.GetSelFarm(), nullptr) << "a deleted farm is never selected";
  hill.SetSelected(true);
  EXPECT_EQ(data.GetSelFarm(), &hill);
  EXPECT_EQ(data.GetSelModel(), data.GetFarms().GetModelByID(78));
  EXPECT_EQ(data.GetSelFolder(), hill.GetFolders().FindByName("Monitoring")) << "the selected model's folder";
  // A folder selected by itself takes precedence over the folder of the selected model, which was
  // the answer just before.
  hill.GetFolders().FindByName("Review")->SetSelected(true);
  EXPECT_EQ(data.GetSelFolder(), hill.GetFolders().FindByName("Review"));
  EXPECT_TRUE(data.GetAnySelModel());
}

// The company name from the local HTTPS server standing in for the service.
class CloudDataWire : public CloudDataTest {
protected:
  CloudDataWire() {
    ConnectToLocalServer(*FData.GetConnect(), FServer);
  }
  // The server is declared ahead of FData and therefore destroyed after it, so the connection
  // never outlives the server it points to.
  TLocalHttpsServer FServer;
  TFakeCloudErrorDialog FDialog;
  TCloudData FData{nullptr, false};
};

TEST_F(CloudDataWire, TheCompanyComesAsPlainText) {
  FData.SetUserCompany("Old");
  // The reply is stored without its enclosing asterisks. It also has to replace "Old", which shows
  // that the request really was answered.
  FServer.Answer({200, "OK", {}, "*Acme Ltd*"});
  FData.UpdateUserCompany();
  FServer.Answer({200, "OK", {}, ""});
  FData.UpdateUserCompany();
  EXPECT_EQ(FData.GetStoredUserCompany(), "Acme Ltd") << "an empty reply keeps the text";
  // The failure keeps the company, shows one dialog and takes the connection offline. The fourth
  // update then sends nothing, which leaves three requests and still one dialog.
  FServer.Answer({500, "Internal Server Error", {}, ""});
  FData.UpdateUserCompany();
  EXPECT_EQ(FData.GetStoredUserCompany(), "Acme Ltd");
  EXPECT_EQ(FDialog.Shown.size(), 1u);
  EXPECT_TRUE(FData.GetConnect()->Offline());
  FData.UpdateUserCompany();
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 3u) << "offline: no request";
  EXPECT_EQ(records[0].Method, "GET");
  EXPECT_EQ(records[0].Target, "/cloud/production/api/users/companyname");
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Accept"), "text/plain");
  EXPECT_EQ(FDialog.Shown.size(), 1u);
}

}  // namespace
