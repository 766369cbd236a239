/*
 * Shows one cost figure and, if the caller unhides the second field, the same cost as a price per
 * tonne of urea. Validating either field recalculates the other, so edtCost holds the result
 * whichever one was typed in. Execute applies the lock, runs the dialog modally and keeps the
 * outcome in FOK.
 */
#include "reports/finance/frames/frm_edit_costs.h"

#include <QLabel>
#include <QPushButton>

#include "controls/fields/num_panel.h"

namespace {

constexpr int kCostsWidth = 300;      // pixels
constexpr int kCostsHeight = 180;     // pixels
constexpr int kCostsCaption = 100;    // pixels
constexpr int kCostsField = 100;      // pixels

}  // namespace

TfrmEditCosts::TfrmEditCosts(QWidget* AOwner) : TModalForm("TfrmEditCosts", AOwner) {
  setWindowTitle(QStringLiteral("Costs"));
  setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
  setFixedSize(kCostsWidth, kCostsHeight);
  edtCost = new TNumPanel(this);
  edtUrea = new TNumPanel(this);
  // Runs 12, 42 and ends at 72, where the note is placed; at 48 high it stops at 120, clear of the
  // buttons at 142.
  int top = 12;
  for (TNumPanel* field : {edtCost, edtUrea}) {
    field->SetCaptionWidth(kCostsCaption);
    field->SetFieldWidth(kCostsField);
    field->SetDisplayZero(true);
    field->setGeometry(12, top, kCostsWidth - 24, 22);
    top += 30;
  }
  edtCost->SetOnValidate([this](QWidget&) { edtCostValidate(); });
  edtUrea->SetOnValidate([this](QWidget&) { edtUreaValidate(); });
  edtUrea->hide();
  Label1 = new QLabel(this);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label1->setGeometry(12, top, kCostsWidth - 24, 48);
  Label1->hide();
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnOK->setGeometry(kCostsWidth - 170, kCostsHeight - 38, 78, 28);
  btnCancel->setGeometry(kCostsWidth - 86, kCostsHeight - 38, 78, 28);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

bool TfrmEditCosts::Execute() {
  FormShow();
  FOK = ShowModal() == TModalResult::mrOK;
  return FOK;
}

// SetLocked only stores the flag; the fields take it up here, so it has to be set before Execute.
void TfrmEditCosts::FormShow() {
  edtCost->SetReadOnly(FLocked);
  edtUrea->SetReadOnly(FLocked);
}

void TfrmEditCosts::edtCostValidate() {
  // isHidden tells whether the field itself was hidden, not whether the dialog is on screen, so
  // the conversion also works before the dialog opens. A cost of 1.50 per kg N gives 1.50 × 460 =
  // 690 per tonne.
  if (!edtUrea->isHidden()) edtUrea->SetValue(edtCost->GetValue() * kUreaPerN);
}

void TfrmEditCosts::edtUreaValidate() {
  // The way back: 690 per tonne gives 690 / 460 = 1.50 per kg N.
  if (!edtUrea->isHidden()) edtCost->SetValue(edtUrea->GetValue() / kUreaPerN);
}

void TfrmEditCosts::btnOKClick() {
  FOK = true;
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmEditCosts::btnCancelClick() {
  FOK = false;
  done(static_cast<int>(TModalResult::mrCancel));
}
