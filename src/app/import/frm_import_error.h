#pragma once

#include <string>

#include "controls/small/modal_form.h"

class QLabel;
class QPlainTextEdit;
class TPanelButton;

// The dialog of a failed request to an import service: "FarmIQ Import", white, 440 pixels wide, with the program's
// picture of a broken link, the two texts, the buttons Details (its arrow down while the details are hidden) and OK
// (bold), and the helpdesk's footer. The second text asks to check the account's details after a test of an account
// (Test), else points to the setup. Details toggles a read-only memo of the lines "URL = ", "Code = ", "ID = " and
// "Error = " that have a value; the form is 190 pixels high without it and 300 with it. Shown through the dialog
// runner as "TfrmImportError".
class TfrmImportError : public TModalForm {
public:
  static constexpr int kClientWidth = 440;   // pixels
  static constexpr int kClosedHeight = 190;  // pixels
  static constexpr int kDetailHeight = 300;  // pixels

  explicit TfrmImportError(QWidget* AParent = nullptr);

  std::string URL, Code, ID, Error;
  bool Test = false;

  // The texts and the memo for the properties, details hidden (ShowModal calls it).
  void Prepare();
  TModalResult ShowModal();
  void btnDetailsClick();
  bool GetShowDetail() const { return FShowDetail; }

  QLabel* Image1;
  QLabel* lblText1;
  QLabel* lblText2;
  QLabel* lblHelp;
  TPanelButton* btnDetails;
  TPanelButton* btnOK;
  QPlainTextEdit* mmoDetail;

private:
  void ShowDetail(bool AShow);

  bool FShowDetail = false;
};
