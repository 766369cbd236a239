/*
 * Wraps one undoable byte as the sole child of a tree object, passing reads, writes and streaming
 * straight to it. The byte holds the only copy of the value.
 */
#include "model/stock/byte_code_object.h"

#include "common/persist/undo_byte.h"

// AChildName is kept as a pointer, not copied, so it must outlive the object, as a string literal
// does.
TByteCodeObject::TByteCodeObject(TUndoObject* AParent, const char* AChildName, uint8_t AValue)
    : TUndoObject(AParent), FChildName(AChildName), FCode(std::make_unique<TUndoByte>(this)) {
  // The starting value is no edit: nothing to undo and no notice for an owner still being built.
  FCode->SetSuppressed(true);
  FCode->SetValue(AValue);
  FCode->SetSuppressed(false);
}

TByteCodeObject::~TByteCodeObject() = default;

uint8_t TByteCodeObject::GetStoredValue() const { return FCode->GetValue(); }

void TByteCodeObject::SetStoredValue(uint8_t AValue) { FCode->SetValue(AValue); }

TUndoObject* TByteCodeObject::GetChild(int AIndex) const { return AIndex == 0 ? FCode.get() : nullptr; }

// Index 0 gives the subclass's name; other indices fall back to the base class.
std::string TByteCodeObject::GetChildName(int AIndex) const {
  return AIndex == 0 ? FChildName : TUndoObject::GetChildName(AIndex);
}

void TByteCodeObject::ReadStream(TMemoryStream& AStream) { FCode->ReadStream(AStream); }

void TByteCodeObject::WriteStream(TMemoryStream& AStream) const { FCode->WriteStream(AStream); }
