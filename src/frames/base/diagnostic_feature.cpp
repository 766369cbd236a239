/*
 * Answers false without farm data, because the null test short-circuits the feature look-up behind
 * it.
 */
#include "frames/base/diagnostic_feature.h"

#include "common/app/feature_set.h"
#include "model/core/farm_data.h"

bool DiagnosticFeatureActive() {
  const TFarmData* farms = FindFarmData();
  return farms && farms->GetFeatures().Diagnostic().GetActive();
}
