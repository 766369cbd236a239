#pragma once

#include "controls/small/modal_form.h"
#include "model/events/mating_link.h"

class QGroupBox;
class QPushButton;
class TMating;
class TNumPanel;

// The scanning (pregnancy-testing) results of a mating: the dams found dry, single, twin and triplet, with their
// total and the pregnancy percentage they give. Each count goes into the scanning module as it is entered; OK makes
// the percentage the mating's actual pregnancy percentage (none when nobody was scanned), Cancel takes the counts
// back to what they were when the dialog showed. Closing the window otherwise keeps them, as OK does.
class TfrmScan : public TModalForm {
public:
  explicit TfrmScan(QWidget* AParent = nullptr);

  TMating* GetMating() const { return FMating.Get(); }
  void SetMating(TMating* AMating) { FMating = AMating; }

  // Shows the dialog for AMating modally, its top-left corner at the screen point (AX, AY) or moved to keep it on
  // the primary screen, and applies its ending.
  static TModalResult ShowFor(TMating& AMating, int AX, int AY);

  // Notes the moment, takes the snapshot of the scanning module and loads the captions and counts.
  void FormShow();
  // OK writes the percentage; Cancel undoes the counts back to the moment of showing.
  void FormClose();
  void edtNumberValidate(int AFoetuses);
  void btnOKClick();
  void btnCancelClick();

  QGroupBox* GroupBox1;
  TNumPanel* edtDry;
  TNumPanel* edtSingle;
  TNumPanel* edtTwin;
  TNumPanel* edtTriplet;
  TNumPanel* edtTotal;
  TNumPanel* edtPregPct;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  void ShowTotals();
  TNumPanel* Count(int AFoetuses) const;

  TMatingLink FMating;
  double FDate = 0;  // the moment the dialog showed
  bool FOK = true;
};
