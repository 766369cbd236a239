/*
 * Keeps one grazing constraint as three undoable child values and passes the getters and setters
 * straight through to them. The same children are offered by index and name for generic walks, and
 * read and written in turn by the stream methods. In each case the base's share comes first.
 */
#include "model/stock/constraint.h"

#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"

TConstraint::TConstraint(TUndoObject* AParent)
    : TStoreObject(AParent),
      FHalfMonth(std::make_unique<TUndoInteger>(this)),
      FLevel(std::make_unique<TUndoByte>(this)),
      FMob(std::make_unique<TUndoInteger>(this)) {}

TConstraint::~TConstraint() = default;

int32_t TConstraint::GetMob() const { return FMob->GetValue(); }
void TConstraint::SetMob(int32_t AValue) { FMob->SetValue(AValue); }
int32_t TConstraint::GetHalfMonth() const { return FHalfMonth->GetValue(); }
void TConstraint::SetHalfMonth(int32_t AValue) { FHalfMonth->SetValue(AValue); }
TConstraintType TConstraint::GetLevel() const { return static_cast<TConstraintType>(FLevel->GetValue()); }
void TConstraint::SetLevel(TConstraintType AValue) { FLevel->SetValue(AValue); }

// Taking off the base's child count numbers the own children from 0, so the cases here and in
// GetChildName must agree. A base index gives a negative number and goes to the base unchanged.
TUndoObject* TConstraint::GetChild(int AIndex) const {
  switch (AIndex - TStoreObject::GetChildCount()) {
    case 0:
      return FMob.get();
    case 1:
      return FHalfMonth.get();
    case 2:
      return FLevel.get();
    default:
      return TStoreObject::GetChild(AIndex);
  }
}

std::string TConstraint::GetChildName(int AIndex) const {
  switch (AIndex - TStoreObject::GetChildCount()) {
    case 0:
      return "Mob";
    case 1:
      return "HalfMonth";
    case 2:
      return "Level";
    default:
      return TStoreObject::GetChildName(AIndex);
  }
}

// Must follow the order of WriteStream: the mob and the half-month are the same type, so swapping
// them would load each into the other.
void TConstraint::ReadStream(TMemoryStream& AStream) {
  TStoreObject::ReadStream(AStream);
  FMob->ReadStream(AStream);
  FHalfMonth->ReadStream(AStream);
  FLevel->ReadStream(AStream);
}

void TConstraint::WriteStream(TMemoryStream& AStream) const {
  TStoreObject::WriteStream(AStream);
  FMob->WriteStream(AStream);
  FHalfMonth->WriteStream(AStream);
  FLevel->WriteStream(AStream);
}
