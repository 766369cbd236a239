#pragma once

#include <memory>
#include <string>

#include "app/online/cloud_small_dialog_rules.h"
#include "controls/small/accent_form.h"
#include "platform/dialog/dialog_runner.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TCloudData;
class TCloudModel;
class TFarm;
class TPanelButton;

// The new-folder dialog: "New Folder", 341 x 150, accent 3, the name and the choice of public or private naming the
// cloud farm; OK only while the name holds text. FolderName reads empty unless closed with OK. Shown through the
// dialog runner as "TfrmCloudNewFolder".
class TfrmCloudNewFolder : public TAccentForm {
public:
  explicit TfrmCloudNewFolder(QWidget* AParent = nullptr);
  void SetFarmName(const std::string& AName);
  std::string GetFolderName() const;
  void SetFolderName(const std::string& AName);
  bool GetIsPrivate() const;
  void SetIsPrivate(bool AValue);
  bool GetOK() const { return FOK; }
  TModalResult ShowModal();
  void edtNameChange();
  void btnOKClick();
  void btnCancelClick();

  QLineEdit* edtName;
  QRadioButton* rbPublic;
  QRadioButton* rbPrivate;
  TPanelButton* btnOK;
  TPanelButton* btnCancel;

private:
  bool FOK = false;
};

// The new-model dialog: "New File", 331 x 162, accent 3: the farm, the folder and the name over
// TCloudNewModelRules. Shown through the dialog runner as "TfrmNewModel".
class TfrmNewModel : public TAccentForm {
public:
  explicit TfrmNewModel(TCloudData& ACloud, QWidget* AParent = nullptr);
  // Fills the lists and the name (LoadFarms, LoadFolders, SuggestName) and runs the dialog.
  TModalResult ShowModal();
  void Load();
  bool GetOK() const { return FOK; }
  TCloudFolder* GetSelFolder() const { return FRules.SelFolder; }
  std::string GetSelName() const { return FRules.SelName; }
  TCloudNewModelRules& Rules() { return FRules; }

  QComboBox* edtFarm;
  QComboBox* edtFolder;
  QLineEdit* edtName;
  TPanelButton* btnOK;
  TPanelButton* btnCancel;

private:
  void ShowFolders();
  TCloudNewModelRules FRules;
  bool FOK = false;
  bool FLoading = false;
};

// The monitoring status dialog: "Update Status", 379 x 161, over TCloudStatusRules. Shown through the dialog runner
// as "TfrmCloudUpdateStatus".
class TfrmCloudUpdateStatus : public QDialog {
public:
  // AFarm: the farm holding the model's current file, none when its copy could not be read.
  TfrmCloudUpdateStatus(TCloudModel& AModel, TFarm* AFarm, QWidget* AParent = nullptr);
  TModalResult ShowModal();
  bool GetOK() const { return FOK; }
  TCloudStatusRules& Rules() { return FRules; }
  void btnOKClick();
  void btnCancelClick();

  QLabel* lblMonth;
  QLabel* lblStatus;
  QCheckBox* edtUpdated;
  QCheckBox* edtVerified;
  QLabel* lblMonthCaption;
  QComboBox* edtMonth;
  QCheckBox* edtEmail;
  TPanelButton* btnOK;
  TPanelButton* btnCancel;

private:
  void Show();
  TCloudStatusRules FRules;
  bool FOK = false;
  bool FShowing = false;
};

// The sign-in of the cloud service: "Tovrel Cloud Sign In", the user id (a whole number above 0) and the token
// (masked); "Sign In" stores them for the database through the credential store and "Work Offline" goes on without.
// The token never leaves the dialog but into the store. Shown through the dialog runner as "TfrmCloudSignIn".
class TfrmCloudSignIn : public QDialog {
public:
  explicit TfrmCloudSignIn(int32_t ATargetDB, QWidget* AParent = nullptr);
  TModalResult ShowModal();
  bool GetSignedIn() const { return FSignedIn; }
  int32_t GetUserID() const;
  void btnSignInClick();
  void btnOfflineClick();
  void UpdateControls();

  QLineEdit* edtUserID;
  QLineEdit* edtToken;
  QLabel* lblError;
  TPanelButton* btnSignIn;
  TPanelButton* btnOffline;

private:
  int32_t FTargetDB;
  bool FSignedIn = false;
};
