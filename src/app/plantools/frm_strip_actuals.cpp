/*
 * Asks which recorded actuals to strip and passes both ticks to the plan in one StripActuals call.
 * SetPlan has to come before "OK", because the plan is used only there; "Cancel" rejects the
 * dialog without touching it.
 */
#include "app/plantools/frm_strip_actuals.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "model/core/plan.h"

TfrmStripActuals::TfrmStripActuals(QWidget* AParent) : TModalForm("TfrmStripActuals", AParent) {
  SetToolDialogLook(269, 156);
  setWindowFlag(Qt::Tool, false);
  setWindowTitle("Strip Actuals");
  QFont bold = font();
  bold.setBold(true);
  cbxCovers = new QCheckBox("Covers", this);
  cbxCovers->setFont(bold);
  cbxCovers->setGeometry(32, 16, 200, 19);
  cbxCovers->setChecked(true);
  Label1 = new QLabel("(Modified growth rates will be retained)", this);
  Label1->setGeometry(52, 36, 210, 15);
  cbxMating = new QCheckBox("Matings", this);
  cbxMating->setFont(bold);
  cbxMating->setGeometry(32, 66, 200, 19);
  cbxMating->setChecked(true);
  btnOK = new QPushButton("OK", this);
  btnOK->setGeometry(52, 112, 75, 25);
  // Enter presses "OK" too.
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setGeometry(142, 112, 75, 25);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

void TfrmStripActuals::btnOKClick() {
  // With no plan set nothing is stripped, yet the dialog still closes as accepted.
  if (FPlan) FPlan->StripActuals(cbxCovers->isChecked(), cbxMating->isChecked());
  accept();
}

void TfrmStripActuals::btnCancelClick() { reject(); }
