/*
 * Manages a list of mob references, searching and deleting by the mob each item points to rather
 * than by its stored indices. Items just read need Resolve before such a search can find them.
 */
#include "model/stock/persist_mob_list.h"

#include "model/stock/persist_mob.h"

TPersistMobList::TPersistMobList(TUndoObject* AParent) : TUndoList(AParent, &TPersistMob::ClassInfo()) {}

TPersistMob* TPersistMobList::GetItem(int AIndex) const { return static_cast<TPersistMob*>(TUndoList::GetItem(AIndex)); }

TPersistMob& TPersistMobList::AddMob(TMob* AMob) {
  auto* item = static_cast<TPersistMob*>(AddItem());
  item->SetMob(AMob);
  return *item;
}

TMob* TPersistMobList::GetMob(int AIndex) const { return GetItem(AIndex)->GetMob(); }

// A null AMob matches the first item that has no mob.
int TPersistMobList::IndexOfMob(const TMob* AMob) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetMob(i) == AMob) return i;
  return -1;
}

void TPersistMobList::DeleteMob(const TMob* AMob) {
  const int index = IndexOfMob(AMob);
  if (index >= 0) DeleteItem(index);
}

void TPersistMobList::Resolve() {
  for (int i = 0; i < GetCount(); ++i) GetItem(i)->Resolve();
}
