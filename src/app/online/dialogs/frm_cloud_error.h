#pragma once

#include <string>

#include "controls/small/modal_form.h"

class QLabel;
class QPlainTextEdit;
class TPanelButton;

// The dialog of a failed cloud request: "Tovrel Cloud", fixed 440 pixels wide and white, with the cloud picture, the
// two texts, the helpdesk's footer in grey and the buttons Details (its arrow down while the details are hidden), OK
// (bold) and Exit (hidden). Details toggles a read-only memo of the program's name and version and the lines "URL",
// "Code", "ID" and "Error" that have a value; the client is 172 pixels high without it, 300 with it. In the start-up
// form the buttons read Details (smaller), Continue (100 pixels, regular) and Exit (shown); with NotAnError the first
// text is "You are now working offline.". Exit sets ExitApp. Shown through the dialog runner as "TfrmCloudError".
class TfrmCloudError : public TModalForm {
public:
  static constexpr int kClientWidth = 440;          // pixels
  static constexpr int kClosedHeight = 172;         // pixels
  static constexpr int kDetailHeight = 300;         // pixels

  explicit TfrmCloudError(QWidget* AParent = nullptr);

  std::string URL, Code, ID, Error;
  bool Startup = false;
  bool NotAnError = false;
  bool ExitApp = false;

  // Lays the form out for its properties, details hidden, and shows it.
  TModalResult ShowModal();
  // The texts and buttons for the properties, details hidden (ShowModal calls it).
  void Prepare();

  void btnDetailsClick();
  void btnOKClick();
  void btnExitClick();
  bool GetShowDetail() const { return FShowDetail; }

  QLabel* Image2;
  QLabel* lblText1;
  QLabel* lblText2;
  QLabel* pnlHelp1;
  QLabel* pnlHelp2;
  QLabel* pnlHelp3;
  TPanelButton* btnDetails;
  TPanelButton* btnOK;
  TPanelButton* btnExit;
  QPlainTextEdit* mmoDetail;

private:
  void ShowDetail(bool AShow);

  bool FShowDetail = false;
};
