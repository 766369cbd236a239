#pragma once

#include "frames/events/dialogs/stage_dialog.h"

class QGroupBox;
class QPushButton;
class TMating;
class TNumPanel;

// The weaned young of a mating split by sex: the female and male numbers with their total. Typing both makes their
// sum the weaning's actual number and the female one its share; blanking either gives the actual up and splits the
// young evenly again. Each entry is in the weaning at once; the dialog only closes ("Close"), keeping what was typed.
// Nothing can be typed while the plan is locked.
class TfrmWeanNum : public TStageDialog {
public:
  explicit TfrmWeanNum(QWidget* AParent = nullptr);

  // Shows the dialog for AMating modally, its top-left corner at the screen point (AX, AY) or moved to keep it on
  // the primary screen.
  static TModalResult ShowFor(TMating& AMating, int AX, int AY);

  // Notes the moment and the actual number, takes the snapshot of the weaning, sets the captions and fills.
  void FormShow() override;
  // Undoes the weaning back to the moment of showing when the dialog was cancelled.
  void FormClose() override;
  void Fill();
  void edtFemaleValidate();
  void edtMaleValidate();

  QGroupBox* GroupBox1;
  TNumPanel* edtFemale;
  TNumPanel* edtMale;
  TNumPanel* edtTotal;

private:
  int32_t FInitialOverride = -1;  // the actual weaned number then
};
