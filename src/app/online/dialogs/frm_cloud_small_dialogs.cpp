#include "app/online/dialogs/frm_cloud_small_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "cloud/cloud_farm.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_sign_in.h"
#include "controls/buttons/panel_button.h"
#include "platform/dialog/qt/qt_dialogs.h"

namespace {

constexpr TColour kSmallButtonFace = 0xF0F0F0;

TPanelButton* SmallDialogButton(QWidget* AParent, const char* AName, const std::string& ACaption, QRect AGeometry) {
  auto* button = new TPanelButton(AParent);
  button->setObjectName(AName);
  button->SetCaption(ACaption);
  button->SetColor(kSmallButtonFace);
  button->SetBevelled(true);
  button->setGeometry(AGeometry);
  return button;
}

QLabel* SmallDialogLabel(QWidget* AParent, const std::string& AText, QRect AGeometry) {
  auto* label = new QLabel(QString::fromStdString(AText), AParent);
  label->setGeometry(AGeometry);
  return label;
}

void SmallDialogFont(QWidget& AForm, const char* AFamily) {
  QFont font(AFamily);
  font.setPixelSize(11);
  AForm.setFont(font);
}

}  // namespace

// The new-folder dialog.

TfrmCloudNewFolder::TfrmCloudNewFolder(QWidget* AParent) : TAccentForm(AParent) {
  setObjectName("frmCloudNewFolder");
  setWindowTitle("New Folder");
  setFixedSize(341, 150);
  SmallDialogFont(*this, "Tahoma");
  SetAccent(TFormAccent::acMedium);
  SmallDialogLabel(this, "New Folder Name:", QRect(12, 16, 100, 21));
  edtName = new QLineEdit(this);
  edtName->setObjectName("edtName");
  edtName->setGeometry(112, 16, 217, 21);
  rbPublic = new QRadioButton("Public (visible to everyone)", this);
  rbPublic->setGeometry(20, 50, 300, 20);
  rbPublic->setChecked(true);
  rbPrivate = new QRadioButton("Private (visible to consultants only)", this);
  rbPrivate->setGeometry(20, 74, 300, 20);
  btnOK = SmallDialogButton(this, "btnOK", "OK", QRect(173, 114, 75, 25));
  btnCancel = SmallDialogButton(this, "btnCancel", "Cancel", QRect(254, 114, 75, 25));
  btnOK->SetEnabled(false);
  connect(edtName, &QLineEdit::textChanged, this, [this] { edtNameChange(); });
  btnOK->SetOnClick([this](QWidget&) { btnOKClick(); });
  btnCancel->SetOnClick([this](QWidget&) { btnCancelClick(); });
}

void TfrmCloudNewFolder::SetFarmName(const std::string& AName) {
  rbPublic->setText(QString::fromStdString(CloudNewFolderPublicCaption(AName)));
  rbPrivate->setText(QString::fromStdString(CloudNewFolderPrivateCaption(AName)));
}

std::string TfrmCloudNewFolder::GetFolderName() const { return FOK ? edtName->text().toStdString() : std::string(); }
void TfrmCloudNewFolder::SetFolderName(const std::string& AName) { edtName->setText(QString::fromStdString(AName)); }
bool TfrmCloudNewFolder::GetIsPrivate() const { return rbPrivate->isChecked(); }

void TfrmCloudNewFolder::SetIsPrivate(bool AValue) {
  rbPrivate->setChecked(AValue);
  rbPublic->setChecked(!AValue);
}

TModalResult TfrmCloudNewFolder::ShowModal() {
  FOK = false;
  return ShowModalDialog(*this, "TfrmCloudNewFolder");
}

void TfrmCloudNewFolder::edtNameChange() { btnOK->SetEnabled(!edtName->text().isEmpty()); }

void TfrmCloudNewFolder::btnOKClick() {
  FOK = true;
  accept();
}

void TfrmCloudNewFolder::btnCancelClick() {
  FOK = false;
  reject();
}

// The new-model dialog.

TfrmNewModel::TfrmNewModel(TCloudData& ACloud, QWidget* AParent) : TAccentForm(AParent), FRules(ACloud) {
  setObjectName("frmNewModel");
  setWindowTitle("New File");
  setFixedSize(331, 162);
  SmallDialogFont(*this, "Tahoma");
  SetAccent(TFormAccent::acMedium);
  SmallDialogLabel(this, "Farm", QRect(12, 16, 60, 21));
  edtFarm = new QComboBox(this);
  edtFarm->setObjectName("edtFarm");
  edtFarm->setGeometry(72, 16, 247, 21);
  SmallDialogLabel(this, "Folder", QRect(12, 46, 60, 21));
  edtFolder = new QComboBox(this);
  edtFolder->setObjectName("edtFolder");
  edtFolder->setGeometry(72, 46, 247, 21);
  SmallDialogLabel(this, "Name", QRect(12, 76, 60, 21));
  edtName = new QLineEdit(this);
  edtName->setObjectName("edtName");
  edtName->setGeometry(72, 76, 247, 21);
  btnOK = SmallDialogButton(this, "btnOK", "OK", QRect(163, 124, 75, 25));
  btnCancel = SmallDialogButton(this, "btnCancel", "Cancel", QRect(244, 124, 75, 25));
  connect(edtFarm, qOverload<int>(&QComboBox::activated), this, [this](int AIndex) {
    FRules.ChooseFarm(AIndex);
    ShowFolders();
  });
  connect(edtFolder, qOverload<int>(&QComboBox::activated), this, [this](int AIndex) {
    FRules.ChooseFolder(AIndex);
    edtName->setText(QString::fromStdString(FRules.SelName));
  });
  connect(edtName, &QLineEdit::textEdited, this, [this](const QString& AText) {
    FRules.EditName(AText.toStdString());
    btnOK->SetEnabled(FRules.OKEnabled);
  });
  btnOK->SetOnClick([this](QWidget&) {
    FOK = true;
    accept();
  });
  btnCancel->SetOnClick([this](QWidget&) { reject(); });
}

void TfrmNewModel::ShowFolders() {
  FLoading = true;
  edtFolder->clear();
  for (TCloudFolder* folder : FRules.Folders()) edtFolder->addItem(QString::fromStdString(folder->GetName()));
  edtFolder->setCurrentIndex(FRules.FolderIndex());
  edtName->setText(QString::fromStdString(FRules.SelName));
  btnOK->SetEnabled(FRules.OKEnabled);
  FLoading = false;
}

void TfrmNewModel::Load() {
  FRules.LoadFarms();
  edtFarm->clear();
  for (TCloudFarm* farm : FRules.Farms()) edtFarm->addItem(QString::fromStdString(farm->GetName()));
  edtFarm->setCurrentIndex(FRules.FarmIndex());
  FRules.LoadFolders();
  FRules.SuggestName();
  ShowFolders();
}

TModalResult TfrmNewModel::ShowModal() {
  FOK = false;
  Load();
  return ShowModalDialog(*this, "TfrmNewModel");
}

// The monitoring status dialog.

TfrmCloudUpdateStatus::TfrmCloudUpdateStatus(TCloudModel& AModel, TFarm* AFarm, QWidget* AParent)
    : QDialog(AParent), FRules(AModel, AFarm) {
  setObjectName("frmCloudUpdateStatus");
  setWindowTitle("Update Status");
  setFixedSize(379, 161);
  SmallDialogFont(*this, "Arial");
  setStyleSheet("QDialog { background: white; }");
  lblMonth = SmallDialogLabel(this, "", QRect(8, 8, 100, 16));
  QFont bold = lblMonth->font();
  bold.setBold(true);
  lblMonth->setFont(bold);
  lblStatus = SmallDialogLabel(this, "", QRect(112, 8, 260, 16));
  edtUpdated = new QCheckBox("File has been updated by Farmer", this);
  edtUpdated->setGeometry(16, 37, 300, 18);
  edtVerified = new QCheckBox("File has been reviewed by Consultant", this);
  edtVerified->setGeometry(16, 62, 300, 18);
  lblMonthCaption = SmallDialogLabel(this, "Change current month to", QRect(32, 85, 123, 21));
  edtMonth = new QComboBox(this);
  edtMonth->setGeometry(155, 85, 70, 21);
  edtEmail = new QCheckBox("Send email to Farmer", this);
  edtEmail->setGeometry(16, 113, 190, 18);
  btnOK = SmallDialogButton(this, "btnOK", "OK", QRect(215, 128, 75, 25));
  btnCancel = SmallDialogButton(this, "btnCancel", "Cancel", QRect(296, 128, 75, 25));
  for (const std::string& month : FRules.Months()) edtMonth->addItem(QString::fromStdString(month));
  connect(edtUpdated, &QCheckBox::clicked, this, [this](bool AOn) {
    FRules.ClickUpdated(AOn);
    Show();
  });
  connect(edtVerified, &QCheckBox::clicked, this, [this](bool AOn) {
    FRules.ClickVerified(AOn);
    Show();
  });
  connect(edtEmail, &QCheckBox::clicked, this, [this](bool AOn) {
    FRules.ClickEmail(AOn);
    Show();
  });
  connect(edtMonth, qOverload<int>(&QComboBox::activated), this, [this](int AIndex) {
    FRules.ChooseMonth(AIndex);
    Show();
  });
  btnOK->SetOnClick([this](QWidget&) { btnOKClick(); });
  btnCancel->SetOnClick([this](QWidget&) { btnCancelClick(); });
  Show();
}

void TfrmCloudUpdateStatus::Show() {
  const bool disabled = FRules.GetDisabled();
  lblMonth->setText(QString::fromStdString(FRules.GetMonthText()));
  lblStatus->setText(QString::fromStdString(FRules.GetStatusText()));
  lblMonth->setVisible(!disabled);
  lblStatus->setVisible(!disabled);
  edtUpdated->setChecked(FRules.Updated);
  edtVerified->setChecked(FRules.Verified);
  edtEmail->setChecked(FRules.Email);
  edtMonth->setCurrentIndex(FRules.MonthIndex);
  edtUpdated->setEnabled(FRules.UpdatedEnabled);
  edtVerified->setEnabled(FRules.VerifiedEnabled);
  edtMonth->setEnabled(FRules.MonthEnabled);
  lblMonthCaption->setEnabled(FRules.MonthEnabled);
  edtEmail->setEnabled(FRules.EmailEnabled);
  edtEmail->setText(QString::fromStdString(FRules.EmailCaption));
  btnOK->SetEnabled(FRules.OKEnabled);
}

TModalResult TfrmCloudUpdateStatus::ShowModal() {
  FOK = false;
  return ShowModalDialog(*this, "TfrmCloudUpdateStatus");
}

void TfrmCloudUpdateStatus::btnOKClick() {
  if (!FRules.OKEnabled) return;
  FRules.ApplyStatus();
  FOK = true;
  accept();
}

void TfrmCloudUpdateStatus::btnCancelClick() {
  FOK = false;
  reject();
}

// The sign-in.

TfrmCloudSignIn::TfrmCloudSignIn(int32_t ATargetDB, QWidget* AParent) : QDialog(AParent), FTargetDB(ATargetDB) {
  setObjectName("frmCloudSignIn");
  setWindowTitle("Tovrel Cloud Sign In");
  setFixedSize(360, 150);
  SmallDialogFont(*this, "Arial");
  setStyleSheet("QDialog { background: white; }");
  SmallDialogLabel(this, "User ID", QRect(16, 20, 80, 21));
  edtUserID = new QLineEdit(this);
  edtUserID->setObjectName("edtUserID");
  edtUserID->setGeometry(100, 20, 244, 21);
  SmallDialogLabel(this, "Token", QRect(16, 50, 80, 21));
  edtToken = new QLineEdit(this);
  edtToken->setObjectName("edtToken");
  edtToken->setGeometry(100, 50, 244, 21);
  edtToken->setEchoMode(QLineEdit::Password);
  lblError = SmallDialogLabel(this, "", QRect(16, 80, 328, 18));
  lblError->setStyleSheet("color: #C00000;");
  btnSignIn = SmallDialogButton(this, "btnSignIn", "Sign In", QRect(168, 112, 80, 25));
  btnOffline = SmallDialogButton(this, "btnOffline", "Work Offline", QRect(256, 112, 88, 25));
  connect(edtUserID, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
  connect(edtToken, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
  btnSignIn->SetOnClick([this](QWidget&) { btnSignInClick(); });
  btnOffline->SetOnClick([this](QWidget&) { btnOfflineClick(); });
  UpdateControls();
}

int32_t TfrmCloudSignIn::GetUserID() const {
  bool ok = false;
  const int value = edtUserID->text().trimmed().toInt(&ok);
  return ok && value > 0 ? value : 0;
}

void TfrmCloudSignIn::UpdateControls() { btnSignIn->SetEnabled(GetUserID() > 0 && !edtToken->text().isEmpty()); }

TModalResult TfrmCloudSignIn::ShowModal() {
  FSignedIn = false;
  return ShowModalDialog(*this, "TfrmCloudSignIn");
}

void TfrmCloudSignIn::btnSignInClick() {
  if (GetUserID() <= 0 || edtToken->text().isEmpty()) return;
  if (!TCloudSignIn::Store(FTargetDB, GetUserID(), edtToken->text().toStdString())) {
    lblError->setText("The sign-in could not be stored.");
    return;
  }
  edtToken->clear();
  FSignedIn = true;
  accept();
}

void TfrmCloudSignIn::btnOfflineClick() {
  edtToken->clear();
  FSignedIn = false;
  reject();
}
