/*
 * Asks one question with three answers and keeps the answer in FAction. Each button handler stores
 * its choice before closing the dialog, so FAction is ready when ShowModal returns; New and
 * Reassign both accept, which means the modal result alone cannot tell them apart.
 */
#include "frames/properties/frm_new_paddock.h"

#include <QLabel>
#include <QPushButton>

#include "frames/properties/paddock_sheet_values.h"

namespace {

constexpr int kNewPaddockWidth = 440;    // pixels
constexpr int kNewPaddockHeight = 75;    // pixels
constexpr int kNewPaddockButtonTop = 40;     // pixels
constexpr int kNewPaddockButtonHeight = 28;  // pixels

QPushButton* AddNewPaddockButton(QWidget& AForm, const char* ACaption, int ALeft, int AWidth) {
  auto* button = new QPushButton(QString::fromUtf8(ACaption), &AForm);
  button->setGeometry(ALeft, kNewPaddockButtonTop, AWidth, kNewPaddockButtonHeight);
  return button;
}

}  // namespace

TfrmNewPaddock::TfrmNewPaddock(QWidget* AParent) : TModalForm("TfrmNewPaddock", AParent) {
  setWindowTitle(QStringLiteral("New Paddock"));
  SetToolDialogLook(kNewPaddockWidth, kNewPaddockHeight);
  Label1 = new QLabel(this);
  Label1->setGeometry(10, 4, 428, 23);
  Label1->setWordWrap(true);
  QFont question("Arial");
  question.setPixelSize(14);
  Label1->setFont(question);
  // The buttons are placed by hand, from 15 to 78, 86 to 273 and 280 to 428 of the 440 pixels, so
  // a wider one means moving its neighbours.
  btnCancel = AddNewPaddockButton(*this, "Cancel", 15, 63);
  btnReassign = AddNewPaddockButton(*this, "Show unassigned paddocks", 86, 187);
  btnNew = AddNewPaddockButton(*this, "Create a new paddock", 280, 148);
  btnNew->setDefault(true);
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  connect(btnReassign, &QPushButton::clicked, this, [this] { btnReassignClick(); });
  connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
}

TModalResult TfrmNewPaddock::ShowModal() {
  // The text is made here and not in the constructor because the caller sets FCount only after the
  // form exists.
  Label1->setText(QString::fromStdString(paddock_sheet::UnassignedPrompt(FCount)));
  return TModalForm::ShowModal();
}

void TfrmNewPaddock::btnNewClick() {
  FAction = npNew;
  accept();
}

void TfrmNewPaddock::btnReassignClick() {
  FAction = npReassign;
  accept();
}

void TfrmNewPaddock::btnCancelClick() {
  FAction = npCancel;
  reject();
}
