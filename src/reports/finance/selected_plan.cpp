/*
 * Picks the plan behind a selection by its code letter, then checks the type with dynamic_cast;
 * null gives null.
 */
#include "reports/finance/selected_plan.h"

#include "model/core/farm.h"
#include "model/core/plan.h"

TPlan* SelectedPlan(TUndoObject* ASelection) {
  const char code = ASelection ? ASelection->GetCode() : ' ';
  if (auto* farm = code == 'F' ? dynamic_cast<TFarm*>(ASelection) : nullptr) return farm->GetPlan();
  return code == 'P' ? dynamic_cast<TPlan*>(ASelection) : nullptr;
}
