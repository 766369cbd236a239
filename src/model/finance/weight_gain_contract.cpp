/*
 * Adds two undoable switches to a simple contract and places them among its children. The
 * accessors go straight to the undo objects, while the three child methods must agree on one set
 * of positions.
 */
#include "model/finance/weight_gain_contract.h"

#include "common/persist/undo_boolean.h"
#include "model/core/lifetime_id.h"

TWeightGainContract::TWeightGainContract(TUndoObject* AParent)
    : TSimpleContract(AParent),
      FExcludeOffspring(std::make_unique<TUndoBoolean>(this)),
      FExcludeLosses(std::make_unique<TUndoBoolean>(this)) {}

TWeightGainContract::~TWeightGainContract() = default;

bool TWeightGainContract::GetExcludeOffspring() const { return FExcludeOffspring->GetValue(); }
void TWeightGainContract::SetExcludeOffspring(bool AValue) { FExcludeOffspring->SetValue(AValue); }
bool TWeightGainContract::GetExcludeLosses() const { return FExcludeLosses->GetValue(); }
void TWeightGainContract::SetExcludeLosses(bool AValue) { FExcludeLosses->SetValue(AValue); }

// Name 0, Value 1, ExcludeOffspring 2, ExcludeLosses 3, LifetimeID 99: the switches come before the stamp.
TUndoObject* TWeightGainContract::GetChild(int AIndex) const {
  // Positions count from TContract, not TSimpleContract, so 0 is left to the base class and the
  // stamp moves to 3, behind the switches.
  switch (AIndex - TContract::GetChildCount()) {
    case 1:
      return FExcludeOffspring.get();
    case 2:
      return FExcludeLosses.get();
    case 3:
      return FLifetimeID.get();
    default:
      return TSimpleContract::GetChild(AIndex);
  }
}

int TWeightGainContract::GetChildID(int AIndex) const {
  // Tags differ from positions: 1 and 2 become tags 2 and 3, while the stamp keeps its fixed tag
  // wherever it stands.
  const int own = AIndex - TContract::GetChildCount();
  if (own == 3) return kLifetimeIDTag;
  return own == 1 || own == 2 ? own + 1 : TSimpleContract::GetChildID(AIndex);
}

std::string TWeightGainContract::GetChildName(int AIndex) const {
  switch (AIndex - TContract::GetChildCount()) {
    case 1:
      return "ExcludeOffspring";
    case 2:
      return "ExcludeLosses";
    case 3:
      return "LifetimeID";
    default:
      return TSimpleContract::GetChildName(AIndex);
  }
}
