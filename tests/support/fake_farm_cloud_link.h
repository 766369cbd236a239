#pragma once

#include "model/core/farm_cloud_link.h"

// A cloud link installed for the fake's lifetime, answering every farm alike from its public fields: units allowed,
// nothing monitored, no lock, and a cloud model when HasModel is set, with the farm area FarmArea (ha). Unlocks and
// splits are counted.
class TFakeFarmCloudLink : public TFarmCloudLink {
public:
  TFakeFarmCloudLink() { SetFarmCloudLink(this); }
  ~TFakeFarmCloudLink() override { SetFarmCloudLink(nullptr); }
  TFakeFarmCloudLink(const TFakeFarmCloudLink&) = delete;
  TFakeFarmCloudLink& operator=(const TFakeFarmCloudLink&) = delete;

  bool GetAllowUnits(const TFarm&) const override { return AllowUnits; }
  bool GetIsMonitoring(const TFarm&) const override { return Monitoring; }
  bool GetIsCloud(const TFarm&) const override { return IsCloud; }
  bool GetRetainLock(const TFarm&) const override { return false; }
  bool GetHasModel(const TFarm&) const override { return HasModel; }
  float GetFarmArea(const TFarm&) const override { return FarmArea; }
  void Unlock(TFarm&) override { ++Unlocks; }
  void SplitActual(TFarm&, TFarm&) override { ++Splits; }
  void SplitPlan(TFarm&, TFarmData&) override { ++Splits; }

  bool AllowUnits = true;
  bool Monitoring = false;
  bool IsCloud = false;
  bool HasModel = false;
  float FarmArea = 0;  // ha
  int Unlocks = 0;
  int Splits = 0;
};
