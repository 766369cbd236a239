#include "model/land/legacy_pasture_target.h"

#include <algorithm>

#include "common/persist/memory_stream.h"
#include "common/series/undo_single_array12.h"
#include "model/land/pasture_defaults.h"

TLegacyPastureTarget::TLegacyPastureTarget(TUndoObject* AParent)
    : TFarmObject(AParent),
      FGreen(std::make_unique<TUndoSingleArray12>(this)),
      FDead(std::make_unique<TUndoSingleArray12>(this)) {
  SetSuppressed(true);
  for (int m = 1; m <= 12; ++m) {
    FGreen->SetValue(m, 65);
    FDead->SetValue(m, 35);
  }
  SetSuppressed(false);
}

TLegacyPastureTarget::~TLegacyPastureTarget() = default;

float TLegacyPastureTarget::GetGreen(int AMonth, int /*APart*/) const { return FGreen->GetValue(AMonth); }

float TLegacyPastureTarget::GetDead(int AMonth, int /*APart*/) const { return FDead->GetValue(AMonth); }

void TLegacyPastureTarget::SetGreen(int AMonth, int APart, float AValue) {
  if (AValue < 0) {
    Change();
    return;
  }
  const float green = std::min(AValue, 95.0f);
  FGreen->SetValue(AMonth, green);
  SetStem(AMonth, APart, 100 - (green + GetDead(AMonth)));
}

void TLegacyPastureTarget::SetStem(int AMonth, int /*APart*/, float AValue) {
  const float stem = std::clamp(AValue, 0.0f, 95.0f);
  const float dead = std::max(100 - (GetGreen(AMonth) + stem), 5.0f);
  FDead->SetValue(AMonth, dead);
  FGreen->SetValue(AMonth, 100 - (stem + dead));
}

void TLegacyPastureTarget::SetRows(const TSwardRows& ARows) {
  for (int m = 1; m <= 12; ++m) {
    SetGreen(m, 0, ARows.Green[m - 1]);
    SetStem(m, 0, ARows.Stem[m - 1]);
  }
}

void TLegacyPastureTarget::SetUncontrolledDefault() {
  const auto* owner = dynamic_cast<const TStoreObject*>(GetParent());
  if (!owner) return;
  if (const TSwardRows* rows = UncontrolledRowsForName(owner->GetName())) SetRows(*rows);
}

TUndoObject* TLegacyPastureTarget::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FGreen.get();
    case 1:
      return FDead.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TLegacyPastureTarget::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "Green";
    case 1:
      return "Dead";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

void TLegacyPastureTarget::ReadStream(TMemoryStream& AStream) {
  FGreen->ReadStream(AStream);
  FDead->ReadStream(AStream);
}

void TLegacyPastureTarget::WriteStream(TMemoryStream& AStream) const {
  FGreen->WriteStream(AStream);
  FDead->WriteStream(AStream);
}
