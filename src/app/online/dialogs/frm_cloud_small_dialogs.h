#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/online/cloud_small_dialog_rules.h"
#include "controls/small/accent_form.h"
#include "platform/dialog/dialog_runner.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QResizeEvent;
class QScrollArea;
class QLineEdit;
class QRadioButton;
class TCloudData;
class TCloudFarmList;
class TCloudModel;
class TFarm;
class TListPanel;
class TNumPanel;
class TPanelButton;
class TStringPanel;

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

// The confirmation of a new cloud farm's name and area, which only the helpdesk can change afterwards: "Confirm New
// Farm", 514 x 139 on white, centred on the screen; "Yes" sets OK, "No" leaves it false. A click on the caption "Farm
// Area" asks for the help topic "Farm Area" through OnHelp. Shown through the dialog runner as
// "TfrmNewFarmConfirmDlg".
class TfrmNewFarmConfirmDlg : public QDialog {
public:
  explicit TfrmNewFarmConfirmDlg(QWidget* AParent = nullptr);
  const std::string& GetFarmName() const { return FFarmName; }
  void SetFarmName(const std::string& AName) { FFarmName = AName; }
  float GetArea() const { return FArea; }
  void SetArea(float AArea) { FArea = AArea; }
  bool GetOK() const { return FOK; }
  // The caption and the two values as the showing sets them.
  void FormShow();
  TModalResult ShowModal();
  void btnYesClick();
  void btnNoClick();
  void lblAreaCaptionClick();

  std::function<void(const std::string& ATopic)> OnHelp;

  QLabel* lblNameCaption;
  QLabel* lblName;
  QLabel* lblAreaCaption;
  QLabel* lblArea;
  QLabel* lblConfirm;
  QLabel* lblChangeNote;
  QLabel* lblHelpdesk;
  TPanelButton* btnYes;
  TPanelButton* btnNo;

private:
  std::string FFarmName;
  float FArea = 0;
  bool FOK = false;
};

// The new-farm dialog: "New Farm", 528 x 518, centred on its owner, over TCloudNewFarmRules: an explanatory text, the
// name (only letters, digits and blanks can be typed or pasted), the region, its districts, the area ("ha", one
// decimal) with "Learn more..." (the help topic "Effective Area" through OnHelp) and "This is a real farm", and a
// helpdesk line hidden in training. "Create Farm" is enabled as the rules say; it checks the name with the service
// through the manifest's farm list (not in training) and has the name and area confirmed before OK is set; a refusal
// or "No" leaves the dialog open as it was. The GST number is not asked for: it reads empty. Shown through the dialog
// runner as "TfrmNewFarm2", the confirmation as "TfrmNewFarmConfirmDlg".
class TfrmNewFarm2 : public QDialog {
public:
  explicit TfrmNewFarm2(TCloudFarmList& AFarms, QWidget* AParent = nullptr);
  bool GetOK() const { return FOK; }
  std::string GetFarmName() const { return FRules.GetFarmName(); }
  void SetFarmName(const std::string& AName);
  int32_t GetRegionID() const { return FRules.GetRegionID(); }
  int32_t GetDistrictID() const { return FRules.GetDistrictID(); }
  float GetArea() const { return FRules.Area; }
  bool GetIsReal() const { return FRules.IsReal; }
  std::string GetGSTNumber() const { return {}; }
  bool GetTraining() const { return FTraining; }
  void SetTraining(bool AValue);
  const TCloudNewFarmRules& Rules() const { return FRules; }
  TModalResult ShowModal();
  // Every field change: the rules take the fields, then the district list and "Create Farm" show their outcome.
  void Refresh();
  void btnCreateClick();
  void btnCancelClick();
  void Label6Click();

  std::function<void(const std::string& ATopic)> OnHelp;

  QLabel* lblIntro;
  TStringPanel* edtFarmName;
  TListPanel* edtRegion;
  TListPanel* edtDistrict;
  TNumPanel* edtArea;
  QLabel* Label6;
  QCheckBox* edtIsReal;
  QLabel* lblHelpdesk;
  TPanelButton* btnCreate;
  TPanelButton* btnCancel;
  QScrollArea* scrBody;  // the fields, above the buttons

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void PlaceBody();
  void edtFarmNameChange();
  TCloudFarmList& FFarms;
  TCloudNewFarmRules FRules;
  bool FOK = false;
  bool FTraining = false;
};

// The cloud farm name dialog: "New Farm", 387 x 242, centred on the main window: the name, "This represents a real
// farm." and, for a real farm, the region, the approximate area ("ha", no decimals) and the GST number. In rename
// mode (set before ShowModal) it is "Rename Farm", 125 high, with the name ("New Name") alone. "OK" checks the
// trimmed name with the service (how many cloud farms bear it) and closes only when none does; a refusal is shown
// in a message box and the dialog stays open. Shown through the dialog runner as "TfrmCloudNewFarm".
class TfrmCloudNewFarm : public QDialog {
public:
  explicit TfrmCloudNewFarm(TCloudFarmList& AFarms, QWidget* AParent = nullptr);
  bool GetOK() const { return FOK; }
  bool GetRename() const { return FRules.Rename; }
  void SetRename(bool AValue) { FRules.Rename = AValue; }
  std::string GetFarmName() const { return FRules.GetFarmName(); }
  void SetFarmName(const std::string& AName);
  bool GetIsReal() const { return FRules.IsReal; }
  int32_t GetRegionID() const { return FRules.GetRegionID(); }
  float GetEstArea() const { return FRules.GetEstArea(); }
  std::string GetGSTNumber() const { return FRules.GetGSTNumber(); }
  const TCloudFarmNameRules& Rules() const { return FRules; }
  TModalResult ShowModal();
  void FormShow();
  // Every field change: the rules take the fields, then the fields' and "OK"'s enabled states follow.
  void UpdateControls();
  void btnOKClick();
  void btnCancelClick();

  TStringPanel* edtFarmName;
  QCheckBox* edtIsReal;
  TListPanel* edtRegionID;
  TNumPanel* edtEstArea;
  TStringPanel* edtGSTNumber;
  TPanelButton* btnOK;
  TPanelButton* btnCancel;

private:
  TCloudFarmList& FFarms;
  TCloudFarmNameRules FRules;
  bool FOK = false;
};
