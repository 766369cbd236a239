/*
 * Checks the stored fields and derived texts of a model's version, the list that holds the
 * versions, and the path rules for cached files. It also covers two smaller lists under the same
 * root, price files and activity counters. The fixture builds one farm with one model and fixes
 * the clock, so texts such as today come out the same on each run. Most tests set fields on the
 * current version and read back what it makes of them; the cache test works with real files in the
 * cache folder.
 */
#include "cloud/cloud_file.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_activity.h"
#include "cloud/cloud_activity_list.h"
#include "cloud/cloud_cache.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_price.h"
#include "cloud/cloud_price_list.h"
#include "common/persist/memory_stream.h"
#include "support/cloud_manifest_tree.h"
#include "support/fake_clock.h"
#include "support/fake_time_zone.h"
#include "support/farm_set_env.h"
#include "support/form_seeds.h"

namespace fs = std::filesystem;

namespace {

// The constructor body adds the farm and the model to FData, which is built after the environment,
// the clock and the time zone.
class CloudFileTest : public ::testing::Test {
protected:
  CloudFileTest() {
    FFarm = &cloud_tree::AddFarm(FData, 812, "Hill");
    FModel = &cloud_tree::AddModel(*FFarm, "Scenarios", 77, "Plan");
  }
  // The first call on an empty list creates the version, and later calls return the same one as
  // long as nothing is added behind it.
  TCloudFile& Current() { return *FModel->GetFiles().GetCurrent(); }

  TFarmSetEnv FEnv;
  TFakeClock FClock{45356.5};  // 5 March 2024, noon
  TFakeTimeZone FZone{"Pacific Time", 780};
  TCloudData FData{nullptr, false};
  TCloudFarm* FFarm = nullptr;
  TCloudModel* FModel = nullptr;
};

TEST_F(CloudFileTest, ChildrenAndLegacyOrder) {
  const char* const kNames[] = {"FileDate",    "FileName",   "LongTerm", "ModifiedDate", "ModifiedName",  "MonthCode",
                                "NoteContent", "NoteHeader", "NoteDate", "StatusID",     "StatusChanged", "PriceDate"};
  TCloudFile& file = Current();
  ASSERT_EQ(file.GetChildCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(file.GetChildName(i), kNames[i]);
  file.SetFileName("123456780123");
  file.SetMonthCode(202402);
  file.SetStatusID(1);
  file.GetFileDate().Source().SetValue(45000.5);
  TLegacyBytes expected;
  // The old format holds the children in the order of kNames. Each date that tracks a source and a
  // current value takes two doubles, source first, so the twelve children become fourteen values,
  // from 45000.5 and 0 for FileDate to the closing pair for PriceDate.
  expected.Double(45000.5).Double(0).Text("123456780123").Bool(false).Double(0).Text("").Int(202402).Text("").Text("");
  expected.Double(0).Int(1).Bool(false).Double(0).Double(0);
  TMemoryStream written;
  file.WriteStream(written);
  EXPECT_EQ(written.AsString(), expected.Stream().AsString());
  TCloudFile copy(nullptr);
  // Sends the version through each stored form in turn, so a field missing from one of them shows
  // up under that seed's name.
  for (const auto& seed : kFormSeeds) {
    CopyThroughForm(file, copy, seed.FForm);
    EXPECT_EQ(copy.GetMonthCode(), 202402) << seed.FFile;
    EXPECT_EQ(copy.GetFileName(), "123456780123") << seed.FFile;
  }
}

TEST_F(CloudFileTest, TheListsCurrentAppendsAndFindsByFileName) {
  TCloudFileList& files = FModel->GetFiles();
  EXPECT_FALSE(files.GetAny());
  // Asking for the first version leaves an empty list empty, unlike GetCurrent on the next line,
  // which adds one.
  EXPECT_EQ(files.GetFirst(), nullptr);
  TCloudFile* current = files.GetCurrent();
  EXPECT_EQ(files.GetCount(), 1);
  EXPECT_EQ(files.GetCurrent(), current);
  current->SetFileName("a");
  EXPECT_EQ(files.FindOrCreateByFileName("a"), current);
  TCloudFile* b = files.FindOrCreateByFileName("b");
  EXPECT_EQ(files.GetCount(), 2);
  // The current version is the last in the list, so the newly added b takes over from a.
  EXPECT_EQ(files.GetCurrent(), b);
  EXPECT_EQ(b->GetFarmName(), "Hill");
  EXPECT_EQ(b->GetModelName(), "Plan");
  files.Remove(b);
  TCloudFile stray(nullptr);
  // The stray version does not belong to the list, so removing it changes nothing; the count fell
  // to 1 through the removal of b.
  files.Remove(&stray);
  EXPECT_EQ(files.GetCount(), 1);
}

TEST_F(CloudFileTest, StatusMonthAndModificationTexts) {
  // A status and the same status plus 10 read alike, so 1 and 11 both give Consultant. Status 3 is
  // unknown and gives empty texts. The longer text also needs a month and is empty when the month
  // code is 0.
  const struct {
    int32_t status;
    const char* text;
    const char* text1;
  } kStatus[] = {{0, "Farmer", "Ready for update."},   {10, "Farmer", "Ready for update."},
                 {1, "Consultant", "Ready for review."}, {11, "Consultant", "Ready for review."},
                 {2, "Reviewed", "Reviewed."},         {12, "Reviewed", "Reviewed."},
                 {3, "", ""}};
  TCloudFile& file = Current();
  for (const auto& c : kStatus) {
    file.SetStatusID(c.status);
    file.SetMonthCode(202402);
    EXPECT_EQ(file.GetStatusAsString(), c.text) << c.status;
    EXPECT_EQ(file.GetStatusAsString1(), c.text1) << c.status;
    file.SetMonthCode(0);
    EXPECT_EQ(file.GetStatusAsString1(), "") << c.status;
  }
  EXPECT_EQ(file.GetMonthAsString(), "");
  // The code is year * 100 + month, so 202402 is February 2024.
  file.SetMonthCode(202402);
  EXPECT_EQ(file.GetMonthAsString(), "February 2024");
  EXPECT_EQ(file.GetMonthAsString1(), "Feb 24");
  file.SetModifiedName("Ann Lee");
  EXPECT_EQ(file.GetModifiedInitials(), "AL");
  // Without a modified date the short text is just the initials and the long one is empty.
  EXPECT_EQ(file.GetModifiedAsString(), "AL");
  EXPECT_EQ(file.GetModifiedAsString1(), "");
  // The time is a fraction of a day: 14:07 is 847 of 1440 minutes. The date is the day of the fake
  // clock, hence today in the text.
  file.GetModifiedDate().SetValue(EncodeDate(2024, 3, 5) + (14 * 60 + 7) / 1440.0);
  EXPECT_EQ(file.GetModifiedAsString(), "05 Mar 24 AL");
  EXPECT_EQ(file.GetModifiedAsString1(), "Last modified today 2:07 pm");
  file.SetModifiedName("Hill & Co");
  // In a Windows caption a single ampersand marks a shortcut letter, and a doubled one shows as an
  // ampersand.
  EXPECT_EQ(file.GetModifiedName1(), "Hill && Co");
  EXPECT_EQ(file.GetNoteCaption(), "");
  // The header is trimmed. With a date as well, the date follows in brackets after two spaces, and
  // without a header it stands alone with no brackets.
  file.SetNoteHeader(" Ann ");
  EXPECT_EQ(file.GetNoteCaption(), "Ann");
  file.GetNoteDate().SetValue(EncodeDate(2024, 3, 5) + 0.25);
  EXPECT_EQ(file.GetNoteCaption(), "Ann  (today)");
  file.SetNoteHeader("");
  EXPECT_EQ(file.GetNoteCaption(), "today");
  // Either reason is enough for an update: a changed status, or a file date whose source differs
  // from its current value. The flag is cleared in between so that the date is tested alone.
  EXPECT_FALSE(file.GetUpdated());
  file.SetStatusChanged(true);
  EXPECT_TRUE(file.GetUpdated());
  file.SetStatusChanged(false);
  file.GetFileDate().Source().SetValue(45000.5);
  EXPECT_TRUE(file.GetUpdated());
}

TEST_F(CloudFileTest, TheCachedFileItsDateAndTheArchive) {
  TCloudFile& file = Current();
  EXPECT_TRUE(file.GetNoFile());
  EXPECT_EQ(file.GetFileModDateUTC13(), 0);
  file.SetFileName("123456780123");
  const std::string dir = FData.GetCache().Dir();
  EXPECT_EQ(file.GetFilePath(), dir + "/123456780123");
  EXPECT_EQ(file.GetArchivePath(), dir + "/Archive/123456780123");
  // A name alone is not enough; NoFile stays true until the file exists on disk.
  EXPECT_TRUE(file.GetNoFile());
  std::ofstream(file.GetFilePath()) << "farm";
  EXPECT_FALSE(file.GetNoFile());
  const std::chrono::sys_seconds utc =
      std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + std::chrono::hours(1) + std::chrono::minutes(7);
  // The file clock may have another epoch and tick than the system clock, so the time is converted
  // and then cast to the type last_write_time takes.
  const fs::file_time_type written =
      std::chrono::time_point_cast<fs::file_time_type::duration>(std::chrono::file_clock::from_sys(utc));
  fs::last_write_time(file.GetFilePath(), written);
  // 01:07 UTC plus 13 hours is 14:07 on the same day. The tolerance of 1e-6 days is just under a
  // tenth of a second.
  EXPECT_NEAR(file.GetFileModDateUTC13(), EncodeDate(2024, 3, 5) + (14 * 60 + 7) / 1440.0, 1e-6);
  for (const char* target : {"123456780123.deleted", "123456780123-1.deleted"}) {
    // Archiving moves the file away, so it is written again in each round. The second round finds
    // the first archive name taken and gets -1.
    std::ofstream(file.GetFilePath()) << "farm";
    file.ArchiveFile("deleted");
    EXPECT_TRUE(fs::exists(dir + "/Archive/" + target)) << target;
    EXPECT_TRUE(file.GetNoFile());
  }
  // A stored name that is no plain file name is never used as a path.
  for (const char* name : {"../../x", "a/b", "a\\b", "..", "."}) {
    SCOPED_TRACE(name);
    file.SetFileName(name);
    EXPECT_EQ(file.GetFilePath(), "");
    EXPECT_EQ(file.GetArchivePath(), "");
    EXPECT_TRUE(file.GetNoFile());
    // With no usable path this call has to do nothing and must not throw.
    file.ArchiveFile("deleted");
  }
  // Puts a real file where the name would lead, two folders above the cache, so the test can show
  // that archiving leaves it in place.
  std::ofstream(dir + "/../../x") << "outside";
  file.SetFileName("../../x");
  file.ArchiveFile("deleted");
  EXPECT_TRUE(fs::exists(dir + "/../../x"));
  EXPECT_FALSE(fs::exists(dir + "/Archive/../../x.deleted"));
  fs::remove(dir + "/../../x");
}

TEST_F(CloudFileTest, PriceEntries) {
  TCloudPriceList& prices = FData.GetPrices();
  TCloudPrice& price = *prices.FindOrCreateByCode(5);
  EXPECT_EQ(prices.FindOrCreateByCode(5), &price);
  EXPECT_EQ(prices.GetByCode(6), nullptr);
  const char* const kNames[] = {"Code", "Name", "FileName", "FileDate"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(price.GetChildName(i), kNames[i]);
  price.SetFileName("444444444444");
  EXPECT_EQ(price.GetFilePath(), FData.GetCache().Dir() + "/444444444444");
  price.GetFileDate().Source().SetValue(45001);
  price.GetFileDate().Current().SetValue(45000);
  // The new entry has no dates, so its two sides are equal and it is not counted. Code 5 is the
  // one update, with source 45001 against current 45000.
  prices.FindOrCreateByCode(6);
  EXPECT_EQ(prices.GetUpdateCount(), 1);
  // Reset forgets the local copy, meaning its file name and current date, but keeps the source
  // date, so the entry counts as due for download again.
  prices.Reset();
  EXPECT_EQ(price.GetFileName(), "");
  EXPECT_EQ(price.GetFileDate().Current().GetValue(), 0);
  EXPECT_EQ(price.GetFileDate().Source().GetValue(), 45001);
  price.SetFileName("../p");
  EXPECT_EQ(price.GetFilePath(), "");
  TLegacyBytes old;
  // The old format has no code, just a name, a source date and a current date per entry. The code
  // comes from the position: the third entry, with twelve 3s as its name and 45002 as its source
  // date, becomes code 3. The entries made above are replaced.
  for (int i = 0; i < 3; ++i) old.Text(std::string(12, static_cast<char>('1' + i))).Double(45000 + i).Double(0);
  TMemoryStream stream = old.Stream();
  prices.ReadStreamOld(stream);
  ASSERT_EQ(prices.GetCount(), 3);
  EXPECT_EQ(prices.GetPrice(2)->GetPriceCode(), 3);
  EXPECT_EQ(prices.GetPrice(2)->GetFileName(), "333333333333");
  EXPECT_EQ(prices.GetPrice(2)->GetFileDate().Source().GetValue(), 45002);
  // Nothing may be left over, or whatever follows in the stream would be read from the wrong
  // place.
  EXPECT_EQ(stream.Remaining(), 0u);
}

TEST_F(CloudFileTest, ActivityCounters) {
  TCloudActivityList& activities = FData.GetActivities();
  EXPECT_FALSE(activities.Any());
  // The ID is set before logging, since an entry belongs to a code and a model ID together.
  FModel->SetID(42);
  for (int i = 0; i < 3; ++i) FModel->LogActivity(115);
  FModel->LogActivity(116);
  ASSERT_EQ(activities.GetCount(), 2);
  // The database code is count * 1000 + code: 115 logged three times gives 3115, and 116 logged
  // once gives 1116.
  EXPECT_EQ(activities.GetActivity(0)->GetDBCode(), 3115);
  EXPECT_EQ(activities.GetActivity(1)->GetDBCode(), 1116);
  EXPECT_EQ(activities.GetActivity(1)->GetModelID(), 42);
  const char* const kNames[] = {"Code", "ModelID", "Count"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(activities.GetActivity(0)->GetChildName(i), kNames[i]);
  // The same code under another model is a separate entry, and creating it does not count as an
  // activity, so it starts at 0.
  EXPECT_EQ(activities.FindOrCreateByCode(115, 43)->GetCount(), 0);
  EXPECT_EQ(activities.GetCount(), 3);
  EXPECT_FALSE(activities.GetUploaded());
}

}  // namespace
