/*
 * Tests a cloud model in two stages: first its state in memory, then the requests it sends. The
 * base fixture builds one farm with one model under a fake clock, and the tests on it cover names,
 * locks, selection, sorting, undo and archiving. The derived fixture connects the same tree to a
 * local HTTPS server, where a test queues replies before a call and reads the recorded requests
 * after it. Request counts matter there as much as contents, because they show which calls must
 * send nothing. A failed request takes the connection offline, so such steps come last.
 */
#include "cloud/cloud_model.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cloud/cloud_cache.h"
#include "model/links/cloud_info.h"
#include "common/app/cloud_address.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/general.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "platform/net/http_client.h"
#include "support/cloud_manifest_tree.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_time_zone.h"
#include "support/farm_set_env.h"
#include "support/form_seeds.h"
#include "support/cloud_wire.h"
#include "support/local_https_server.h"

namespace fs = std::filesystem;

namespace {

using cloud_tree::AddFarm;
using cloud_tree::AddModel;

class CloudModelTest : public ::testing::Test {
protected:
  CloudModelTest() {
    FFarm = &AddFarm(FData, 812, "Hill");
    FFarm->SetEstArea(512.75f);
    FFarm->SetUserRole(2);
    FFarm->SetRegionID(3);
    FFarm->SetDistrictID(5);
    FModel = &AddModel(*FFarm, "Scenarios", 77, "Plan");
  }

  // Members are built in this order and destroyed in reverse, so the environment, clock and time
  // zone are in place before FData exists and outlast it. FFarm and FModel point into FData's tree
  // and do not own anything.
  TFarmSetEnv FEnv;
  // Day 45356.5 is noon on 5 March 2024, the time that a replaced lock date has to show later.
  TFakeClock FClock{45356.5};
  TFakeTimeZone FZone;
  TCloudData FData{nullptr, false};
  TCloudFarm* FFarm = nullptr;
  TCloudModel* FModel = nullptr;
};

TEST_F(CloudModelTest, ChildrenNamesAndTheLegacyRecord) {
  const std::vector<std::string> kNames = {"ID",        "Name",      "IsMonitoring", "ReadOnly", "Created", "Deleted",
                                           "Renamed",   "Moved",     "LockChanged",  "Files",    "NewStatus",
                                           "LockDate",  "LockName",  "LockID",       "Locked",   "ServerDate",
                                           "Selected"};
  ASSERT_EQ(FModel->GetChildCount(), 17);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(FModel->GetChildName(i), kNames[static_cast<size_t>(i)]);
  FModel->SetSelected(true);
  FModel->SetLockID(-1);
  TLegacyBytes expected;
  // The fields follow the child order above: ID, Name, seven zero bytes for the flags from
  // IsMonitoring to LockChanged, Files, NewStatus, LockDate, LockName, LockID, Locked, and two
  // doubles for ServerDate. Reordering the children would change these bytes. Selected was set to
  // true and still adds nothing.
  expected.Int(77).Text("Plan").Zeros(7).Int(0).Byte(0).Double(0).Text("").Int(-1).Bool(false).Double(0).Double(0);
  TMemoryStream written;
  FModel->WriteStream(written);
  EXPECT_EQ(written.AsString(), expected.Stream().AsString()) << "ids 0-15; Selected in no legacy form";
}

TEST_F(CloudModelTest, NamesLocksAndTheFarmsValues) {
  TCloudModel& actual = AddModel(*FFarm, "Monitoring", 78, "Actual");
  EXPECT_EQ(actual.GetName(), "Actual");
  // A monitoring model shows the fixed name Monitoring and is found under it, while its stored
  // name stays Actual. Renaming it to the name it already shows is no change, so no Renamed flag
  // is set.
  actual.SetIsMonitoring(true);
  EXPECT_EQ(actual.GetName(), "Monitoring");
  EXPECT_EQ(actual.GetFolder()->GetModels().FindByName("Monitoring"), &actual);
  actual.Rename("Monitoring");
  EXPECT_FALSE(actual.GetRenamed());
  EXPECT_EQ(actual.GetStoredName(), "Actual");
  EXPECT_FALSE(actual.GetCanDelete());
  // A name counts as a contention copy when it ends in a bracketed part holding digits. Letters
  // alone in the brackets do not count, nor do digits before a closing bracket that was never
  // opened.
  const struct {
    const char* name;
    bool contention;
  } kNames[] = {{"Plan (JS 12 Mar 21)", true}, {"(12)", true}, {"Plan (draft)", false}, {"Plan 12)", false},
                {"12)", false}};
  for (const auto& c : kNames) {
    FModel->SetName(c.name);
    EXPECT_EQ(FModel->GetIsContention(), c.contention) << c.name;
  }
  FModel->SetName("Plan");
  EXPECT_TRUE(FModel->GetCanDelete());
  EXPECT_FALSE(FModel->GetModified());
  FModel->SetMoved(true);
  EXPECT_TRUE(FModel->GetModified());
  EXPECT_EQ(FModel->GetLockCaption(), "Unlocked");
  FModel->SetLocked(true);
  // The ID says whose lock it is: -1 is this user, 55 is another user, whose name then appears in
  // the caption.
  FModel->SetLockID(-1);
  EXPECT_TRUE(FModel->GetLockedByMe());
  EXPECT_EQ(FModel->GetLockCaption(), "Locked by you");
  FModel->SetLockID(55);
  FModel->SetLockName("Hill & Co");
  EXPECT_TRUE(FModel->GetLockedByOther());
  EXPECT_EQ(FModel->GetLockCaption(), "Locked by Hill && Co");
  EXPECT_EQ(FModel->GetPseudoFileName(), "77::Hill | Plan");
  EXPECT_EQ(FModel->GetPseudoFileName1(), "Hill | Plan");
  EXPECT_EQ(FModel->GetLogName(), "[77 | Hill | Plan]");
  EXPECT_EQ(FModel->GetFarmID(), 812);
  EXPECT_EQ(FModel->GetFarmName(), "Hill");
  EXPECT_FLOAT_EQ(FModel->GetFarmArea(), 512.75f);
  EXPECT_EQ(FModel->GetFarmRole(), 2);
  // The fixture sets no price code, so 1 is the value the farm comes with.
  EXPECT_EQ(FModel->GetFarmPriceCode(), 1);
  EXPECT_EQ(FModel->GetFarmRegion(), 3);
  EXPECT_EQ(FModel->GetFarmDistrict(), 5);
  EXPECT_EQ(FModel->GetFolderName(), "Scenarios");
  FModel->SetSelected(true);
  EXPECT_TRUE(FModel->GetSelected());
  // GetSelected is more than the stored flag: it is false for a hidden or deleted model, even
  // though SetSelected(true) was the last call to the setter.
  FModel->Visible = false;
  EXPECT_FALSE(FModel->GetSelected());
  FModel->Visible = true;
  FModel->Delete();
  EXPECT_FALSE(FModel->GetSelected());
  EXPECT_FALSE(FModel->GetCanDelete());
  // Matching ignores case, so pla finds Plan.
  EXPECT_TRUE(FModel->FilterMatch("pla"));
  EXPECT_FALSE(FModel->FilterMatch("alt"));
}

TEST_F(CloudModelTest, ListQueriesSortAndRemoval) {
  TCloudModelList& models = FModel->GetFolder()->GetModels();
  TCloudModel& one = AddModel(*FFarm, "Scenarios", 78, "Plan 1");
  // Plan and Plan 1 are both taken, so the next free number is 2. A name that is free comes back
  // unchanged.
  EXPECT_EQ(models.UniqueName("Plan"), "Plan 2");
  EXPECT_EQ(models.UniqueName("Alt"), "Alt");
  EXPECT_TRUE(models.Any());
  EXPECT_EQ(models.VisibleCount(), 2);
  one.Visible = false;
  EXPECT_EQ(models.VisibleCount(), 1);
  EXPECT_TRUE(models.AnyVisible());
  // With Plan deleted and Plan 1 hidden, nothing is visible, but Any still counts the hidden
  // model. Any turns false once that one is deleted too.
  FModel->Delete();
  EXPECT_FALSE(models.AnyVisible());
  EXPECT_TRUE(models.Any());
  one.Delete();
  EXPECT_FALSE(models.Any());
  EXPECT_EQ(models.FirstSelected(), nullptr);
  // Deleted models stay in the list until they are removed, so the lookup returns the existing
  // object and makes no second one with the same ID.
  EXPECT_EQ(models.FindOrCreateByID(78), &one);
  TCloudModel& made = *models.FindOrCreateByID(90);
  EXPECT_EQ(made.GetID(), 90);
  made.SetName("alpha");
  AddModel(*FFarm, "Scenarios", 91, "Zed");
  AddModel(*FFarm, "Scenarios", 92, "Plan");
  // Sorting compares letter codes, so Zed comes before alpha: capitals precede small letters. The
  // two models named Plan, 77 and 92, must keep the order in which they were added.
  models.Sort();
  std::vector<std::string> names;
  std::vector<int32_t> ids;
  for (int i = 0; i < models.GetCount(); ++i) {
    names.push_back(models.GetModel(i)->GetName());
    ids.push_back(models.GetModel(i)->GetID());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Plan", "Plan", "Plan 1", "Zed", "alpha"}));
  EXPECT_EQ(ids[0], 77) << "ties keep their order";
  const int count = models.GetCount();
  // The clock moves on between the snapshot and the removal, so that the time passed to Undo falls
  // clearly between the two.
  FClock.AdvanceSeconds(1);
  models.SaveSnapshot();
  const double beforeRemoval = FClock.Now();
  FClock.AdvanceSeconds(1);
  models.Remove(&made);
  // Removing a model that is not in the list must leave the list as it is.
  TCloudModel stray(nullptr);
  models.Remove(&stray);
  EXPECT_EQ(models.GetCount(), count - 1);
  models.Undo(beforeRemoval);
  EXPECT_EQ(models.GetCount(), count) << "the removal undoes";
  // Undo puts back the same object, not a copy, so the list must keep a removed model alive while
  // it can still be undone.
  EXPECT_GE(models.IndexOf(&made), 0);
}

TEST_F(CloudModelTest, DeleteMarkedArchivesWhatDisappeared) {
  TCloudModelList& models = FModel->GetFolder()->GetModels();
  TCloudModel& created = AddModel(*FFarm, "Scenarios", 0, "New");
  created.SetCreated(true);
  TCloudModel& nameless = AddModel(*FFarm, "Scenarios", 79, "Nameless");
  TCloudFile& file = *FModel->GetFiles().GetCurrent();
  // All three models are marked, and each ends differently: the created one stays, the one with a
  // file has it archived as disappeared, and the one without a file name goes without leaving
  // anything in the archive.
  file.SetFileName("123456780123");
  std::ofstream(file.GetFilePath()) << "farm";
  for (TCloudModel* model : {FModel, &created, &nameless}) model->Marked = true;
  models.DeleteMarked();
  ASSERT_EQ(models.GetCount(), 1);
  EXPECT_EQ(models.GetModel(0), &created);
  const std::string archive = FData.GetCache().ArchiveDir();
  EXPECT_TRUE(fs::exists(archive + "/123456780123.disappeared"));
  // Counts the entries of the archive folder; a second one would mean that a model without a file
  // was archived as well.
  EXPECT_EQ(std::distance(fs::directory_iterator(archive), fs::directory_iterator()), 1);
}

TEST_F(CloudModelTest, SelectExclusivelyClearsEveryFolder) {
  TCloudModel& other = AddModel(*FFarm, "Plans", 80, "Other");
  other.SetSelected(true);
  // The folder has a selection flag of its own, apart from its models' flags, and both have to be
  // cleared.
  other.GetFolder()->SetSelected(true);
  FModel->SelectExclusively();
  EXPECT_TRUE(FModel->GetSelected());
  EXPECT_FALSE(other.GetSelected());
  EXPECT_FALSE(other.GetFolder()->GetSelected());
}

// Adds the wire to the base fixture: the connection of FData talks to the local server, its log
// lines are collected in FLog, and error dialogs are recorded in FDialog instead of being shown.
class CloudModelWire : public CloudModelTest {
protected:
  CloudModelWire() {
    ConnectToLocalServer(*FData.GetConnect(), FServer, [this](const std::string& ALine) { FLog.push_back(ALine); });
  }
  static std::string Namespaces() { return BodyNamespaces(); }
  bool Logged(const std::string& ALine) const { return std::find(FLog.begin(), FLog.end(), ALine) != FLog.end(); }
  std::string Location(const std::string& ATail) const {
    return "Location: https://" + FServer.HostAndPort() + ATail;
  }

  TLocalHttpsServer FServer;
  TFakeCloudErrorDialog FDialog;
  std::vector<std::string> FLog;
};

TEST_F(CloudModelWire, CreatingTakesTheIDAfterTheEqualsSign) {
  FModel->SetID(0);
  FModel->SetName("Plan & Budget");
  FModel->SetCreated(true);
  // Only the digits after the equals sign count, so a1b2c3 gives 123.
  FServer.Answer({201, "Created", {Location("/api/models?id=a1b2c3")}, ""});
  EXPECT_TRUE(FModel->CreateOnServer());
  EXPECT_EQ(FModel->GetID(), 123);
  EXPECT_FALSE(FModel->GetCreated());
  const std::string body = "<Model" + Namespaces() +
                           "><IsMonitoring>false</IsMonitoring><ModelName>Plan &amp; Budget</ModelName></Model>";
  EXPECT_TRUE(Logged(body));
  FModel->SetID(0);
  FServer.Answer({201, "Created", {Location("/api/models?id=5"), Location("/api/models?id=6")}, ""});
  EXPECT_TRUE(FModel->CreateOnServer());
  EXPECT_EQ(FModel->GetID(), 6) << "the later line wins";
  FModel->SetID(0);
  FModel->SetCreated(true);
  // Without an equals sign no ID can be read, even though the path ends in 7. The call fails
  // despite the 201 reply, the model keeps ID 0 and its Created flag, and the user sees the one
  // dialog of this test.
  FServer.Answer({201, "Created", {Location("/api/models/7")}, ""});
  EXPECT_FALSE(FModel->CreateOnServer());
  EXPECT_EQ(FModel->GetID(), 0);
  EXPECT_TRUE(FModel->GetCreated());
  ASSERT_EQ(FDialog.Shown.size(), 1u);
  EXPECT_EQ(FDialog.Shown[0].Error, "The service did not return the new model's id.");
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Method, "POST");
  EXPECT_EQ(records[0].Target, "/cloud/production/api/models/create-model/812");
  EXPECT_EQ(records[0].Body, body);
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Content-Type"), "application/xml");
}

TEST_F(CloudModelWire, MetadataLocksAndDeletion) {
  EXPECT_FALSE(FModel->UploadMetadata()) << "not modified";
  TCloudModel& review = AddModel(*FFarm, "\\CReview", 77, "Plan");
  review.SetLocked(true);
  // The own-lock marker -1 is not sent as such: the request carries the user's ID, 42.
  review.SetLockID(-1);
  review.GetLockDate().SetValue(EncodeDate(2024, 3, 5) + 23.0 / 24);
  review.SetRenamed(true);
  review.SetMoved(true);
  // Three flags are set, yet one request carries all the changes, and its success clears them
  // together.
  review.SetLockChanged(true);
  EXPECT_TRUE(review.UploadMetadata());
  EXPECT_FALSE(review.GetModified());
  // This model has never been locked, so its lock date is zero and its lock ID is sent as 0. The
  // clock supplies noon on 5 March, in the model as well as in the request.
  TCloudModel& never = AddModel(*FFarm, "Monitoring", 78, "Actual");
  never.SetIsMonitoring(true);
  never.SetMoved(true);
  EXPECT_TRUE(never.UploadMetadata());
  EXPECT_EQ(never.GetLockDate().GetValue(), 45356.5) << "a lock date before 1950 becomes now";
  // With ID 0 there is no model on the server to update, so the upload is refused before a request
  // is sent, although Moved is set.
  TCloudModel& nameless = AddModel(*FFarm, "Scenarios", 0, "New");
  nameless.SetMoved(true);
  EXPECT_FALSE(nameless.UploadMetadata());

  FModel->Lock();
  EXPECT_TRUE(FModel->GetLockedByMe());
  EXPECT_EQ(FModel->GetLockName(), "me");
  EXPECT_FALSE(FModel->GetLockChanged());
  // Locking a locked model sends nothing, and neither does the second Unlock below.
  FModel->Lock();
  FModel->Unlock();
  EXPECT_FALSE(FModel->GetLocked());
  // Unlocking clears just the Locked state; the name and ID of the last holder stay.
  EXPECT_EQ(FModel->GetLockName(), "me");
  EXPECT_EQ(FModel->GetLockID(), -1);
  FModel->Unlock();

  TCloudFile& file = *FModel->GetFiles().GetCurrent();
  file.SetFileName("123456780123");
  FModel->Delete();
  // The second pass finds the archive name already taken and gets -1 added to it. The cache file
  // is written afresh in each pass, so that there is something to archive.
  for (const char* archived : {"123456780123.deleted", "123456780123-1.deleted"}) {
    std::ofstream(file.GetFilePath()) << "farm";
    EXPECT_TRUE(FModel->DeleteFromServer());
    EXPECT_FALSE(FModel->GetDeleted());
    EXPECT_TRUE(fs::exists(FData.GetCache().ArchiveDir() + "/" + archived));
  }
  EXPECT_TRUE(FDialog.Shown.empty());

  const auto records = FServer.Records();
  // Six requests: two uploads, one lock, one unlock and two deletions. The refused uploads and the
  // repeated lock and unlock account for none.
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0].Target, "/cloud/production/api/models/update-model/");
  EXPECT_EQ(records[0].Body,
            "<Model" + Namespaces() +
                "><CheckedOutDate>2024-03-05T23:00:00.000</CheckedOutDate><CheckedOutUser>42</CheckedOutUser>"
                "<FolderName>\\CReview</FolderName><IsMonitoring>false</IsMonitoring><Locked>true</Locked>"
                "<ModelID>77</ModelID><ModelName>Plan</ModelName></Model>");
  EXPECT_NE(records[1].Body.find("<CheckedOutDate>2024-03-05T12:00:00.000</CheckedOutDate><CheckedOutUser>0<"),
            std::string::npos);
  EXPECT_NE(records[1].Body.find("<ModelName>Monitoring</ModelName>"), std::string::npos);
  EXPECT_NE(records[2].Body.find("<Locked>true</Locked>"), std::string::npos);
  EXPECT_NE(records[3].Body.find("<Locked>false</Locked>"), std::string::npos);
  EXPECT_EQ(records[4].Method, "POST");
  EXPECT_EQ(records[4].Target, "/cloud/production/api/models/delete-model/77");
  EXPECT_EQ(records[4].Body, "");

  // A server error keeps LockChanged set, so the change is still marked as unsent, and it takes
  // the connection offline, which makes the deletion after it fail.
  FServer.Answer({500, "Internal Server Error", {}, ""});
  FModel->Lock();
  EXPECT_TRUE(FModel->GetLockChanged()) << "a failed send leaves the flag";
  EXPECT_EQ(FDialog.Shown.size(), 1u);
  EXPECT_FALSE(FModel->DeleteFromServer()) << "offline now";
}

// A farm of a scratch set with a note, as the service would send it: zipped or as the bare tagged stream.
std::string FarmReply(bool AZipped, bool ALongTerm) {
  TFarmData scratch(nullptr);
  TFarm& farm = scratch.AddFarm();
  // Twelve months from July 2023 run to June 2024, so the model's month code 202402 lies inside
  // the farm's calendar.
  farm.GetCal()->GetRun().SetStart1Code(202307);
  farm.GetCal()->GetRun().SetCount(12);
  TNote& note = *static_cast<TNote*>(farm.GetNotes().AddItem());
  // The trailing space is deliberate: the note header read after the download has to be Ann
  // without it.
  note.SetAuthor("Ann ");
  note.SetContent("Fed out");
  note.GetNoteDate().SetValue(EncodeDate(2024, 2, 1));
  farm.GetGeneral().SetLongTerm(ALongTerm);
  TMemoryStream stream;
  // The zipped form is complete as written. The bare form needs the four lead bytes in front of
  // the farm's data.
  if (AZipped) {
    farm.WriteStreamZipped2(stream);
  } else {
    stream.WriteString("\x54\x45\x04\x03");
    farm.WriteStream2(stream);
  }
  return stream.AsString();
}

TEST_F(CloudModelWire, DownloadingLinksTheFarmToTheModel) {
  TCloudFile& current = *FModel->GetFiles().GetCurrent();
  current.SetMonthCode(202402);
  current.SetStatusID(1);
  FModel->SetIsMonitoring(true);
  // The zipped farm is short-term, the bare one long-term, whose calendar reads no current month.
  for (const bool zipped : {true, false}) {
    SCOPED_TRACE(zipped ? "zipped" : "bare");
    const std::string reply = FarmReply(zipped, !zipped);
    // The seeds of the download's fuzz target, written once (a zip container carries the moment it was made).
    fs::create_directories(FuzzCorpusFolder("cloud_download"));
    const fs::path seed = FuzzCorpusFolder("cloud_download") / (zipped ? "zipped" : "bare");
    if (!fs::exists(seed)) std::ofstream(seed, std::ios::binary) << reply;
    FServer.Answer({200, "OK", {}, reply});
    TFarmData scratch(nullptr);
    TFarm& farm = scratch.AddFarm();
    // Cleared first, so that the true checked below can only come from the download.
    farm.SetSaved(false);
    ASSERT_TRUE(FModel->DownloadFile(farm));
    EXPECT_EQ(farm.GetFileName(), "Hill | Plan");
    const TCloudInfo& link = farm.GetCloud();
    EXPECT_TRUE(link.GetIsCloud());
    EXPECT_EQ(link.GetFarmID(), 812);
    EXPECT_EQ(link.GetModelID(), 77);
    EXPECT_TRUE(link.GetIsMonitoring());
    EXPECT_EQ(link.GetMonthCode(), 202402);
    EXPECT_EQ(link.GetStatus(), 1);
    EXPECT_EQ(link.GetModel(), FModel);
    EXPECT_TRUE(link.GetHasModel());
    EXPECT_EQ(LinkedModelRole(link), 2);
    EXPECT_EQ(LinkedModelRoleName(link), "Consultant");
    EXPECT_FALSE(LinkedModelIsReadOnly(link));
    EXPECT_EQ(farm.GetCal()->GetRun().GetStart1Code(), 202307);
    // The model's month code becomes the calendar's current month for the short-term farm; the
    // long-term one reads 0.
    EXPECT_EQ(farm.GetCal()->GetCurrent1Code(), zipped ? 202402 : 0);
    EXPECT_TRUE(farm.GetSaved());
    EXPECT_EQ(current.GetNoteContent(), "Fed out");
    EXPECT_EQ(current.GetNoteHeader(), "Ann");
    EXPECT_EQ(current.GetNoteDate().GetValue(), EncodeDate(2024, 2, 1));
    EXPECT_EQ(current.GetLongTerm(), !zipped);
    // The link looks up the role through its model to the farm, so a change shows at once without
    // another download. It is set back to 2 for the next pass.
    FFarm->SetUserRole(3);
    EXPECT_TRUE(LinkedModelIsReadOnly(link));
    FFarm->SetUserRole(2);
  }
  EXPECT_TRUE(Logged("Downloading File 77 Hill:Plan"));
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Method, "GET");
  EXPECT_EQ(records[0].Target, "/cloud/production/api/files/77");

  // Bytes that are no farm: false, nothing linked, logged, no dialog, still online.
  FServer.Answer({200, "OK", {}, "not a farm"});
  TFarmData scratch(nullptr);
  TFarm& farm = scratch.AddFarm();
  EXPECT_FALSE(FModel->DownloadFile(farm));
  EXPECT_FALSE(farm.GetCloud().GetHasModel());
  EXPECT_FALSE(farm.GetCloud().GetIsCloud());
  EXPECT_TRUE(FDialog.Shown.empty());
  EXPECT_TRUE(FData.GetConnect()->Online());
  bool logged = false;
  // Looks for a line that begins with this text; what follows it is the reason for the failure and
  // is left open.
  for (const std::string& line : FLog) logged |= line.rfind("Downloaded file unreadable: [77 | Hill | Plan] ", 0) == 0;
  EXPECT_TRUE(logged);

  // With ID 0 the call fails without a request. That is why the server has four records at the
  // end: two good downloads, the unreadable one and the 404.
  FModel->SetID(0);
  EXPECT_FALSE(FModel->DownloadFile(farm));
  FModel->SetID(77);
  FServer.Answer({404, "Not Found", {}, ""});
  EXPECT_FALSE(FModel->DownloadFile(farm));
  EXPECT_EQ(FDialog.Shown.size(), 1u);
  EXPECT_EQ(FServer.Records().size(), 4u);
}

TEST_F(CloudModelWire, TheFarmsLiveLinkUnlocksThroughItsModel) {
  TFarmData scratch(nullptr);
  TFarm& farm = scratch.AddFarm();
  TCloudInfo& link = farm.GetCloud();
  // A link without a model answers with neutral values, and unlocking through it does nothing and
  // sends nothing.
  EXPECT_EQ(LinkedModelRole(link), 0);
  EXPECT_EQ(LinkedModelRoleName(link), "");
  EXPECT_FALSE(LinkedModelIsReadOnly(link));
  UnlockLinkedModel(link);
  EXPECT_TRUE(FServer.Records().empty());
  link.SetRetainLock(true);
  EXPECT_TRUE(link.GetRetainLock());
  FModel->SetLocked(true);
  FModel->SetLockID(-1);
  link.SetModel(FModel);
  // The link passes the call on to its model, which sends one request. RetainLock, set above, does
  // not hold it back.
  UnlockLinkedModel(link);
  EXPECT_FALSE(FModel->GetLocked());
  EXPECT_EQ(FServer.Records().size(), 1u);
  // The model goes with its folder: the link forgets it.
  FFarm->GetFolders().ClearWithoutUndo();
  // Clearing the folders without undo destroys the model, and the link must notice, or it would
  // keep a dangling pointer. FModel must not be used from here on.
  EXPECT_FALSE(link.GetHasModel());
}

}  // namespace
