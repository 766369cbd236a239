#pragma once

#include "frames/events/dialogs/stage_dialog.h"

class QLabel;
class QPushButton;
class TMating;
class TNumPanel;

// The two lengths from which a mating's birth date follows: the gestation (start of mating to start of births) and
// the half birth spread (start of births to their mid-point), in days. A typed length becomes the mating's own;
// "Set to Defaults" gives both back to the species. Each entry is in the mating at once; Cancel undoes everything
// changed since the dialog showed (the lengths and whatever followed from them), OK keeps it.
class TfrmGestation : public TStageDialog {
public:
  explicit TfrmGestation(QWidget* AParent = nullptr);

  // Shows the dialog for AMating modally, its top-left corner at the screen point (AX, AY) or moved to keep it on
  // the primary screen.
  static TModalResult ShowFor(TMating& AMating, int AX, int AY);

  // Notes the moment, takes the snapshot of the mating, sets the captions and fills the fields.
  void FormShow() override;
  // Undoes the mating back to the moment of showing when the dialog was cancelled.
  void FormClose() override;
  void Fill();
  void edtGestationValidate();
  void edtBirthSpreadValidate();
  void btnSetDefaultClick();

  TNumPanel* edtGestation;
  TNumPanel* edtBirthSpread;
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* btnSetDefault;
};
