#pragma once

#include "frames/events/dialogs/stage_dialog.h"

class QGroupBox;
class QPushButton;
class TMating;
class TNumPanel;

// The weaning weights of a mating's young by sex, kg, with their mean: the actual weights (Actual) or the overrides.
// A weight typed over the one shown becomes the weaning's actual or override weight of that sex; one left as shown
// writes nothing. Each entry is in the weaning at once; Cancel takes the weaning back to the moment the dialog
// showed, OK or closing keeps it. Nothing can be typed while the plan is locked.
class TfrmWeanWt : public TStageDialog {
public:
  explicit TfrmWeanWt(QWidget* AParent = nullptr);

  bool GetActual() const { return FActual; }
  void SetActual(bool AValue) { FActual = AValue; }

  // Shows the dialog for AMating modally (the actual weights with AActual), its top-left corner at the screen point
  // (AX, AY) or moved to keep it on the primary screen.
  static TModalResult ShowFor(TMating& AMating, bool AActual, int AX, int AY);

  void FormShow() override;
  void FormClose() override;
  void Fill();
  void edtFemaleValidate();
  void edtMaleValidate();

  QGroupBox* GroupBox1;
  TNumPanel* edtFemale;
  TNumPanel* edtMale;
  TNumPanel* edtMean;

private:
  bool FActual = false;
  float FInitialOverride = -1;   // kg, the override mean weight then
};
