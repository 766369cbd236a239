#pragma once

#include <vector>

#include "model/core/farm_cloud_link.h"

// A live cloud link installed for the fake's lifetime, answering every farm alike from its public fields: units
// allowed, no lock, and a cloud model when HasModel is set, with the farm area FarmArea (ha). Unlocks, splits and
// price updates are counted; logged activity codes are recorded in order. (Monitoring and the cloud flag are the
// farm's stored link's.)
class TFakeFarmCloudLink : public TFarmCloudLink {
public:
  TFakeFarmCloudLink() { SetFarmCloudLink(this); }
  ~TFakeFarmCloudLink() override { SetFarmCloudLink(nullptr); }
  TFakeFarmCloudLink(const TFakeFarmCloudLink&) = delete;
  TFakeFarmCloudLink& operator=(const TFakeFarmCloudLink&) = delete;

  bool GetAllowUnits(const TFarm&) const override { return AllowUnits; }
  bool GetRetainLock(const TFarm&) const override { return false; }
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

  bool AllowUnits = true;
  bool HasModel = false;
  float FarmArea = 0;  // ha
  int Unlocks = 0;
  int Splits = 0;
  int PriceUpdates = 0;
  std::vector<int32_t> Activities;
};
