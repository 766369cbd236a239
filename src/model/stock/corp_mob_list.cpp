/*
 * Holds the outside records of a mob and finds one by code with a plain scan from the front.
 */
#include "model/stock/corp_mob_list.h"

#include <typeinfo>

#include "model/stock/corp_mob.h"

TCorpMobList::TCorpMobList(TUndoObject* AParent) : TFarmList(AParent, &TCorpMob::ClassInfo()) {}

TCorpMob* TCorpMobList::Add() { return static_cast<TCorpMob*>(AddItem()); }

TCorpMob* TCorpMobList::GetMob(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  // A null or foreign item has to throw here, because the static_cast below checks nothing.
  if (!item || !item->InheritsFrom(TCorpMob::ClassInfo())) throw std::bad_cast();
  return static_cast<TCorpMob*>(item);
}

bool TCorpMobList::ContainsCode(std::string_view AMobCode) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetMob(i)->GetMobCode() == AMobCode) return true;
  return false;
}
