#pragma once

#include "model/periods/period_list_set.h"
#include "model/stock/mob_period_list.h"

class TUndoObject;

// A mob's period lists: the all-units list, filled through the set's OnFill (the mob run), and one list per unit,
// each filled as its unit's share of the all-units list (BuildForUnit). The parent is the mob.
class TMobPeriodListSet : public TPeriodListSet {
public:
  explicit TMobPeriodListSet(TUndoObject* AParent);

  TMobPeriodList* GetAllUnits() const { return static_cast<TMobPeriodList*>(TPeriodListSet::GetAllUnits()); }
  // −1 the all-units list; 1000 and above the unit's own list; 0 to 999 by the mob's allocation: null for a unit it
  // never uses, the all-units list itself when the mob uses that unit alone, else the unit's own list.
  TMobPeriodList* GetByUnit(int AUnit);
  // A new unit list fills itself from the all-units list.
  TPeriodList* GetUnitList(int AUnit) override;
};
