#pragma once

#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;
class TNumPanel;

// "Costs": one cost figure, configured by the caller (caption, suffix and decimals of edtCost, the window caption),
// with an optional price per tonne of urea (edtUrea, hidden unless shown: 460 kg of nitrogen make a tonne of urea,
// so a price per kg N times 460 is the price per tonne) and an optional note (Label1). It changes nothing itself: the
// caller stores edtCost's value when it closes with OK. A locked dialog shows the figures read-only.
class TfrmEditCosts : public TModalForm {
public:
  static constexpr float kUreaPerN = 460;  // kg N per tonne of urea

  explicit TfrmEditCosts(QWidget* AOwner = nullptr);

  bool GetOK() const { return FOK; }
  bool GetLocked() const { return FLocked; }
  void SetLocked(bool ALocked) { FLocked = ALocked; }
  // Shows the dialog modally (through the dialog runner); OK afterwards tells how it closed.
  bool Execute();

  void FormShow();
  void edtCostValidate();
  void edtUreaValidate();
  void btnOKClick();
  void btnCancelClick();

  TNumPanel* edtCost;
  TNumPanel* edtUrea;
  QLabel* Label1;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  bool FOK = false;
  bool FLocked = false;
};
