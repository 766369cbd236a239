/*
 * Works out the share of pasture that stays under control at a given cover, from a switch and two
 * cover thresholds. The three settings are child objects owned here, and the accessors pass
 * straight through to them, so CtrlPct follows a changed setting at its next call.
 */
#include "model/land/pasture_control.h"

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_single.h"

TPastureControl::TPastureControl(TUndoObject* AParent)
    : TUndoObject(AParent),
      FEnabled(std::make_unique<TUndoBoolean>(this)),
      FCover1(std::make_unique<TUndoSingle>(this)),
      FCover2(std::make_unique<TUndoSingle>(this)) {
  FEnabled->SetValue(true);
  FCover1->SetValue(2400);
  FCover2->SetValue(3000);
}

TPastureControl::~TPastureControl() = default;

bool TPastureControl::GetEnabled() const { return FEnabled->GetValue(); }

void TPastureControl::SetEnabled(bool AValue) { FEnabled->SetValue(AValue); }

float TPastureControl::GetCover1() const { return FCover1->GetValue(); }

void TPastureControl::SetCover1(float AValue) { FCover1->SetValue(AValue); }

float TPastureControl::GetCover2() const { return FCover2->GetValue(); }

void TPastureControl::SetCover2(float AValue) { FCover2->SetValue(AValue); }

float TPastureControl::CtrlPct(float ACover) const {
  if (!GetEnabled()) return 1;
  if (GetCover1() >= ACover) return 1;
  if (ACover >= GetCover2()) return 0;
  // Reached only when Cover1 < ACover < Cover2, so the divisor is above 0. With 2400 and 3000, a
  // cover of 2700 gives 300 / 600 = 0.5.
  return (GetCover2() - ACover) / (GetCover2() - GetCover1());
}

// The indexes must stay in step with GetChildName.
TUndoObject* TPastureControl::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FEnabled.get();
    case 1:
      return FCover1.get();
    case 2:
      return FCover2.get();
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TPastureControl::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0:
      return "Enabled";
    case 1:
      return "Cover1";
    case 2:
      return "Cover2";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}
