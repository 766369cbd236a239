#pragma once

#include <string>

#include "controls/small/modal_form.h"
#include "platform/prompt/message_prompt.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The question asked when the opening number of a mob whose matings hold fixed mating numbers is edited: whether the
// numbers mated should follow. Yes lets them change (Reset), No keeps them fixed, Cancel and the close box leave the
// opening number alone. Every "ewe" of the question and of the help below it is replaced by the dam label.
class TfrmMateNumWarning : public TModalForm {
public:
  static constexpr int kHelpHidden = 125;  // form height, pixels
  static constexpr int kHelpShown = 317;

  explicit TfrmMateNumWarning(QWidget* AParent = nullptr);

  bool GetCancel() const { return FCancel; }
  bool GetReset() const { return FReset; }
  const std::string& GetDamLabel() const { return FDamLabel; }
  void SetDamLabel(const std::string& AValue) { FDamLabel = AValue; }

  // Hides the help, puts the dam label into the texts and shows the form through the dialog runner; Yes gives mrYes,
  // No mrNo, Cancel and the close box mrCancel. Cancel and Reset then hold the answer.
  TModalResult ShowModal();
  void btnResetClick();
  void btnKeepClick();
  void btnCancelClick();
  // Shows or hides the help.
  void lblLearnMoreClick();

  QLabel* Label1;
  QPushButton* btnKeep;
  QPushButton* btnReset;
  QLabel* lblLearnMore;
  QPlainTextEdit* memoHelp;
  QPushButton* btnCancel;

private:
  bool FCancel = true;
  bool FReset = false;
  std::string FDamLabel = "ewe";
};

// The windowed program's answer to the mating-number question: the dialog above for ADamLabel.
TMateNumAnswer AskMateNumberByDialog(const std::string& ADamLabel);
