/*
 * Stores four on/off switches as undoable values and passes a real change on to the farm. The
 * setters go through SetSwitch, which touches the farm, while Clear and MakeCompatible write the
 * values directly and touch nothing. Three switches are children that the base class can walk; the
 * fourth is carried through snapshot, purge and undo by hand.
 */
#include "model/stock/farm_settings.h"

#include "common/persist/undo_boolean.h"
#include "model/core/farm_object.h"

TFarmSettings::TFarmSettings(TUndoObject* AParent)
    : TUndoObject(AParent),
      FFifteenDay(std::make_unique<TUndoBoolean>(this)),
      FFixedMD(std::make_unique<TUndoBoolean>(this)),
      FGrazeOnValue(std::make_unique<TUndoBoolean>(this)),
      FOverFeed(std::make_unique<TUndoBoolean>(this)) {
  Clear();
}

TFarmSettings::~TFarmSettings() = default;

void TFarmSettings::Clear() {
  FFifteenDay->SetValue(false);
  FFixedMD->SetValue(false);
  FGrazeOnValue->SetValue(false);
  FOverFeed->SetValue(false);
}

void TFarmSettings::MakeCompatible() {
  FFifteenDay->SetValue(true);
  FFixedMD->SetValue(true);
  FGrazeOnValue->SetValue(true);
  FOverFeed->SetValue(true);
}

bool TFarmSettings::GetStoredFifteenDay() const { return FFifteenDay->GetValue(); }
bool TFarmSettings::GetStoredFixedMD() const { return FFixedMD->GetValue(); }
bool TFarmSettings::GetStoredGrazeOnValue() const { return FGrazeOnValue->GetValue(); }
bool TFarmSettings::GetStoredOverFeed() const { return FOverFeed->GetValue(); }

void TFarmSettings::SetFifteenDay(bool AValue) { SetSwitch(*FFifteenDay, AValue); }
void TFarmSettings::SetFixedMD(bool AValue) { SetSwitch(*FFixedMD, AValue); }
void TFarmSettings::SetGrazeOnValue(bool AValue) { SetSwitch(*FGrazeOnValue, AValue); }
void TFarmSettings::SetOverFeed(bool AValue) { SetSwitch(*FOverFeed, AValue); }

void TFarmSettings::SetSwitch(TUndoBoolean& ASwitch, bool AValue) {
  if (ASwitch.GetValue() == AValue) return;
  // The value is stored before the farm is touched, so anything worked out again sees the new
  // setting. Settings that belong to no farm are just stored.
  ASwitch.SetValue(AValue);
  if (TFarmObject* farm = TFarmObject::FindFarm(this)) farm->TouchAll();
}

TUndoObject* TFarmSettings::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FFifteenDay.get();
    case 1:
      return FFixedMD.get();
    case 2:
      return FGrazeOnValue.get();
    // Index 3 ends up here too: FOverFeed has no child number, in line with GetChildCount's 3.
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TFarmSettings::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0:
      return "FifteenDay";
    case 1:
      return "FFixedMD";
    case 2:
      return "GrazeOnValue";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

// This, Purge and Undo must all handle FOverFeed; leaving it out of one would put its history out
// of step with the other three switches.
void TFarmSettings::SaveSnapshot() {
  TUndoObject::SaveSnapshot();
  FOverFeed->SaveSnapshot();
}

void TFarmSettings::Purge(double ABefore) {
  TUndoObject::Purge(ABefore);
  FOverFeed->Purge(ABefore);
}

void TFarmSettings::Undo(double ABackTo) {
  TUndoObject::Undo(ABackTo);
  FOverFeed->Undo(ABackTo);
}
