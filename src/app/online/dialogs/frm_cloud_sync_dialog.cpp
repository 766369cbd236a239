/*
 * Builds a small fixed-size progress window that code running a longer operation fills in and
 * polls. Text and progress are pushed in from outside, while the user's wish to stop travels back
 * through the enabled state of the "Later" button, with no separate flag. A click neither hides
 * the window nor ends any work, so the running operation has to ask GetCancelled and act on it.
 */
#include "app/online/dialogs/frm_cloud_sync_dialog.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QScreen>

#include "controls/buttons/panel_button.h"

namespace {

constexpr TColour kLaterFace = 0xF0F0F0;
constexpr TColour kLaterDown = 16316664;

QLabel* SyncLine(QWidget* AParent, const char* AName, int ATop, int APixels) {
  auto* label = new QLabel(AParent);
  label->setObjectName(AName);
  label->setGeometry(10, ATop, 255, 17);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont font("Arial");
  font.setPixelSize(APixels);
  label->setFont(font);
  return label;
}

}  // namespace

// The button is created after Label1 and so lies above it: it spans 205 to 265, the right end of
// the line's 10 to 265. It starts enabled, which makes GetCancelled false at first.
TfrmCloudSyncDialog::TfrmCloudSyncDialog(QWidget* AParent)
    : QDialog(AParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName("TfrmCloudSyncDialog");
  setWindowTitle("Tovrel Cloud");
  setModal(false);
  setFixedSize(kClientWidth, kClientHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  QFont font("Tahoma");
  font.setPixelSize(11);
  setFont(font);

  Label1 = SyncLine(this, "Label1", 10, 12);
  Label2 = SyncLine(this, "Label2", 33, 11);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(10, 53, 255, 17);
  ProgressBar1->setTextVisible(false);
  btnCancel = new TPanelButton(this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setGeometry(205, 10, 60, 22);
  btnCancel->SetCaption("Later");
  btnCancel->SetColor(kLaterFace);
  btnCancel->SetDownColor(kLaterDown);
  btnCancel->SetAutoHideCaption(true);
  TFont buttonFont;
  buttonFont.Name = "Arial";
  buttonFont.Size = 8;
  btnCancel->SetFont(buttonFont);
  btnCancel->SetOnClick([this](QWidget&) { btnCancelClick(); });
  btnCancel->SetEnabled(true);
  btnCancel->setVisible(false);
  Label1->clear();
  Label2->clear();
}

std::string TfrmCloudSyncDialog::GetText() const { return Label1->text().toStdString(); }
void TfrmCloudSyncDialog::SetText(const std::string& AText) { Label1->setText(QString::fromStdString(AText)); }
std::string TfrmCloudSyncDialog::GetSubText() const { return Label2->text().toStdString(); }
void TfrmCloudSyncDialog::SetSubText(const std::string& AText) { Label2->setText(QString::fromStdString(AText)); }
void TfrmCloudSyncDialog::SetAllowCancel(bool AValue) { btnCancel->setVisible(AValue); }
// Disabling the button by any other route would also read as a cancellation; hiding it through
// SetAllowCancel does not.
bool TfrmCloudSyncDialog::GetCancelled() const { return !btnCancel->GetEnabled(); }

void TfrmCloudSyncDialog::btnCancelClick() {
  btnCancel->SetCaption("");
  btnCancel->SetEnabled(false);
}

// The size is fixed in the constructor, so width and height are valid before the first show. With
// neither parent nor screen the window is not moved.
void TfrmCloudSyncDialog::ShowCentred() {
  QRect around;
  if (const QWidget* owner = parentWidget()) around = owner->frameGeometry();
  else if (const QScreen* screen = QGuiApplication::primaryScreen()) around = screen->availableGeometry();
  if (!around.isNull()) move(around.center() - QPoint(width() / 2, height() / 2));
  // Qt reads this attribute while showing, so it must be set before show().
  setAttribute(Qt::WA_ShowWithoutActivating);
  show();
}
