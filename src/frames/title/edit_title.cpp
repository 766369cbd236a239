/*
 * Lays out the title editor and writes what the user types straight into its own title, keystroke
 * by keystroke. The fields are loaded from that title when the dialog opens and again after a
 * reset, and every edit or load ends by updating the defaults button. OK and Cancel differ only in
 * the result they return, so it is up to the caller to take the edited title or leave it.
 */
#include "frames/title/edit_title.h"

#include <QLabel>

#include <string>

#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "frames/base/diagnostic_feature.h"
#include "platform/canvas/system_colors.h"

namespace {

// The layout is worked out from these two sizes: the fields leave 8 pixels on either side, and the
// buttons, 25 high from 97 - 33 = 64, end 8 above the bottom edge.
constexpr int kClientWidth = 455;  // pixels
constexpr int kClientHeight = 97;  // pixels
constexpr int kTitleFieldWidth = 330;   // pixels

TStringPanel* MakeField(QWidget* AParent, const std::string& ACaption, int ATop) {
  auto* field = new TStringPanel(AParent);
  field->setGeometry(8, ATop, kClientWidth - 16, 22);
  field->SetCaption(ACaption);
  field->SetFont(TFont{.Name = "Arial", .Size = 9});
  field->SetFieldFont(TFont{.Name = "Tahoma", .Size = 9});
  field->SetFieldWidth(kTitleFieldWidth);
  return field;
}

TPanelButton* MakeButton(QWidget* AParent, const std::string& ACaption, int ALeft, int AWidth) {
  auto* button = new TPanelButton(AParent);
  button->setGeometry(ALeft, kClientHeight - 33, AWidth, 25);
  button->SetCaption(ACaption);
  button->SetExtraShadow(true);
  return button;
}

// The top of 68 and height of 17 centre the label on the button row, which runs from 64 to 89.
QLabel* MakeHelpLabel(QWidget* AParent, const std::string& ACaption, bool ABold, int ALeft) {
  auto* label = new QLabel(QString::fromStdString(ACaption), AParent);
  QFont font("Arial");
  font.setPixelSize(11);
  font.setBold(ABold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(255, 0, 255));
  label->setPalette(palette);
  label->setGeometry(ALeft, kClientHeight - 29, 90, 17);
  return label;
}

}  // namespace

TfrmEditTitle::TfrmEditTitle(QWidget* AParent) : TModalForm("TfrmEditTitle", AParent) {
  setWindowTitle("Edit Page Title");
  // CustomizeWindowHint turns off the default title bar hints, so only the title itself is asked
  // for.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  QFont font("Arial");
  font.setPixelSize(12);
  setFont(font);
  edtMain = MakeField(this, "Title", 8);
  edtSub = MakeField(this, "Subtitle (for printing)", 34);
  btnSetDefault = MakeButton(this, "Set to Defaults", 8, 100);
  // Placed from the right edge: OK starts at 277, Cancel at 365, with 6 pixels between them and 8
  // after Cancel.
  btnOK = MakeButton(this, "OK", kClientWidth - 8 - 82 - 6 - 82, 82);
  btnCancel = MakeButton(this, "Cancel", kClientWidth - 8 - 82, 82);
  lblHelpTitle = MakeHelpLabel(this, "Help Page:", true, 116);
  lblHelpPage = MakeHelpLabel(this, "", false, 196);
  // Centred on the parent's top-level window; without a parent the position is not set here.
  if (AParent) {
    const QPoint centre = AParent->window()->geometry().center();
    move(centre.x() - kClientWidth / 2, centre.y() - kClientHeight / 2);
  }
  btnSetDefault->SetOnClick([this](QWidget&) { btnSetDefaultClick(); });
  btnOK->SetOnClick([this](QWidget&) { done(static_cast<int>(TModalResult::mrOK)); });
  btnCancel->SetOnClick([this](QWidget&) { done(static_cast<int>(TModalResult::mrCancel)); });
}

// The handlers are off while the texts are set, so that loading is not taken for typing; the
// button is then updated once, at the end.
void TfrmEditTitle::LoadFields() {
  edtMain->SetOnChange(nullptr);
  edtSub->SetOnChange(nullptr);
  edtMain->SetText(FTitle.GetPageCaption());
  edtSub->SetText(FTitle.GetPrintSubCaption());
  edtMain->SetOnChange([this](QWidget&) { edtMainChange(); });
  edtSub->SetOnChange([this](QWidget&) { edtSubChange(); });
  UpdateSetDefault();
}

void TfrmEditTitle::FormShow() {
  LoadFields();
  lblHelpPage->setText(QString::fromStdString(FTitle.GetHelpPage()));
  lblHelpTitle->setText(QString::number(FTitle.GetHash()));
  const bool diagnostic = DiagnosticFeatureActive();
  lblHelpTitle->setVisible(diagnostic);
  lblHelpPage->setVisible(diagnostic);
}

// The fields show the title as it stands at this call, so the caller has to fill Title() first.
bool TfrmEditTitle::Execute() {
  FormShow();
  return ShowModal() == TModalResult::mrOK;
}

void TfrmEditTitle::UpdateSetDefault() { btnSetDefault->SetEnabled(!FTitle.GetIsDefault()); }

void TfrmEditTitle::edtMainChange() {
  const std::string text = edtMain->GetText();
  // The comparison is with the caption in force, so text equal to the built caption creates no
  // override while there is none.
  if (text != FTitle.GetPageCaption()) FTitle.UserMain().SetValue(text);
  UpdateSetDefault();
}

void TfrmEditTitle::edtSubChange() {
  const std::string text = edtSub->GetText();
  if (text != FTitle.GetPrintSubCaption()) FTitle.UserSub().SetValue(text);
  UpdateSetDefault();
}

void TfrmEditTitle::btnSetDefaultClick() {
  FTitle.Reset();
  // With the overrides gone the getters return the built texts, and loading them also updates the
  // button.
  LoadFields();
}
