#pragma once

#include <cstddef>
#include <stdexcept>

#include "common/persist/undo_list.h"
#include "common/persist/undo_object.h"
#include "common/persist/undo_property.h"

// Undo records kept by the leaves under AObject, list items included.
inline size_t UndoRecordCount(const TUndoObject& AObject) {
  size_t records = 0;
  if (const auto* leaf = dynamic_cast<const TUndoProperty*>(&AObject)) return leaf->GetRecordCount();
  if (const auto* list = dynamic_cast<const TUndoList*>(&AObject)) {
    for (int i = 0; i < list->GetCount(); ++i)
      if (const TUndoObject* item = list->GetItem(i)) records += UndoRecordCount(*item);
    return records;
  }
  int children = 0;
  try {
    children = AObject.GetChildCount();
  } catch (const std::logic_error&) {
    return 0;  // a series or array that answers its walks itself
  }
  for (int i = 0; i < children; ++i)
    if (const TUndoObject* child = AObject.GetChild(i)) records += UndoRecordCount(*child);
  return records;
}
