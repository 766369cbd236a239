#pragma once

#include <cstdint>
#include <string>

#include "common/persist/undo_pointer.h"

class TUndoList;

// An undoable reference to an item of another list (DataList, set by the owner; not owned). It is stored as the
// item's visible position: -1 when it points at nothing or at an item not shown in DataList. After loading it holds
// only that position (PIndex) until the owner calls Resolve, once the referenced list has been read.
//
// Streams: the position as 4 bytes signed. JSON: the position, or "3 (Name)" with the name of the referenced item
// (escaped) when it has one. Reading JSON takes the leading run of "-" and digits, -1 when there is none.
class TUndoObjectPointer : public TUndoPointer {
  UNDO_CLASS(TUndoObjectPointer, TUndoPointer)
public:
  explicit TUndoObjectPointer(TUndoObject* AParent) : TUndoPointer(AParent) {}

  // The referenced object (Value), or nullptr.
  TUndoObject* GetObject() const { return static_cast<TUndoObject*>(FValue); }
  void SetObject(TUndoObject* AObject) { SetValue(AObject); }
  TUndoList* GetDataList() const { return FDataList; }
  void SetDataList(TUndoList* AList) { FDataList = AList; }
  int32_t GetPIndex() const { return FIndex; }
  void SetPIndex(int32_t AIndex) { FIndex = AIndex; }
  // Points at DataList's item at PIndex, or at nothing when PIndex is outside the list (undoable).
  void Resolve();

  // The text of the referenced item's child "name"; empty without one. Only an item that DataList still holds is
  // asked, so a reference outliving its item never reads freed memory. A "name" child that is not a TUndoString is
  // a programming error: std::bad_cast.
  std::string GetAltLabel() const override;
  int GetSize() const override { return 4; }
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override;
  std::string JSONContent() const override;

  // The leading run of "-" and digits of a JSON value text as a position; -1 when there is none.
  static int32_t ParseJSONIndex(const std::string& AText);

private:
  // Sets PIndex to the referenced item's visible position in DataList, as every writer does first.
  int32_t StoredIndex() const;

  TUndoList* FDataList = nullptr;
  mutable int32_t FIndex = -1;
};
