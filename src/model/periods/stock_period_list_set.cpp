#include "model/periods/stock_period_list_set.h"

#include <vector>

#include "common/persist/undo_object.h"
#include "model/periods/allocation_owner.h"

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
  if (AUnit < 0) return GetAllUnits();
  if (AUnit > 999) return static_cast<TStockPeriodList*>(GetUnitList(AUnit));
  auto* owner = dynamic_cast<TAllocationOwner*>(GetParent());
  std::vector<TUnitFacts> facts;
  if (!owner || !owner->GetUnitFacts(akStock, AUnit, facts)) return GetAllUnits();
  switch (UnitUseOf(facts)) {
    case uuNone: return nullptr;
    case uuAllUnits: return GetAllUnits();
    case uuOwnList: break;
  }
  return static_cast<TStockPeriodList*>(GetUnitList(AUnit));
}
