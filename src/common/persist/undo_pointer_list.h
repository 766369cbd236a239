#pragma once

#include "common/persist/undo_list.h"
#include "common/persist/undo_object_pointer.h"

// An undoable list of references (TUndoObjectPointer items) to items of DataList, which the owner sets and which it
// does not own. After loading, the owner calls Resolve once DataList has been read; references whose stored
// position no longer fits DataList are then deleted.
class TUndoPointerList : public TUndoList {
  UNDO_CLASS(TUndoPointerList, TUndoList)
public:
  explicit TUndoPointerList(TUndoObject* AParent) : TUndoList(AParent, &TUndoObjectPointer::ClassInfo()) {}

  TUndoList* GetDataList() const { return FDataList; }
  void SetDataList(TUndoList* AList) { FDataList = AList; }

  // Appends a reference to AObject (undoable).
  TUndoObjectPointer* Add(TUndoObject* AObject);
  // The object referenced at position AIndex (std::out_of_range outside 0..Count-1).
  TUndoObject* GetItem(int AIndex) const;
  TUndoObjectPointer* GetPointer(int AIndex) const {
    return static_cast<TUndoObjectPointer*>(TUndoList::GetItem(AIndex));
  }
  // The last position referencing AObject; -1 if none.
  int IndexOf(const TUndoObject* AObject) const;
  // Resolves every reference, then deletes (undoably unless NoUndo) those that point at nothing.
  void Resolve();

  void ReadStream(TMemoryStream& AStream) override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  void SetItemsDataList();

  TUndoList* FDataList = nullptr;
};
