/*
 * Backs a one-price contract with an undoable value. Getter, setter, stream and child lookup all
 * reach the same value object, and child indices are counted from the end of the base contract's
 * children.
 */
#include "model/finance/simple_contract.h"

#include "common/persist/stream_version.h"
#include "common/persist/undo_single.h"
#include "model/core/lifetime_id.h"

TSimpleContract::TSimpleContract(TUndoObject* AParent)
    : TContract(AParent), FValue(std::make_unique<TUndoSingle>(this)) {}

TSimpleContract::~TSimpleContract() = default;

float TSimpleContract::GetValue() const { return FValue->GetValue(); }

void TSimpleContract::SetValue(float AValue) { FValue->SetValue(AValue); }

std::string TSimpleContract::GetQAString() const { return FormatDollars(GetValue()); }

TUndoObject* TSimpleContract::GetChild(int AIndex) const {
  switch (AIndex - TContract::GetChildCount()) {
    case 0:
      return FValue.get();
    case 1:
      return FLifetimeID.get();
    default:
      return TContract::GetChild(AIndex);
  }
}

int TSimpleContract::GetChildID(int AIndex) const {
  // Only the lifetime id has a fixed tag; the value, at offset 0, takes the base class's
  // numbering.
  return AIndex - TContract::GetChildCount() == 1 ? kLifetimeIDTag : TContract::GetChildID(AIndex);
}

std::string TSimpleContract::GetChildName(int AIndex) const {
  switch (AIndex - TContract::GetChildCount()) {
    case 0:
      return "Value";
    case 1:
      return "LifetimeID";
    default:
      return TContract::GetChildName(AIndex);
  }
}

void TSimpleContract::ReadStream(TMemoryStream& AStream) {
  // The head must come off the stream before the value, in the order WriteStream puts them.
  ReadLegacyHead(AStream, GetStreamVersion() >= 6303);
  FValue->ReadStream(AStream);
}

void TSimpleContract::WriteStream(TMemoryStream& AStream) const {
  WriteLegacyHead(AStream);
  FValue->WriteStream(AStream);
}
