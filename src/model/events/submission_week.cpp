/*
 * Holds a week's two values in child objects, which the accessors, the child lookup and the
 * streaming all share.
 */
#include "model/events/submission_week.h"

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_single.h"

TSubmissionWeek::TSubmissionWeek(TUndoObject* AParent)
    : TUndoObject(AParent), FAI(std::make_unique<TUndoBoolean>(this)), FPct(std::make_unique<TUndoSingle>(this)) {}

// Defined here because the header only forward-declares the child classes, and unique_ptr needs
// the complete types to delete them.
TSubmissionWeek::~TSubmissionWeek() = default;

bool TSubmissionWeek::GetAI() const { return FAI->GetValue(); }

void TSubmissionWeek::SetAI(bool AValue) { FAI->SetValue(AValue); }

float TSubmissionWeek::GetPct() const { return FPct->GetValue(); }

void TSubmissionWeek::SetPct(float AValue) { FPct->SetValue(AValue); }

// Indexes must agree with GetChildName and GetChildCount; others give null.
TUndoObject* TSubmissionWeek::GetChild(int AIndex) const {
  return AIndex == 0 ? static_cast<TUndoObject*>(FAI.get()) : (AIndex == 1 ? FPct.get() : nullptr);
}

std::string TSubmissionWeek::GetChildName(int AIndex) const {
  return AIndex == 0 ? "AI" : (AIndex == 1 ? "Pct" : TUndoObject::GetChildName(AIndex));
}

// The record has no tags, so the order must match WriteStream.
void TSubmissionWeek::ReadStream(TMemoryStream& AStream) {
  FAI->ReadStream(AStream);
  FPct->ReadStream(AStream);
}

void TSubmissionWeek::WriteStream(TMemoryStream& AStream) const {
  FAI->WriteStream(AStream);
  FPct->WriteStream(AStream);
}
