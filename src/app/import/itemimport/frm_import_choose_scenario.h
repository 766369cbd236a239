#pragma once

#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;

// "Import Destination": asks which plan of a farm with several plans the imported blocks and enterprises go to.
// "Plan" sets IsPlan, "Actual" clears it; either closes the form, which has no close box. IsPlan is true until a
// button is pressed.
class TfrmImportChooseScenario : public TModalForm {
public:
  explicit TfrmImportChooseScenario(QWidget* AParent = nullptr);

  // Shows the form modally (through the dialog runner); IsPlan then holds the answer.
  void Execute();
  bool GetIsPlan() const { return FIsPlan; }

  void btnPlanClick();
  void btnActualClick();

  QLabel* Label1;
  QPushButton* btnPlan;
  QPushButton* btnActual;

private:
  bool FIsPlan = true;
};
