/*
 * Tests the selection's code before casting, so a null selection, a failed cast or a farm without
 * a plan ends in null.
 */
#include "reports/finance/statements/statement_plan.h"

#include "model/core/farm.h"
#include "model/core/plan.h"

TPlan* StatementPlan(TUndoObject* ASelection) {
  TPlan* plan = nullptr;
  if (auto* farm = ASelection && ASelection->GetCode() == 'F' ? dynamic_cast<TFarm*>(ASelection) : nullptr)
    plan = farm->GetPlan();
  else if (ASelection && ASelection->GetCode() == 'P')
    plan = dynamic_cast<TPlan*>(ASelection);
  return plan && plan->GetCal() ? plan : nullptr;
}
