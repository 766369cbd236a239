/*
 * Holds twelve monthly green and dead percentages for an older pasture record and leaves the stem
 * to be worked out as what is missing from 100. Setting green goes on through SetStem, where the
 * shared SplitForStem settles the pair that is stored, so both values of a month can move
 * together. Reading a record fills the two arrays directly and skips that balancing.
 */
#include "model/land/legacy_pasture_target.h"

#include <algorithm>

#include "common/persist/memory_stream.h"
#include "common/series/undo_single_array12.h"
#include "model/land/pasture_defaults.h"

TLegacyPastureTarget::TLegacyPastureTarget(TUndoObject* AParent)
    : TFarmObject(AParent),
      FGreen(std::make_unique<TUndoSingleArray12>(this)),
      FDead(std::make_unique<TUndoSingleArray12>(this)) {
  // Suppression covers the 24 starting values; 65 and 35 leave a stem of 0 in each month.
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
  // Green is stored first because SetStem reads it back. With dead at 35, an AValue of 98 is cut
  // to 95 and SetStem is given 100 - (95 + 35) = -30 to settle.
  SetStem(AMonth, APart, 100 - (green + GetDead(AMonth)));
}

void TLegacyPastureTarget::SetStem(int AMonth, int /*APart*/, float AValue) {
  const TSwardSplit split = SplitForStem(GetGreen(AMonth), AValue);
  FDead->SetValue(AMonth, split.Dead);
  FGreen->SetValue(AMonth, split.Green);
}

void TLegacyPastureTarget::SetRows(const TSwardRows& ARows) { SetSwardRows(*this, ARows); }

void TLegacyPastureTarget::SetUncontrolledDefault() {
  // Without rows for the owner the present values stay.
  if (const TSwardRows* rows = UncontrolledRowsForOwner(GetParent())) SetRows(*rows);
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
