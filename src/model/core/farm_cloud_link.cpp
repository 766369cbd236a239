/*
 * Routes the rest of the program's cloud requests for a farm to one installed link object, and
 * gives a fixed answer when there is none. SetFarmCloudLink stores the pointer that the forwarding
 * functions test at each call, so a link can be installed or removed between calls. Monitoring,
 * the cloud flag and the cloud farm id bypass the link and come from the farm itself, while the
 * offline state comes from the cloud status object. Proxy settings have a second route, through
 * the cloud services of the global farm set.
 */
#include "model/core/farm_cloud_link.h"

#include "model/links/cloud_info.h"
#include "common/app/cloud_status.h"
#include "common/app/tovrel_persist.h"
#include "model/core/cloud_services.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"

namespace {

// Null until a link is installed. Nothing here deletes it, so whoever installs a link must clear
// or replace the pointer before destroying that object.
TFarmCloudLink* gLink = nullptr;

// Without a cloud layer the proxy settings are those of the global set's cloud services; none without them.
TProxySettings StoredProxy() {
  TFarmData* set = FindFarmData();
  TCloudServices* services = set ? set->GetCloudServices() : nullptr;
  return services ? services->LoadProxy() : TProxySettings();
}

void StoreProxy(const TProxySettings& AProxy) {
  TFarmData* set = FindFarmData();
  if (TCloudServices* services = set ? set->GetCloudServices() : nullptr) services->SaveProxy(AProxy);
}

}  // namespace

// Goes straight to StoredProxy, because FarmCloudLoadProxy would call back into this method on an
// installed link and never return.
TProxySettings TFarmCloudLink::LoadProxy() { return StoredProxy(); }

void TFarmCloudLink::SaveProxy(const TProxySettings& AProxy) { StoreProxy(AProxy); }

TFarmCloudLink* GetFarmCloudLink() { return gLink; }

void SetFarmCloudLink(TFarmCloudLink* ALink) { gLink = ALink; }

// Without a link the answer is true, unlike the other yes/no questions put to the link, so a farm
// with no cloud layer isn't restricted.
bool FarmCloudAllowsUnits(const TFarm& AFarm) { return !gLink || gLink->GetAllowUnits(AFarm); }

bool FarmCloudHasModel(const TFarm& AFarm) { return gLink && gLink->GetHasModel(AFarm); }

float FarmCloudFarmArea(const TFarm& AFarm) { return gLink ? gLink->GetFarmArea(AFarm) : 0; }

void FarmCloudLogActivity(const TFarm& AFarm, int32_t ACode) {
  if (gLink) gLink->LogActivity(AFarm, ACode);
}

void FarmCloudUpdatePrices(TFarm& AFarm) {
  // A true answer already implies that gLink is set, so it is used here without a second test.
  if (FarmCloudHasModel(AFarm)) gLink->UpdatePrices(AFarm);
}

bool FarmCloudIsMonitoring(const TFarm& AFarm) { return AFarm.GetCloud().GetIsMonitoring(); }

bool FarmCloudIsCloud(const TFarm& AFarm) { return AFarm.GetCloud().GetIsCloud(); }

int32_t FarmCloudFarmID(const TFarm& AFarm) { return AFarm.GetCloud().GetFarmID(); }

bool FarmCloudOffline() {
  const TCloudStatus* status = GetCloudStatus();
  // A missing status object counts as offline.
  return !status || status->GetOffline();
}

bool FarmCloudShownOffline() {
  // While the sign-in is still asked for, the session is neither online nor offline by the user's choice.
  const TCloudStatus* status = GetCloudStatus();
  // With no status object this is true. With one that is offline and still awaiting sign-in it is
  // false, so FarmCloudSuffix then returns an empty string.
  return FarmCloudOffline() && !(status && status->GetAwaitingSignIn());
}

std::string FarmCloudSuffix() { return FarmCloudShownOffline() ? " (Offline)" : ""; }

void FarmCloudSynchronise(bool AAlways, bool ADownloadAll, bool AShowDialog) {
  if (gLink) gLink->Synchronise(AAlways, ADownloadAll, AShowDialog);
}

bool FarmCloudShowDialog(TCloudDialogMode AMode, TFarmData& AFarms, TFarm* AFarm) {
  return gLink && gLink->ShowDialog(AMode, AFarms, AFarm);
}

bool FarmCloudCanStoreNewModel() { return gLink && gLink->GetCanStoreNewModel(); }

bool FarmCloudSelectModel(TCloudSelection& ASelection) {
  TFarmCloudLink* link = GetFarmCloudLink();
  // Without a link ASelection is left as the caller passed it, so its fields mean something only
  // after a true result.
  return link && link->SelectModel(ASelection);
}

void FarmCloudUpdateFromDataLinker(TFarm& AFarm) {
  if (gLink && gLink->GetHasModel(AFarm)) gLink->UpdateFarmFromDataLinker(AFarm);
}

bool FarmCloudSaveToCache(TFarm& AFarm, bool AModified) { return gLink && gLink->SaveToCache(AFarm, AModified); }

TCloudReopen FarmCloudReopenModel(int AModelID, TFarmData& AFarms) {
  return gLink ? gLink->ReopenModel(AModelID, AFarms) : TCloudReopen::NotFound;
}

void FarmCloudUpdateReopenedFarm(TFarm& AFarm) {
  if (gLink) gLink->UpdateReopenedFarm(AFarm);
}

std::string FarmCloudCacheDir() { return gLink ? gLink->GetCacheDir() : std::string(); }

void FarmCloudUnlock(TFarm& AFarm) {
  if (gLink) gLink->Unlock(AFarm);
}

int32_t FarmCloudModelID(const TFarm& AFarm) { return gLink ? gLink->GetModelID(AFarm) : 0; }

std::string FarmCloudModelName(const TFarm& AFarm) { return gLink ? gLink->GetModelName(AFarm) : std::string(); }

void FarmCloudGoOffline() {
  if (gLink) gLink->GoOffline();
}

void FarmCloudResetCache() {
  if (gLink) gLink->ResetCache();
}

int FarmCloudUpdatedFileCount() { return gLink ? gLink->GetUpdatedFileCount() : 0; }

void FarmCloudSetRetainLock(TFarm& AFarm) {
  if (gLink) gLink->SetRetainLock(AFarm);
}

void FarmCloudClearRetainLock(TFarm& AFarm) {
  if (gLink) gLink->ClearRetainLock(AFarm);
}

TProxySettings FarmCloudLoadProxy() { return gLink ? gLink->LoadProxy() : StoredProxy(); }

void FarmCloudSaveProxy(const TProxySettings& AProxy) {
  if (gLink)
    gLink->SaveProxy(AProxy);
  else
    StoreProxy(AProxy);
}
