/*
 * Supplies the land list class and allocation kind to the general list set, casting its lists
 * back.
 */
#include "model/periods/land_period_list_set.h"

TLandPeriodListSet::TLandPeriodListSet(TUndoObject* AParent)
    : TPeriodListSet(AParent, TPeriodList::ClassOf<TLandPeriodList>()) {}

TLandPeriodList* TLandPeriodListSet::GetByUnit(int AUnit) {
  return static_cast<TLandPeriodList*>(GetByAllocation(akLand, AUnit));
}
