#include "model/core/farm_cloud_link.h"

namespace {

TFarmCloudLink* gLink = nullptr;

}  // namespace

TFarmCloudLink* GetFarmCloudLink() { return gLink; }

void SetFarmCloudLink(TFarmCloudLink* ALink) { gLink = ALink; }

bool FarmCloudAllowsUnits(const TFarm& AFarm) { return !gLink || gLink->GetAllowUnits(AFarm); }

bool FarmCloudIsMonitoring(const TFarm& AFarm) { return gLink && gLink->GetIsMonitoring(AFarm); }

bool FarmCloudIsCloud(const TFarm& AFarm) { return gLink && gLink->GetIsCloud(AFarm); }

int32_t FarmCloudFarmID(const TFarm& AFarm) { return gLink ? gLink->GetCloudFarmID(AFarm) : 0; }

bool FarmCloudHasModel(const TFarm& AFarm) { return gLink && gLink->GetHasModel(AFarm); }

float FarmCloudFarmArea(const TFarm& AFarm) { return gLink ? gLink->GetFarmArea(AFarm) : 0; }
