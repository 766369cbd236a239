/*
 * Checks how a version of a cloud model is saved to the cache folder, loaded from it and purged.
 * Saving takes a farm, draws a file name if the version has none, writes the farm and records its
 * month, dates and notes on the version, with the previous copy going to the archive. Loading
 * reads the cached file into a farm, links that farm to its cloud model and locks the model on the
 * server. The scene behind the fixture supplies the cloud tree, the prompts, the log and the
 * recorded requests.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_cache.h"
#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/general.h"
#include "model/land/note_list.h"
#include "support/cloud_sync_scene.h"

namespace fs = std::filesystem;

namespace {

using cloud_tree::AddFarm;
using cloud_tree::AddModel;

// The scene provides FFarm, FModel and FFile, so each test starts from a version that has not been
// saved yet.
class CloudFileCache : public ::testing::Test, public TCloudModelScene {};

TEST_F(CloudFileCache, SavingDrawsANameArchivesThePreviousCopyAndRecordsTheFarm) {
  TFarmData set(nullptr);
  TFarm& farm = DemoFarm(set, "New Farm 3");
  ASSERT_TRUE(FFile->SaveToCache(farm, true));
  const std::string name = FFile->GetFileName();
  // The drawn name has twelve characters, digits from 0 to 8; a 9 is not among them.
  ASSERT_EQ(name.size(), 12u);
  EXPECT_EQ(name.find_first_not_of("012345678"), std::string::npos);
  EXPECT_EQ(farm.GetName(), "Hill") << "a new farm takes the cloud farm's name";
  EXPECT_EQ(farm.GetScenarioName(), "Plan");
  EXPECT_EQ(FFile->GetModifiedDate().GetValue(), Now());
  EXPECT_EQ(FFile->GetModifiedName(), "Ann Lee");
  EXPECT_EQ(FFile->GetLongTerm(), farm.GetLongTerm());
  EXPECT_EQ(FFile->GetNoteContent(), farm.GetNotes().LastNote());
  // The save sets the source side of the date to the time of the file on disk and leaves the
  // current side behind, so the date counts as changed.
  EXPECT_TRUE(FFile->GetFileDate().Changed());
  EXPECT_DOUBLE_EQ(FFile->GetFileDate().Source().GetValue(), FFile->GetFileModDateUTC13());
  TFarmData readSet(nullptr);
  TFarm& read = readSet.AddFarm();
  // Reads the file back into a fresh farm. This proves that the name was replaced before writing,
  // not just in memory afterwards.
  read.LoadFromFileWithPadding(FFile->GetFilePath(), "", 1);
  EXPECT_EQ(read.GetName(), "Hill");

  // News starts like New Farm 3, yet this save, made with false, leaves the name alone.
  farm.SetName("News");
  ASSERT_TRUE(FFile->SaveToCache(farm, false));
  EXPECT_EQ(farm.GetName(), "News");
  EXPECT_EQ(FFile->GetFileName(), name);
  // Later saves keep the file name, so the older copies need names of their own in the archive:
  // the first is name.updated, the next name-1.updated. The .new file used while writing must be
  // gone at the end.
  const std::string archive = Data.GetCache().ArchiveDir() + "/" + name;
  EXPECT_TRUE(fs::exists(archive + ".updated"));
  ASSERT_TRUE(FFile->SaveToCache(farm, false));
  EXPECT_TRUE(fs::exists(archive + "-1.updated"));
  EXPECT_FALSE(fs::exists(FFile->GetFilePath() + ".new"));

  // A second version never takes a name the cache or its archive already holds, nor the same name.
  TCloudFile& next = *FModel->GetFiles().Add();
  ASSERT_TRUE(next.SaveToCache(farm, false));
  EXPECT_NE(next.GetFileName(), name);
}

TEST_F(CloudFileCache, AMonitoringModelTakesTheMonthAndRefusesALongTermFarm) {
  FModel->SetIsMonitoring(true);
  TFarmData set(nullptr);
  TFarm& farm = DemoFarm(set);
  farm.GetCloud().SetIsMonitoring(true);
  // The month of the farm's calendar has to arrive in the version as the same year and month code,
  // 202511.
  farm.GetCal()->UpdateCurrentMonth(202511);
  ASSERT_TRUE(FFile->SaveToCache(farm, false));
  EXPECT_EQ(FFile->GetMonthCode(), 202511);

  TCloudModel& other = AddModel(*FFarm, "Monitoring", 78, "Actual");
  other.SetIsMonitoring(true);
  TFarmData longSet(nullptr);
  TFarm& longTerm = longSet.AddFarm();
  BuildDemoFarm(longTerm);
  longTerm.GetGeneral().SetLongTerm(true);
  TCloudFile& file = *other.GetFiles().GetCurrent();
  // The refusal comes before a file name is drawn, so the version stays without one and the user
  // sees a single message.
  EXPECT_FALSE(file.SaveToCache(longTerm, false));
  ASSERT_EQ(Prompt.Shown().size(), 1u);
  EXPECT_EQ(Prompt.Shown()[0].Text, "Can't save a long-term file into Monitoring.");
  EXPECT_TRUE(file.GetFileName().empty());
}

TEST_F(CloudFileCache, AWriteThatFailsKeepsThePreviousCopy) {
  TFarmData set(nullptr);
  TFarm& farm = DemoFarm(set);
  ASSERT_TRUE(FFile->SaveToCache(farm, false));
  const std::string path = FFile->GetFilePath();
  const double before = FFile->GetFileDate().Source().GetValue();
  // A folder where the new file would go makes the write fail.
  fs::create_directories(path + ".new/blocked");
  EXPECT_FALSE(FFile->SaveToCache(farm, false));
  EXPECT_TRUE(fs::is_regular_file(path));
  // Nothing has been archived and the date is unchanged: the old copy is moved, and the version
  // updated, after the new file has been written.
  EXPECT_FALSE(fs::exists(Data.GetCache().ArchiveDir() + "/" + FFile->GetFileName() + ".updated"));
  EXPECT_EQ(FFile->GetFileDate().Source().GetValue(), before);
  EXPECT_TRUE(LoggedStart("Could not save to the cloud cache: "));
}

TEST_F(CloudFileCache, LoadingLinksTheFarmAndLocksTheModel) {
  FFarm->SetRegionID(3);
  FFarm->SetDistrictID(5);
  EXPECT_TRUE(FFile->GetNoFile());
  TFarmData set(nullptr);
  TFarm& none = set.AddFarm();
  // A version without a cached file cannot be loaded, and the call reports that with false.
  EXPECT_FALSE(FFile->LoadFromCache(none, true));
  TFarm& farm = DemoFarm(set);
  farm.GetCloud().GetPricesUpdated().SetValue(45300.5);
  ASSERT_TRUE(FFile->SaveToCache(farm, false));
  TFarm& read = set.AddFarm();
  // Clearing the flag first makes the GetSaved check below show that loading sets it.
  read.SetSaved(false);
  ASSERT_TRUE(FFile->LoadFromCache(read, true));
  EXPECT_EQ(read.GetFileName(), "Hill | Plan");
  const TCloudInfo& link = read.GetCloud();
  EXPECT_EQ(link.GetFarmID(), 812);
  EXPECT_EQ(link.GetModelID(), 77);
  EXPECT_EQ(link.GetModel(), FModel);
  EXPECT_TRUE(link.GetIsCloud());
  // Region and district come from the cloud farm, where 3 and 5 were set at the start.
  EXPECT_EQ(read.GetContext().GetRegion(), 3);
  EXPECT_EQ(read.GetContext().GetDistrict(), 5);
  EXPECT_EQ(FFile->GetPriceDate().Current().GetValue(), 45300.5);
  EXPECT_TRUE(FModel->GetLockedByMe());
  EXPECT_TRUE(read.GetSaved());
  const auto requests = Requests();
  // The lock is the single request, so neither the save nor the failed load contacted the server.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], "POST " + Path("models/update-model/"));
}

TEST_F(CloudFileCache, PurgingDropsTheMarkedOlderVersions) {
  TCloudFileList& files = FModel->GetFiles();
  TFarmData set(nullptr);
  TFarm& farm = DemoFarm(set);
  ASSERT_TRUE(FFile->SaveToCache(farm, false));
  TCloudFile& second = *files.Add();
  TCloudFile& third = *files.Add();
  // All three versions are marked, including the last one, which is the current version and has to
  // survive.
  FFile->DeleteMe = true;
  second.DeleteMe = true;
  third.DeleteMe = true;
  // The name is copied before the purge because FFile leaves the list with it.
  const std::string firstName = FFile->GetFileName();
  files.PurgeFiles();
  ASSERT_EQ(files.GetCount(), 1);
  EXPECT_EQ(files.GetFile(0), &third) << "the current version is never looked at";
  EXPECT_TRUE(fs::exists(Data.GetCache().ArchiveDir() + "/" + firstName + ".purged"));
}

}  // namespace
