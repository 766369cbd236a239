#pragma once

#include <string>

#include "controls/small/modal_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCloudConnect;
class TFarm;

// "FarmIQ Import Setup for <farm>": the farm's current FarmIQ account (user name, password shown masked, farm
// reference, and whether to update from FarmIQ automatically when the user opens the farm), with the instructions of
// FarmIQ's partner access. OK, enabled while all three texts are non-empty (blanks count), writes the account (one
// undo step, "Import Settings"; the password into the credential store, never into the farm) and tests it through
// the connection: offline, or a failed test, is reported as "Unable to connect to FarmIQ; " and the problem, and the
// account stays written. "Reset..." offers to forget the last serial and import date and to turn imported events
// into the program's own (one undo step, "Reset Import"), then closes. With the Diagnostic feature the last serial is
// shown. Shown through the dialog runner as "TfrmImportSetup".
class TfrmImportSetup : public TModalForm {
public:
  static constexpr int kClientWidth = 420;   // pixels
  static constexpr int kClientHeight = 300;  // pixels

  // The farm and the connection the test goes through outlive the form.
  TfrmImportSetup(TFarm& AFarm, TCloudConnect& AConnect, QWidget* AParent = nullptr);

  bool OK() const { return FOK; }
  // Fills the fields from the farm's account (ShowModal calls it).
  void Prepare();
  TModalResult ShowModal();
  void btnOKClick();
  void btnResetClick();

  std::string GetUserName() const;
  std::string GetPassword() const;
  std::string GetFarmRef() const;

  QLabel* Label2;
  QLabel* Memo1;
  QLineEdit* edtUserName;
  QLineEdit* edtPassword;
  QLineEdit* edtFarmRef;
  QCheckBox* edtAuto;
  QPushButton* btnReset;
  QLabel* lblLastSerial;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  void UpdateOK();

  TFarm& FFarm;
  TCloudConnect& FConnect;
  bool FOK = false;
};

// The reset of a farm's FarmIQ import: with ASerial the last serial emptied and the last import date zero; with
// AEvents every event of every plan of the farm that came from an import made the program's own (its identifiers and
// status kept). Returns the number of events converted.
int ResetFarmIQImport(TFarm& AFarm, bool ASerial, bool AEvents);
