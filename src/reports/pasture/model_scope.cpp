/*
 * Maps a selection to the model periods, plan, block and calendar that belong to it. One branch at
 * most fills the scope, and it starts from empty defaults, so an unmatched selection returns only
 * its code.
 */
#include "reports/pasture/model_scope.h"

#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/periods/model_period_list_set.h"

TModelScope ModelScopeOf(TUndoObject* ASelection, int AUnit) {
  TModelScope scope;
  const char code = ASelection ? ASelection->GetCode() : '?';
  scope.Code = code;
  // The class and the code must agree before a branch applies.
  if (auto* farms = dynamic_cast<TFarmData*>(ASelection); farms && code == 'A') {
    scope.ModelPeriods = &farms->GetCombined().GetModelPeriods();
    scope.RangeWarning = farms->RangeWarning();
    scope.IsOffset = farms->GetAlignYears();
    scope.Cal = &farms->GetCal();
  } else if (auto* block = dynamic_cast<TPastoralBlock*>(ASelection); block && code == 'B') {
    scope.Block = block;
    scope.Plan = TPlan::GetOwnerPlan(block);
    // A block has one period list, so AUnit plays no part here.
    scope.ModelPeriods = &block->GetModelPeriods();
    scope.Cal = block->GetCal();
  } else if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && code == 'F' && farm->GetPlan()) {
    scope.Plan = farm->GetPlan();
    scope.ModelPeriods = scope.Plan->GetModelPeriods()->GetAllUnits();
    scope.Cal = scope.Plan->GetCal();
  } else if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && code == 'P') {
    scope.Plan = plan;
    scope.ModelPeriods = plan->GetModelPeriods()->GetByUnit(AUnit);
    scope.Cal = plan->GetCal();
  }
  return scope;
}
