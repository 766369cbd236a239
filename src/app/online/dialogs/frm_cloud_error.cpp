/*
 * Builds and runs the dialog that tells the user that the program is now working offline. The
 * constructor creates the controls once, and Prepare fills in what depends on the public fields. A
 * caller therefore sets those fields first and then calls ShowModal, which runs Prepare again
 * before the form appears. The memo is opened and closed through ShowDetail, which keeps the flag,
 * the arrow and the form's height in step. OK ends the dialog with mrOK, Exit with mrAbort.
 */
#include "app/online/dialogs/frm_cloud_error.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>

#include "common/app/helpdesk.h"
#include "common/app/tovrel_persist.h"
#include "common/app/version_info.h"
#include "controls/buttons/panel_button.h"

namespace {

constexpr int kMargin = 12;         // pixels
constexpr int kPicture = 48;        // pixels, square
// Leaves a gap of 16 pixels beside the picture, which ends at 12 + 48 = 60.
constexpr int kTextLeft = 76;       // pixels
// The buttons end at 138 + 24 = 162, 10 pixels above the bottom of the closed form.
constexpr int kButtonTop = 138;     // pixels
constexpr int kButtonHeight = 24;   // pixels
constexpr int kButtonWidth = 80;    // pixels
constexpr int kContinueWidth = 100; // pixels
constexpr TColour kButtonFace = 0xF0F0F0;

const char* const kText1 =
    "There has been a problem connecting with our cloud server. It could be a network issue, or a problem at our "
    "end. You are now working offline.";
const char* const kText2 =
    "You can still access all your cloud files, and your changes will be uploaded next time you run Tovrel while "
    "connected. Be aware there is a risk of file contention if someone else should edit the same file in your "
    "absence.";

// The program's cloud: three overlapping circles on a flat base, in the program's blue with a grey outline.
QPixmap CloudPicture() {
  QPixmap picture(kPicture, kPicture);
  // A new pixmap has undefined contents, so it is filled before the cloud is painted; white blends
  // into the form.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath cloud;
  cloud.addEllipse(QRectF(4, 20, 20, 20));
  cloud.addEllipse(QRectF(14, 10, 24, 24));
  cloud.addEllipse(QRectF(26, 18, 18, 18));
  cloud.addRoundedRect(QRectF(8, 26, 34, 14), 6, 6);
  painter.setPen(QPen(QColor(0x60, 0x70, 0x80), 1.5));
  painter.setBrush(QColor(0x4A, 0x90, 0xD9));
  // The shapes overlap, and under the default odd-even rule the overlaps would become holes. The
  // rule has to be set before simplified(), which uses it to merge the shapes into one outline;
  // without the merge the pen would also draw the arcs inside the cloud.
  cloud.setFillRule(Qt::WindingFill);
  painter.drawPath(cloud.simplified());
  return picture;
}

QLabel* Text(QWidget* AParent, const char* AName, int AX, int AY, int AW, int AH) {
  auto* label = new QLabel(AParent);
  label->setObjectName(AName);
  label->setGeometry(AX, AY, AW, AH);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

TPanelButton* Button(QWidget* AParent, const char* AName, const std::string& ACaption) {
  auto* button = new TPanelButton(AParent);
  button->setObjectName(AName);
  button->SetCaption(ACaption);
  button->SetColor(kButtonFace);
  button->SetBevelled(true);
  return button;
}

}  // namespace

TfrmCloudError::TfrmCloudError(QWidget* AParent) : TModalForm("TfrmCloudError", AParent) {
  setWindowTitle("Tovrel Cloud");
  SetWhiteLook(kClientWidth, kClosedHeight, 12);

  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setGeometry(kMargin, kMargin, kPicture, kPicture);
  Image2->setPixmap(CloudPicture());
  // 440 - 76 - 12 = 352 pixels, from the right of the picture to the right margin.
  const int textWidth = kClientWidth - kTextLeft - kMargin;
  lblText1 = Text(this, "lblText1", kTextLeft, 8, textWidth, 48);
  lblText2 = Text(this, "lblText2", kTextLeft, 58, textWidth, 56);
  QFont small = font();
  small.setPixelSize(11);
  lblText2->setFont(small);
  lblText2->setText(kText2);

  const int footerTop = 116;
  // Integer division: (440 - 24) / 3 gives 138, so the columns start at 12, 150 and 288 and the
  // last ends at 426, within the margin at 428.
  const int third = (kClientWidth - 2 * kMargin) / 3;
  pnlHelp1 = Text(this, "pnlHelp1", kMargin, footerTop, third, 16);
  pnlHelp2 = Text(this, "pnlHelp2", kMargin + third, footerTop, third, 16);
  pnlHelp3 = Text(this, "pnlHelp3", kMargin + 2 * third, footerTop, third, 16);
  pnlHelp1->setText(kHelpdeskName);
  // The stored number wins; the built-in one serves when there is no persist object to ask.
  pnlHelp2->setText(QString::fromStdString(FindPersist() ? FindPersist()->GetAsString("HelpdeskTelephone")
                                                          : std::string(kHelpdeskTelephone)));
  pnlHelp3->setText(kHelpdeskHours);
  pnlHelp2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  pnlHelp3->setAlignment(Qt::AlignRight | Qt::AlignTop);
  for (QLabel* help : {pnlHelp1, pnlHelp2, pnlHelp3}) {
    help->setFont(small);
    help->setStyleSheet("color: #808080;");
  }

  btnDetails = Button(this, "btnDetails", "Details");
  btnDetails->SetArrow(true);
  btnDetails->SetArrowStyle(asMini);
  btnDetails->SetArrowPos(apRight);
  btnDetails->SetOnClick([this](QWidget&) { btnDetailsClick(); });
  btnOK = Button(this, "btnOK", "OK");
  btnOK->SetOnClick([this](QWidget&) { btnOKClick(); });
  btnExit = Button(this, "btnExit", "Exit");
  btnExit->SetOnClick([this](QWidget&) { btnExitClick(); });

  mmoDetail = new QPlainTextEdit(this);
  mmoDetail->setObjectName("mmoDetail");
  mmoDetail->setReadOnly(true);
  mmoDetail->setLineWrapMode(QPlainTextEdit::NoWrap);
  mmoDetail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The memo lies wholly below the closed form: it starts at 172 and is 300 - 172 - 8 = 120 high,
  // ending 8 pixels above the bottom of the open form. Opening the details therefore moves no
  // other control.
  mmoDetail->setGeometry(kMargin, kClosedHeight, kClientWidth - 2 * kMargin, kDetailHeight - kClosedHeight - 8);
  // Has to come last, since it uses the texts, the buttons and the memo made above.
  Prepare();
}

// May run any number of times on one form: both branches set the captions, fonts and places they
// differ in, so Startup can change between showings.
void TfrmCloudError::Prepare() {
  lblText1->setText(NotAnError ? "You are now working offline." : kText1);
  const int right = kClientWidth - kMargin;
  TFont regular{.Name = "Tahoma", .Size = 8};
  TFont smaller{.Name = "Tahoma", .Size = 7};
  btnDetails->setGeometry(kMargin, kButtonTop, kButtonWidth, kButtonHeight);
  if (Startup) {
    btnDetails->SetFont(smaller);
    btnOK->SetCaption("Continue");
    btnOK->SetFont(smaller);
    // Centred between the other two: (440 - 100) / 2 = 170.
    btnOK->setGeometry((kClientWidth - kContinueWidth) / 2, kButtonTop, kContinueWidth, kButtonHeight);
    btnExit->setGeometry(right - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    btnExit->SetFont(regular);
    btnExit->setVisible(true);
  } else {
    btnDetails->SetFont(regular);
    btnOK->SetCaption("OK");
    btnOK->SetFont(TFont{.Name = "Tahoma", .Size = 8, .Bold = true});
    btnOK->setGeometry(right - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    btnExit->setVisible(false);
  }
  std::string details = GetNameAndVersion();
  const std::pair<const char*, const std::string*> lines[] = {
      {"URL   = ", &URL}, {"Code  = ", &Code}, {"ID    = ", &ID}, {"Error = ", &Error}};
  // Appended piece by piece: GCC 12 takes the temporaries of "a" + b + c in a batch build for an overflow.
  for (const auto& [label, value] : lines) {
    // A field without a value gets no line. The line break goes in front of each line, so with
    // only Code set to 500 the memo holds the name and version, then "Code  = 500", with no empty
    // line at the end.
    if (value->empty()) continue;
    details += '\n';
    details += label;
    details += *value;
  }
  mmoDetail->setPlainText(QString::fromStdString(details));
  ShowDetail(false);
}

void TfrmCloudError::ShowDetail(bool AShow) {
  FShowDetail = AShow;
  btnDetails->SetArrowDir(AShow ? adUp : adDown);
  mmoDetail->setVisible(AShow);
  setFixedSize(kClientWidth, AShow ? kDetailHeight : kClosedHeight);
}

// Prepare picks up fields set since construction and closes details left open by an earlier
// showing. It comes before the centring because it sets the form's height.
TModalResult TfrmCloudError::ShowModal() {
  Prepare();
  CentreOnOwner();
  return TModalForm::ShowModal();
}

void TfrmCloudError::btnDetailsClick() { ShowDetail(!FShowDetail); }

void TfrmCloudError::btnOKClick() { done(static_cast<int>(TModalResult::mrOK)); }

void TfrmCloudError::btnExitClick() {
  // Set before done(), so that the flag is in place when ShowModal returns to the caller.
  ExitApp = true;
  done(static_cast<int>(TModalResult::mrAbort));
}
