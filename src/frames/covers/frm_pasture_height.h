#pragma once

#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;
class TNumPanel;

// "Slope and Intercept": the height-to-mass conversion of a measuring occasion as a farmer reads it, the mass gained
// per cm of height (Slope, kg DM/ha per cm) and the mass at 1 cm (the intercept field). Intercept is the mass at 0 cm,
// so it reads the field less Slope and writing it sets the field to the value plus Slope: set Slope first. OK is true
// after OK; closing the window otherwise leaves it false.
class TfrmPastureHeight : public TModalForm {
public:
  explicit TfrmPastureHeight(QWidget* AParent = nullptr);

  bool GetOK() const { return FOK; }
  float GetSlope();  // kg DM/ha per cm
  void SetSlope(float AValue);
  float GetIntercept();  // kg DM/ha at 0 cm
  void SetIntercept(float AValue);

  void btnOKClick();
  void btnCancelClick();

  QLabel* lblIntro;
  TNumPanel* edtSlope;
  QLabel* lblSlope;
  TNumPanel* edtIntercept;
  QLabel* lblIntercept;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  bool FOK = false;
};
