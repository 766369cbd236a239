#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_byte.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_guid.h"
#include "common/persist/undo_object.h"
#include "common/persist/undo_string.h"

// Where an identity came from.
enum TUIDSource : uint8_t { usNone = 0, usTovrel = 1, usExternal = 2 };

// A lasting identity for a model object: a GUID, its source, the date of its last change and a comment, each an
// undoable leaf. Children in order GUID, Source, Modified, Comment. It has no legacy stream form (a programming
// error, std::logic_error): it is stored in the tagged stream, JSON and XML only.
class TUniqueID : public TUndoObject {
  UNDO_CLASS(TUniqueID, TUndoObject)
public:
  explicit TUniqueID(TUndoObject* AParent);
  ~TUniqueID() override;

  TUndoGUID* GetGUID() const { return FGUID.get(); }
  TUndoDate* GetModified() const { return FModified.get(); }
  TUndoString* GetComment() const { return FComment.get(); }
  TUIDSource GetSource() const { return static_cast<TUIDSource>(FSource->GetValue()); }
  void SetSource(TUIDSource AValue) { FSource->SetValue(AValue); }

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  std::unique_ptr<TUndoGUID> FGUID;
  std::unique_ptr<TUndoDate> FModified;
  std::unique_ptr<TUndoByte> FSource;
  std::unique_ptr<TUndoString> FComment;
};
