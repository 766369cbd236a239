/*
 * Checks how a server listing is merged into a tree of cloud farms and models that already holds
 * local edits. The fixture seeds models in different local states, the listing text is read into
 * records, and UpdateFromRecords carries those records into the tree, so reading must come before
 * updating. Flags such as moved, renamed and lock changed decide where the local value wins. The
 * later tests come in by other ways: a listing fetched from the scripted server, and a manifest
 * saved by a main session, which reaches a read-only session through Synchronise.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_record_list.h"
#include "model/core/farm.h"
#include "support/cloud_data_file.h"
#include "support/cloud_sync_scene.h"
#include "support/form_seeds.h"

namespace fs = std::filesystem;

namespace {

using cloud_tree::AddFarm;
using cloud_tree::AddModel;

class CloudMerge : public ::testing::Test, public TCloudSyncScene {
protected:
  CloudMerge() {
    TCloudFarm& hill = AddFarm(Data, 812, "Hill");
    hill.SetPriceFileCode(5);
    AddModel(hill, "Scenarios", 77, "Plan");
    TCloudModel& kept = AddModel(hill, "Scenarios", 78, "Kept");
    kept.SetMoved(true);
    kept.GetFiles().GetCurrent()->GetPriceDate().Source().SetValue(45000);
    // The \C prefix marks the folder as private. GetName returns Review without it, so the name
    // alone does not tell a private folder from a shared one.
    AddModel(hill, "\\CReview", 79, "Private");
    TCloudModel& renamed = AddModel(hill, "Scenarios", 80, "Local Name");
    renamed.SetRenamed(true);
    AddModel(hill, "Scenarios", 81, "Mine");
    AddModel(hill, "Scenarios", 82, "Theirs");
    TCloudModel& relocked = AddModel(hill, "Scenarios", 83, "Relocked");
    relocked.SetLockChanged(true);
    TCloudModel& monitoring = AddModel(hill, "Monitoring", 84, "Actual");
    monitoring.SetIsMonitoring(true);
    TCloudFile& status = *monitoring.GetFiles().GetCurrent();
    status.SetStatusChanged(true);
    status.SetStatusID(11);
    status.SetMonthCode(202402);
    // A model the server has not yet taken has ID 0, so the test finds it again by name. Its
    // Created flag is what keeps it when the listing does not mention it.
    AddModel(hill, "Scenarios", 0, "New Here").SetCreated(true);
    AddModel(hill, "Scenarios", 90, "Moved Farm");
    TCloudFarm& gone = AddFarm(Data, 950, "Gone");
    AddModel(gone, "Scenarios", 95, "Old");
  }
  // Reads the text into the records first, then applies them to the tree. ASSERT_TRUE needs a void
  // function, and a failure returns from this helper, not from the calling test.
  void Merge(const char* AFixture) {
    Data.GetRecords().ReadListing(CloudDataFile(AFixture));
    ASSERT_TRUE(Data.UpdateFromRecords());
  }
  // Searches across the farms, so a model that the merge moves from 812 to 900 is still found by
  // its ID. nullptr means the model is gone.
  TCloudModel* Model(int32_t AID) const { return Data.GetFarms().GetModelByID(AID); }
};

TEST_F(CloudMerge, TheListingUpdatesMovesAndDropsWhileLocalChangesWin) {
  Merge("merge_listing.xml");
  EXPECT_EQ(Data.GetUserName(), "Ann Lee");
  EXPECT_EQ(Model(77)->GetFolder()->GetName(), "Review") << "moved to the listed folder";
  EXPECT_EQ(Model(77)->GetFarmID(), 812);
  EXPECT_EQ(Model(78)->GetFolder()->GetName(), "Scenarios") << "moved locally: stays";
  EXPECT_TRUE(Model(79)->GetFolder()->GetIsPrivate());
  EXPECT_EQ(Model(79)->GetFolder()->GetName(), "Review");
  EXPECT_EQ(Model(80)->GetName(), "Local Name");
  // A lock ID of -1 stands for this user's own lock, another value such as 55 for someone else's.
  // The caption doubles the ampersand of the name, since a single one in a caption marks an access
  // key.
  EXPECT_EQ(Model(81)->GetLockID(), -1);
  EXPECT_EQ(Model(81)->GetLockCaption(), "Locked by you");
  EXPECT_EQ(Model(82)->GetLockID(), 55);
  EXPECT_EQ(Model(82)->GetLockCaption(), "Locked by Hill && Co");
  EXPECT_TRUE(Model(82)->GetLockedByOther());
  EXPECT_FALSE(Model(83)->GetLocked()) << "the lock changed locally stays";
  const TCloudFile& status = *Model(84)->GetFiles().GetCurrent();
  EXPECT_EQ(status.GetStatusID(), 11);
  EXPECT_EQ(status.GetMonthCode(), 202402);
  EXPECT_EQ(Model(90)->GetFarmID(), 900) << "a model listed under another farm moves there";
  // Stops the test here if the folder is gone, because the next check dereferences it.
  ASSERT_NE(Data.GetFarms().FindByID(812)->GetFolders().FindByName("Scenarios"), nullptr);
  EXPECT_NE(Data.GetFarms().FindByID(812)->GetFolders().FindByName("Scenarios")->GetModels().FindByName("New Here"),
            nullptr)
      << "created locally: survives";
  // The price-file code changed from 5 to 7: every model of the farm has its prices to take again.
  EXPECT_TRUE(Model(78)->GetFiles().GetCurrent()->GetPriceDate().Changed());
  const TCloudModel& plan = *Model(77);
  // Dates are day numbers with the time as a fraction: this is ten o'clock on 1 March 2024.
  const double listed = EncodeDate(2024, 3, 1) + 10.0 / 24;
  EXPECT_EQ(plan.GetServerDate().Source().GetValue(), listed);
  EXPECT_EQ(plan.GetFiles().GetCurrent()->GetModifiedDate().GetValue(), listed);
  EXPECT_EQ(plan.GetFiles().GetCurrent()->GetModifiedName(), "Bob Smith");
  EXPECT_EQ(plan.GetFiles().GetCurrent()->GetFileDate().Source().GetValue(), 0) << "no cache file";
  EXPECT_EQ(Model(95), nullptr) << "a farm gone from the listing loses its models now";
  ASSERT_NE(Data.GetFarms().FindByID(950), nullptr);
  Merge("merge_listing.xml");
  EXPECT_EQ(Data.GetFarms().FindByID(950), nullptr) << "and itself at the next merge";
}

TEST_F(CloudMerge, TheCachedFilesTimeIsTheFilesSourceDate) {
  TFarmData set(nullptr);
  TFarm& farm = DemoFarm(set);
  // This reference is taken before the merge and read after it, so the merge has to update model
  // 77 and its file in place, not replace them.
  TCloudFile& file = *Model(77)->GetFiles().GetCurrent();
  ASSERT_TRUE(file.SaveToCache(farm, false));
  const auto written = fs::last_write_time(file.GetFilePath());
  const double seconds = std::chrono::duration<double>(std::chrono::file_clock::to_sys(written).time_since_epoch()).count();
  Merge("merge_listing.xml");
  // 25569 is the day number of 1 January 1970, so Unix seconds divided by 86400 and added to it
  // give a UTC day number. The 13 / 24 shifts that to a local time 13 hours ahead. The tolerance
  // of 1e-6 days is just under a tenth of a second.
  EXPECT_NEAR(file.GetFileDate().Source().GetValue(), 25569.0 + seconds / 86400.0 + 13.0 / 24, 1e-6);
}

TEST_F(CloudMerge, AnEmptyListingTakesTheUsersName) {
  Data.SetUserName("");
  // The replies are queued in the order of the requests: the listing first, then the user. A
  // listing without farms carries no user name, so the name has to come from the second reply.
  Server.Answer({200, "OK", {}, "<ArrayOfFarmDto/>"});
  Server.Answer({200, "OK", {}, "<User><FullName>Ann Lee</FullName></User>"});
  ASSERT_TRUE(Data.LoadRecordsFromServer());
  Data.UpdateFromRecords();
  EXPECT_EQ(Data.GetUserName(), "Ann Lee");
  Data.GetConnect()->WorkOffline();
  EXPECT_FALSE(Data.LoadRecordsFromServer());
}

// Writes the seeds of the merge's fuzz target (run by hand: a zipped manifest carries the moment it was made).
TEST_F(CloudMerge, DISABLED_WriteTheMergeTargetsSeeds) {
  // GoogleTest skips a test whose name starts with DISABLED_ unless disabled tests are asked for.
  fs::create_directories(FuzzCorpusFolder("cloud_merge"));
  for (const char* name : {"merge_listing.xml", "listing.xml"})
    std::ofstream(FuzzCorpusFolder("cloud_merge") / name, std::ios::binary) << CloudDataFile(name);
  TMemoryStream manifest;
  Data.WriteStreamZipped2(manifest);
  std::ofstream(FuzzCorpusFolder("cloud_merge") / "manifest", std::ios::binary) << manifest.AsString();
}

// The read-only session merges what the main session saved.
class CloudLocalSession : public CloudMerge {
protected:
  // The read-only flag is static and outlives the test, so it is reset here even when an assertion
  // ends the test early.
  ~CloudLocalSession() override { TFarm::SetReadOnlySession(false); }
};

TEST_F(CloudLocalSession, ANewerMainManifestIsMergedAndAnOlderOneIsNot) {
  TCloudData main(nullptr, false);
  ConnectToLocalServer(*main.GetConnect(), Server);
  main.SetUserName("Ann Lee");
  TCloudFarm& hill = AddFarm(main, 812, "Hill");
  TCloudModel& plan = AddModel(hill, "Scenarios", 77, "Plan");
  plan.SetLocked(true);
  // In the main session -1 means its own lock. The checks below show how the same lock looks from
  // the other session.
  plan.SetLockID(-1);
  TCloudFile& file = *plan.GetFiles().GetCurrent();
  file.SetFileName("123412341234");
  file.GetFileDate().Current().SetValue(45350.5);
  file.GetModifiedDate().SetValue(45355.5);
  file.SetModifiedName("Ann Lee");
  file.SetMonthCode(202402);
  file.SetNoteContent("Fed out");
  file.SetLongTerm(true);
  file.GetPriceDate().Current().SetValue(45356.25);
  // The manifest is saved 60 seconds after the start, then the clock goes back 120. This session's
  // saved date therefore lies two minutes before the manifest, which makes the manifest the newer
  // one.
  Clock.AdvanceSeconds(60);
  main.SaveToManifest();
  Clock.AdvanceSeconds(-120);
  // This session's own manifest was read before the main session saved.
  Data.GetSavedDate().SetValue(Clock.Now());
  TCloudFile& mine = *Model(77)->GetFiles().GetCurrent();
  mine.SetFileName("123412341234");
  // Noted before synchronising, so that an unchanged time afterwards shows that the read-only
  // session left the file alone.
  const auto manifestTime = fs::last_write_time(Data.GetManifestFilePath(false));

  TFarm::SetReadOnlySession(true);
  Data.Synchronise(true, false, true);
  EXPECT_TRUE(Server.Records().empty());
  EXPECT_EQ(fs::last_write_time(Data.GetManifestFilePath(false)), manifestTime) << "no manifest written";
  EXPECT_TRUE(Logged("Synchronise Local"));
  const TCloudModel& merged = *Model(77);
  // The main session's -1 arrives as user ID 42 with the name beside it, so this session treats
  // the lock as held by another.
  EXPECT_EQ(merged.GetLockID(), 42);
  EXPECT_EQ(merged.GetLockName(), "Ann Lee");
  EXPECT_TRUE(merged.GetLockedByOther());
  EXPECT_EQ(mine.GetFileDate().Current().GetValue(), 45350.5);
  EXPECT_EQ(mine.GetModifiedDate().GetValue(), 45355.5);
  EXPECT_EQ(mine.GetModifiedName(), "Ann Lee");
  EXPECT_EQ(mine.GetMonthCode(), 202402);
  EXPECT_EQ(mine.GetNoteContent(), "Fed out");
  EXPECT_TRUE(mine.GetLongTerm());
  EXPECT_EQ(mine.GetPriceDate().Current().GetValue(), 45356.25);

  // A main manifest older than this one changes nothing.
  Log.clear();
  // Adding 1 moves the saved date on by a whole day, past the manifest's, which is only two
  // minutes ahead of the clock. The note set next would be overwritten if the merge still ran.
  Data.GetSavedDate().SetValue(Clock.Now() + 1);
  mine.SetNoteContent("Mine");
  Data.Synchronise(true, false, true);
  EXPECT_FALSE(Logged("Synchronise Local"));
  EXPECT_EQ(mine.GetNoteContent(), "Mine");
}

}  // namespace
