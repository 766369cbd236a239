#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"
#include "model/links/crs_fields.h"

class TUndoString;

// The Cashmanager RURAL transaction a stock event was last made from: its identifier ("ID", empty when the event was
// not made from one) and the whole line ("FieldList": "*" and the line as read; older files hold the older comma
// list). Children, ids 0 and 1. The parsed fields are a cache, parsed on first read after FieldList was written.
//
// Legacy record: ID, then FieldList only in streams above version 6407 (4-byte length and the bytes each).
class TCRSEvent : public TUndoObject {
  UNDO_CLASS(TCRSEvent, TUndoObject)
public:
  explicit TCRSEvent(TUndoObject* AParent);
  ~TCRSEvent() override;

  bool GetAny() const;
  void Clear();
  TUndoString& GetID() const { return *FID; }
  std::string GetFieldList() const;
  void SetFieldList(std::string_view AValue);
  const TCRSFields& GetFields() const;

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoString> FID;
  std::unique_ptr<TUndoString> FFieldList;
  mutable std::unique_ptr<TCRSFields> FFields;
  mutable std::string FParsedText;
};
