/*
 * Asks what should become of the mob matches when an import is cancelled. The constructor builds
 * three buttons from one table, and each hands its action to Choose, which stores it and ends the
 * dialog.
 */
#include "app/import/farmiq/frm_import_cancel.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kCancelMargin = 10;        // pixels
constexpr int kCancelButtonHeight = 25;  // pixels

}  // namespace

TfrmImportCancel::TfrmImportCancel(QWidget* AParent) : TModalForm("TfrmImportCancel", AParent) {
  setWindowTitle("Cancel Import");
  SetToolDialogLook(kClientWidth, kClientHeight);
  auto* label = new QLabel("Do you want to keep the mob matchings you have just made?", this);
  label->setWordWrap(true);
  label->setGeometry(kCancelMargin, kCancelMargin, kClientWidth - 2 * kCancelMargin, 36);
  // Three buttons and four margins share the width: (330 - 40) / 3 = 96, placed at 10, 116 and
  // 222.
  const int width = (kClientWidth - 4 * kCancelMargin) / 3;
  const int top = kClientHeight - kCancelMargin - kCancelButtonHeight;
  const struct {
    QPushButton** Button;
    const char* Name;
    const char* Caption;
    TImportCancelAction Action;
  } kButtons[] = {{&btnKeepChanges, "btnKeepChanges", "Cancel, but keep changes", icaKeepChanges},
                  {&btnLoseChanges, "btnLoseChanges", "Cancel, lose changes", icaLoseChanges},
                  {&btnNoCancel, "btnNoCancel", "Don't Cancel", icaNoCancel}};
  int left = kCancelMargin;
  for (const auto& b : kButtons) {
    *b.Button = new QPushButton(b.Caption, this);
    (*b.Button)->setObjectName(b.Name);
    (*b.Button)->setGeometry(left, top, width, kCancelButtonHeight);
    // Copied so the handler owns its value; the table is gone once the constructor returns.
    const TImportCancelAction action = b.Action;
    QObject::connect(*b.Button, &QPushButton::clicked, this, [this, action] { Choose(action); });
    left += width + kCancelMargin;
  }
  btnLoseChanges->setDefault(true);
}

void TfrmImportCancel::Choose(TImportCancelAction AAction) {
  FAction = AAction;
  // All three choices end with mrOK, "Don't Cancel" included, so the caller must read Action and
  // not the dialog's result.
  done(static_cast<int>(TModalResult::mrOK));
}
