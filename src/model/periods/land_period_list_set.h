#pragma once

#include "model/periods/land_period_list.h"
#include "model/periods/period_list_set.h"

class TUndoObject;

// The land period lists of one owner (pastoral block or plan): the all-units list and one list per unit. Which list a
// unit of 0 to 999 gets is the owner's allocation question (TAllocationOwner, akLand); an owner that does not answer
// it gets the all-units list.
class TLandPeriodListSet : public TPeriodListSet {
public:
  explicit TLandPeriodListSet(TUndoObject* AParent);

  TLandPeriodList* GetAllUnits() const { return static_cast<TLandPeriodList*>(TPeriodListSet::GetAllUnits()); }
  // A negative unit: the all-units list; 1000 and above: the unit's own list, made on first use; 0 to 999: by the
  // owner's allocations: none (null), the all-units list itself, or the unit's own list.
  TLandPeriodList* GetByUnit(int AUnit);
};
