/*
 * Keeps an undoable list whose items are created from TImportMob's class info, which the downcasts
 * rely on, and searches it front to back for an equal group.
 */
#include "import/import_mob_list.h"

#include "import/import_mob.h"

TImportMobList::TImportMobList(TUndoObject* AParent) : TUndoList(AParent, &TImportMob::ClassInfo()) {}

TImportMob* TImportMobList::Add() { return static_cast<TImportMob*>(AddItem()); }

TImportMob* TImportMobList::GetMob(int AIndex) const { return static_cast<TImportMob*>(GetItem(AIndex)); }

bool TImportMobList::MatchExists(const TImportMob* AGroup) const {
  if (!AGroup) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (GetMob(i)->IsSameAs(*AGroup)) return true;
  return false;
}
