/*
 * Climbs the parent chain, starting at the object itself, to the nearest farm object that yields a
 * plan.
 */
#include "model/core/plan_query.h"

#include "common/persist/undo_object.h"
#include "model/core/farm_object.h"

TPlanQuery* TPlanQuery::FindPlan(const TUndoObject* AObject) {
  const TUndoClassInfo& farmObject = TFarmObject::ClassInfo();
  for (const TUndoObject* o = AObject; o; o = o->GetParent()) {
    // The static_cast below relies on this check.
    if (!o->InheritsFrom(farmObject)) continue;
    if (TPlanQuery* plan = const_cast<TFarmObject*>(static_cast<const TFarmObject*>(o))->GetPlanQuery()) return plan;
  }
  return nullptr;
}
