/*
 * Answers the transfers' questions about open farms by passing them on to the open farm list and
 * to the farm objects themselves. Farms arrive as plain TUndoObject pointers, so one class check
 * comes before each farm question, and null or another class gives an empty string or null.
 */
#include "model/events/open_farm_transfer_set.h"

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"

namespace {

const TFarm* AsOpenFarm(const TUndoObject* AObject) {
  return AObject && AObject->InheritsFrom(TFarm::ClassInfo()) ? static_cast<const TFarm*>(AObject) : nullptr;
}

}  // namespace

TUndoObject* TOpenFarmTransferSet::FindBestMatch(std::string_view AName, std::string_view AScenario) const {
  const TFarmData* set = FindFarmData();
  return set ? set->GetFarms().FindBestMatch(AName, AScenario) : nullptr;
}

std::string TOpenFarmTransferSet::GetFarmName(const TUndoObject* AFarm) const {
  const TFarm* farm = AsOpenFarm(AFarm);
  return farm ? farm->GetName() : std::string();
}

std::string TOpenFarmTransferSet::GetScenarioName(const TUndoObject* AFarm) const {
  const TFarm* farm = AsOpenFarm(AFarm);
  return farm ? farm->GetScenarioName() : std::string();
}

TUndoObject* TOpenFarmTransferSet::GetFarmPlan(TUndoObject* AFarm) const {
  // Constness is cast away only because the helper returns a const pointer; the object came in
  // non-const.
  auto* farm = const_cast<TFarm*>(AsOpenFarm(AFarm));
  return farm ? farm->GetPlan() : nullptr;
}
