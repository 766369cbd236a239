/*
 * Keeps four display switches as undoable child objects, so that reading or setting one goes
 * through the child that holds its value. The same order, actual, plan, range, target, is used for
 * the child positions, the child names and the stream record. Changing it in one place alone would
 * mismatch names and values or misread stored data.
 */
#include "model/core/target_cover_info.h"

#include "common/persist/undo_boolean.h"

TTargetCoverInfo::TTargetCoverInfo(TUndoObject* AParent)
    : TUndoObject(AParent),
      FShowActual(std::make_unique<TUndoBoolean>(this)),
      FShowPlan(std::make_unique<TUndoBoolean>(this)),
      FShowRange(std::make_unique<TUndoBoolean>(this)),
      FShowTarget(std::make_unique<TUndoBoolean>(this)) {
  // The switches are set to true here, so an object that is never read from a stream shows
  // everything.
  FShowActual->SetValue(true);
  FShowPlan->SetValue(true);
  FShowRange->SetValue(true);
  FShowTarget->SetValue(true);
}

TTargetCoverInfo::~TTargetCoverInfo() = default;

bool TTargetCoverInfo::GetShowActual() const { return FShowActual->GetValue(); }
void TTargetCoverInfo::SetShowActual(bool AValue) { FShowActual->SetValue(AValue); }
bool TTargetCoverInfo::GetShowPlan() const { return FShowPlan->GetValue(); }
void TTargetCoverInfo::SetShowPlan(bool AValue) { FShowPlan->SetValue(AValue); }
bool TTargetCoverInfo::GetShowRange() const { return FShowRange->GetValue(); }
void TTargetCoverInfo::SetShowRange(bool AValue) { FShowRange->SetValue(AValue); }
bool TTargetCoverInfo::GetShowTarget() const { return FShowTarget->GetValue(); }
void TTargetCoverInfo::SetShowTarget(bool AValue) { FShowTarget->SetValue(AValue); }

TUndoObject* TTargetCoverInfo::GetChild(int AIndex) const {
  // Positions count on from the inherited children: with none inherited, index 2 is the range
  // switch. Other indexes go to the base class.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return FShowActual.get();
    case 1:
      return FShowPlan.get();
    case 2:
      return FShowRange.get();
    case 3:
      return FShowTarget.get();
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TTargetCoverInfo::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return "ShowActual";
    case 1:
      return "ShowPlan";
    case 2:
      return "ShowRange";
    case 3:
      return "ShowTarget";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

// The record has no names or tags, so the reading order must match WriteStream exactly.
void TTargetCoverInfo::ReadStream(TMemoryStream& AStream) {
  FShowActual->ReadStream(AStream);
  FShowPlan->ReadStream(AStream);
  FShowRange->ReadStream(AStream);
  FShowTarget->ReadStream(AStream);
}

void TTargetCoverInfo::WriteStream(TMemoryStream& AStream) const {
  FShowActual->WriteStream(AStream);
  FShowPlan->WriteStream(AStream);
  FShowRange->WriteStream(AStream);
  FShowTarget->WriteStream(AStream);
}
