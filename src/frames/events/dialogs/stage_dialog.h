#pragma once

#include "controls/small/modal_form.h"
#include "model/events/mating_link.h"

class QPushButton;
class TMating;

// The base of the small dialogs a mating's stage opens beside one of its fields (scan counts, gestation, weaning
// numbers and weights). What is typed goes into the mating at once; FormShow notes the moment it showed (FDate) and
// takes its snapshot, and FormClose takes the stage back to that moment when the dialog was cancelled. The mating is
// held through a checked link, so a dialog whose mating went away writes nothing.
class TStageDialog : public TModalForm {
public:
  TStageDialog(const char* AName, QWidget* AParent);

  TMating* GetMating() const { return FMating.Get(); }
  void SetMating(TMating* AMating) { FMating = AMating; }

  virtual void FormShow() = 0;
  // Runs once the dialog has closed; nothing unless the dialog undoes or writes on closing.
  virtual void FormClose() {}
  void btnOKClick();
  void btnCancelClick();

  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

protected:
  // The OK and Cancel buttons at the bottom right of a dialog of the given size, in pixels.
  void AddOKCancel(int AWidth, int AHeight);
  // Shows the dialog modally, its top-left corner at the screen point (AX, AY) or moved to keep it on the primary
  // screen: FormShow, then the dialog with every change stamped no earlier than the moment it showed, then FormClose.
  TModalResult ShowAt(int AX, int AY);

  double FDate = 0;  // the moment the dialog showed
  bool FOK = true;   // closed other than by Cancel

private:
  TMatingLink FMating;
};
