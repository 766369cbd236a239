/*
 * Builds the modal question asked before a farm with unsaved changes is closed and turns its
 * outcome into a number. AskSaveChanges is the way in: it makes the form over the active window,
 * hands it the farm's name, runs it and returns Action. Each button's handler sets Action and ends
 * the dialog through done() with a modal result, from which ShowModal then works out Action again.
 */
#include "app/files/frm_save_changes.h"

#include <QApplication>
#include <QLabel>

#include "app/files/save_changes_question.h"
#include "controls/buttons/panel_button.h"

namespace {

constexpr int kButtonTop = 26;      // pixels
constexpr int kButtonWidth = 118;   // pixels
constexpr int kButtonHeight = 44;   // pixels
constexpr int kButtonGap = 8;       // pixels

// A label on a panel button that lets clicks through to the button, so a click on it answers as the button does.
QLabel* ButtonLabel(TPanelButton& AButton, const char* AText, int ATop, int AHeight, const QFont& AFont) {
  auto* label = new QLabel(QString::fromUtf8(AText), &AButton);
  label->setFont(AFont);
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setGeometry(0, ATop, kButtonWidth, AHeight);
  return label;
}

TPanelButton* MakeButton(QWidget& AParent, int AIndex) {
  auto* button = new TPanelButton(&AParent);
  // Buttons start at 8 + 126 × AIndex, so at 8, 134 and 260. The last one ends at 378, which
  // leaves the same 8 pixels on the right of the 386-pixel client area.
  button->setGeometry(kButtonGap + AIndex * (kButtonWidth + kButtonGap), kButtonTop, kButtonWidth, kButtonHeight);
  return button;
}

}  // namespace

TfrmSaveChanges::TfrmSaveChanges(QWidget* AParent) : TModalForm("TfrmSaveChanges", AParent) {
  setWindowTitle("Close");
  setWindowFlag(Qt::Tool);
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);
  setFixedSize(kClientWidth, kClientHeight);

  lblQuestion = new QLabel("Save changes first? ", this);
  lblQuestion->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  lblQuestion->setGeometry(0, 4, kClientWidth, 18);

  QFont bold = arial;
  bold.setBold(true);
  QFont large = bold;
  large.setPixelSize(15);

  PanelButton2 = MakeButton(*this, 0);
  PanelButton2->SetCaption("Cancel");
  PanelButton2->SetOnClick([this](QWidget&) { btnCancelClick(); });

  PanelButton1 = MakeButton(*this, 1);
  // Two labels stand in for the caption, because the two lines use different fonts.
  ButtonLabel(*PanelButton1, "No", 4, 18, bold);
  ButtonLabel(*PanelButton1, "Discard changes", 22, 16, arial);
  PanelButton1->SetOnClick([this](QWidget&) { btnNoClick(); });

  btnYes = MakeButton(*this, 2);
  btnYes->SetExtraShadow(true);
  ButtonLabel(*btnYes, "Yes!", 2, 22, large);
  ButtonLabel(*btnYes, "Keep my changes", 22, 16, arial);
  btnYes->SetOnClick([this](QWidget&) { btnYesClick(); });
}

std::string TfrmSaveChanges::Question(const std::string& AFarmName) {
  return "Save " + (AFarmName.empty() ? std::string("changes") : AFarmName) + " first?";
}

TModalResult TfrmSaveChanges::ShowModal() {
  lblQuestion->setText(QString::fromStdString(Question(FarmName)));
  CentreOnOwner();
  const TModalResult result = TModalForm::ShowModal();
  // Taken from the result and not left to the handlers, so that a dialog closed without a button
  // click ends as 2, even if an earlier showing had set 0 or 1.
  Action = result == TModalResult::mrYes ? 0 : result == TModalResult::mrNo ? 1 : 2;
  return result;
}

void TfrmSaveChanges::btnYesClick() {
  Action = 0;
  done(static_cast<int>(TModalResult::mrYes));
}

void TfrmSaveChanges::btnNoClick() {
  Action = 1;
  done(static_cast<int>(TModalResult::mrNo));
}

void TfrmSaveChanges::btnCancelClick() {
  Action = 2;
  done(static_cast<int>(TModalResult::mrCancel));
}

uint8_t AskSaveChanges(const std::string& AFarmName) {
  TfrmSaveChanges form(QApplication::activeWindow());
  form.FarmName = AFarmName;
  form.ShowModal();
  return form.Action;
}
