/*
 * Shows a death through the disposal editor and, while the diagnostic display is on, appends the
 * model's working to the comment box of a reproduction loss. Refresh decides for each event
 * whether the box holds that combined text; edtCommentExit then reads FCommentDetached and skips
 * the base class's storing step.
 */
#include "frames/events/editors/frame_death.h"

#include <QSignalBlocker>
#include <QTextEdit>

#include "controls/fields/list_panel.h"
#include "frames/base/diagnostic_feature.h"
#include "model/events/death.h"

TFrameDeath::TFrameDeath(QWidget* AOwner) : TFrameDispose(AOwner) {}

const TViewFrameClass& TFrameDeath::FrameDeathClass() {
  static const TViewFrameClass kClass{"TFrameDeath", [](QWidget* AOwner) { return new TFrameDeath(AOwner); },
                                      &FrameDisposeClass()};
  return kClass;
}

const TViewFrameClass& TFrameDeath::GetFrameClass() const { return FrameDeathClass(); }

void TFrameDeath::ClearSelObject() {
  TFrameDispose::ClearSelObject();
  FDeath = nullptr;
  FCommentDetached = false;
}

void TFrameDeath::Refresh() {
  TFrameDispose::Refresh();
  FDeath = dynamic_cast<TDeath*>(FEvent);
  edtSell->SetCaption("Died");
  FCommentDetached = false;
  if (!FDeath) return;
  edtDraft->SetCaption("Deaths");
  if (DiagnosticFeatureActive() && FDeath->Repro) {
    // Filling the box from code must not emit textChanged, which would look like typing.
    const QSignalBlocker blocker(edtComment);
    edtComment->setPlainText(QString::fromStdString(FDeath->GetComment() + "\n" + FDeath->Diagnostic));
    FCommentChanged = false;
    FCommentDetached = true;
  }
}

void TFrameDeath::edtCommentExit() {
  if (FCommentDetached) {
    FCommentChanged = false;
    return;
  }
  TFrameDispose::edtCommentExit();
}
