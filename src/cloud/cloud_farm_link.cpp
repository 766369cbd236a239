/*
 * Connects the farms open in the program to their models in the cloud manifest. Calls about a
 * farm's model go through ModelOf to the model held in the farm's cloud info, and do nothing or
 * answer a neutral value where there is none; saves, loads and prices then go to that model's
 * current file. Calls that take no farm work on the manifest root, FData. In a split, SplitActual
 * has to run before SplitPlan, because SplitPlan takes away the source's model that SplitActual
 * hands to the copy.
 */
#include "cloud/cloud_farm_link.h"

#include "cloud/cloud_cache.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "cloud/sync_date.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "common/persist/undo_date13.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "platform/prompt/message_prompt.h"

namespace {

constexpr const char* kReadOnlyCopy = "Do you want to open a read-only copy?";

// The question is joined straight onto AText, so AText must end with a space. Any answer but OK
// counts as a refusal.
bool AskReadOnlyCopy(const std::string& AText) {
  return GetMessagePrompt().Show(AText + kReadOnlyCopy, TPromptKind::Warning,
                                 {TPromptButton::OK, TPromptButton::Cancel}) == TPromptButton::OK;
}

}  // namespace

TCloudModel* TCloudFarmLink::ModelOf(const TFarm& AFarm) { return AFarm.GetCloud().GetModel(); }

bool TCloudFarmLink::GetAllowUnits(const TFarm&) const { return true; }

bool TCloudFarmLink::GetRetainLock(const TFarm& AFarm) const { return AFarm.GetCloud().GetRetainLock(); }

bool TCloudFarmLink::GetHasModel(const TFarm& AFarm) const { return ModelOf(AFarm) != nullptr; }

float TCloudFarmLink::GetFarmArea(const TFarm& AFarm) const {
  const TCloudModel* model = ModelOf(AFarm);
  return model ? model->GetFarmArea() : 0.0f;
}

void TCloudFarmLink::LogActivity(const TFarm& AFarm, int32_t ACode) {
  if (TCloudModel* model = ModelOf(AFarm)) model->LogActivity(ACode);
}

void TCloudFarmLink::UpdatePrices(TFarm& AFarm) {
  TCloudModel* model = ModelOf(AFarm);
  if (!model) return;
  // The price date is zeroed first, so the update does not start from the date already stored.
  // ReopenModel calls the same UpdatePrices without this reset.
  TCloudFile& current = *model->GetFiles().GetCurrent();
  current.GetPriceDate().Current().SetValue(0);
  current.UpdatePrices(AFarm);
}

void TCloudFarmLink::Unlock(TFarm& AFarm) {
  TCloudModel* model = ModelOf(AFarm);
  if (model && model->GetLockedByMe()) model->Unlock();
}

// The copy takes over the source's model, which is renamed and gets the copy's contents in its
// current file. If the source has no model, the copy ends up without one too.
void TCloudFarmLink::SplitActual(TFarm& ACopy, TFarm& ASource) {
  TCloudModel* model = ModelOf(ASource);
  ACopy.GetCloud().SetModel(model);
  if (!model) return;
  model->Rename("Actual");
  model->GetFiles().GetCurrent()->SaveToCache(ACopy, true);
}

// Gives the source farm a new model of its own in the "Plans" folder of its cloud farm, creating
// farm entry and folder where they are not there yet.
void TCloudFarmLink::SplitPlan(TFarm& ASource, TFarmData& AGlobalSet) {
  TCloudInfo& link = ASource.GetCloud();
  // The old link is dropped before the checks, so even an early return leaves the source without a
  // model and its later saves cannot overwrite the one SplitActual gave to the copy.
  link.SetModel(nullptr);
  TCloudData* data = AGlobalSet.GetCloud();
  if (!data || ASource.GetReadOnly() || !link.GetIsCloud() || link.GetFarmID() <= 0) return;
  TCloudFarm& farm = *data->GetFarms().FindOrCreateByID(link.GetFarmID());
  TCloudModel& model = *farm.GetFolders().FindOrCreateByName("Plans")->GetModels().Add();
  // Created also keeps the new model out of MarkAllModels, so DeleteMarkedModels does not remove
  // it.
  model.SetCreated(true);
  model.SetMoved(true);
  model.GetFiles().GetCurrent()->SetStatusChanged(true);
  model.SetName("Plan");
  model.SetIsMonitoring(false);
  model.GetFiles().GetCurrent()->SaveToCache(ASource, true);
  link.SetModel(&model);
}

void TCloudFarmLink::Synchronise(bool AAlways, bool ADownloadAll, bool AShowDialog) {
  FData.Synchronise(AAlways, ADownloadAll, AShowDialog);
}

bool TCloudFarmLink::GetCanStoreNewModel() const {
  const TCloudConnect* connect = FData.GetConnect();
  // No connection object at all also answers true. Past this line the user is offline and not in
  // training, so a usable farm must already be in the manifest: with one associate farm and one
  // inactive farm, both read-only, the answer is false.
  if (!connect || connect->Online() || connect->GetTraining() || TCloudData::GetTrainingFeature()) return true;
  const TCloudFarmList& farms = FData.GetFarms();
  for (int i = 0; i < farms.GetCount(); ++i) {
    const TCloudFarm* farm = farms.GetFarm(i);
    if (farm && !farm->GetReadOnly() && !farm->GetDeleted()) return true;
  }
  return false;
}

void TCloudFarmLink::UpdateFarmFromDataLinker(TFarm& AFarm) {
  if (TCloudModel* model = ModelOf(AFarm)) model->UpdateFarmFromDataLinker(AFarm);
}

bool TCloudFarmLink::SaveToCache(TFarm& AFarm, bool AModified) {
  TCloudModel* model = ModelOf(AFarm);
  return model && model->GetFiles().GetCurrent()->SaveToCache(AFarm, AModified);
}

TCloudReopen TCloudFarmLink::ReopenModel(int AModelID, TFarmData& AFarms) {
  FData.Synchronise(false, false, true);
  // Looked up after the synchronisation, so that the model and its lock state reflect what that
  // has just brought in.
  TCloudModel* model = FData.GetFarms().GetModelByID(AModelID);
  if (!model) return TCloudReopen::NotFound;
  const TCloudFarm* cloudFarm = model->GetFarm();
  const bool associate = cloudFarm && cloudFarm->GetIsAssociate();
  // The associate case comes first, so an associate is asked once even when another user also
  // holds the lock. Declining returns before a farm is added and leaves AFarms as it was.
  if (associate) {
    if (!AskReadOnlyCopy("You are an associate user for " + model->GetFarmName() + ". "))
      return TCloudReopen::Declined;
  } else if (model->GetLockedByOther()) {
    if (!AskReadOnlyCopy(model->GetFarmName() + " " + model->GetName() + " is currently locked by " +
                         model->GetLockName() + ". "))
      return TCloudReopen::Declined;
  }
  TFarm& farm = AFarms.AddFarm();
  model->DownloadIfNeeded();
  TCloudFile& current = *model->GetFiles().GetCurrent();
  if (!current.LoadFromCache(farm, true)) return TCloudReopen::ReadFailed;
  current.UpdatePrices(farm);
  // The lock is asked for again after the load instead of reusing the earlier answer, so a lock
  // that shows up in between also makes the farm read-only.
  if (model->GetLockedByOther() || associate) farm.SetReadOnly(true);
  return TCloudReopen::Opened;
}

void TCloudFarmLink::UpdateReopenedFarm(TFarm& AFarm) {
  if (TCloudModel* model = ModelOf(AFarm)) {
    // The flag must be set before the call below; UpdateFarmFromDataLinker on its own passes the
    // farm on without setting it.
    model->NeedsUpdate = true;
    model->UpdateFarmFromDataLinker(AFarm);
  }
}

std::string TCloudFarmLink::GetCacheDir() const { return FData.GetCache().Dir(); }

int32_t TCloudFarmLink::GetModelID(const TFarm& AFarm) const {
  const TCloudModel* model = ModelOf(AFarm);
  return model ? model->GetID() : 0;
}

std::string TCloudFarmLink::GetModelName(const TFarm& AFarm) const {
  const TCloudModel* model = ModelOf(AFarm);
  return model ? model->GetName() : std::string();
}

std::string TCloudFarmLink::GetModelFarmName(const TFarm& AFarm) const {
  const TCloudModel* model = ModelOf(AFarm);
  return model ? model->GetFarmName() : std::string();
}

void TCloudFarmLink::GoOffline() { FData.GetConnect()->GoOffline(); }

void TCloudFarmLink::ResetCache() { FData.ResetCache(); }

int TCloudFarmLink::GetUpdatedFileCount() const { return FData.GetFarms().UpdatedFileCount(); }

void TCloudFarmLink::SetRetainLock(TFarm& AFarm) { AFarm.GetCloud().SetRetainLock(true); }

void TCloudFarmLink::ClearRetainLock(TFarm& AFarm) { AFarm.GetCloud().SetRetainLock(false); }
