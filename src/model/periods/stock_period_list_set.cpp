/*
 * Gives the all-units list the set's area source on construction and each unit's list the same
 * source when it is made. Owners' denominators are then split between the plan, for areas, and the
 * unit's list, for head counts.
 */
#include "model/periods/stock_period_list_set.h"

#include "model/periods/denom_source.h"

TStockPeriodListSet::TStockPeriodListSet(TUndoObject* AParent, TUndoObject* AAreaSource)
    : TPeriodListSet(AParent, TPeriodList::ClassOf<TStockPeriodList>()), FAreaSource(AAreaSource) {
  GetAllUnits()->SetAreaSource(AAreaSource);
}

TPeriodList* TStockPeriodListSet::GetUnitList(int AUnit) {
  const int before = GetCount();
  TPeriodList* list = TPeriodListSet::GetUnitList(AUnit);
  // A changed count means the base has just made this list. An existing list keeps its source,
  // since setting it again would drop the lookup it holds.
  if (GetCount() != before) static_cast<TStockPeriodList*>(list)->SetAreaSource(FAreaSource);
  return list;
}

TStockPeriodList* TStockPeriodListSet::GetByUnit(int AUnit) {
  return static_cast<TStockPeriodList*>(GetByAllocation(akStock, AUnit));
}

float StockOwnerDenom(TStockPeriodListSet& ASet, TDenomSource* APlan, char ACode, int ADate1, int ADate2, int AUnit,
                      bool AOnFarm) {
  switch (ACode) {
    case 'A':
    case 'E':
    case 'F':
    case 'G':
      return APlan ? APlan->GetDenom(ACode, ADate1, ADate2, AUnit) : 0;
    case 'B':
    case 'D':
    case 'H':
    case 'S': {
      TStockPeriodList* list = ASet.GetByUnit(AUnit);
      return list ? list->AvgNumberBetween(ACode, ADate1, ADate2, AOnFarm) : 0;
    }
    case 'T':
      return 1;
    default:
      return 0;
  }
}
