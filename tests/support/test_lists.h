#pragma once

#include "common/persist/store_list.h"
#include "common/persist/store_object.h"

// A list of plain named objects, built from its parent alone as TTestObject::Add needs.
class TNamedList : public TStoreList {
  UNDO_CLASS(TNamedList, TStoreList)
public:
  explicit TNamedList(TUndoObject* AParent) : TStoreList(AParent, &TStoreObject::ClassInfo()) {}

  TStoreObject* AddNamed(const std::string& AName) {
    auto* item = static_cast<TStoreObject*>(AddItem());
    item->SetName(AName);
    return item;
  }
};
