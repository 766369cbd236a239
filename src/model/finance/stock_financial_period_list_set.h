#pragma once

#include "model/finance/stock_financial_period_list.h"
#include "model/periods/period_list_set.h"

class TUndoObject;

// The stock financial period lists of one owner (mob, enterprise or species group): the all-units list and one list
// per unit, made on first use, all filled through the owner's handler (OnFill).
class TStockFinancialPeriodListSet : public TPeriodListSet {
public:
  explicit TStockFinancialPeriodListSet(TUndoObject* AParent)
      : TPeriodListSet(AParent, TPeriodList::ClassOf<TStockFinancialPeriodList>()) {}

  TStockFinancialPeriodList* GetAllUnits() const {
    return static_cast<TStockFinancialPeriodList*>(TPeriodListSet::GetAllUnits());
  }
  // A negative unit gives the all-units list; another the unit's list.
  TStockFinancialPeriodList* GetByUnit(int AUnit) {
    return static_cast<TStockFinancialPeriodList*>(GetUnitList(AUnit));
  }
};
