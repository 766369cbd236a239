/*
 * Holds a name and finds the object it stands for on first demand through a handler, keeping the
 * answer, even none, until a reset. Resets by name, clearing or reading run through Touch, which
 * tells the owner.
 */
#include "model/events/resolve_object.h"

#include "common/persist/undo_string.h"

TResolveObject::TResolveObject(TUndoObject* AParent)
    : TUndoObject(AParent), FName(std::make_unique<TUndoString>(this)) {}

TResolveObject::~TResolveObject() = default;

std::string TResolveObject::GetName() const { return FName->GetValue(); }

void TResolveObject::SetName(std::string_view AValue) {
  if (AValue == FName->GetValue()) return;
  FName->SetValue(AValue);
  Touch();
}

TUndoObject* TResolveObject::GetTarget() {
  if (!FResolved && FOnGetTarget) {
    FOnGetTarget(this, FTarget);
    FResolved = true;
  }
  return FTarget;
}

void TResolveObject::SetTarget(TUndoObject* AValue) {
  FTarget = AValue;
  FResolved = true;
}

void TResolveObject::Touch() {
  // State is cleared before the call, so a handler that asks for the target starts a fresh lookup.
  FResolved = false;
  FTarget = nullptr;
  if (FOnChanged) FOnChanged(this);
}

// Resets even when the name is already empty, which SetName would not.
void TResolveObject::Clear() {
  FName->SetValue("");
  Touch();
}

TUndoObject* TResolveObject::GetChild(int AIndex) const { return AIndex == 0 ? FName.get() : nullptr; }

std::string TResolveObject::GetChildName(int AIndex) const {
  return AIndex == 0 ? "Name" : TUndoObject::GetChildName(AIndex);
}

void TResolveObject::ReadStream(TMemoryStream& AStream) {
  FName->ReadStream(AStream);
  Touch();
}

void TResolveObject::WriteStream(TMemoryStream& AStream) const { FName->WriteStream(AStream); }
