#pragma once

#include "common/persist/undo_list.h"
#include "common/persist/undo_single.h"

// An undoable list of quantities, each a TUndoSingle item. JSON: an array of numbers with a full stop, read back
// from "[1.5, 2]", "[]" or null; a text that is no number raises TConvertError.
class TUndoSingleList : public TUndoList {
  UNDO_CLASS(TUndoSingleList, TUndoList)
public:
  explicit TUndoSingleList(TUndoObject* AParent) : TUndoList(AParent, &TUndoSingle::ClassInfo()) {}

  // Appends a value; the addition is recorded, the item's first value is not.
  void Add(float AValue);
  float GetItem(int AIndex) const;  // std::out_of_range outside 0..Count-1
  void SetItem(int AIndex, float AValue);
  // The first position whose value equals AValue exactly; -1 if none.
  int IndexOf(float AValue) const;

  char ReadJSON(TMemoryStream& AStream) override;

private:
  TUndoSingle* ItemAt(int AIndex) const { return static_cast<TUndoSingle*>(TUndoList::GetItem(AIndex)); }
};
