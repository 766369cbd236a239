#pragma once

#include <string>
#include <string_view>

#include "common/persist/undo_list.h"
#include "common/persist/undo_string.h"

// An undoable list of texts (UTF-8 at the interface), each a TUndoString item. JSON: an array of quoted texts with
// the escapes of TUndoString, read back from an array, "[]" or null.
class TUndoStringList : public TUndoList {
  UNDO_CLASS(TUndoStringList, TUndoList)
public:
  explicit TUndoStringList(TUndoObject* AParent) : TUndoList(AParent, &TUndoString::ClassInfo()) {}

  // Appends a text; the addition is recorded, the item's first value is not.
  void Add(std::string_view AText);
  std::string GetItem(int AIndex) const;  // std::out_of_range outside 0..Count-1
  // The last position holding exactly AText (case-sensitive); -1 if none.
  int IndexOfString(std::string_view AText) const;

  char ReadJSON(TMemoryStream& AStream) override;
};
