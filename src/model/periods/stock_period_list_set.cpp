#include "model/periods/stock_period_list_set.h"

TStockPeriodListSet::TStockPeriodListSet(TUndoObject* AParent, TUndoObject* AAreaSource)
    : TPeriodListSet(AParent, TPeriodList::ClassOf<TStockPeriodList>()), FAreaSource(AAreaSource) {
  GetAllUnits()->SetAreaSource(AAreaSource);
}

TPeriodList* TStockPeriodListSet::GetUnitList(int AUnit) {
  const int before = GetCount();
  TPeriodList* list = TPeriodListSet::GetUnitList(AUnit);
  if (GetCount() != before) static_cast<TStockPeriodList*>(list)->SetAreaSource(FAreaSource);
  return list;
}

TStockPeriodList* TStockPeriodListSet::GetByUnit(int AUnit) {
  return static_cast<TStockPeriodList*>(GetByAllocation(akStock, AUnit));
}
