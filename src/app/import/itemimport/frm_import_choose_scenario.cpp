/*
 * Offers two buttons and turns the one pressed into a boolean: each click handler stores its
 * answer in FIsPlan and then calls accept(), which ends the modal run that Execute waits in. A
 * caller therefore reads GetIsPlan after Execute has returned.
 */
#include "app/import/itemimport/frm_import_choose_scenario.h"

#include <QLabel>
#include <QPushButton>

TfrmImportChooseScenario::TfrmImportChooseScenario(QWidget* AParent)
    : TModalForm("TfrmImportChooseScenario", AParent) {
  SetToolDialogLook(229, 96);
  setWindowFlag(Qt::Tool, false);
  // If the form ends without either handler running, FIsPlan keeps its initial true.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  setWindowTitle("Import Destination");
  Label1 = new QLabel("Import into:", this);
  Label1->setGeometry(16, 16, 200, 15);
  btnPlan = new QPushButton("Plan", this);
  btnPlan->setGeometry(24, 48, 80, 25);
  btnPlan->setDefault(true);
  btnActual = new QPushButton("Actual", this);
  btnActual->setGeometry(124, 48, 80, 25);
  connect(btnPlan, &QPushButton::clicked, this, [this] { btnPlanClick(); });
  connect(btnActual, &QPushButton::clicked, this, [this] { btnActualClick(); });
}

void TfrmImportChooseScenario::Execute() { ShowModal(); }

void TfrmImportChooseScenario::btnPlanClick() {
  FIsPlan = true;
  accept();
}

void TfrmImportChooseScenario::btnActualClick() {
  FIsPlan = false;
  accept();
}
