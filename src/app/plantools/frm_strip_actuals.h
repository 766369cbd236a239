#pragma once

#include "controls/small/modal_form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TPlan;

// "Strip Actuals": which recorded actuals of a plan to remove, covers (the growth rates the model derived from them
// are kept) and matings, both ticked at first. "OK" strips the ticked kinds from the plan (borrowed) and closes;
// "Cancel" closes and changes nothing.
class TfrmStripActuals : public TModalForm {
public:
  explicit TfrmStripActuals(QWidget* AParent = nullptr);

  TPlan* GetPlan() const { return FPlan; }
  void SetPlan(TPlan* APlan) { FPlan = APlan; }

  void btnOKClick();
  void btnCancelClick();

  QCheckBox* cbxCovers;
  QLabel* Label1;
  QCheckBox* cbxMating;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  TPlan* FPlan = nullptr;  // not owned
};
