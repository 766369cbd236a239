/*
 * Runs synchronisations and contention downloads against a scripted local server and checks the
 * order of requests, the calls to the progress dialog and the state left in the farm tree.
 * CloudSyncRun sets up farms and models with different kinds of pending work, and ScriptRun queues
 * replies in the order in which Synchronise asks for them, so a change to the order of steps has
 * to be made both there and in the expected request list. CloudContention holds a model edited
 * here and newer on the service, where DownloadFiles keeps the local version as a copy and takes
 * the server's in its place.
 */
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cloud/cloud_cache.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/cloud_sync_scene.h"
#include "support/fake_cloud_sync_progress.h"

namespace fs = std::filesystem;

namespace {

using cloud_tree::AddFarm;
using cloud_tree::AddModel;

// Builds one model row of the listing. AModified is the part that decides about downloads: it is
// compared with the server date the model already holds.
std::string ListedModel(int32_t AID, const std::string& AName, const std::string& AModified) {
  return "<ModelDto><CheckedOutUser>0</CheckedOutUser><FolderName>Scenarios</FolderName><IsMonitoring>false"
         "</IsMonitoring><Locked>false</Locked><ModelID>" +
         std::to_string(AID) + "</ModelID><ModelName>" + AName + "</ModelName><ModifiedDate>" + AModified +
         "</ModifiedDate><ModifiedName>Bob Smith</ModifiedName><MonthCode>0</MonthCode><StatusId>0</StatusId>"
         "</ModelDto>";
}

std::string ListedFarm(int32_t AID, const std::string& AName, int32_t ACode, const std::string& AModels) {
  return "<FarmDto><Active>true</Active><FarmID>" + std::to_string(AID) + "</FarmID><FarmName>" + AName +
         "</FarmName><Models>" + AModels + "</Models><PriceFileCode>" + std::to_string(ACode) +
         "</PriceFileCode><RoleID>2</RoleID><UserName>Ann Lee</UserName></FarmDto>";
}

// The same moment as Listed(), so a model listed with it is in step. kNewer is three days later
// and makes a model due for download.
const char* const kListed = "2024-03-01T10:00:00.000";
const char* const kNewer = "2024-03-04T10:00:00.000";

class CloudSyncRun : public ::testing::Test, public TCloudSyncScene {
protected:
  // The checks in here are EXPECT because the ASSERT macros return from the function, which a
  // constructor does not allow.
  CloudSyncRun() {
    FHill = &AddFarm(Data, 812, "Hill");
    FHill->SetPriceFileCode(7);
    FEdited = &AddModel(*FHill, "Scenarios", 77, "Plan");
    FEdited->GetServerDate().Current().SetValue(Listed());
    TFarmData set(nullptr);
    TFarm& farm = DemoFarm(set);
    // No Update() follows this save, so the file date stays changed and model 77 has content to
    // upload. Models 78 and 80 do call Update() and therefore have none.
    EXPECT_TRUE(FEdited->GetFiles().GetCurrent()->SaveToCache(farm, false));
    TCloudModel& renamed = AddModel(*FHill, "Scenarios", 78, "New Name");
    // The listing still has the old name for 78, so the change must go up as metadata, without a
    // file.
    renamed.SetRenamed(true);
    renamed.GetServerDate().Current().SetValue(Listed());
    EXPECT_TRUE(renamed.GetFiles().GetCurrent()->SaveToCache(farm, false));
    renamed.GetFiles().GetCurrent()->GetFileDate().Update();
    TCloudModel& gone = AddModel(*FHill, "Scenarios", 79, "Gone");
    // The service still lists 79; the run has to send the deletion and then drop the model from
    // the tree.
    gone.SetDeleted(true);
    FNewer = &AddModel(*FHill, "Scenarios", 80, "Newer");
    FNewer->GetServerDate().Current().SetValue(Listed());
    TCloudFile& newer = *FNewer->GetFiles().GetCurrent();
    EXPECT_TRUE(newer.SaveToCache(farm, false));
    newer.GetFileDate().Update();
    // ID 0 means that the service has not numbered the item yet. The replies to the create
    // requests supply the numbers: 81 for this model and 901 for Newfarm.
    AddModel(*FHill, "Scenarios", 0, "Fresh").SetCreated(true);
    TCloudFarm& created = AddFarm(Data, 0, "Newfarm");
    created.SetNewlyCreated(true);
    TCloudFarm& dale = AddFarm(Data, 900, "Dale");
    // A deactivated farm is sent as DELETE farms/900.
    dale.Deactivate();
    TMemoryStream zipped;
    farm.WriteStreamZipped2(zipped);
    // The same zipped farm serves as the reply for price files and for model files.
    FFarmBytes = zipped.AsString();
  }
  static double Listed() { return EncodeDate(2024, 3, 1) + 10.0 / 24; }
  // The service's view before the run: Newfarm and Fresh are unknown to it, 78 has its old name,
  // 79 still exists and 80 has a later date than the local one.
  std::string Listing() const {
    return "<ArrayOfFarmDto xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" +
           ListedFarm(812, "Hill", 7,
                      ListedModel(77, "Plan", kListed) + ListedModel(78, "Old Name", kListed) +
                          ListedModel(79, "Gone", kListed) + ListedModel(80, "Newer", kNewer)) +
           ListedFarm(900, "Dale", 0, "") + "</ArrayOfFarmDto>";
  }
  // The answers of a whole run, in the order of its requests: with ADownload the new model (no cached file yet) and
  // the newer one come down and the new model's file goes up before the edited one.
  void ScriptRun(bool ADownload) {
    Server.Answer({200, "OK", {}, Listing()});
    // New IDs are read from the Location header: for a farm the last part of the path, for models
    // and files the id in the query.
    Server.Answer({201, "Created", {Location("/cloud/production/api/farms/901")}, ""});
    Server.Answer({201, "Created", {Location("/cloud/production/api/models?id=81")}, ""});
    // These four plain replies go to the two update-model posts, the farm's DELETE and the
    // delete-model post.
    Server.Answer({200, "OK", {}, ""});
    Server.Answer({200, "OK", {}, ""});
    Server.Answer({200, "OK", {}, ""});
    Server.Answer({200, "OK", {}, ""});
    // The nil date belongs to price code 1, which is then not fetched. The date for code 7 leads
    // to the binary-stream request that the farm bytes answer.
    Server.Answer({200, "OK", {}, "<d><UpdatedDate i:nil=\"true\"/></d>"});
    Server.Answer({200, "OK", {}, "<d><UpdatedDate>2024-03-02T08:00:00</UpdatedDate></d>"});
    Server.Answer({200, "OK", {}, FFarmBytes});
    if (ADownload) {
      // Replies for files/81 and files/80, then the new file ID 5500 for model 81 and the
      // acceptance of its content.
      Server.Answer({200, "OK", {}, FFarmBytes});
      Server.Answer({200, "OK", {}, FFarmBytes});
      Server.Answer({201, "Created", {Location("/cloud/production/api/files?id=5500")}, ""});
      Server.Answer({200, "OK", {}, ""});
    }
    // The content request that follows has no queued reply and relies on the server's default one
    // being a success.
    Server.Answer({201, "Created", {Location("/cloud/production/api/files?id=5501")}, ""});
  }

  TFakeCloudSyncProgress FProgress;
  TCloudFarm* FHill = nullptr;
  TCloudModel* FEdited = nullptr;
  TCloudModel* FNewer = nullptr;
  std::string FFarmBytes;
};

TEST_F(CloudSyncRun, ARunSendsEachStepsRequestsInOrderUnderItsDialogText) {
  // One count of activity 115 is sent as 1115, the count times 1000 plus the code. It goes out
  // ahead of the listing, so its reply is queued before ScriptRun's.
  Data.GetActivities().Log(115, 77);
  FHill->SetSelected(true);
  Server.Answer({200, "OK", {}, ""});
  ScriptRun(true);
  Data.Synchronise(false, true, true);
  const std::vector<std::string> expected = {
      "POST " + Path("farms/log/1115/77"),
      "GET " + Path("farms/for-user/is-dairy/0?IncludeInActive=true"),
      "POST " + Path("farms"),
      "POST " + Path("models/create-model/812"),
      "POST " + Path("models/update-model/"),
      "POST " + Path("models/update-model/"),
      "DELETE " + Path("farms/900"),
      "POST " + Path("models/delete-model/79"),
      "GET " + Path("files/updated-time/1"),
      "GET " + Path("files/updated-time/7"),
      "GET " + Path("files/binary-stream/7"),
      "GET " + Path("files/81"),
      "GET " + Path("files/80"),
      "POST " + Path("files/create-file/81"),
      "POST " + Path("files/update-file/5500"),
      "POST " + Path("files/create-file/77"),
      "POST " + Path("files/update-file/5501"),
  };
  EXPECT_EQ(Requests(), expected);
  EXPECT_TRUE(Dialog.Shown.empty());
  EXPECT_EQ(FProgress.CallsOf("Text="),
            (std::vector<std::string>{"Text=Please wait...", "Text=Creating Farms", "Text=Creating Files",
                                      "Text=Updating Files", "Text=Updating Files", "Text=Updating Price Files",
                                      "Text=Downloading Files", "Text=Uploading Files"}));
  EXPECT_EQ(FProgress.CallsOf("SubText="),
            (std::vector<std::string>{"SubText=", "SubText=(in case your next session is offline)", "SubText="}));
  // Cancelling is allowed for one stretch of the run and withdrawn again afterwards.
  EXPECT_EQ(FProgress.CallsOf("AllowCancel="),
            (std::vector<std::string>{"AllowCancel=0", "AllowCancel=1", "AllowCancel=0"}));
  // Upload metadata of two models: a bar of maximum 1 and positions 1 and 2.
  const auto& calls = FProgress.Calls;
  // This text occurs twice, and the search stops at the first. The neighbours are read by their
  // distance from it, so an added dialog call in between breaks these checks.
  const auto updating = std::find(calls.begin(), calls.end(), "Text=Updating Files");
  ASSERT_NE(updating, calls.end());
  EXPECT_EQ(*(updating - 3), "Max=1");
  EXPECT_EQ(*(updating + 1), "Position=1");
  EXPECT_EQ(*(updating + 2), "Position=2");
  EXPECT_EQ(calls.back(), "Close");
  EXPECT_EQ(FProgress.Made, 1);

  // The farm was created with ID 0; 901 comes from the Location reply.
  EXPECT_EQ(Data.GetFarms().FindByName("Newfarm")->GetID(), 901);
  EXPECT_FALSE(FEdited->GetFiles().GetCurrent()->GetFileDate().Changed());
  EXPECT_FALSE(FNewer->GetServerDate().Changed());
  EXPECT_EQ(Data.GetFarms().GetModelByID(79), nullptr);
  EXPECT_TRUE(Data.GetFarms().FindByName("Hill")->GetSelected()) << "selection kept by name";
  EXPECT_FALSE(Data.GetFarms().FindByName("Dale")->GetSelected());
  EXPECT_TRUE(fs::exists(Data.GetManifestFilePath(false)));
  // Exact equality of times works because the fake clock stands still during the run.
  EXPECT_EQ(Data.GetLastSync(), Now());

  // Five seconds later, not forced: no listing and no dialog shown; the later steps still run (the price dates).
  const size_t before = Server.Records().size();
  FProgress.Calls.clear();
  Clock.AdvanceSeconds(5);
  Data.Synchronise(false, false, true);
  const auto requests = Requests();
  // Code 7 is asked for its date again but not downloaded, since its file was cached by the first
  // run.
  EXPECT_EQ(std::vector<std::string>(requests.begin() + static_cast<long>(before), requests.end()),
            (std::vector<std::string>{"GET " + Path("files/updated-time/1"), "GET " + Path("files/updated-time/7")}));
  EXPECT_TRUE(FProgress.CallsOf("Show").empty());
}

TEST_F(CloudSyncRun, WithoutDownloadAllOnlyContentionIsDownloadedAndLaterStopsTheDownloads) {
  ScriptRun(false);
  Data.Synchronise(false, false, true);
  // Model 80 is newer on the service but has no local edit, so there is no contention. Its server
  // date stays changed, which leaves it due for a later run.
  for (const std::string& r : Requests()) EXPECT_NE(r, "GET " + Path("files/80"));
  EXPECT_TRUE(FNewer->GetServerDate().Changed());

  // "Later" clicked as the downloads begin: no download, the upload still runs.
  TFarmData set(nullptr);
  // The first run uploaded this file and brought its date into step; saving it again gives the
  // second run something to upload.
  ASSERT_TRUE(FEdited->GetFiles().GetCurrent()->SaveToCache(DemoFarm(set), true));
  // Position=1 is also reported by earlier steps, so the hook waits until the download text has
  // been shown before it cancels.
  FProgress.Hook = [this] {
    if (!FProgress.Calls.empty() && FProgress.Calls.back() == "Position=1" &&
        !FProgress.CallsOf("Text=Downloading Files").empty())
      FProgress.Cancelled = true;
  };
  const size_t before = Server.Records().size();
  Server.Answer({200, "OK", {}, Listing()});
  Server.Answer({200, "OK", {}, "<d><UpdatedDate i:nil=\"true\"/></d>"});
  Server.Answer({200, "OK", {}, "<d><UpdatedDate>2024-03-02T08:00:00</UpdatedDate></d>"});
  Server.Answer({201, "Created", {Location("/cloud/production/api/files?id=5502")}, ""});
  // Without this, a download text recorded by the first run could set off the hook too early.
  FProgress.Calls.clear();
  Data.Synchronise(true, true, true);
  const auto requests = Requests();
  std::vector<std::string> later(requests.begin() + static_cast<long>(before), requests.end());
  for (const std::string& r : later) EXPECT_NE(r, "GET " + Path("files/80"));
  ASSERT_FALSE(later.empty());
  // The upload comes last, so its arrival shows that cancelling ended the downloads and not the
  // run.
  EXPECT_EQ(later.back(), "POST " + Path("files/update-file/5502"));
}

TEST_F(CloudSyncRun, AFailedListingSendsNothingElseAndAnErrorReachesTheCaller) {
  Data.GetActivities().Log(115, 77);
  Server.Answer({200, "OK", {}, ""});
  Server.Answer({500, "Internal Server Error", {}, ""});
  Data.Synchronise(true, false, true);
  // The activity count and the failed listing are the two requests; the farm, model and file steps
  // send nothing after that.
  EXPECT_EQ(Requests().size(), 2u);
  EXPECT_FALSE(Data.GetActivities().Any());
  EXPECT_EQ(Dialog.Shown.size(), 1u);
  EXPECT_TRUE(fs::exists(Data.GetManifestFilePath(false))) << "saved offline too";
  const auto saved = fs::last_write_time(Data.GetManifestFilePath(false));
  EXPECT_EQ(FProgress.Calls.back(), "Close");

  // Offline from now on: no request, and the manifest is still saved.
  Data.Synchronise(true, false, true);
  EXPECT_EQ(Requests().size(), 2u);
  // Equal times are accepted because two saves in quick succession can get the same file time.
  EXPECT_GE(fs::last_write_time(Data.GetManifestFilePath(false)), saved);
}

TEST_F(CloudSyncRun, ANestedCallReturnsAtOnceAndAnErrorClosesTheDialog) {
  int nested = 0;
  FProgress.Hook = [&] {
    // The counter lets just the first dialog call start a nested run; the later calls of the outer
    // run pass through.
    if (nested++ == 0) Data.Synchronise(true, true, true);
  };
  ScriptRun(false);
  Data.Synchronise(true, false, true);
  EXPECT_EQ(FProgress.Made, 1) << "the nested call made no dialog";
  EXPECT_EQ(Requests()[0], "GET " + Path("farms/for-user/is-dairy/0?IncludeInActive=true"));

  // A step that raises: the dialog closes, the last-sync time is set, the error reaches the caller, no save and no
  // reselection.
  fs::remove(Data.GetManifestFilePath(false));
  FHill->SetSelected(true);
  // Moves the clock on so that the failed run's time differs from the one left by the first run.
  Clock.AdvanceSeconds(60);
  FProgress.Calls.clear();
  FProgress.Hook = [] { throw std::runtime_error("boom"); };
  EXPECT_THROW(Data.Synchronise(true, false, true), std::runtime_error);
  EXPECT_EQ(FProgress.Calls.back(), "Close");
  // Now() stays at the scene's starting time, so the minute is added here, as 60 of the 86400
  // seconds in a day.
  EXPECT_EQ(Data.GetLastSync(), Now() + 60.0 / 86400);
  // If the flag survived the exception, every later call would be taken for a nested one and
  // return at once.
  EXPECT_FALSE(Data.GetSyncInProgress());
  EXPECT_FALSE(fs::exists(Data.GetManifestFilePath(false)));
}

TEST_F(CloudSyncRun, WithoutAFactoryNoDialogIsMade) {
  SetCloudSyncProgressFactory(nullptr);
  ScriptRun(false);
  Data.Synchronise(true, false, true);
  EXPECT_TRUE(FProgress.Calls.empty());
  // The requests show that the run did its work, so the empty call list is not due to an early
  // return.
  EXPECT_GT(Requests().size(), 5u);
}

}  // namespace

namespace {

// A model edited here and newer on the service.
class CloudContention : public ::testing::Test, public TCloudSyncScene {
protected:
  CloudContention() {
    // The copy's name uses the initials with their case kept, giving MAvD.
    Data.SetUserName("Mary Ann van Dyke");
    FHill = &AddFarm(Data, 812, "Hill");
    FHill->SetUserRole(2);
    FModel = &AddModel(*FHill, "Scenarios", 77, "Plan 2024");
    // Source is the service's date and Current the one held here. With the two apart the model is
    // due for download, and the edited file below turns that into contention.
    FModel->GetServerDate().Source().SetValue(EncodeDate(2024, 3, 4));
    FModel->GetServerDate().Current().SetValue(EncodeDate(2024, 3, 1));
    TCloudFile& file = *FModel->GetFiles().GetCurrent();
    TFarmData set(nullptr);
    TFarm& local = DemoFarm(set, "Hill");
    // This name is expected to be overwritten: the kept version takes the copy's name as its
    // scenario name.
    local.SetScenarioName("Local Edit");
    EXPECT_TRUE(file.SaveToCache(local, true));
    // 05:00 on 1 March is early enough for the day to change with the zone: 13 hours earlier it is
    // 16:00 on 29 February.
    file.GetFileDate().Current().SetValue(EncodeDate(2024, 3, 1) + 5.0 / 24);
    // Noted now because the download gives the model another file, while the archive entry is
    // named after this one.
    FLocalName = file.GetFileName();
    TFarmData serverSet(nullptr);
    // The farm names differ so that the tests can tell which version a cached file holds.
    TFarm& server = DemoFarm(serverSet, "Server Hill");
    TMemoryStream zipped;
    server.WriteStreamZipped2(zipped);
    FServerBytes = zipped.AsString();
  }
  // Covers the download, the copy's model ID and the copy's file ID. The content and metadata
  // requests after those get the server's default reply.
  void ScriptDownload() {
    Server.Answer({200, "OK", {}, FServerBytes});
    Server.Answer({201, "Created", {Location("/cloud/production/api/models?id=88")}, ""});
    Server.Answer({201, "Created", {Location("/cloud/production/api/files?id=6601")}, ""});
  }
  TCloudModel* Copy(const std::string& AName) const {
    return FModel->GetFolder()->GetModels().FindByName(AName);
  }

  TCloudFarm* FHill = nullptr;
  TCloudModel* FModel = nullptr;
  std::string FLocalName;
  std::string FServerBytes;
};

TEST_F(CloudContention, TheLocalVersionIsKeptAsACopyAndTheServersReplacesIt) {
  ScriptDownload();
  Data.DownloadFiles(false);
  TCloudModel* copy = Copy("Plan 2024 (MAvD 01 Mar 24)");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(LoggedStart("Contention file created Plan 2024 (MAvD 01 Mar 24)"));
  // The server's file is fetched first, and only then is the copy created and uploaded, so a
  // failed upload of the copy still finds both versions here.
  const std::vector<std::string> expected = {"GET " + Path("files/77"), "POST " + Path("models/create-model/812"),
                                             "POST " + Path("files/create-file/88"),
                                             "POST " + Path("files/update-file/6601"),
                                             "POST " + Path("models/update-model/")};
  EXPECT_EQ(Requests(), expected);
  EXPECT_EQ(copy->GetID(), 88);
  EXPECT_FALSE(copy->GetCreated());
  TCloudFile& mine = *copy->GetFiles().GetCurrent();
  TCloudFile& theirs = *FModel->GetFiles().GetCurrent();
  EXPECT_FALSE(mine.GetFileDate().Changed());
  EXPECT_FALSE(copy->GetServerDate().Changed());
  EXPECT_FALSE(theirs.GetFileDate().Changed());
  EXPECT_FALSE(FModel->GetServerDate().Changed());
  // The replaced local file is also kept in the archive, under its old name plus a suffix.
  EXPECT_TRUE(fs::exists(Data.GetCache().ArchiveDir() + "/" + FLocalName + ".updated"));
  TFarmData set(nullptr);
  TFarm& read = set.AddFarm();
  ASSERT_TRUE(theirs.LoadFromCache(read, false));
  EXPECT_EQ(read.GetName(), "Server Hill");
  TFarm& kept = set.AddFarm();
  ASSERT_TRUE(mine.LoadFromCache(kept, false));
  EXPECT_EQ(kept.GetName(), "Hill");
  EXPECT_EQ(kept.GetScenarioName(), "Plan 2024 (MAvD 01 Mar 24)");
}

TEST_F(CloudContention, TheCopysDateIsLocal) {
  Zone.SetName("UTC");
  Zone.SetOffsetMinutes(0);
  ScriptDownload();
  Data.DownloadFiles(false);
  // In UTC the file's 05:00 becomes the previous day, and 2024 is a leap year, hence 29 February.
  EXPECT_NE(Copy("Plan 2024 (MAvD 29 Feb 24)"), nullptr);
}

TEST_F(CloudContention, ACopyTheServiceDidNotCreateKeepsTheLocalVersion) {
  Server.Answer({200, "OK", {}, FServerBytes});
  Server.Answer({500, "Internal Server Error", {}, ""});
  Data.DownloadFiles(false);
  TCloudModel* copy = Copy("Plan 2024 (MAvD 01 Mar 24)");
  ASSERT_NE(copy, nullptr);
  // The created flag stays set and the copy keeps its file, so the local edit is not lost when the
  // service refuses the model.
  EXPECT_TRUE(copy->GetCreated()) << "a later run creates it";
  EXPECT_FALSE(copy->GetFiles().GetCurrent()->GetNoFile());
  EXPECT_EQ(Server.Records().size(), 2u);
}

TEST_F(CloudContention, NoCopyForAModelLockedByAnotherUser) {
  // The lock belongs to user 55, not to the signed-in user. The server's file is taken and no
  // second model appears in the folder.
  FModel->SetLocked(true);
  FModel->SetLockID(55);
  Server.Answer({200, "OK", {}, FServerBytes});
  Data.DownloadFiles(false);
  EXPECT_EQ(FModel->GetFolder()->GetModels().GetCount(), 1);
  EXPECT_EQ(Requests(), std::vector<std::string>{"GET " + Path("files/77")});
}

TEST_F(CloudContention, NoCopyOnAFarmWhereTheUserIsAnAssociate) {
  // The fixture's role 2 does get a copy; changing the role to 3 is the one difference here.
  FHill->SetUserRole(3);
  Server.Answer({200, "OK", {}, FServerBytes});
  Data.DownloadFiles(false);
  EXPECT_EQ(FModel->GetFolder()->GetModels().GetCount(), 1);
  EXPECT_FALSE(FModel->GetFiles().GetCurrent()->GetFileDate().Changed()) << "the server's version replaced it";
}

TEST_F(CloudContention, NoCopyOfACopy) {
  // A name that already ends in initials and a date marks a copy. Copying it again would add a
  // further suffix at each contention.
  FModel->SetName("Plan (JS 05 Mar 24)");
  Server.Answer({200, "OK", {}, FServerBytes});
  Data.DownloadFiles(false);
  EXPECT_EQ(FModel->GetFolder()->GetModels().GetCount(), 1);
}

TEST_F(CloudContention, DownloadOnDemandCachesTheFile) {
  TFakeCloudSyncProgress progress;
  // This model has no cached file, which is what makes the first call download.
  TCloudModel& other = AddModel(*FHill, "Scenarios", 79, "Other");
  Server.Answer({200, "OK", {}, FServerBytes});
  other.DownloadIfNeeded();
  EXPECT_EQ(progress.CallsOf("Text="), std::vector<std::string>{"Text=Downloading File..."});
  EXPECT_EQ(progress.Calls.back(), "Close");
  EXPECT_FALSE(other.GetFiles().GetCurrent()->GetNoFile());
  EXPECT_TRUE(Logged("Downloading on Demand"));
  other.DownloadIfNeeded();
  EXPECT_EQ(Server.Records().size(), 1u) << "cached and in step: nothing to do";
}

}  // namespace
