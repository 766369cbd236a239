/*
 * Asks for a percentage and scales an enterprise or a single mob by it. The caller sets the object
 * and runs FormShow for the captions; each change of the field then decides whether OK is enabled,
 * and btnOKClick does the scaling. The code letter of the object selects both the cast and the
 * scale operation.
 */
#include "frames/navigation/frm_scale.h"

#include <QPushButton>

#include "analysis/plantools/farm_generator.h"
#include "common/persist/store_object.h"
#include "controls/fields/num_panel.h"
#include "frames/navigation/tree_commands.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"

TfrmScale::TfrmScale(QWidget* AParent) : TModalForm("TfrmScale", AParent) {
  setWindowTitle("Scale Enterprise");
  setFixedSize(327, 119);
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);
  edtScale = new TNumPanel(this);
  edtScale->setGeometry(24, 24, 279, 21);
  edtScale->SetCaption("Scale by:");
  edtScale->SetSuffix("%");
  edtScale->SetDecimals(0);
  edtScale->SetFieldWidth(90);
  // Set before the change handler is attached, because the handler uses btnOK, which is created
  // further down.
  edtScale->SetValue(100);
  edtScale->SetOnChange([this](QWidget&) { edtScaleChange(); });
  btnOK = new QPushButton("OK", this);
  btnOK->setGeometry(80, 76, 75, 25);
  btnOK->setDefault(true);
  btnOK->setEnabled(false);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setGeometry(172, 76, 75, 25);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

void TfrmScale::FormShow() {
  if (!FSelObject) return;
  setWindowTitle(QString::fromStdString("Scale " + FSelObject->GetName()));
  if (FSelObject->GetCode() == 'E') edtScale->SetCaption("Adjust numbers by:");
  edtScale->SetFocus();
}

void TfrmScale::edtScaleChange() {
  // An empty field is tested by its text, since its value alone does not tell it from a typed
  // number.
  const bool any = !edtScale->GetText().empty();
  const float value = edtScale->GetValue();
  btnOK->setEnabled(any && value != 100 && value >= 0);
}

void TfrmScale::btnOKClick() {
  if (!FSelObject || !btnOK->isEnabled()) return;
  // An entry of 150 gives a factor of 1.5, and 0 gives 0.
  const float factor = edtScale->GetValue() / 100.0f;
  if (factor == 1.0f) return;
  AddTreeUndoEntry("Scale", "by " + edtScale->GetText() + "%", FSelObject->GetName());
  // The snapshot must precede the scaling, which overwrites the numbers.
  FSelObject->SaveSnapshot();
  if (FSelObject->GetCode() == 'E')
    TFarmGenerator::ScaleEnterprise(static_cast<TEnterprise&>(*FSelObject), factor);
  else if (FSelObject->GetCode() == 'M')
    TFarmGenerator::ScaleMob(static_cast<TMob&>(*FSelObject), factor);
  accept();
}

void TfrmScale::btnCancelClick() { reject(); }
