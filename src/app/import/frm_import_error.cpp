/*
 * Builds a fixed-size error dialog whose lower part folds out to show the details of the request.
 * The constructor creates all the widgets once; Prepare then turns the public properties into
 * texts and folds the details away. Callers set the properties first and then call ShowModal,
 * which runs Prepare again to pick them up. ShowDetail is the one place where the fold changes.
 */
#include "app/import/frm_import_error.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>

#include "common/app/helpdesk.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"

namespace {

constexpr int kImportErrorMargin = 12;       // pixels
constexpr int kImportErrorPicture = 48;      // pixels, square
constexpr int kImportErrorTextLeft = 76;     // pixels
constexpr int kImportErrorButtonTop = 156;   // pixels
constexpr int kImportErrorButtonHeight = 24; // pixels
constexpr int kImportErrorButtonWidth = 80;  // pixels
constexpr TColour kImportErrorButtonFace = 0xF0F0F0;

const char* const kImportErrorText1 =
    "There has a problem connecting with FarmIQ. It could be a network or server issue, or you may not have "
    "permission to access this data.";
const char* const kImportErrorCheckAccount = "Check the Username, Password and Farm Reference.";
const char* const kImportErrorCheckSetup =
    "To check your connection settings, choose \"Import from FarmIQ\"/Setup from the Tools menu.";

// Two chain links pulled apart, in the program's green, with a red break between them.
QPixmap BrokenLinkPicture() {
  QPixmap picture(kImportErrorPicture, kImportErrorPicture);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x5A, 0x8F, 0x3C), 5));
  painter.setBrush(Qt::NoBrush);
  // The links span 4 to 22 and 26 to 44 across, which leaves a gap of 4 pixels. The red line runs
  // from 22 to 26 and so crosses just that gap.
  painter.drawRoundedRect(QRectF(4, 16, 18, 14), 7, 7);
  painter.drawRoundedRect(QRectF(26, 18, 18, 14), 7, 7);
  painter.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2.5));
  painter.drawLine(QPointF(22, 8), QPointF(26, 40));
  return picture;
}

// Left and top alignment with word wrap lets a text of one or several lines start at the same
// height in its box.
QLabel* ImportErrorText(QWidget* AParent, const char* AName, int AX, int AY, int AW, int AH) {
  auto* label = new QLabel(AParent);
  label->setObjectName(AName);
  label->setGeometry(AX, AY, AW, AH);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

TPanelButton* ImportErrorButton(QWidget* AParent, const char* AName, const std::string& ACaption, int ALeft) {
  auto* button = new TPanelButton(AParent);
  button->setObjectName(AName);
  button->SetCaption(ACaption);
  button->SetColor(kImportErrorButtonFace);
  button->SetBevelled(true);
  button->setGeometry(ALeft, kImportErrorButtonTop, kImportErrorButtonWidth, kImportErrorButtonHeight);
  return button;
}

}  // namespace

TfrmImportError::TfrmImportError(QWidget* AParent) : TModalForm("TfrmImportError", AParent) {
  setWindowTitle("FarmIQ Import");
  SetWhiteLook(kClientWidth, kClosedHeight, 12);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(kImportErrorMargin, kImportErrorMargin, kImportErrorPicture, kImportErrorPicture);
  Image1->setPixmap(BrokenLinkPicture());
  // 440 - 76 - 12 = 352 pixels, from the right of the picture to the margin.
  const int textWidth = kClientWidth - kImportErrorTextLeft - kImportErrorMargin;
  lblText1 = ImportErrorText(this, "lblText1", kImportErrorTextLeft, 8, textWidth, 48);
  lblText1->setText(kImportErrorText1);
  lblText2 = ImportErrorText(this, "lblText2", kImportErrorTextLeft, 62, textWidth, 48);
  QFont small = font();
  small.setPixelSize(11);
  lblHelp = ImportErrorText(this, "lblHelp", kImportErrorMargin, 124, kClientWidth - 2 * kImportErrorMargin, 16);
  lblHelp->setFont(small);
  lblHelp->setStyleSheet("color: #808080;");
  // The telephone number comes from the stored settings when these exist, else from the built-in
  // constant. FindPersist may return null, hence the test before use.
  const std::string telephone =
      FindPersist() ? FindPersist()->GetAsString("HelpdeskTelephone") : std::string(kHelpdeskTelephone);
  lblHelp->setText(QString::fromStdString(std::string(kHelpdeskName) + "   " + telephone + "   " + kHelpdeskHours));

  btnDetails = ImportErrorButton(this, "btnDetails", "Details", kImportErrorMargin);
  btnDetails->SetArrow(true);
  btnDetails->SetArrowStyle(asMini);
  btnDetails->SetArrowPos(apRight);
  btnDetails->SetExtraShadow(true);
  btnDetails->SetOnClick([this](QWidget&) { btnDetailsClick(); });
  // Placed from the right edge: 440 - 12 - 80 = 348.
  btnOK = ImportErrorButton(this, "btnOK", "OK", kClientWidth - kImportErrorMargin - kImportErrorButtonWidth);
  btnOK->SetFont(TFont{.Name = "Tahoma", .Size = 8, .Bold = true});
  btnOK->SetExtraShadow(true);
  btnOK->SetOnClick([this](QWidget&) { done(static_cast<int>(TModalResult::mrOK)); });

  mmoDetail = new QPlainTextEdit(this);
  mmoDetail->setObjectName("mmoDetail");
  mmoDetail->setReadOnly(true);
  mmoDetail->setLineWrapMode(QPlainTextEdit::NoWrap);
  mmoDetail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The memo starts at 190, exactly where the closed form ends, and is 300 - 190 - 8 = 102 high,
  // leaving 8 pixels below it in the open form. Its position never has to change when the details
  // are toggled.
  mmoDetail->setGeometry(kImportErrorMargin, kClosedHeight, kClientWidth - 2 * kImportErrorMargin,
                         kDetailHeight - kClosedHeight - 8);
  // Brings the form into a consistent closed state with the default properties, even before
  // ShowModal.
  Prepare();
}

// Rebuilds everything from the properties, so it can be called repeatedly; a later change to a
// property shows only after another call.
void TfrmImportError::Prepare() {
  lblText2->setText(Test ? kImportErrorCheckAccount : kImportErrorCheckSetup);
  std::string details;
  const std::pair<const char*, const std::string*> lines[] = {
      {"URL = ", &URL}, {"Code = ", &Code}, {"ID = ", &ID}, {"Error = ", &Error}};
  for (const auto& [label, value] : lines) {
    if (value->empty()) continue;
    // The line break goes before each line but the first, so skipped values leave no blank lines.
    // With only Code "404" and Error "Not found" set, the memo reads "Code = 404", then "Error =
    // Not found".
    if (!details.empty()) details += '\n';
    details += label;
    details += *value;
  }
  mmoDetail->setPlainText(QString::fromStdString(details));
  ShowDetail(false);
}

// Flag, arrow, memo and height change together here, which keeps them in step. The size is fixed
// anew each time, as the user cannot resize the form.
void TfrmImportError::ShowDetail(bool AShow) {
  FShowDetail = AShow;
  btnDetails->SetArrowDir(AShow ? adUp : adDown);
  mmoDetail->setVisible(AShow);
  setFixedSize(kClientWidth, AShow ? kDetailHeight : kClosedHeight);
}

// Prepare comes first because it sets the height to 190, and centring depends on the final size.
TModalResult TfrmImportError::ShowModal() {
  Prepare();
  CentreOnOwner();
  return TModalForm::ShowModal();
}

void TfrmImportError::btnDetailsClick() { ShowDetail(!FShowDetail); }
