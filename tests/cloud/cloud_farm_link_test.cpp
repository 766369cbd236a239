/*
 * Checks the link between an open farm and its model in the cloud manifest: reopening from the
 * cache, splitting into an actual and a plan, logging, saving and deciding whether a new model can
 * be stored. The fixture puts one farm with one cached model into the scene's data, and each test
 * changes the role, lock or connection and calls the link. Answers to the prompt are queued before
 * the call that asks. Where a step must stay local, the recorded server requests are expected to
 * be empty.
 */
#include "cloud/cloud_farm_link.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_cache.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "support/cloud_sync_scene.h"
#include "support/fake_farmiq_dialogs.h"

namespace {

using cloud_tree::AddFarm;
using cloud_tree::AddModel;

// The scene is a base class, so its data, prompt and server exist before FLink takes its reference
// to Data, and they are destroyed after it.
class CloudFarmLinkTest : public ::testing::Test, public TCloudSyncScene {
protected:
  CloudFarmLinkTest() {
    FHill = &AddFarm(Data, 812, "Hill");
    FHill->SetUserRole(2);
    FModel = &AddModel(*FHill, "Scenarios", 77, "Plan");
    // The farm set lives only as long as the constructor. What the tests reopen is the file that
    // SaveToCache leaves in the cache.
    TFarmData set(nullptr);
    EXPECT_TRUE(FModel->GetFiles().GetCurrent()->SaveToCache(DemoFarm(set), false));
    // Comes after the save, so a changed file date seen later, as in the split test, stems from
    // that test's own write.
    FModel->GetFiles().GetCurrent()->GetFileDate().Update();
  }
  TCloudFarmLink FLink{Data};
  TCloudFarm* FHill = nullptr;
  TCloudModel* FModel = nullptr;
};

TEST_F(CloudFarmLinkTest, ReopeningAsksAboutAReadOnlyCopy) {
  Data.GetConnect()->WorkOffline();
  TFarmData farms(nullptr);
  // An unknown ID is turned down before any question: the next step finds its own prompt as the
  // first one shown.
  EXPECT_EQ(FLink.ReopenModel(99, farms), TCloudReopen::NotFound);

  // Role 3 is the associate user, who may open a copy but not edit. Declining must leave the
  // target set empty.
  FHill->SetUserRole(3);
  Prompt.Answer(TPromptButton::Cancel);
  EXPECT_EQ(FLink.ReopenModel(77, farms), TCloudReopen::Declined);
  ASSERT_EQ(Prompt.Shown().size(), 1u);
  EXPECT_EQ(Prompt.Shown()[0].Text, "You are an associate user for Hill. Do you want to open a read-only copy?");
  EXPECT_EQ(farms.GetFarms().GetCount(), 0);

  // Back to role 2, so the lock held by user 55 is the one remaining reason to ask.
  FHill->SetUserRole(2);
  FModel->SetLocked(true);
  FModel->SetLockID(55);
  FModel->SetLockName("Bob");
  Prompt.Answer(TPromptButton::Cancel);
  EXPECT_EQ(FLink.ReopenModel(77, farms), TCloudReopen::Declined);
  EXPECT_EQ(Prompt.Shown()[1].Text, "Hill Plan is currently locked by Bob. Do you want to open a read-only copy?");
  EXPECT_EQ(farms.GetFarms().GetCount(), 0);

  Prompt.Answer(TPromptButton::OK);
  ASSERT_EQ(FLink.ReopenModel(77, farms), TCloudReopen::Opened);
  TFarm& opened = *farms.GetFarms().GetFarm(0);
  EXPECT_TRUE(opened.GetReadOnly());
  // The read-only copy is still tied to its model, which is why the ID and the names can be asked
  // through the link.
  EXPECT_EQ(opened.GetCloud().GetModel(), FModel);
  EXPECT_EQ(FLink.GetModelID(opened), 77);
  EXPECT_EQ(FLink.GetModelName(opened), "Plan");
  EXPECT_EQ(FLink.GetModelFarmName(opened), "Hill");
  EXPECT_TRUE(FLink.GetHasModel(opened));
  EXPECT_FALSE(FModel->NeedsUpdate);
  // The farm opened read-only leaves Bob's lock alone.
  Data.GetConnect()->SetLog([](const std::string&) {});
  // Neither the lock nor its changed flag may move, since a changed lock would be passed on at the
  // next synchronisation and take away Bob's.
  FLink.Unlock(opened);
  EXPECT_TRUE(FModel->GetLocked());
  EXPECT_FALSE(FModel->GetLockChanged());
  EXPECT_TRUE(Server.Records().empty());

  std::ofstream(FModel->GetFiles().GetCurrent()->GetFilePath(), std::ios::binary | std::ios::trunc) << "broken";
  // Without the lock no question comes up, so the call goes straight to the overwritten file and
  // fails on its content.
  FModel->SetLocked(false);
  EXPECT_EQ(FLink.ReopenModel(77, farms), TCloudReopen::ReadFailed);
}

// The reopen reads the farm and leaves the automatic FarmIQ import to the file commands, which run it before the
// update from the model's linked data (UpdateReopenedFarm): the link itself asks nothing of the import, whatever the
// model and the account, and keeps the stored monitoring flag the file commands read.
TEST_F(CloudFarmLinkTest, ReopeningReadsTheFarmAndLeavesTheAutomaticImportToTheFileCommands) {
  struct TCase {
    bool Monitoring;
    bool AutoImport;
    bool LockedByOther;
  };
  Data.GetConnect()->WorkOffline();
  // The first row has everything in favour of an import, and each of the others alters one
  // condition. In the last one the lock makes the farm read-only.
  for (const TCase c : {TCase{true, true, false}, TCase{false, true, false}, TCase{true, false, false},
                        TCase{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.Monitoring << c.AutoImport << c.LockedByOther);
    FModel->SetIsMonitoring(c.Monitoring);
    FModel->SetLocked(c.LockedByOther);
    FModel->SetLockID(c.LockedByOther ? 55 : 0);
    FModel->SetLockName(c.LockedByOther ? "Bob" : "");
    {
      // The import flag belongs to the farm and not to the model, so the cached file is rewritten
      // for each case and the reopened farm has to bring the flag back from it.
      TFarmData set(nullptr);
      TFarm& farm = DemoFarm(set);
      farm.GetImport().Current().SetAutoImport(c.AutoImport);
      ASSERT_TRUE(FModel->GetFiles().GetCurrent()->SaveToCache(farm, false));
    }
    // An answer is queued only when the lock will raise the question, so none is left waiting for
    // the next case.
    if (c.LockedByOther) Prompt.Answer(TPromptButton::OK);
    TFakeFarmIQDialogs dialogs;
    // If the import did ask for its date range, the dialog would be refused and the request would
    // show up in Asked.
    dialogs.DateRangeOK = false;
    TFarmData farms(nullptr);
    ASSERT_EQ(FLink.ReopenModel(77, farms), TCloudReopen::Opened);
    TFarm& opened = *farms.GetFarms().GetFarm(0);
    EXPECT_TRUE(dialogs.Asked.empty());
    EXPECT_EQ(opened.GetReadOnly(), c.LockedByOther);
    EXPECT_EQ(opened.GetCloud().GetIsMonitoring(), c.Monitoring);
    EXPECT_EQ(opened.GetImport().Current().GetAutoImport(), c.AutoImport);
    EXPECT_FALSE(FModel->NeedsUpdate);
    // The update after the reopening must not start an import either, so the last source stays at
    // none even with both flags set.
    FLink.UpdateReopenedFarm(opened);
    EXPECT_TRUE(dialogs.Asked.empty());
    EXPECT_EQ(opened.GetImport().GetLastSource(), TImportFarmID::kSourceNone);
  }
  EXPECT_TRUE(Server.Records().empty());
}

TEST_F(CloudFarmLinkTest, SplittingSavesTheActualAndAddsAPlan) {
  TFarmData set(nullptr);
  TFarm& source = DemoFarm(set);
  // The source is tied to the model by hand, as it was not opened through the link. The copy
  // starts without a model and receives this one from SplitActual.
  source.GetCloud().SetModel(FModel);
  source.GetCloud().SetIsCloud(true);
  source.GetCloud().SetFarmID(812);
  TFarm& copy = DemoFarm(set);
  const std::string before = FModel->GetFiles().GetCurrent()->GetFileName();
  FLink.SplitActual(copy, source);
  EXPECT_EQ(copy.GetCloud().GetModel(), FModel);
  EXPECT_EQ(FModel->GetName(), "Actual");
  EXPECT_TRUE(FModel->GetRenamed());
  EXPECT_EQ(copy.GetScenarioName(), "Actual");
  // The actual takes over the existing model under a new name, so its file keeps its name and only
  // the content date changes.
  EXPECT_EQ(FModel->GetFiles().GetCurrent()->GetFileName(), before);
  EXPECT_TRUE(FModel->GetFiles().GetCurrent()->GetFileDate().Changed());

  TFarmData& global = Env.Set();
  ASSERT_NE(global.GetCloud(), nullptr);
  // The source gets a model of its own here. It is made in the manifest of the set passed in, not
  // in the scene's data, and needs the farm ID 812 given to the source above.
  FLink.SplitPlan(source, global);
  TCloudModel* plan = source.GetCloud().GetModel();
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->GetName(), "Plan");
  EXPECT_EQ(plan->GetFolder()->GetName(), "Plans");
  // The flags mark the plan as new work for a synchronisation, and its file must already be in the
  // cache.
  EXPECT_TRUE(plan->GetCreated());
  EXPECT_TRUE(plan->GetMoved());
  EXPECT_TRUE(plan->GetFiles().GetCurrent()->GetStatusChanged());
  EXPECT_FALSE(plan->GetFiles().GetCurrent()->GetNoFile());
  EXPECT_EQ(plan->GetFarmID(), 812) << "the cloud farm made in the global set's manifest";
}

TEST_F(CloudFarmLinkTest, AFarmWithoutAModelHasNothingToLogOrSave) {
  TFarmData set(nullptr);
  TFarm& farm = DemoFarm(set);
  // Without a model these calls do nothing and give neutral answers: no activity, false for the
  // save and 0 for the ID. The same calls are repeated below with a model to show that the model
  // makes the difference.
  FLink.LogActivity(farm, 115);
  EXPECT_FALSE(Data.GetActivities().Any());
  EXPECT_FALSE(FLink.SaveToCache(farm, true));
  EXPECT_TRUE(FLink.GetAllowUnits(farm));
  EXPECT_EQ(FLink.GetModelID(farm), 0);
  farm.GetCloud().SetModel(FModel);
  FLink.LogActivity(farm, 115);
  EXPECT_EQ(Data.GetActivities().GetCount(), 1);
  EXPECT_TRUE(FLink.SaveToCache(farm, true));
  EXPECT_EQ(FLink.GetUpdatedFileCount(), 1);
  EXPECT_EQ(FLink.GetCacheDir(), Data.GetCache().Dir());
  // The wish to keep the lock is held in the farm's own cloud information, where the link reads it
  // back.
  FLink.SetRetainLock(farm);
  EXPECT_TRUE(farm.GetCloud().GetRetainLock());
  EXPECT_TRUE(FLink.GetRetainLock(farm));
  FLink.ClearRetainLock(farm);
  EXPECT_FALSE(FLink.GetRetainLock(farm));
}

}  // namespace

// The save dialog can store a farm online or in training; offline only into a cloud farm of the manifest that the
// user may add files to (kept in the cache until a synchronisation uploads it).
TEST(CloudFarmLinkStore, OnlineInTrainingOrIntoAWritableFarmOfTheManifest) {
  // The scene is used without the fixture above, because the first checks need a manifest with no
  // farm in it.
  TCloudSyncScene scene;
  TCloudFarmLink link(scene.Data);
  TCloudConnect& connect = *scene.Data.GetConnect();
  ASSERT_TRUE(connect.Online());
  EXPECT_TRUE(link.GetCanStoreNewModel()) << "online, though the manifest is empty";
  connect.WorkOffline();
  EXPECT_FALSE(link.GetCanStoreNewModel()) << "offline with nowhere to store it";

  TCloudFarm& hill = cloud_tree::AddFarm(scene.Data, 812, "Hill");
  // All rows run offline. Roles 1 and 2 may add files and role 3 may not, while the last row
  // repeats the consultant with an inactive farm, so the inactivity alone is what refuses it.
  const struct {
    const char* Name;
    int Role;
    bool Active;
    bool Want;
  } kCases[] = {
      {"consultant", 2, true, true},
      {"farmer", 1, true, true},
      {"associate", 3, true, false},
      {"inactive", 2, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    hill.SetUserRole(c.Role);
    hill.SetActive(c.Active);
    EXPECT_EQ(link.GetCanStoreNewModel(), c.Want);
  }
  // The connection is still offline and Hill still inactive from the last row, so training alone
  // turns the answer to true.
  connect.SetTraining(true);
  EXPECT_TRUE(link.GetCanStoreNewModel()) << "training stores in the manifest alone";
}
