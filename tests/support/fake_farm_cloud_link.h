#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/links/cloud_info.h"
#include "support/fake_cloud_status.h"

// A live cloud link installed for the fake's lifetime, answering every farm alike from its public fields: units
// allowed, a lock kept on close only for the farms in Retained, and a cloud model when HasModel is set, with the farm
// area FarmArea (ha). Unlocks, splits and price updates are counted; logged activity codes are recorded in order.
// (Monitoring and the cloud flag are the farm's stored link's.) The file commands' calls are recorded in Calls as
// "<call>[ <argument>]" and answered from the fields below them; a reopen that answers Opened or ReadFailed adds a farm
// named "Model <id>" to the set, as the cloud layer does; the select mode answers Selection.
class TFakeFarmCloudLink : public TFarmCloudLink {
public:
  TFakeFarmCloudLink() { SetFarmCloudLink(this); }
  ~TFakeFarmCloudLink() override { SetFarmCloudLink(nullptr); }
  TFakeFarmCloudLink(const TFakeFarmCloudLink&) = delete;
  TFakeFarmCloudLink& operator=(const TFakeFarmCloudLink&) = delete;

  bool GetAllowUnits(const TFarm&) const override { return AllowUnits; }
  bool GetRetainLock(const TFarm& AFarm) const override { return Retained.count(&AFarm) > 0; }
  bool GetHasModel(const TFarm&) const override { return HasModel; }
  float GetFarmArea(const TFarm&) const override { return FarmArea; }
  void Unlock(TFarm&) override { ++Unlocks; }
  void SplitActual(TFarm&, TFarm&) override { ++Splits; }
  void SplitPlan(TFarm&, TFarmData&) override { ++Splits; }
  void UpdatePrices(TFarm&) override { ++PriceUpdates; }
  // As the live link does, a farm without a cloud model logs nothing.
  void LogActivity(const TFarm&, int32_t ACode) override {
    if (HasModel) Activities.push_back(ACode);
  }

  void Synchronise(bool AAlways, bool ADownloadAll, bool AShowDialog) override {
    Calls.push_back(std::string("Synchronise ") + (AAlways ? "1" : "0") + (ADownloadAll ? "1" : "0") +
                    (AShowDialog ? "1" : "0"));
  }
  bool ShowDialog(TCloudDialogMode AMode, TFarmData&, TFarm*) override {
    static const char* const kModes[] = {"welcome", "open", "add", "save", "select"};
    Calls.push_back(std::string("ShowDialog ") + kModes[AMode]);
    if (LoseServiceInDialog) CanStore = false;
    return DialogOK;
  }
  bool GetCanStoreNewModel() const override { return CanStore; }
  bool SelectModel(TCloudSelection& ASelection) override {
    Calls.emplace_back("SelectModel");
    if (DialogOK) ASelection = Selection;
    return DialogOK;
  }
  void UpdateFarmFromDataLinker(TFarm&) override { Calls.emplace_back("UpdateFarmFromDataLinker"); }
  bool SaveToCache(TFarm&, bool AModified) override {
    Calls.emplace_back("SaveToCache ");
    Calls.back() += AModified ? "modified" : "unmodified";
    return CacheOK;
  }
  TCloudReopen ReopenModel(int AModelID, TFarmData& AFarms) override;
  void UpdateReopenedFarm(TFarm&) override { Calls.emplace_back("UpdateReopenedFarm"); }
  std::string GetCacheDir() const override { return CacheDir; }
  int32_t GetModelID(const TFarm&) const override { return HasModel ? ModelID : 0; }
  std::string GetModelName(const TFarm&) const override { return HasModel ? ModelName : std::string(); }
  std::string GetModelFarmName(const TFarm&) const override { return HasModel ? ModelFarmName : std::string(); }
  void GoOffline() override {
    Calls.push_back("GoOffline");
    if (Status) Status->SetOffline(true);
  }
  void ResetCache() override { Calls.push_back("ResetCache"); }
  int GetUpdatedFileCount() const override { return UpdatedFiles; }
  void SetRetainLock(TFarm& AFarm) override {
    Calls.push_back("SetRetainLock " + AFarm.GetName());
    Retained.insert(&AFarm);
  }
  void ClearRetainLock(TFarm& AFarm) override {
    Calls.push_back("ClearRetainLock");
    Retained.erase(&AFarm);
  }

  bool AllowUnits = true;
  bool HasModel = false;
  float FarmArea = 0;  // ha
  int Unlocks = 0;
  std::set<const TFarm*> Retained;  // the farms whose retain-lock flag is set
  int Splits = 0;
  int PriceUpdates = 0;
  std::vector<int32_t> Activities;
  std::vector<std::string> Calls;
  bool DialogOK = false;
  bool CanStore = true;  // whether the save dialog can store a farm now
  bool LoseServiceInDialog = false;  // the dialog, once shown, leaves CanStore false
  TCloudSelection Selection;  // SelectModel's choice while DialogOK is set
  bool CacheOK = true;
  TCloudReopen Reopen = TCloudReopen::NotFound;
  bool ReopenMonitoring = false;  // the farm a reopen adds is of a monitoring model
  std::function<void(TFarm&)> OnReopen;  // called with the farm a reopen adds, when set
  std::string CacheDir;
  int32_t ModelID = 0;
  std::string ModelName;
  std::string ModelFarmName;
  int UpdatedFiles = 0;
  TFakeCloudStatus* Status = nullptr;  // the connection GoOffline takes offline, when set
};

inline TCloudReopen TFakeFarmCloudLink::ReopenModel(int AModelID, TFarmData& AFarms) {
  Calls.push_back("ReopenModel " + std::to_string(AModelID));
  if (Reopen == TCloudReopen::Opened || Reopen == TCloudReopen::ReadFailed) {
    TFarm& farm = AFarms.AddFarm();
    farm.SetName("Model " + std::to_string(AModelID));
    farm.GetCloud().SetIsMonitoring(ReopenMonitoring);
    if (OnReopen) OnReopen(farm);
  }
  return Reopen;
}
