/*
 * Keeps references that load in two stages: reading leaves items with the data list and a stored
 * position, and Resolve later finds their objects and deletes the items left without one.
 * SetDataList must come before Add or reading, because items are handed the list at that moment
 * and a later call doesn't reach them.
 */
#include "common/persist/undo_pointer_list.h"

TUndoObjectPointer* TUndoPointerList::Add(TUndoObject* AObject) {
  auto* pointer = static_cast<TUndoObjectPointer*>(AddItem());
  pointer->SetDataList(FDataList);
  pointer->SetObject(AObject);
  return pointer;
}

TUndoObject* TUndoPointerList::GetItem(int AIndex) const { return GetPointer(AIndex)->GetObject(); }

int TUndoPointerList::IndexOf(const TUndoObject* AObject) const {
  // The search runs from the end, so for objects A, B, A it finds A at 2. Null finds the last item
  // without an object.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (const TUndoObjectPointer* pointer = GetPointer(i); pointer && pointer->GetObject() == AObject) return i;
  return -1;
}

void TUndoPointerList::Resolve() {
  for (int i = 0; i < GetCount(); ++i)
    if (TUndoObjectPointer* pointer = GetPointer(i)) pointer->Resolve();
  // Deleting closes the gap, so the position is looked at again before moving on: two dangling references in a row
  // both go.
  for (int i = 0; i < GetCount();) {
    const TUndoObjectPointer* pointer = GetPointer(i);
    if (pointer && !pointer->GetObject())
      DeleteItem(i);
    else
      ++i;
  }
}

void TUndoPointerList::SetItemsDataList() {
  for (int i = 0; i < GetCount(); ++i)
    if (TUndoObjectPointer* pointer = GetPointer(i)) pointer->SetDataList(FDataList);
}

void TUndoPointerList::ReadStream(TMemoryStream& AStream) {
  TUndoList::ReadStream(AStream);
  SetItemsDataList();
}

void TUndoPointerList::ReadStream2(TMemoryStream& AStream) {
  TUndoList::ReadStream2(AStream);
  SetItemsDataList();
}

char TUndoPointerList::ReadJSON(TMemoryStream& AStream) {
  return ReadJSONValues(AStream, [this](const std::string& AText) {
    auto* pointer = static_cast<TUndoObjectPointer*>(AddItem());
    pointer->SetDataList(FDataList);
    pointer->SetPIndex(TUndoObjectPointer::ParseJSONIndex(AText));
  });
}
