/*
 * Chooses between a dam weight entered by the user and one worked out by the model. The user's
 * value counts until the run marks the weight as known; from then on the model's does. GetWeight
 * adds a species default when the chosen value is 0. The user's value alone is streamed, so the
 * model's must be set again after loading.
 */
#include "model/events/mating_weight.h"

#include "common/persist/undo_single.h"
#include "model/events/mating.h"

TMatingWeight::TMatingWeight(TUndoObject* AParent)
    : TUndoObject(AParent), FUserWeight(std::make_unique<TUndoSingle>(this)) {}

TMatingWeight::~TMatingWeight() = default;

float TMatingWeight::GetUserWeight() const { return FUserWeight->GetValue(); }

void TMatingWeight::SetUserWeight(float AValue) {
  // A refused value leaves the earlier one in place. Negative values pass, since -1 is how the
  // entry is removed.
  if (AValue < 1000) FUserWeight->SetValue(AValue);
}

void TMatingWeight::SetModelWeight(float AValue) {
  if (AValue >= 0) FModelWeight = AValue;
}

float TMatingWeight::GetRawWeight() const {
  // With 55 entered and 60 from the model this gives 55 until the weight is known, then 60.
  return GetUserWeight() >= 0 && !FWeightKnown ? GetUserWeight() : FModelWeight;
}

float TMatingWeight::GetWeight() const {
  const float w = GetRawWeight();
  if (w != 0) return w;
  const TMating* mating = const_cast<TMatingWeight*>(this)->GetAncestor<TMating>();
  // Without an owning mating the species is taken as dairy, which ends in the default case and
  // gives 0.
  switch (mating ? mating->GetSpecies() : spDairy) {
    case spSheep:
      return 50;
    case spBeef:
      return 500;
    case spDeer:
      return 100;
    default:
      return 0;
  }
}

// True exactly when GetRawWeight takes the model's weight.
bool TMatingWeight::IsDefault() const { return GetUserWeight() < 0 || FWeightKnown; }

void TMatingWeight::Clear() {
  FModelWeight = 0;
  SetUserWeight(-1);
  FWeightKnown = false;
}

// Unlike Clear, keeps the user's entry.
void TMatingWeight::Reset() {
  FModelWeight = 0;
  FWeightKnown = false;
}

void TMatingWeight::SetToDefault() { SetUserWeight(-1); }

// Takes the weight in effect, so a model weight or species default of the source becomes a user
// entry here.
void TMatingWeight::CopyFrom(const TMatingWeight& ASource) { SetUserWeight(ASource.GetWeight()); }

TUndoObject* TMatingWeight::GetChild(int AIndex) const { return AIndex == 0 ? FUserWeight.get() : nullptr; }

std::string TMatingWeight::GetChildName(int AIndex) const {
  return AIndex == 0 ? "UserWeight" : TUndoObject::GetChildName(AIndex);
}

void TMatingWeight::ReadStream(TMemoryStream& AStream) { FUserWeight->ReadStream(AStream); }

void TMatingWeight::WriteStream(TMemoryStream& AStream) const { FUserWeight->WriteStream(AStream); }
