/*
 * Keeps a shearing as an exists flag and a date, each in a child object that this one owns, and
 * reads and writes the pair as a legacy record.
 */
#include "model/events/old_shear.h"

#include "common/persist/memory_stream.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"

TOldShear::TOldShear(TUndoObject* AParent)
    : TUndoObject(AParent),
      FExists(std::make_unique<TUndoBoolean>(this)),
      FShearDate(std::make_unique<TUndoInteger>(this)) {}

TOldShear::~TOldShear() = default;

bool TOldShear::GetExists() const { return FExists->GetValue(); }

void TOldShear::SetExists(bool AValue) { FExists->SetValue(AValue); }

// Without the flag the date reads as 1, whatever is stored; a date set earlier shows again once
// the flag is set.
int32_t TOldShear::GetShearDate() const { return GetExists() ? FShearDate->GetValue() : 1; }

void TOldShear::SetShearDate(int32_t AValue) { FShearDate->SetValue(AValue); }

TUndoObject* TOldShear::GetChild(int AIndex) const {
  if (AIndex == 0) return FExists.get();
  return AIndex == 1 ? FShearDate.get() : nullptr;
}

std::string TOldShear::GetChildName(int AIndex) const {
  if (AIndex == 0) return "Exists";
  return AIndex == 1 ? "ShearDate" : TUndoObject::GetChildName(AIndex);
}

void TOldShear::ReadStream(TMemoryStream& AStream) {
  // The record holds the date first, the reverse of the child order, and WriteStream must keep the
  // same sequence.
  FShearDate->ReadStream(AStream);
  FExists->ReadStream(AStream);
}

void TOldShear::WriteStream(TMemoryStream& AStream) const {
  FShearDate->WriteStream(AStream);
  FExists->WriteStream(AStream);
}
