#pragma once

#include <cstdint>

#include "common/persist/undo_list.h"

// An undoable list of whole numbers, each a TUndoInteger item. JSON: an array of numbers, read back from "[1, 2]",
// "[]" or null; a text that is no whole number raises TConvertError.
class TUndoIntegerList : public TUndoList {
  UNDO_CLASS(TUndoIntegerList, TUndoList)
public:
  explicit TUndoIntegerList(TUndoObject* AParent) : TUndoList(AParent, &TUndoInteger::ClassInfo()) {}

  // Appends a value; the addition is recorded, the item's first value is not.
  void Add(int32_t AValue);
  int32_t GetItem(int AIndex) const;  // std::out_of_range outside 0..Count-1
  void SetItem(int AIndex, int32_t AValue);
  // The first position holding AValue; -1 if none.
  int IndexOf(int32_t AValue) const;

  char ReadJSON(TMemoryStream& AStream) override;

private:
  TUndoInteger* ItemAt(int AIndex) const { return static_cast<TUndoInteger*>(TUndoList::GetItem(AIndex)); }
};
