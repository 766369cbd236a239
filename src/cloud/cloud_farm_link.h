#pragma once

#include <string>

#include "model/core/farm_cloud_link.h"

class TCloudData;
class TCloudModel;

// The live cloud link of the farms over the manifest root (the global set's TCloudData): a farm's model answers its
// lock, area and activity counts, its cache file takes its saves and its price file its prices; the file commands'
// calls reach the synchronisation, the cache and the connection. Units stay allowed (no rule limits them). The cloud
// dialog is not part of it: ShowDialog answers false.
class TCloudFarmLink : public TFarmCloudLink {
public:
  explicit TCloudFarmLink(TCloudData& AData) : FData(AData) {}

  bool GetAllowUnits(const TFarm& AFarm) const override;
  bool GetRetainLock(const TFarm& AFarm) const override;
  bool GetHasModel(const TFarm& AFarm) const override;
  float GetFarmArea(const TFarm& AFarm) const override;
  void LogActivity(const TFarm& AFarm, int32_t ACode) override;
  void UpdatePrices(TFarm& AFarm) override;
  // Releases the model's lock only when this user holds it: a farm opened read-only from a model another user has
  // locked must not release that user's lock on the service.
  void Unlock(TFarm& AFarm) override;
  void SplitActual(TFarm& ACopy, TFarm& ASource) override;
  void SplitPlan(TFarm& ASource, TFarmData& AGlobalSet) override;
  void Synchronise(bool AAlways, bool ADownloadAll, bool AShowDialog) override;
  // Online, in training, or offline with a cloud farm of the manifest that is neither read-only nor deleted.
  bool GetCanStoreNewModel() const override;
  void UpdateFarmFromDataLinker(TFarm& AFarm) override;
  bool SaveToCache(TFarm& AFarm, bool AModified) override;
  // Synchronises, finds the model, asks about a read-only copy where the user is an associate or another user holds
  // the lock, downloads the file when needed and reads it into a new farm of AFarms with the lock, prices brought up
  // to date, read-only where it must be.
  TCloudReopen ReopenModel(int AModelID, TFarmData& AFarms) override;
  void UpdateReopenedFarm(TFarm& AFarm) override;
  std::string GetCacheDir() const override;
  int32_t GetModelID(const TFarm& AFarm) const override;
  std::string GetModelName(const TFarm& AFarm) const override;
  std::string GetModelFarmName(const TFarm& AFarm) const override;
  void GoOffline() override;
  void ResetCache() override;
  int GetUpdatedFileCount() const override;
  void SetRetainLock(TFarm& AFarm) override;
  void ClearRetainLock(TFarm& AFarm) override;

private:
  static TCloudModel* ModelOf(const TFarm& AFarm);

  TCloudData& FData;
};
