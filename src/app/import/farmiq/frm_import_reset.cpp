/*
 * Asks which parts of the import's memory to reset and leaves the work to the caller. The two
 * check boxes hold the answer themselves, and UpdateOK ties the OK button to them after each click
 * or setter call.
 */
#include "app/import/farmiq/frm_import_reset.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

constexpr int kResetMargin = 10;        // pixels
constexpr int kResetButtonWidth = 75;   // pixels
constexpr int kResetButtonHeight = 25;  // pixels

}  // namespace

TfrmImportReset::TfrmImportReset(QWidget* AParent) : TModalForm("TfrmImportReset", AParent) {
  setWindowTitle("Reset FarmIQ Import");
  SetToolDialogLook(kClientWidth, kClientHeight);
  edtSerial = new QCheckBox("Reset Serial Number (so events will be reimported).", this);
  edtSerial->setObjectName("edtSerial");
  edtSerial->setGeometry(kResetMargin, 8, kClientWidth - 2 * kResetMargin, 20);
  edtEvents = new QCheckBox("Convert previously imported events to normal events that can be edited or deleted.", this);
  edtEvents->setObjectName("edtEvents");
  edtEvents->setGeometry(kResetMargin, 32, kClientWidth - 2 * kResetMargin, 32);
  edtEvents->setStyleSheet("QCheckBox { padding: 0px; }");
  for (QCheckBox* box : {edtSerial, edtEvents}) {
    // Both boxes start ticked, so the OK button's initial enabled state is already right without a
    // call to UpdateOK.
    box->setChecked(true);
    // The clicked signal comes from the user and not from setChecked, which is why SetSerial and
    // SetEvents call UpdateOK themselves.
    QObject::connect(box, &QCheckBox::clicked, this, [this] { UpdateOK(); });
  }
  // 110 - 10 - 25 = 75, clear of the second box, which ends at 32 + 32 = 64.
  const int top = kClientHeight - kResetMargin - kResetButtonHeight;
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnOK->setGeometry(kClientWidth - 2 * (kResetButtonWidth + kResetMargin), top, kResetButtonWidth,
                     kResetButtonHeight);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setGeometry(kClientWidth - kResetButtonWidth - kResetMargin, top, kResetButtonWidth, kResetButtonHeight);
  QObject::connect(btnOK, &QPushButton::clicked, this, [this] {
    // FOK turns true only here, so on a newly made window Cancel, Escape and the close box leave
    // it false.
    FOK = true;
    done(static_cast<int>(TModalResult::mrOK));
  });
  QObject::connect(btnCancel, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::mrCancel)); });
}

bool TfrmImportReset::GetSerial() const { return edtSerial->isChecked(); }
void TfrmImportReset::SetSerial(bool AValue) {
  edtSerial->setChecked(AValue);
  UpdateOK();
}
bool TfrmImportReset::GetEvents() const { return edtEvents->isChecked(); }
void TfrmImportReset::SetEvents(bool AValue) {
  edtEvents->setChecked(AValue);
  UpdateOK();
}

// With both boxes clear there would be nothing to reset, so OK is disabled until one is ticked
// again.
void TfrmImportReset::UpdateOK() { btnOK->setEnabled(edtSerial->isChecked() || edtEvents->isChecked()); }

TModalResult TfrmImportReset::ShowModal() {
  CentreOnOwner();
  return TModalForm::ShowModal();
}
