/*
 * Builds the plan rows by running one filter over the list for each group, so plans keep their
 * list order within a group. Headers and the separator are added between the two runs. The items
 * hold plain plan pointers, so they must not be used after their plans are gone.
 */
#include "reports/finance/expenses/expense_plan_items.h"

#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"

std::vector<TExpensePlanItems::TItem> TExpensePlanItems::Build(const TExpensePlanList& APlans, bool AUK) {
  std::vector<TItem> items;
  const bool anyBenchmark = APlans.GetAnyBLNZ(true);
  const bool anyOwn = APlans.GetAnyBLNZ(false);
  const auto addPlans = [&](bool ABenchmark) {
    for (int i = 0; i < APlans.GetCount(); ++i) {
      TExpensePlan* plan = APlans.GetPlan(i);
      if (plan->GetSystemBL() != ABenchmark) continue;
      items.push_back({ikPlan, plan->GetName(), plan, ABenchmark ? kBenchmark : 0, 0, plan->GetIsInUse()});
    }
  };
  if (!AUK && anyBenchmark) {
    items.push_back({ikHeader, "Beef + Lamb NZ", nullptr, kHeaderTeal, kHeaderText, false});
    addPlans(true);
    if (anyOwn)
      items.push_back({ikHeader, "Other", nullptr, kHeaderTeal, kHeaderText, false});
    else
      items.push_back({ikSeparator, "", nullptr, 0, 0, false});
  }
  // Without the benchmark section the own plans start at the first row, with no header above them.
  addPlans(false);
  return items;
}
