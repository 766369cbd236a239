/*
 * Finds or makes the period list of a unit and ties each new one to BuildForUnit, which runs when
 * that list is filled.
 */
#include "model/stock/mob_period_list_set.h"

TMobPeriodListSet::TMobPeriodListSet(TUndoObject* AParent)
    : TPeriodListSet(AParent, TPeriodList::ClassOf<TMobPeriodList>()) {}

TPeriodList* TMobPeriodListSet::GetUnitList(int AUnit) {
  const int before = GetCount();
  TPeriodList* list = TPeriodListSet::GetUnitList(AUnit);
  // A changed count means the list is new.
  if (GetCount() != before)
    list->SetOnFill([](TPeriodList& AList) { static_cast<TMobPeriodList&>(AList).BuildForUnit(AList.GetUnitIndex()); });
  return list;
}

TMobPeriodList* TMobPeriodListSet::GetByUnit(int AUnit) {
  return static_cast<TMobPeriodList*>(GetByAllocation(akStock, AUnit));
}
