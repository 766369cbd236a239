/*
 * Ties a farm list to TContact items and checks an item's class before handing it out as one.
 */
#include "model/core/contact_list.h"

#include <typeinfo>

#include "model/core/contact.h"

TContactList::TContactList(TUndoObject* AParent) : TFarmList(AParent, &TContact::ClassInfo()) {}

TContact* TContactList::GetContact(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TContact::ClassInfo())) throw std::bad_cast();
  return static_cast<TContact*>(item);
}
