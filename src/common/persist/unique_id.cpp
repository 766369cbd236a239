/*
 * Groups four leaves under one parent and presents them to the tree by index, after the children
 * of the base class.
 */
#include "common/persist/unique_id.h"

TUniqueID::TUniqueID(TUndoObject* AParent)
    : TUndoObject(AParent),
      FGUID(std::make_unique<TUndoGUID>(this)),
      FModified(std::make_unique<TUndoDate>(this)),
      FSource(std::make_unique<TUndoByte>(this)),
      FComment(std::make_unique<TUndoString>(this)) {}

TUniqueID::~TUniqueID() = default;

TUndoObject* TUniqueID::GetChild(int AIndex) const {
  // This switch sets the child order, not the order of the fields: Source comes second although
  // FModified is made before it. GetChildName must use the same order.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FGUID.get();
    case 1: return FSource.get();
    case 2: return FModified.get();
    case 3: return FComment.get();
    default: return nullptr;
  }
}

std::string TUniqueID::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return "GUID";
    case 1: return "Source";
    case 2: return "Modified";
    case 3: return "Comment";
    default: return TUndoObject::GetChildName(AIndex);
  }
}
