#include "model/periods/land_period_list_set.h"

#include <vector>

#include "common/persist/undo_object.h"
#include "model/periods/allocation_owner.h"

TLandPeriodListSet::TLandPeriodListSet(TUndoObject* AParent)
    : TPeriodListSet(AParent, TPeriodList::ClassOf<TLandPeriodList>()) {}

TLandPeriodList* TLandPeriodListSet::GetByUnit(int AUnit) {
  if (AUnit < 0) return GetAllUnits();
  if (AUnit > 999) return static_cast<TLandPeriodList*>(GetUnitList(AUnit));
  auto* owner = dynamic_cast<TAllocationOwner*>(GetParent());
  std::vector<TUnitFacts> facts;
  if (!owner || !owner->GetUnitFacts(akLand, AUnit, facts)) return GetAllUnits();
  switch (UnitUseOf(facts)) {
    case uuNone: return nullptr;
    case uuAllUnits: return GetAllUnits();
    case uuOwnList: break;
  }
  return static_cast<TLandPeriodList*>(GetUnitList(AUnit));
}
