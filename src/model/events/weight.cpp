/*
 * Stores a weighing and judges how far the model's weight is from it. The run writes Delta and
 * LastDelta, and the tests here compare them with a tolerance fixed at construction, so their
 * answers mean something only after a run. Each way of reading first clears Operative.
 */
#include "model/events/weight.h"

#include <cmath>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "model/events/mob_owner_query.h"

TWeight::TWeight(TUndoObject* AParent)
    : TMobEvent(AParent),
      FEstimate(std::make_unique<TUndoBoolean>(this)),
      FLiveWeight(std::make_unique<TUndoSingle>(this)),
      FNumberWeighed(std::make_unique<TUndoInteger>(this)),
      FOperative(std::make_unique<TUndoBoolean>(this)),
      FAutoCreated(std::make_unique<TUndoBoolean>(nullptr)) {
  const TMobOwnerQuery* mob = GetMob();
  // The species is looked at once, here; a weighing made without a mob gets 0.1 kg.
  FTolerance = mob && mob->GetMobSpecies() == spBeef ? 1.0f : 0.1f;
  SetActual(true);
}

TWeight::~TWeight() = default;

bool TWeight::GetEstimate() const { return FEstimate->GetValue(); }

void TWeight::SetEstimate(bool AValue) { FEstimate->SetValue(AValue); }

float TWeight::GetLiveWeight() const { return FLiveWeight->GetValue(); }

void TWeight::SetLiveWeight(float AValue) { FLiveWeight->SetValue(AValue); }

int32_t TWeight::GetNumberWeighed() const { return FNumberWeighed->GetValue(); }

void TWeight::SetNumberWeighed(int32_t AValue) { FNumberWeighed->SetValue(AValue); }

bool TWeight::GetOperative() const { return FOperative->GetValue(); }

void TWeight::SetOperative(bool AValue) { FOperative->SetValue(AValue); }

// A quarter of the tolerance: 0.25 kg for beef, 0.025 kg otherwise. A miss between this and the
// full tolerance is neither near enough nor unable to calibrate.
bool TWeight::GetNearEnough() const { return std::fabs(Delta) <= FTolerance / 4; }

// Compares two misses, not their size: going from 3.0 to 2.9 kg has stalled for beef although the
// miss is still large.
bool TWeight::GetStalled() const { return std::fabs(Delta - LastDelta) < FTolerance / 4; }

bool TWeight::GetUnableToCalibrate() const { return GetOperative() && std::fabs(Delta) > FTolerance; }

bool TWeight::GetWithinCooey() const {
  // The weight test comes first to keep a zero weight out of the division. At 500 kg a miss of 30
  // (0.06) passes and one of 40 (0.08) does not.
  return GetLiveWeight() > 0 && std::fabs(Delta) / GetLiveWeight() < 0.07f;
}

TUndoObject* TWeight::GetChild(int AIndex) const {
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 0:
      return FEstimate.get();
    case 1:
      return FLiveWeight.get();
    case 2:
      return FNumberWeighed.get();
    case 3:
      return FOperative.get();
    default:
      return TMobEvent::GetChild(AIndex);
  }
}

std::string TWeight::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Estimate", "LiveWeight", "NumberWeighed", "Operative"};
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 4 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

void TWeight::ReadStream(TMemoryStream& AStream) {
  // The legacy record carries no Operative, so without this a reused object would keep its earlier
  // value.
  FOperative->SetValue(false);
  TMobEvent::ReadStream(AStream);
  FLiveWeight->ReadStream(AStream);
  if (GetStreamVersion() >= 6213) {
    FEstimate->ReadStream(AStream);
    FNumberWeighed->ReadStream(AStream);
  }
}

void TWeight::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  // The order must stay that of ReadStream, which has no tags to find a field by.
  FLiveWeight->WriteStream(AStream);
  FEstimate->WriteStream(AStream);
  FNumberWeighed->WriteStream(AStream);
}

void TWeight::ReadStream2(TMemoryStream& AStream) {
  FOperative->SetValue(false);
  TMobEvent::ReadStream2(AStream);
}

char TWeight::ReadJSON(TMemoryStream& AStream) {
  FOperative->SetValue(false);
  return TMobEvent::ReadJSON(AStream);
}

void TWeight::SaveSnapshot() {
  TMobEvent::SaveSnapshot();
  // FAutoCreated has no parent and is not among the children, so snapshot, purge and undo are each
  // passed to it by hand.
  FAutoCreated->SaveSnapshot();
}

void TWeight::Purge(double ABefore) {
  TMobEvent::Purge(ABefore);
  FAutoCreated->Purge(ABefore);
}

void TWeight::Undo(double ABackTo) {
  TMobEvent::Undo(ABackTo);
  FAutoCreated->Undo(ABackTo);
}
