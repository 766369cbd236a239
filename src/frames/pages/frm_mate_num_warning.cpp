/*
 * Asks whether fixed mating numbers should be kept or allowed to change, and turns the user's
 * choice into one of three answers. AskMateNumberByDialog sets the animal's label, runs the form
 * and reads its two flags. Each button sets the flags and closes the form with its own modal
 * result, from which ShowModal then works out the flags once more. The label must be set before
 * ShowModal, because the question and the help are worded there.
 */
#include "frames/pages/frm_mate_num_warning.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kWidth = 459;         // client width, pixels
constexpr int kDesignHeight = 289;  // client height with every control in view

// The help as the program has always worded it.
const char* const kHelp =
    "One or more matings for this mob has a fixed mating number.\n"
    "This means that the number of ewes mated will not change, even if you\n"
    "change the size of the mob.\n"
    "\n"
    "(This probably happened when the file has was last extended forward,\n"
    "at which point Parvolin sets the numbers mated to match those of the \n"
    "previous year.)\n"
    "\n"
    "If you want to retain this fixed number, select \"No\".\n"
    "\n"
    "If you want allow mating numbers to change, select \"Yes\".";

// Replaces the bare word stem, so the plural follows by itself: with "hind" the text "ewes"
// becomes "hinds". It starts from the constant text each time, so a new label never meets an
// already altered one.
QString HelpFor(const std::string& ADamLabel) {
  return QString::fromUtf8(kHelp).replace(QStringLiteral("ewe"), QString::fromStdString(ADamLabel), Qt::CaseSensitive);
}

}  // namespace

TfrmMateNumWarning::TfrmMateNumWarning(QWidget* AParent) : TModalForm("TfrmMateNumWarning", AParent) {
  setWindowTitle("Edit Initial Number");
  setFixedSize(kWidth, kDesignHeight);
  QFont formFont("Arial");
  formFont.setPixelSize(14);
  setFont(formFont);
  QFont controlFont("Arial");
  controlFont.setPixelSize(11);

  Label1 = new QLabel(QString::fromStdString(MateNumQuestion("ewe")), this);
  Label1->setGeometry(13, 10, 399, 41);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setGeometry(7, 54, 63, 21);
  btnKeep = new QPushButton("No, keep mating numbers fixed", this);
  btnKeep->setGeometry(94, 54, 160, 21);
  btnReset = new QPushButton("Yes, allow mating numbers to change", this);
  btnReset->setGeometry(263, 54, 189, 21);
  btnReset->setDefault(true);
  lblLearnMore = new QLabel(this);
  lblLearnMore->setTextFormat(Qt::RichText);
  lblLearnMore->setText(QStringLiteral("<a href=\"#\" style=\"color:#0000ff\">Learn more</a>"));
  lblLearnMore->move(397, 81);
  lblLearnMore->adjustSize();
  lblLearnMore->setCursor(Qt::PointingHandCursor);
  memoHelp = new QPlainTextEdit(QString::fromUtf8(kHelp), this);
  memoHelp->setGeometry(7, 101, 445, 183);
  memoHelp->setReadOnly(true);
  memoHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The read-only help takes the window's background colour, so it does not look like a field to
  // type in.
  QPalette memoPalette = memoHelp->palette();
  memoPalette.setColor(QPalette::Base, palette().color(QPalette::Window));
  memoHelp->setPalette(memoPalette);
  for (QWidget* control : {static_cast<QWidget*>(btnCancel), static_cast<QWidget*>(btnKeep),
                           static_cast<QWidget*>(btnReset), static_cast<QWidget*>(lblLearnMore),
                           static_cast<QWidget*>(memoHelp)})
    control->setFont(controlFont);
  // Tab order: Yes, No, then Cancel.
  setTabOrder(btnReset, btnKeep);
  setTabOrder(btnKeep, btnCancel);
  connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
  connect(btnKeep, &QPushButton::clicked, this, [this] { btnKeepClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  connect(lblLearnMore, &QLabel::linkActivated, this, [this] { lblLearnMoreClick(); });
}

// Opens with the help folded away and with cancel as the preset answer. The flags are set again
// from the result afterwards, so any result other than yes or no, such as closing the window,
// counts as a cancel.
TModalResult TfrmMateNumWarning::ShowModal() {
  setFixedSize(kWidth, kHelpHidden);
  FReset = false;
  FCancel = true;
  Label1->setText(QString::fromStdString(MateNumQuestion(FDamLabel)));
  memoHelp->setPlainText(HelpFor(FDamLabel));
  const TModalResult result = TModalForm::ShowModal();
  // A runner that answers for the user leaves the buttons unclicked: the answer is the result.
  FReset = result == TModalResult::mrYes;
  FCancel = result != TModalResult::mrYes && result != TModalResult::mrNo;
  return result;
}

void TfrmMateNumWarning::btnResetClick() {
  FReset = true;
  FCancel = false;
  done(static_cast<int>(TModalResult::mrYes));
}

void TfrmMateNumWarning::btnKeepClick() {
  FReset = false;
  FCancel = false;
  done(static_cast<int>(TModalResult::mrNo));
}

void TfrmMateNumWarning::btnCancelClick() {
  FReset = false;
  FCancel = true;
  done(static_cast<int>(TModalResult::mrCancel));
}

void TfrmMateNumWarning::lblLearnMoreClick() {
  // The current height serves as the state, so no separate flag is needed. The help box lies at
  // the bottom of the form and is revealed or cut off by the change of height. Fixing the size
  // also keeps the user from dragging the form to some height in between.
  setFixedSize(kWidth, height() == kHelpHidden ? kHelpShown : kHelpHidden);
}

TMateNumAnswer AskMateNumberByDialog(const std::string& ADamLabel) {
  TfrmMateNumWarning form;
  form.SetDamLabel(ADamLabel);
  form.ShowModal();
  // Cancel is tested first because GetReset is false for both "No" and "Cancel". A "No" leaves
  // both flags false and so ends as Keep.
  if (form.GetCancel()) return TMateNumAnswer::Cancel;
  return form.GetReset() ? TMateNumAnswer::Reset : TMateNumAnswer::Keep;
}
