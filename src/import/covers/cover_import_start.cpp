/*
 * Brackets a cover import. The plan is looked up first, so an occasion outside a plan raises
 * before the undo log or a snapshot is touched, and the activity is counted only for a farm that
 * has a cloud model.
 */
#include "import/covers/cover_import_start.h"

#include <stdexcept>

#include "common/app/undo_log.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/plan.h"
#include "model/land/cover_point.h"
#include "platform/clock/clock.h"

TPlan& OccasionPlan(const TCoverPoint& AOccasion) {
  TPlan* plan = TPlan::GetOwnerPlan(&AOccasion);
  if (!plan) throw std::logic_error("A cover measuring occasion outside a plan.");
  return *plan;
}

double BeginCoverImport(const TCoverPoint& AOccasion, const std::string& AAction, const std::string& AElement) {
  TPlan& plan = OccasionPlan(AOccasion);
  // Read before the undo entry and the snapshot are made, so the time returned precedes both.
  const double began = GetClock().Now();
  GetUndoLog().Add(AAction, AElement, "");
  plan.SaveSnapshot();
  return began;
}

void CountCoverActivity(const TCoverPoint& AOccasion, int32_t ACode) {
  const TFarm* farm = OccasionPlan(AOccasion).GetOwnerFarm();
  if (farm && FarmCloudHasModel(*farm)) FarmCloudLogActivity(*farm, ACode);
}
