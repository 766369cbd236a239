/*
 * Shows the tailing number of an event's mating beside the model's prediction and writes edits
 * back to the mating's birth record. Refresh resolves the selected event to FTail, and the
 * validate methods reach the mating through it, so they write nothing until a refresh has found a
 * tailing event. The number and the date are stored in the mating, not in this frame.
 * ClearSelObject drops FTail, which turns later validations into no-ops apart from the date
 * callback.
 */
#include "frames/events/mating/frame_tail.h"

#include <QLabel>
#include <QTextEdit>

#include <initializer_list>

#include "common/series/missing_integer.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "model/events/mate_birth.h"
#include "model/events/mating.h"
#include "model/events/tail3.h"
#include "model/stock/mob.h"
#include "platform/canvas/system_colors.h"

TFrameTail::TFrameTail(QWidget* AOwner) : TFrameTransactionProperties(AOwner) {
  Label1 = AddGridLabel(Panel3, kGridModelLeft, 2, kGridValueWidth, "Model");
  lblActual = AddGridLabel(Panel3, kGridActualLeft, 2, kGridValueWidth, "Actual");
  Label3 = AddGridLabel(Panel3, 2, 16, kGridLabelWidth, "Number");
  edtNumModel = AddNumField(Panel3, 2, 38, kGridModelLeft - 2, kGridValueWidth, "Tailed");
  edtNumModel->SetReadOnly(true);
  edtNumModel->SetDisplayZero(true);
  edtNumActual = AddGridValue(Panel3, kGridActualLeft, 38, 0, false);
  edtNumActual->SetAllowMissing(true);
  edtNumActual->SetOnValidate([this](QWidget&) { edtNumActualValidate(); });
  lblRecorded = AddGridLabel(Panel3, 2, 64, kGridLabelWidth, "Recorded so far");
  edtRecorded = AddGridValue(Panel3, kGridActualLeft, 62, 0, true);
  lblRemaining = AddGridLabel(Panel3, 2, 88, kGridLabelWidth, "Remaining");
  edtRemaining = AddGridValue(Panel3, kGridActualLeft, 86, 0, true);
  // Built but kept hidden; Refresh neither fills nor shows these four.
  for (QWidget* hidden : std::initializer_list<QWidget*>{lblRecorded, edtRecorded, lblRemaining, edtRemaining})
    hidden->hide();
  lblfeedback = new QLabel(QStringLiteral("* An Actual tailing number is required here to prevent a feedback loop "
                                          "(weaning into an ancestor mob)."),
                           Panel3);
  lblfeedback->setWordWrap(true);
  lblfeedback->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblfeedback->setGeometry(2, 112, 174, 60);
  edtSold->hide();
}

// The number field's handler captures this, so the fields are deleted here, while FTail and the
// frame's own methods still exist.
TFrameTail::~TFrameTail() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameTail::FrameTailClass() {
  static const TViewFrameClass kClass{"TFrameTail", [](QWidget* AOwner) { return new TFrameTail(AOwner); },
                                      &FrameTransactionPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameTail::GetFrameClass() const { return FrameTailClass(); }

void TFrameTail::ClearSelObject() {
  TFrameTransactionProperties::ClearSelObject();
  FTail = nullptr;
}

void TFrameTail::Refresh() {
  // Cleared without the setters, as for the birth mid-point: the view chosen before stays.
  FCanShowEwes = false;
  FCanShowLambs = false;
  TFrameTransactionProperties::Refresh();
  FTail = dynamic_cast<TTail3*>(FEvent);
  // For another kind of event the fields keep their former contents, and the null FTail stops
  // edits from being written.
  if (!FTail) return;
  const TLoadingScope loading(*this);
  TMating* mating = FTail->Mating.Get();
  edtNumModel->SetCaption(mating ? mating->TailedLabel() : "Tailed");
  edtNumModel->SetAsInteger(mating ? mating->GetBirth().GetTailNumPredicted() : 0);
  ShowMaybeMissing(*edtNumActual, static_cast<float>(FTail->GetNumActual()), !FTail->GetHasActual());
  // A number that exists in the imported births takes precedence, so the actual field is then
  // read-only. It is read-only without a mating too, as there would be nowhere to write.
  const bool recorded = mating && mating->GetBirth().GetTailNumFarmIQ().GetExists();
  edtNumActual->SetReadOnly(GetLocked() || recorded || !mating);
  // A temporary event locks the comment only; the date below depends on the lock alone.
  const bool fixed = GetLocked() || FTail->Temporary;
  edtComment->setReadOnly(fixed);
  SetCommentColor(*edtComment, clBtnFace);
  edtSold->hide();
  const TMob* mob = FTail->GetAncestor<TMob>();
  const bool feedback = mob && mob->GetWeanFeedback();
  lblfeedback->setVisible(feedback);
  lblActual->setText(feedback ? QStringLiteral("Actual*") : QStringLiteral("Actual"));
  edtDate->SetReadOnly(GetLocked());
}

void TFrameTail::edtNumActualValidate() {
  TMating* mating = FTail ? FTail->Mating.Get() : nullptr;
  if (!mating) return;
  // An emptied field is stored as -1, which keeps "not recorded" apart from a recorded 0: typing 0
  // stores 0, clearing the field stores -1.
  mating->GetBirth().SetTailNumActual(edtNumActual->GetIsMissing() ? -1 : edtNumActual->GetAsInteger());
  FLastUsedControl = edtNumActual;
  // Comes after the write, so that the event's flag is worked out from the new number.
  FTail->UpdateActualFlag();
}

void TFrameTail::edtDateValidate() {
  TMating* mating = FTail ? FTail->Mating.Get() : nullptr;
  if (mating) {
    const double date = edtDate->GetDate();
    // Leaving the field without a change must not write the date or claim the last used control.
    // The callback below runs in either case, even without a mating.
    if (date != FTail->GetEventDate()) {
      mating->GetBirth().SetTailDate(date);
      FLastUsedControl = edtDate;
    }
  }
  if (OnEditDate) OnEditDate(*this);
}

void TFrameTail::TidyUp() {
  TFrameTransactionProperties::TidyUp();
  // Commits a number still being typed, while FTail is still the event it was typed for.
  if (FTail) ValidateFocused({edtNumActual});
}
