#pragma once

#include "frames/events/dialogs/stage_dialog.h"

class QGroupBox;
class QPushButton;
class TMating;
class TNumPanel;

// The scanning (pregnancy-testing) results of a mating: the dams found dry, single, twin and triplet, with their
// total and the pregnancy percentage they give. Each count goes into the scanning module as it is entered; OK makes
// the percentage the mating's actual pregnancy percentage (none when nobody was scanned), Cancel takes the counts
// back to what they were when the dialog showed. Closing the window otherwise keeps them, as OK does.
class TfrmScan : public TStageDialog {
public:
  explicit TfrmScan(QWidget* AParent = nullptr);

  // Shows the dialog for AMating modally, its top-left corner at the screen point (AX, AY) or moved to keep it on
  // the primary screen, and applies its ending.
  static TModalResult ShowFor(TMating& AMating, int AX, int AY);

  // Notes the moment, takes the snapshot of the scanning module and loads the captions and counts.
  void FormShow() override;
  // OK writes the percentage; Cancel undoes the counts back to the moment of showing.
  void FormClose() override;
  void edtNumberValidate(int AFoetuses);

  QGroupBox* GroupBox1;
  TNumPanel* edtDry;
  TNumPanel* edtSingle;
  TNumPanel* edtTwin;
  TNumPanel* edtTriplet;
  TNumPanel* edtTotal;
  TNumPanel* edtPregPct;

private:
  void ShowTotals();
  TNumPanel* Count(int AFoetuses) const;

};
