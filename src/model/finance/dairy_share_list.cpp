/*
 * Creates the farm's sharing schemes and hands them out by index with a check of their class.
 */
#include "model/finance/dairy_share_list.h"

#include <typeinfo>

#include "model/finance/dairy_share.h"

TDairyShareList::TDairyShareList(TUndoObject* AParent) : TFarmList(AParent, &TDairyShare::ClassInfo()) {}

TUndoObject* TDairyShareList::AddItem() { return AddNamedItem("Sharing Scheme"); }

TDairyShare* TDairyShareList::AddDefaultScheme() {
  auto* scheme = static_cast<TDairyShare*>(AddItem());
  scheme->SetName("No Sharing");
  return scheme;
}

// Reading can change the list: an empty one gains a scheme first, so index 0 then succeeds while
// index 1 is still out of range.
TDairyShare* TDairyShareList::GetShare(int AIndex) {
  if (GetCount() == 0) AddDefaultScheme();
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TDairyShare::ClassInfo())) throw std::bad_cast();
  return static_cast<TDairyShare*>(item);
}
