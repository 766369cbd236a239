#pragma once

#include "model/periods/period_list_set.h"
#include "model/periods/stock_period_list.h"

class TDenomSource;
class TUndoObject;

// The stock period lists of one owner (mob, enterprise, species group or plan): the all-units list and one list per
// unit, all with the set's area source. Which list a unit of 0 to 999 gets is the owner's allocation question
// (TAllocationOwner, akStock); an owner that does not answer it gets the all-units list for every unit.
class TStockPeriodListSet : public TPeriodListSet {
public:
  TStockPeriodListSet(TUndoObject* AParent, TUndoObject* AAreaSource);

  TUndoObject* GetAreaSource() const { return FAreaSource; }
  TStockPeriodList* GetAllUnits() const { return static_cast<TStockPeriodList*>(TPeriodListSet::GetAllUnits()); }
  // −1 (any negative unit): the all-units list; 1000 and above: the unit's own list, made on first use; 0 to 999: by
  // the owner's allocations: none, the all-units list itself, or the unit's own list. Null for none.
  TStockPeriodList* GetByUnit(int AUnit);
  // The unit's list, made on first use with the set's area source; a negative unit gives the all-units list.
  TPeriodList* GetUnitList(int AUnit) override;

private:
  TUndoObject* FAreaSource;
};

// The denominator of an owner of stock lists (a mob or an enterprise): "A", "E", "F", "G" asked of its plan (0 without
// one); "B", "D", "H", "S" the average head of its list of the unit over the days, on the farm only with AOnFarm (0
// without a list); "T" 1; any other letter 0.
float StockOwnerDenom(TStockPeriodListSet& ASet, TDenomSource* APlan, char ACode, int ADate1, int ADate2, int AUnit,
                      bool AOnFarm);
