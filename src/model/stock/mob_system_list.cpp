/*
 * Keeps a plan's groupings of mobs and the references they hold. Membership is asked by unit
 * number, and removal and resolving run through every system in the list, since one mob can be
 * referenced by several.
 */
#include "model/stock/mob_system_list.h"

#include "model/events/mob_enterprise_query.h"
#include "model/stock/mob.h"
#include "model/stock/mob_system.h"
#include "model/stock/persist_mob_list.h"

TMobSystemList::TMobSystemList(TUndoObject* AParent) : TFarmList(AParent, &TMobSystem::ClassInfo()) {}

TUndoObject* TMobSystemList::AddItem() { return AddNamedItem("System"); }

TMobSystem* TMobSystemList::GetSystem(int AIndex) const { return static_cast<TMobSystem*>(GetItem(AIndex)); }

bool TMobSystemList::IncludesMob(int AUnit, const TMob* AMob) const {
  // Unit 1002 gives index 2; a unit below 1000 gives a negative index and one past the last system
  // fails the count test, so both answer false before GetSystem is reached.
  const int index = AUnit - kFirstUnit;
  return index >= 0 && index < GetCount() && GetSystem(index)->GetMobs().IndexOfMob(AMob) >= 0;
}

void TMobSystemList::RemoveFor(TUndoObject* AObject) {
  const auto removeMob = [this](const TMob* AMob) {
    for (int i = 0; i < GetCount(); ++i) GetSystem(i)->GetMobs().DeleteMob(AMob);
  };
  const auto* store = dynamic_cast<const TStoreObject*>(AObject);
  if (!store) return;
  if (store->GetCode() == 'M') {
    removeMob(dynamic_cast<const TMob*>(store));
  } else if (store->GetCode() == 'E') {
    // The mobs are read from the enterprise itself, so it must still hold them when this is
    // called.
    if (const auto* enterprise = dynamic_cast<const TMobEnterpriseQuery*>(AObject))
      for (int i = 0; i < enterprise->GetMobCount(); ++i)
        if (const auto* mob = dynamic_cast<const TMob*>(enterprise->GetMobAt(i))) removeMob(mob);
  }
}

void TMobSystemList::Resolve() {
  for (int i = 0; i < GetCount(); ++i) GetSystem(i)->GetMobs().Resolve();
}
