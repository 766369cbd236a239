/*
 * Shows the closing dialog of an import run and turns the user's answer into two flags for the
 * caller, FOK and FUndo. ShowModal first runs Prepare, which copies the public properties into the
 * widgets, so Text1, Text2, Any and AnyChanges have to be set before it. The button handlers then
 * set the flags and end the dialog through done(), and the caller reads OK() and Undo()
 * afterwards.
 */
#include "app/import/farmiq/frm_import_summary.h"

#include <QLabel>
#include <QPushButton>

#include "app/import/farmiq/frm_import_cancel.h"
#include "common/app/product_info.h"

namespace {

constexpr int kSummaryMargin = 12;        // pixels
constexpr int kSummaryButtonWidth = 80;   // pixels
constexpr int kSummaryButtonHeight = 25;  // pixels

}  // namespace

TfrmImportSummary::TfrmImportSummary(QWidget* AParent) : TModalForm("TfrmImportSummary", AParent) {
  setWindowTitle("FarmIQ Import");
  SetWhiteLook(kClientWidth, kClientHeight, 12);
  const int width = kClientWidth - 2 * kSummaryMargin;
  lblText1 = new QLabel(this);
  lblText1->setObjectName("lblText1");
  lblText1->setWordWrap(true);
  lblText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblText1->setGeometry(kSummaryMargin, kSummaryMargin, width, 48);
  lblText2 = new QLabel(this);
  lblText2->setObjectName("lblText2");
  lblText2->setWordWrap(true);
  lblText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblText2->setGeometry(kSummaryMargin, 64, width, 32);
  lblText2->setStyleSheet("color: #808080;");
  lblText2->hide();
  // The buttons are placed from the lower right corner: top is 150 - 12 - 25 = 113, OK starts at
  // 380 - 2 * 92 = 196 and Not Now at 380 - 92 = 288, which leaves 12 pixels between them.
  const int top = kClientHeight - kSummaryMargin - kSummaryButtonHeight;
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnOK->setGeometry(kClientWidth - 2 * (kSummaryButtonWidth + kSummaryMargin), top, kSummaryButtonWidth,
                     kSummaryButtonHeight);
  btnNotNow = new QPushButton("Not Now", this);
  btnNotNow->setObjectName("btnNotNow");
  btnNotNow->setGeometry(kClientWidth - kSummaryButtonWidth - kSummaryMargin, top, kSummaryButtonWidth,
                         kSummaryButtonHeight);
  QObject::connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  QObject::connect(btnNotNow, &QPushButton::clicked, this, [this] { btnNotNowClick(); });
}

void TfrmImportSummary::Prepare() {
  // These presets are the result when the form closes without a button handler running.
  FOK = true;
  FUndo = false;
  setWindowTitle(QString::fromStdString(TProductInfo::GetName()));
  lblText1->setText(QString::fromStdString(Text1));
  lblText2->setText(QString::fromStdString(Text2));
  btnNotNow->setEnabled(Any);
}

TModalResult TfrmImportSummary::ShowModal() {
  Prepare();
  return TModalForm::ShowModal();
}

void TfrmImportSummary::btnOKClick() {
  FOK = true;
  FUndo = false;
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmImportSummary::btnNotNowClick() {
  if (!AnyChanges) {
    FOK = false;
    FUndo = true;
    done(static_cast<int>(TModalResult::mrCancel));
    return;
  }
  TfrmImportCancel cancel(this);
  cancel.move(btnNotNow->mapToGlobal(QPoint(0, 0)));
  cancel.ShowModal();
  switch (cancel.Action()) {
    case icaKeepChanges:
      FOK = false;
      FUndo = false;
      done(static_cast<int>(TModalResult::mrCancel));
      break;
    case icaLoseChanges:
      FOK = false;
      FUndo = true;
      done(static_cast<int>(TModalResult::mrCancel));
      break;
    // The flags and the form stay as they were, so the user can still choose either button.
    case icaNoCancel: break;
  }
}

// isHidden() reports the label's own state, whereas isVisible() would also be false while the form
// itself is not shown.
void TfrmImportSummary::FormDblClick() { lblText2->setVisible(lblText2->isHidden()); }

void TfrmImportSummary::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  TModalForm::mouseDoubleClickEvent(AEvent);
  FormDblClick();
}
