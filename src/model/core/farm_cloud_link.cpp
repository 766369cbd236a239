#include "model/core/farm_cloud_link.h"

#include "cloud/cloud_info.h"
#include "model/core/farm.h"

namespace {

TFarmCloudLink* gLink = nullptr;

}  // namespace

TFarmCloudLink* GetFarmCloudLink() { return gLink; }

void SetFarmCloudLink(TFarmCloudLink* ALink) { gLink = ALink; }

bool FarmCloudAllowsUnits(const TFarm& AFarm) { return !gLink || gLink->GetAllowUnits(AFarm); }

bool FarmCloudHasModel(const TFarm& AFarm) { return gLink && gLink->GetHasModel(AFarm); }

float FarmCloudFarmArea(const TFarm& AFarm) { return gLink ? gLink->GetFarmArea(AFarm) : 0; }

void FarmCloudLogActivity(const TFarm& AFarm, int32_t ACode) {
  if (gLink) gLink->LogActivity(AFarm, ACode);
}

void FarmCloudUpdatePrices(TFarm& AFarm) {
  if (FarmCloudHasModel(AFarm)) gLink->UpdatePrices(AFarm);
}

bool FarmCloudIsMonitoring(const TFarm& AFarm) { return AFarm.GetCloud().GetIsMonitoring(); }

bool FarmCloudIsCloud(const TFarm& AFarm) { return AFarm.GetCloud().GetIsCloud(); }

int32_t FarmCloudFarmID(const TFarm& AFarm) { return AFarm.GetCloud().GetFarmID(); }
