#pragma once

#include <string>

#include "controls/small/modal_form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TDialogBand;
class TParvolinFiler;

// The update dialog "TfrmUpdates2" ("Check for Updates"): a borderless window centred on its parent that tells
// whether the update service offers a newer version, from the status it reads as it shows:
// -1 "Update Error" on 0xA8A8FF, "Unable to check for updates at this time", only "Close";
// 0 "No updates available." on 0xDFDF00, "You already have the latest version of <caption>.", only "Close";
// otherwise "A new version of <caption> is available." on 0x389253 in white bold with the white close image, and
// "Install Now"; a required update (3) found at start-up reads "This is a required update" in bold and offers "Quit".
// The header's bevel is its colour 30 % lighter and darker.
// "Install Now" offers saving the open farms (when the user asked, through the filer), downloads the installer, and
// opens its folder through the shell only when the download's SHA-256 digest matches the one the service states (after
// a notice when it states none); the installer itself is never started. Then EndProgram is true and the dialog
// closes. A failed download or a mismatch opens nothing and gives the buttons back. "Later" (or a close image) closes;
// "Quit" also sets EndProgram.
class TfrmUpdates2 : public TModalForm {
public:
  static constexpr int kClientWidth = 460;   // pixels
  static constexpr int kClientHeight = 200;  // pixels

  // AFiler: the main window's file commands when the user asked (offered the save question), nullptr at start-up.
  TfrmUpdates2(bool AStartingUp, TParvolinFiler* AFiler, QWidget* AParent = nullptr);

  // Reads the status, lays the dialog out for it, centres it on its parent and shows it.
  TModalResult ShowModal();
  // The status read and the dialog laid out for it.
  void FormShow();
  void btnInstallClick();
  void btnLaterClick();

  bool StartingUp() const { return FStartingUp; }
  int Status() const { return FStatus; }
  // The program is to end once the dialog has closed.
  bool EndProgram() const { return FEndProgram; }

  TDialogBand* pnlHeader;  // owned by the form
  QLabel* lblHeader;
  QLabel* imgClose;
  QLabel* imgCloseWhite;
  QLabel* pnlTop;
  QPushButton* btnInstall;
  QPushButton* btnLater;
  QCheckBox* cbxExplorer;
  QPushButton* btnFocus;

private:
  // Opens the downloaded installer's folder when its digest may be trusted; false when nothing was opened.
  bool OpenCheckedInstaller();
  void RestoreButtons();

  bool FStartingUp;
  TParvolinFiler* FFiler;
  int FStatus = -1;
  bool FEndProgram = false;
};
