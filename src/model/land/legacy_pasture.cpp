/*
 * Keeps a pasture's settings in an older form: a flag, two targets and three quality arrays by
 * month. ReadStream follows the stream's version to accept several record layouts, while
 * WriteStream produces a single one. The quality setters share SetQual, which decides whether a
 * value is stored.
 */
#include "model/land/legacy_pasture.h"

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/series/undo_single_array12.h"
#include "model/land/legacy_pasture_target.h"

namespace {

const char* const kLegacyPastureChildNames[] = {"System",    "Controlled", "UnControlled",
                                                "QualGreen", "QualDead",   "QualStem"};

}  // namespace

TLegacyPasture::TLegacyPasture(TUndoObject* AParent)
    : TFarmObject(AParent),
      FSystem(std::make_unique<TUndoBoolean>(this)),
      FControlled(std::make_unique<TLegacyPastureTarget>(this)),
      FUnControlled(std::make_unique<TLegacyPastureTarget>(this)),
      FQualGreen(std::make_unique<TUndoSingleArray12>(this)),
      FQualDead(std::make_unique<TUndoSingleArray12>(this)),
      FQualStem(std::make_unique<TUndoSingleArray12>(this)) {}

TLegacyPasture::~TLegacyPasture() = default;

bool TLegacyPasture::GetSystem() const { return FSystem->GetValue(); }

void TLegacyPasture::SetSystem(bool AValue) { FSystem->SetValue(AValue); }

// The part is ignored here and in the other quality getters and setters, so all parts share one
// value a month.
float TLegacyPasture::GetQualGreen(int AMonth, int /*APart*/) const { return FQualGreen->GetValue(AMonth); }

float TLegacyPasture::GetQualDead(int AMonth, int /*APart*/) const { return FQualDead->GetValue(AMonth); }

float TLegacyPasture::GetQualStem(int AMonth, int /*APart*/) const { return FQualStem->GetValue(AMonth); }

void TLegacyPasture::SetQual(TUndoSingleArray12& AArray, int AMonth, float AValue) {
  // A negative value leaves the array as it was but still announces a change; 0 is stored.
  if (AValue < 0) {
    Change();
    return;
  }
  AArray.SetValue(AMonth, AValue);
}

void TLegacyPasture::SetQualGreen(int AMonth, int /*APart*/, float AValue) { SetQual(*FQualGreen, AMonth, AValue); }

void TLegacyPasture::SetQualDead(int AMonth, int /*APart*/, float AValue) { SetQual(*FQualDead, AMonth, AValue); }

void TLegacyPasture::SetQualStem(int AMonth, int /*APart*/, float AValue) { SetQual(*FQualStem, AMonth, AValue); }

TUndoObject* TLegacyPasture::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    // The order here must match the name table; the stream has its own order, with System last.
    case 0:
      return FSystem.get();
    case 1:
      return FControlled.get();
    case 2:
      return FUnControlled.get();
    case 3:
      return FQualGreen.get();
    case 4:
      return FQualDead.get();
    case 5:
      return FQualStem.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TLegacyPasture::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 6 ? kLegacyPastureChildNames[i] : TFarmObject::GetChildName(AIndex);
}

void TLegacyPasture::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  // Versions above 6302 open with four bytes that carry nothing for this object; they must be
  // passed before the name is read.
  if (v > 6302) AStream.Seek(4);
  TFarmObject::ReadStream(AStream);
  FControlled->ReadStream(AStream);
  // Records before 5538 have no second target. Reading one would use up the bytes of the fields
  // after it, so the default is set instead.
  if (v < 5538)
    FUnControlled->SetUncontrolledDefault();
  else
    FUnControlled->ReadStream(AStream);
  // Records before 5450 hold 96 more bytes here, passed over so that the green array starts at the
  // right place.
  if (v < 5450) AStream.Seek(96);
  FQualGreen->ReadStream(AStream);
  FQualDead->ReadStream(AStream);
  FQualStem->ReadStream(AStream);
  FSystem->ReadStream(AStream);
}

void TLegacyPasture::WriteStream(TMemoryStream& AStream) const {
  // The four bytes that ReadStream skips above version 6302. Both targets are written and the
  // 96-byte stretch is not, so this layout reads back correctly only under a version above 6302.
  AStream.WriteInt32(0);
  TFarmObject::WriteStream(AStream);
  FControlled->WriteStream(AStream);
  FUnControlled->WriteStream(AStream);
  FQualGreen->WriteStream(AStream);
  FQualDead->WriteStream(AStream);
  FQualStem->WriteStream(AStream);
  FSystem->WriteStream(AStream);
}
