/*
 * Lays out and runs the small dialogs for cloud folders, files, monitoring status, sign-in and
 * farms. In the dialogs with an FRules object the decisions are made there: a handler passes the
 * user's input to the rules, and the form then copies the resulting texts and enabled states back
 * to its controls. ShowModal clears the result flag (FOK, or FSignedIn for the sign-in) and hands
 * the form to ShowModalDialog under its class name. The accepting button sets the flag before
 * accept(), so the caller reads it once ShowModal has returned.
 */
#include "app/online/dialogs/frm_cloud_small_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_sign_in.h"
#include "common/app/helpdesk.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/field_edit.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "platform/canvas/system_colors.h"
#include "platform/dialog/qt/qt_dialogs.h"
#include "platform/prompt/message_prompt.h"
#include "platform/window/screen.h"

namespace {

constexpr TColour kSmallButtonFace = 0xF0F0F0;

// AParent owns the button and deletes it; the caller still has to set the click handler and, where
// needed, the enabled state.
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

// The size is in pixels because the layouts are fixed in pixels too. The constructors call this
// before they make their controls, so a label's font that is copied to make it bold already has
// this family and size.
void SmallDialogFont(QWidget& AForm, const char* AFamily) {
  QFont font(AFamily);
  font.setPixelSize(11);
  AForm.setFont(font);
}

// A label whose text is one link; a click on it runs AClick. APlain shows it in the label's own colour.
QLabel* SmallDialogLink(QWidget* AParent, const char* AName, const std::string& AText, QRect AGeometry, bool APlain,
                        std::function<void()> AClick) {
  // An empty style leaves the link in the usual link colour.
  const std::string style = APlain ? " style=\"color: #000000;\"" : "";
  auto* label = SmallDialogLabel(AParent, "<a href=\"#\"" + style + ">" + AText + "</a>", AGeometry);
  label->setObjectName(AName);
  label->setTextFormat(Qt::RichText);
  label->setCursor(Qt::PointingHandCursor);
  // The target "#" leads nowhere: QLabel reports the click through linkActivated and opens nothing
  // itself by default. The label is also the context object, so the connection ends with it.
  QObject::connect(label, &QLabel::linkActivated, label, [click = std::move(AClick)] { click(); });
  return label;
}

// The helpdesk line of the new-farm dialogs in grey, after AText: the number to call, with the opening hours.
QLabel* NewFarmHelpdeskLabel(QWidget* AParent, const std::string& AText, QRect AGeometry) {
  // The stored telephone number is preferred, with the built-in one as the fallback when there is
  // no persist object.
  const std::string telephone =
      FindPersist() ? FindPersist()->GetAsString("HelpdeskTelephone") : std::string(kHelpdeskTelephone);
  // AText is put directly in front of the helpdesk's name, so a caller that passes a question ends
  // it with a blank.
  auto* label = SmallDialogLabel(
      AParent, AText + kHelpdeskName + ": " + telephone + " (" + kHelpdeskHours + ")", AGeometry);
  label->setObjectName("lblHelpdesk");
  label->setStyleSheet("color: #808080;");
  return label;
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
  // Radio buttons with the same parent exclude each other, so checking this one is enough to make
  // new folders public by default.
  rbPublic->setChecked(true);
  rbPrivate = new QRadioButton("Private (visible to consultants only)", this);
  rbPrivate->setGeometry(20, 74, 300, 20);
  btnOK = SmallDialogButton(this, "btnOK", "OK", QRect(173, 114, 75, 25));
  btnCancel = SmallDialogButton(this, "btnCancel", "Cancel", QRect(254, 114, 75, 25));
  // The name starts empty, and textChanged reports only changes, so the first state has to be set
  // by hand.
  btnOK->SetEnabled(false);
  connect(edtName, &QLineEdit::textChanged, this, [this] { edtNameChange(); });
  btnOK->SetOnClick([this](QWidget&) { btnOKClick(); });
  btnCancel->SetOnClick([this](QWidget&) { btnCancelClick(); });
}

void TfrmCloudNewFolder::SetFarmName(const std::string& AName) {
  rbPublic->setText(QString::fromStdString(CloudNewFolderPublicCaption(AName)));
  rbPrivate->setText(QString::fromStdString(CloudNewFolderPrivateCaption(AName)));
}

// Gives the name only after OK. A name put in with SetFolderName is not returned until the user
// has confirmed it, and an empty result also stands for a cancelled dialog.
std::string TfrmCloudNewFolder::GetFolderName() const { return FOK ? edtName->text().toStdString() : std::string(); }
void TfrmCloudNewFolder::SetFolderName(const std::string& AName) { edtName->setText(QString::fromStdString(AName)); }
bool TfrmCloudNewFolder::GetIsPrivate() const { return rbPrivate->isChecked(); }

// Both calls are needed. Qt ignores unchecking the checked button of an exclusive pair, so for
// AValue = false on a private folder the first call does nothing, and it is checking rbPublic that
// unchecks rbPrivate.
void TfrmCloudNewFolder::SetIsPrivate(bool AValue) {
  rbPrivate->setChecked(AValue);
  rbPublic->setChecked(!AValue);
}

TModalResult TfrmCloudNewFolder::ShowModal() {
  // Cleared at each showing, so that closing the window without a button does not leave the OK of
  // an earlier showing in force.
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
  // activated fires only when the user picks an entry, not when code fills the list or sets its
  // index. Load and ShowFolders can therefore rebuild the lists without coming back here. Another
  // farm means other folders, hence the full refill.
  connect(edtFarm, qOverload<int>(&QComboBox::activated), this, [this](int AIndex) {
    FRules.ChooseFarm(AIndex);
    ShowFolders();
  });
  connect(edtFolder, qOverload<int>(&QComboBox::activated), this, [this](int AIndex) {
    FRules.ChooseFolder(AIndex);
    // The rules may hold another name after the choice of folder, so the field is set from them
    // again.
    edtName->setText(QString::fromStdString(FRules.SelName));
  });
  // textEdited reports typing but not setText, so a name suggested by the rules is not passed back
  // to them as the user's own.
  connect(edtName, &QLineEdit::textEdited, this, [this](const QString& AText) {
    FRules.EditName(AText.toStdString());
    btnOK->SetEnabled(FRules.OKEnabled);
  });
  btnOK->SetOnClick([this](QWidget&) {
    FOK = true;
    accept();
  });
  // FOK needs no reset here: ShowModal cleared it, and only OK sets it.
  btnCancel->SetOnClick([this](QWidget&) { reject(); });
}

void TfrmNewModel::ShowFolders() {
  FLoading = true;
  edtFolder->clear();
  // The entries keep the order of FRules.Folders(), because the position of the chosen entry is
  // what ChooseFolder gets. Sorting or filtering the list here would pick the wrong folder.
  for (TCloudFolder* folder : FRules.Folders()) edtFolder->addItem(QString::fromStdString(folder->GetName()));
  edtFolder->setCurrentIndex(FRules.FolderIndex());
  edtName->setText(QString::fromStdString(FRules.SelName));
  btnOK->SetEnabled(FRules.OKEnabled);
  FLoading = false;
}

// Runs at every showing, so the farm list is cleared before it is filled. The order counts: the
// farms are loaded first, then the folders, then the name is suggested, and ShowFolders comes last
// because it copies the folders, the name and the OK state from the rules to the controls.
void TfrmNewModel::Load() {
  FRules.LoadFarms();
  edtFarm->clear();
  // As with the folders, the position in the list is the index that ChooseFarm expects.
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
  // A copy of the form's font, made bold for the month alone.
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
  // The months are read once, here. Their order has to stay that of the rules, since ChooseMonth
  // and MonthIndex both count positions in this list.
  for (const std::string& month : FRules.Months()) edtMonth->addItem(QString::fromStdString(month));
  // clicked is raised by the user's clicks and not by setChecked, so Show can set the boxes
  // without starting these handlers again. Each handler refreshes the whole form, because one
  // choice can change what the rules allow for the others.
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

// Copies the state of the rules to the controls and has to follow every change to FRules. It does
// not make the window visible: QWidget::show() is another method, differing only in its first
// letter.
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
  // The rules are asked again, so that a call from elsewhere than the enabled button changes
  // nothing.
  if (!FRules.OKEnabled) return;
  // Called for OK alone; Cancel closes the dialog without it.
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

// Returns 0 for anything that is not a positive whole number within the range of int, so callers
// need only test for more than 0. " 42 " gives 42, while "", "12a", "-5" and "3000000000" give 0.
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
  // The same test as for the button's state, repeated because the handler can be called directly.
  if (GetUserID() <= 0 || edtToken->text().isEmpty()) return;
  // When storing fails the dialog stays open with both fields as typed, so the user can try again
  // or work offline.
  if (!TCloudSignIn::Store(FTargetDB, GetUserID(), edtToken->text().toStdString())) {
    lblError->setText("The sign-in could not be stored.");
    return;
  }
  // The token is not left in the field after it has been stored. Clearing it raises textChanged,
  // and UpdateControls then disables Sign In.
  edtToken->clear();
  FSignedIn = true;
  accept();
}

void TfrmCloudSignIn::btnOfflineClick() {
  // A token typed but not used is dropped as well.
  edtToken->clear();
  FSignedIn = false;
  reject();
}

// The new-farm confirmation.

TfrmNewFarmConfirmDlg::TfrmNewFarmConfirmDlg(QWidget* AParent) : QDialog(AParent) {
  setObjectName("frmNewFarmConfirmDlg");
  setWindowTitle("Confirm New Farm");
  setFixedSize(514, 139);
  SmallDialogFont(*this, "Arial");
  setStyleSheet("QDialog { background: white; }");
  lblNameCaption = SmallDialogLabel(this, "Farm Name", QRect(16, 12, 80, 18));
  lblName = SmallDialogLabel(this, "", QRect(100, 12, 398, 18));
  lblName->setObjectName("lblName");
  // Looks like the other captions but can be clicked: the link is shown in black.
  lblAreaCaption = SmallDialogLink(this, "lblAreaCaption", "Farm Area", QRect(16, 34, 80, 18), true,
                                   [this] { lblAreaCaptionClick(); });
  lblArea = SmallDialogLabel(this, "", QRect(100, 34, 398, 18));
  lblArea->setObjectName("lblArea");
  QFont bold = lblName->font();
  bold.setBold(true);
  lblName->setFont(bold);
  lblArea->setFont(bold);
  lblConfirm = SmallDialogLabel(this, "Please confirm that the above Farm Name and Farm Area are correct.",
                                QRect(16, 60, 482, 18));
  lblChangeNote = SmallDialogLabel(this, "After creation, these can only be changed by the TOVREL HelpDesk.",
                                   QRect(16, 78, 482, 18));
  lblHelpdesk = NewFarmHelpdeskLabel(this, "", QRect(16, 110, 316, 18));
  btnYes = SmallDialogButton(this, "btnYes", "Yes", QRect(340, 104, 75, 25));
  btnNo = SmallDialogButton(this, "btnNo", "No", QRect(423, 104, 75, 25));
  btnYes->SetOnClick([this](QWidget&) { btnYesClick(); });
  btnNo->SetOnClick([this](QWidget&) { btnNoClick(); });
}

// The name and area are set after construction, so the labels are filled here, just before the
// dialog appears.
void TfrmNewFarmConfirmDlg::FormShow() {
  setWindowTitle("Confirm New Farm");
  lblName->setText(QString::fromStdString(FFarmName));
  lblArea->setText(QString::fromStdString(TCloudNewFarmRules::AreaText(FArea)));
}

TModalResult TfrmNewFarmConfirmDlg::ShowModal() {
  FOK = false;
  FormShow();
  // Placed in the middle of the screen's work area, not over the dialog that opened it.
  const TWindowBounds place = CentredInWorkArea(width(), height());
  move(place.Left, place.Top);
  return ShowModalDialog(*this, "TfrmNewFarmConfirmDlg");
}

void TfrmNewFarmConfirmDlg::btnYesClick() {
  FOK = true;
  accept();
}

void TfrmNewFarmConfirmDlg::btnNoClick() {
  FOK = false;
  reject();
}

void TfrmNewFarmConfirmDlg::lblAreaCaptionClick() {
  // OnHelp is optional; without a handler the click does nothing.
  if (OnHelp) OnHelp("Farm Area");
}

// The new-farm dialog.

namespace {

constexpr int kNewFarmMargin = 16;         // pixels
// The introduction ends at 44 + 140 = 184, which leaves 12 pixels above the first field.
constexpr int kNewFarmFieldTop = 196;      // pixels
constexpr int kNewFarmRow = 30;            // pixels from one field to the next
constexpr int kNewFarmFieldHeight = 21;    // pixels
constexpr int kNewFarmCaptionWidth = 100;  // pixels
constexpr int kNewFarmButtonBar = 50;      // pixels under the fields, for the buttons

// A white field with its caption in front (ACaptionWidth wide), its top left corner at AAt.
template <class TField>
TField* CaptionedField(QWidget* AParent, const char* AName, const char* ACaption, QPoint AAt, int ACaptionWidth,
                       int AFieldWidth, int AHeight) {
  // The width covers caption and field together: the farm name takes 100 + 380 = 480 pixels.
  // TField can be any panel type with these setters.
  auto* field = new TField(AParent);
  field->setObjectName(AName);
  field->SetCaption(ACaption);
  field->setGeometry(AAt.x(), AAt.y(), ACaptionWidth + AFieldWidth, AHeight);
  field->SetCaptionWidth(ACaptionWidth);
  field->SetColor(clWhite);
  return field;
}

// ARow counts from 0, so the area in row 3 starts at 196 + 3 * 30 = 286.
template <class TField>
TField* NewFarmField(QWidget* AParent, const char* AName, const char* ACaption, int ARow, int AFieldWidth) {
  return CaptionedField<TField>(AParent, AName, ACaption, QPoint(kNewFarmMargin, kNewFarmFieldTop + ARow * kNewFarmRow),
                                kNewFarmCaptionWidth, AFieldWidth, kNewFarmFieldHeight);
}

}  // namespace

TfrmNewFarm2::TfrmNewFarm2(TCloudFarmList& AFarms, QWidget* AParent) : QDialog(AParent), FFarms(AFarms) {
  setObjectName("frmNewFarm2");
  setWindowTitle("New Farm");
  // On a screen too small for it the dialog is shortened as it opens (FitDialogInto): its fields then scroll above
  // the buttons, which stay at the bottom.
  setFixedSize(528, 518);
  SmallDialogFont(*this, "Arial");
  setStyleSheet("QDialog { background: white; }");
  scrBody = new QScrollArea(this);
  scrBody->setObjectName("scrBody");
  scrBody->setFrameShape(QFrame::NoFrame);
  // When the dialog is shortened the vertical bar takes some of the width. The body keeps its 528
  // pixels, so a horizontal bar would otherwise appear as well.
  scrBody->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Made without a parent, because setWidget below hands it to the scroll area, which then owns
  // it.
  auto* body = new QWidget;
  body->setObjectName("pnlNewFarmBody");
  body->setFixedSize(528, 518 - kNewFarmButtonBar);
  // The style sheet above applies to the dialog itself only, so the body and the viewport get
  // their white through the palette.
  QPalette white = body->palette();
  white.setColor(QPalette::Window, Qt::white);
  body->setPalette(white);
  body->setAutoFillBackground(true);
  scrBody->viewport()->setPalette(white);
  scrBody->viewport()->setAutoFillBackground(true);
  scrBody->setWidget(body);
  const int width = 528 - 2 * kNewFarmMargin;
  auto* title = SmallDialogLabel(body, "Create a new Tovrel farm", QRect(kNewFarmMargin, 14, width, 22));
  QFont heading = title->font();
  heading.setPixelSize(15);
  heading.setBold(true);
  title->setFont(heading);
  lblIntro = SmallDialogLabel(
      body,
      "A Tovrel farm keeps the files of one farm in the cloud: its monitoring file, its plans and its scenarios, "
      "shared with the people who work on the farm.\n\n"
      "Give the farm a name that others will know it by: the farm's own name, with its district or its owner's name "
      "when that name is common. Only letters, digits and blanks can be used.\n\n"
      "The region and district give the farm's climate and prices. The farm area is its effective area: the grazed "
      "area, without bush, yards, buildings and waste land.",
      QRect(kNewFarmMargin, 44, width, 140));
  lblIntro->setObjectName("lblIntro");
  lblIntro->setWordWrap(true);
  lblIntro->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  edtFarmName = NewFarmField<TStringPanel>(body, "edtFarmName", "Name", 0, 380);
  edtRegion = NewFarmField<TListPanel>(body, "edtRegion", "Region", 1, 220);
  edtDistrict = NewFarmField<TListPanel>(body, "edtDistrict", "District", 2, 220);
  edtArea = NewFarmField<TNumPanel>(body, "edtArea", "Farm Area", 3, 100);
  edtArea->SetDecimals(1);
  edtArea->SetSuffix("ha");
  edtArea->SetRangeMin(0);
  // Starts at 16 + 100 + 112 = 228, 12 pixels to the right of the area field, and 2 pixels lower
  // than its top.
  Label6 = SmallDialogLink(body, "Label6", "Learn more...",
                           QRect(kNewFarmMargin + kNewFarmCaptionWidth + 112, kNewFarmFieldTop + 3 * kNewFarmRow + 2,
                                 120, 18),
                           false, [this] { Label6Click(); });
  edtIsReal = new QCheckBox("This is a real farm", body);
  edtIsReal->setObjectName("edtIsReal");
  edtIsReal->setGeometry(kNewFarmMargin + kNewFarmCaptionWidth, kNewFarmFieldTop + 4 * kNewFarmRow + 2, 300, 18);
  edtIsReal->setChecked(true);
  auto* realNote = SmallDialogLabel(body, "Untick it for a farm made for training or demonstration.",
                                    QRect(kNewFarmMargin + kNewFarmCaptionWidth + 20,
                                          kNewFarmFieldTop + 4 * kNewFarmRow + 22, 380, 18));
  realNote->setStyleSheet("color: #808080;");
  lblHelpdesk = NewFarmHelpdeskLabel(body, "Need help setting up the farm? ", QRect(kNewFarmMargin, 440, width, 18));
  // The buttons belong to the dialog and not to the scrolled body, so they stay in view while the
  // fields scroll.
  btnCreate = SmallDialogButton(this, "btnCreate", "Create Farm", QRect(339, 477, 90, 25));
  btnCancel = SmallDialogButton(this, "btnCancel", "Cancel", QRect(437, 477, 75, 25));
  btnCreate->SetEnabled(false);
  // First possible here, since it places the scroll area and both buttons.
  PlaceBody();

  std::vector<std::string> regions;
  // The order is kept, because the chosen position is passed back to the rules as RegionIndex.
  for (const TCloudRegionEntry& region : FRules.Regions()) regions.push_back(region.Name);
  edtRegion->SetItems(regions);
  edtDistrict->SetEnabled(false);

  // The cast matters where char is signed: a byte such as 0xE9 would be -23, count as a control
  // character and escape the filter. As unsigned it is 233 and is tested like any other character.
  edtFarmName->SetOnKeyPress([](QWidget&, char& AKey) {
    // Editing keys (Backspace and the control characters) keep their actions.
    if (static_cast<unsigned char>(AKey) >= 32 && TCloudNewFarmRules::FilterName(std::string(1, AKey)).empty())
      AKey = 0;
  });
  edtFarmName->SetOnChange([this](QWidget&) { edtFarmNameChange(); });
  edtRegion->SetOnChange([this](QWidget&) { Refresh(); });
  edtDistrict->SetOnChange([this](QWidget&) { Refresh(); });
  edtArea->SetOnChange([this](QWidget&) { Refresh(); });
  connect(edtIsReal, &QCheckBox::clicked, this, [this] { Refresh(); });
  btnCreate->SetOnClick([this](QWidget&) { btnCreateClick(); });
  btnCancel->SetOnClick([this](QWidget&) { btnCancelClick(); });
}

void TfrmNewFarm2::PlaceBody() {
  scrBody->setGeometry(0, 0, width(), height() - kNewFarmButtonBar);
  // The buttons keep their distance of 477 - 468 = 9 pixels from the top of the button bar. At the
  // full height of 518 that gives 477; at a height of 400 it gives 350 + 9 = 359.
  const int top = height() - kNewFarmButtonBar + (477 - (518 - kNewFarmButtonBar));
  btnCreate->move(btnCreate->x(), top);
  btnCancel->move(btnCancel->x(), top);
}

void TfrmNewFarm2::resizeEvent(QResizeEvent* AEvent) {
  QDialog::resizeEvent(AEvent);
  // The only place where a shortened dialog gets its layout, so the body's height and the buttons
  // follow each change of size.
  PlaceBody();
}

void TfrmNewFarm2::SetFarmName(const std::string& AName) { edtFarmName->SetText(AName); }

void TfrmNewFarm2::SetTraining(bool AValue) {
  // The flag is also passed to the name check on the server when the user clicks Create Farm.
  FTraining = AValue;
  if (FTraining) lblHelpdesk->hide();
}

void TfrmNewFarm2::edtFarmNameChange() {
  // What the keys let through is clean; a pasted text loses the other characters here, the caret kept in place.
  TFieldEdit& edit = edtFarmName->Edit();
  const QString text = edit.text();
  const std::string clean = TCloudNewFarmRules::FilterName(text.toStdString());
  if (clean != text.toStdString()) {
    // Filtering just the text before the caret tells how many characters remain there: if two of
    // them are dropped, the caret moves two places left and stays at the same spot in the text.
    const std::string before = TCloudNewFarmRules::FilterName(text.left(edit.cursorPosition()).toStdString());
    // Replacing the text is itself a change, so Refresh is left to the pass that finds the text
    // already filtered. FilterName has to leave its own result unchanged, or the handler would
    // never settle.
    edit.setText(QString::fromStdString(clean));
    edit.setCursorPosition(static_cast<int>(before.size()));
    return;
  }
  Refresh();
}

// Passes all inputs to the rules, lets them work out the rest and copies the outcome back. The
// inputs have to be complete before FRules.Refresh(), since the districts and the enabled states
// are read right after it.
void TfrmNewFarm2::Refresh() {
  FRules.Name = edtFarmName->GetText();
  FRules.RegionIndex = edtRegion->GetItemIndex();
  FRules.DistrictIndex = edtDistrict->GetItemIndex();
  FRules.Area = edtArea->GetValue();
  FRules.IsReal = edtIsReal->isChecked();
  FRules.Refresh();
  // The list is replaced only when it differs, so typing a name does not rebuild it each time. The
  // index is set after the list, because it refers to the new entries.
  if (edtDistrict->GetItems() != FRules.Districts) edtDistrict->SetItems(FRules.Districts);
  edtDistrict->SetItemIndex(FRules.DistrictIndex);
  edtDistrict->SetEnabled(FRules.DistrictEnabled);
  btnCreate->SetEnabled(FRules.CreateEnabled);
}

TModalResult TfrmNewFarm2::ShowModal() {
  FOK = false;
  // Takes in what was set before the showing, such as a name from SetFarmName.
  Refresh();
  return ShowModalDialog(*this, "TfrmNewFarm2");
}

void TfrmNewFarm2::btnCreateClick() {
  // The checks run from cheap to costly: the rules on the current input, then the server's view of
  // the name, then the user's confirmation. A refusal or a No returns with the dialog still open
  // and the input kept; FOK is set only after all three.
  Refresh();
  if (!FRules.CreateEnabled) return;
  const std::string refusal = FRules.CheckNameOnServer(FFarms, FTraining);
  if (!refusal.empty()) {
    MessageOK(refusal);
    return;
  }
  TfrmNewFarmConfirmDlg confirm(this);
  confirm.SetFarmName(GetFarmName());
  confirm.SetArea(GetArea());
  // Passes help requests on to this dialog's own handler, which is looked up at the time of the
  // click and may be missing.
  confirm.OnHelp = [this](const std::string& ATopic) {
    if (OnHelp) OnHelp(ATopic);
  };
  confirm.ShowModal();
  if (!confirm.GetOK()) return;
  FOK = true;
  FRules.LogCreated(FFarms);
  accept();
}

void TfrmNewFarm2::btnCancelClick() {
  FOK = false;
  reject();
}

void TfrmNewFarm2::Label6Click() {
  if (OnHelp) OnHelp("Effective Area");
}

// The cloud farm name dialog.

namespace {

constexpr int kFarmNameMargin = 12;        // pixels
constexpr int kFarmNameCaptionWidth = 110;  // pixels
constexpr int kFarmNameRow = 30;           // pixels between fields

// Unlike NewFarmField this takes the top in pixels, not a row number.
template <class TField>
TField* FarmNameField(QWidget* AParent, const char* AName, const char* ACaption, int ATop, int AFieldWidth) {
  return CaptionedField<TField>(AParent, AName, ACaption, QPoint(kFarmNameMargin, ATop), kFarmNameCaptionWidth,
                                AFieldWidth, 24);
}

}  // namespace

// One form for two uses. The constructor builds it in full for a new farm, and FormShow cuts it
// down to the name when the rules are set to rename.
TfrmCloudNewFarm::TfrmCloudNewFarm(TCloudFarmList& AFarms, QWidget* AParent) : QDialog(AParent), FFarms(AFarms) {
  setObjectName("frmCloudNewFarm");
  setWindowTitle("New Farm");
  setFixedSize(387, 242);
  SmallDialogFont(*this, "Tahoma");
  edtFarmName = FarmNameField<TStringPanel>(this, "edtFarmName", "Name", 14, 250);
  edtIsReal = new QCheckBox("This represents a real farm.", this);
  edtIsReal->setObjectName("edtIsReal");
  edtIsReal->setGeometry(kFarmNameMargin + kFarmNameCaptionWidth, 14 + kFarmNameRow, 250, 20);
  edtIsReal->setChecked(true);
  edtRegionID = FarmNameField<TListPanel>(this, "edtRegionID", "Region", 14 + 2 * kFarmNameRow, 200);
  edtRegionID->SetItems(TCloudFarmNameRules::Regions());
  // Preselects the first region, so the field is never empty at the start.
  edtRegionID->SetItemIndex(0);
  edtEstArea = FarmNameField<TNumPanel>(this, "edtEstArea", "Approximate Area", 14 + 3 * kFarmNameRow, 80);
  edtEstArea->SetDecimals(0);
  edtEstArea->SetSuffix("ha");
  edtGSTNumber = FarmNameField<TStringPanel>(this, "edtGSTNumber", "GST Number", 14 + 4 * kFarmNameRow, 150);
  btnOK = SmallDialogButton(this, "btnOK", "OK", QRect(219, 207, 75, 25));
  btnCancel = SmallDialogButton(this, "btnCancel", "Cancel", QRect(300, 207, 75, 25));
  // The handlers are set once all fields and OK exist, because UpdateControls reads every field
  // and sets the button. Filling the region list above therefore does not start it early.
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{edtFarmName, edtRegionID, edtEstArea, edtGSTNumber})
    field->SetOnChange([this](QWidget&) { UpdateControls(); });
  connect(edtIsReal, &QCheckBox::clicked, this, [this] { UpdateControls(); });
  btnOK->SetOnClick([this](QWidget&) { btnOKClick(); });
  btnCancel->SetOnClick([this](QWidget&) { btnCancelClick(); });
  UpdateControls();
}

void TfrmCloudNewFarm::SetFarmName(const std::string& AName) {
  edtFarmName->SetText(AName);
  // Called directly, so the OK state is right whether or not SetText reports a change.
  UpdateControls();
}

TModalResult TfrmCloudNewFarm::ShowModal() {
  FormShow();
  return ShowModalDialog(*this, "TfrmCloudNewFarm");
}

void TfrmCloudNewFarm::FormShow() {
  // Nothing here turns the form back, so a dialog once shown for renaming should be used for that
  // only. The buttons end at 90 + 25 = 115, 10 pixels above the new bottom, the same distance as
  // in the full form.
  if (FRules.Rename) {
    setFixedSize(width(), 125);
    setWindowTitle("Rename Farm");
    edtFarmName->SetCaption("New Name");
    for (QWidget* field : std::initializer_list<QWidget*>{edtIsReal, edtRegionID, edtEstArea, edtGSTNumber})
      field->hide();
    btnOK->move(btnOK->x(), 90);
    btnCancel->move(btnCancel->x(), 90);
  }
  FOK = false;
  UpdateControls();
}

void TfrmCloudNewFarm::UpdateControls() {
  FRules.Name = edtFarmName->GetText();
  FRules.IsReal = edtIsReal->isChecked();
  // A negative index, which stands for no selection, is taken as the first region.
  FRules.RegionIndex = std::max(0, edtRegionID->GetItemIndex());
  FRules.Area = edtEstArea->GetValue();
  FRules.GSTNumber = edtGSTNumber->GetText();
  // Asked only after all inputs are copied above, since the answers can depend on them.
  edtIsReal->setEnabled(FRules.GetIsRealEnabled());
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{edtRegionID, edtEstArea, edtGSTNumber})
    field->SetEnabled(FRules.GetDetailsEnabled());
  btnOK->SetEnabled(FRules.GetOKEnabled());
}

void TfrmCloudNewFarm::btnOKClick() {
  // Takes in the latest input before the test, so the button's state at the last change is not
  // relied on.
  UpdateControls();
  if (!FRules.GetOKEnabled()) return;
  // An empty text means the name is accepted. Otherwise the reason is shown and the dialog stays
  // open for another name.
  const std::string refusal = FRules.CheckName(FFarms);
  if (!refusal.empty()) {
    MessageOK(refusal);
    return;
  }
  FOK = true;
  accept();
}

void TfrmCloudNewFarm::btnCancelClick() {
  FOK = false;
  reject();
}
