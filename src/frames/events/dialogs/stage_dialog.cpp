/*
 * Runs a stage dialog from placing to closing: ShowAt positions it, calls FormShow, blocks in
 * ShowModal and then calls FormClose. The button handlers set FOK before closing, as FormClose
 * reads it.
 */
#include "frames/events/dialogs/stage_dialog.h"

#include <QPushButton>

#include "common/persist/undo_property.h"
#include "frames/events/rules/acquire_rules.h"
#include "platform/window/screen.h"

TStageDialog::TStageDialog(const char* AName, QWidget* AParent) : TModalForm(AName, AParent) {}

void TStageDialog::AddOKCancel(int AWidth, int AHeight) {
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  // For a width of 206, OK spans 36 to 111 and Cancel 119 to 194.
  btnOK->setGeometry(AWidth - 170, AHeight - 36, 75, 25);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setGeometry(AWidth - 87, AHeight - 36, 75, 25);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

TModalResult TStageDialog::ShowAt(int AX, int AY) {
  const TDialogPos pos = ReproDialogPos(AX, AY, width(), height(), GetScreen().WorkArea());
  move(pos.Left, pos.Top);
  FormShow();
  struct TEndStageMoments {
    // Runs on leaving ShowAt, after FormClose, so an undo there still falls within the dialog's
    // moments.
    ~TEndStageMoments() { EndUndoMoments(); }
  } endMoments;
  const TModalResult result = ShowModal();
  FormClose();
  return result;
}

void TStageDialog::btnOKClick() {
  FOK = true;
  accept();
}

void TStageDialog::btnCancelClick() {
  FOK = false;
  reject();
}
