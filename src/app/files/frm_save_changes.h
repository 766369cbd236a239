#pragma once

#include <cstdint>
#include <string>

#include "controls/small/modal_form.h"

class QLabel;
class TPanelButton;

// The question whether to save a farm's changes before it closes: a tool window captioned "Close", 386 × 77 client
// pixels in Arial, centred on its parent, with the question across the top and three panel buttons below, left to
// right: "Cancel", "No" over "Discard changes", and "Yes!" (bold, larger) over "Keep my changes" with the extra
// shadow. A click on a button or on one of its labels answers. Shown through the dialog runner as
// "TfrmSaveChanges"; Action is the answer: 0 save, 1 discard, 2 cancel (also the close box's).
class TfrmSaveChanges : public TModalForm {
public:
  static constexpr int kClientWidth = 386;   // pixels
  static constexpr int kClientHeight = 77;   // pixels

  explicit TfrmSaveChanges(QWidget* AParent = nullptr);

  // "Save <name> first?", with "changes" for an empty name.
  static std::string Question(const std::string& AFarmName);

  // Sets the question from FarmName, centres the form on its parent and shows it; Action follows the result (mrYes
  // save, mrNo discard, anything else cancel).
  TModalResult ShowModal();
  void btnYesClick();
  void btnNoClick();
  void btnCancelClick();

  uint8_t Action = 2;
  std::string FarmName;

  QLabel* lblQuestion;     // owned by the form
  TPanelButton* PanelButton2;  // "Cancel"
  TPanelButton* PanelButton1;  // "No"
  TPanelButton* btnYes;
};
