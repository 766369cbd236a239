/*
 * Builds a list tied to the fertiliser record class and checks an item's class at run time before
 * handing it out as that type.
 */
#include "model/land/fertiliser_list.h"

#include <typeinfo>

#include "model/land/fertiliser.h"

TFertiliserList::TFertiliserList(TUndoObject* AParent) : TFarmList(AParent, &TFertiliser::ClassInfo()) {}

TFertiliser* TFertiliserList::GetFertiliser(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TFertiliser::ClassInfo())) throw std::bad_cast();
  return static_cast<TFertiliser*>(item);
}

TUndoObject* TFertiliserList::AddItem() { return AddNamedItem("Fertiliser"); }
