/*
 * Supplies the farm's list of utilisation profiles with its item class, typed access and base
 * name.
 */
#include "model/land/utilisation_list.h"

#include <typeinfo>

#include "model/land/utilisation.h"

TUtilisationList::TUtilisationList(TUndoObject* AParent) : TFarmList(AParent, &TUtilisation::ClassInfo()) {}

TUtilisation* TUtilisationList::GetUtilisation(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  // This check makes the static_cast below valid; a null item throws as well.
  if (!item || !item->InheritsFrom(TUtilisation::ClassInfo())) throw std::bad_cast();
  return static_cast<TUtilisation*>(item);
}

TUndoObject* TUtilisationList::AddItem() { return AddNamedItem("Utilisation"); }
