#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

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

// The places of the leaves under AObject that keep undo records, as paths of child names from AObject ("[i]" for a
// list item), with each leaf's record count: what a test shows when a count is not what it expects.
inline void UndoRecordPaths(const TUndoObject& AObject, const std::string& APath, std::vector<std::string>& AOut) {
  if (const auto* leaf = dynamic_cast<const TUndoProperty*>(&AObject)) {
    if (leaf->GetRecordCount() > 0) AOut.push_back(APath + " (" + std::to_string(leaf->GetRecordCount()) + ")");
    return;
  }
  if (const auto* list = dynamic_cast<const TUndoList*>(&AObject)) {
    for (int i = 0; i < list->GetCount(); ++i)
      if (const TUndoObject* item = list->GetItem(i))
        UndoRecordPaths(*item, APath + "[" + std::to_string(i) + "]", AOut);
    return;
  }
  int children = 0;
  try {
    children = AObject.GetChildCount();
  } catch (const std::logic_error&) {
    return;
  }
  for (int i = 0; i < children; ++i)
    if (const TUndoObject* child = AObject.IsChildUnmade(i) ? nullptr : AObject.GetChild(i))
      UndoRecordPaths(*child, APath + "/" + AObject.GetChildName(i), AOut);
}

// The same for the whole of AObject, one path a line.
inline std::string UndoRecordPaths(const TUndoObject& AObject) {
  std::vector<std::string> paths;
  UndoRecordPaths(AObject, "", paths);
  std::string text;
  for (const std::string& path : paths) text += path + "\n";
  return text;
}
