#pragma once

#include "model/finance/plan_financial_period_list.h"
#include "model/periods/period_list_set.h"

class TUndoObject;

// A plan's financial period lists: the all-units list and one list per unit, made on first use, all filled through
// the plan's financial fill (OnFill).
class TPlanFinancialPeriodListSet : public TPeriodListSet {
public:
  explicit TPlanFinancialPeriodListSet(TUndoObject* AParent)
      : TPeriodListSet(AParent, TPeriodList::ClassOf<TPlanFinancialPeriodList>()) {}

  TPlanFinancialPeriodList* GetAllUnits() const {
    return static_cast<TPlanFinancialPeriodList*>(TPeriodListSet::GetAllUnits());
  }
  // A negative unit gives the all-units list; another the unit's list.
  TPlanFinancialPeriodList* GetByUnit(int AUnit) {
    return static_cast<TPlanFinancialPeriodList*>(GetUnitList(AUnit));
  }
};
