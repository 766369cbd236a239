/*
 * Holds four figures in child objects that can be reached by accessor, by child index or through
 * the legacy record. The record's order differs from the child order, so the two must not be
 * confused. Two further singles are carried along solely for the legacy record.
 */
#include "model/events/transfer_cache.h"

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"

TTransferCache::TTransferCache(TUndoObject* AParent)
    : TUndoObject(AParent),
      FNumber(std::make_unique<TUndoInteger>(this)),
      FWeight(std::make_unique<TUndoSingle>(this)),
      FWeightCV(std::make_unique<TUndoSingle>(this)),
      FFleeceWt(std::make_unique<TUndoSingle>(this)) {}

TTransferCache::~TTransferCache() = default;

int32_t TTransferCache::GetNumber() const { return FNumber->GetValue(); }

void TTransferCache::SetNumber(int32_t AValue) { FNumber->SetValue(AValue); }

float TTransferCache::GetWeight() const { return FWeight->GetValue(); }

void TTransferCache::SetWeight(float AValue) { FWeight->SetValue(AValue); }

float TTransferCache::GetWeightCV() const { return FWeightCV->GetValue(); }

void TTransferCache::SetWeightCV(float AValue) { FWeightCV->SetValue(AValue); }

float TTransferCache::GetFleeceWt() const { return FFleeceWt->GetValue(); }

void TTransferCache::SetFleeceWt(float AValue) { FFleeceWt->SetValue(AValue); }

// The last three arguments are all floats, so a swapped pair would compile unnoticed; their order
// is that of the child indexes, not of the stream.
void TTransferCache::Set(int32_t ANumber, float AWeight, float AWeightCV, float AFleeceWt) {
  SetNumber(ANumber);
  SetWeight(AWeight);
  SetWeightCV(AWeightCV);
  SetFleeceWt(AFleeceWt);
}

TUndoObject* TTransferCache::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FNumber.get();
    case 1:
      return FWeight.get();
    case 2:
      return FWeightCV.get();
    case 3:
      return FFleeceWt.get();
    default:
      return nullptr;
  }
}

std::string TTransferCache::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Number", "Weight", "WeightCV", "FleeceWt"};
  return AIndex >= 0 && AIndex < 4 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

// Weight comes before Number here although their child indexes are 1 and 0; WriteStream must keep
// the same sequence.
void TTransferCache::ReadStream(TMemoryStream& AStream) {
  FWeight->ReadStream(AStream);
  FNumber->ReadStream(AStream);
  FFleeceWt->ReadStream(AStream);
  FWeightCV->ReadStream(AStream);
  const int v = GetStreamVersion();
  // Both bounds are included: 6376 still reads the two singles, while 6377 reads none and leaves
  // FLegacy as it was.
  if (v >= 6359 && v <= 6376)
    for (float& value : FLegacy) value = AStream.ReadSingle();
}

void TTransferCache::WriteStream(TMemoryStream& AStream) const {
  FWeight->WriteStream(AStream);
  FNumber->WriteStream(AStream);
  FFleeceWt->WriteStream(AStream);
  FWeightCV->WriteStream(AStream);
  // Depends on the layout flag rather than the version number tested in ReadStream. Writes back
  // the singles last read, or zeros if none were.
  if (GetLegacyLayout6371())
    for (const float value : FLegacy) AStream.WriteSingle(value);
}
