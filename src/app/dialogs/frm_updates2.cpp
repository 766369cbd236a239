/*
 * Shows the result of an update check and carries out the user's choice. FormShow reads the status
 * once and sets texts, colours and buttons from it; the click handlers later decide from that
 * stored value. An install runs through an optional save question, the download and the digest
 * check, and a failure on the way brings the buttons back for another try. Callers read EndProgram
 * after ShowModal returns, since both handlers set it before they call done.
 */
#include "app/dialogs/frm_updates2.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cctype>

#include "app/dialogs/dialog_band.h"
#include "app/files/parvolin_filer.h"
#include "app/online/cloud_update.h"
#include "common/app/product_info.h"
#include "common/draw/color_utils.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/hash/file_sha256.h"
#include "platform/prompt/message_prompt.h"
#include "platform/shell/shell_opener.h"

namespace {

constexpr int kUpdatesHeaderHeight = 60;  // pixels
constexpr int kUpdatesMargin = 16;        // pixels
constexpr int kUpdatesButtonWidth = 110;  // pixels
constexpr int kUpdatesButtonHeight = 30;  // pixels
constexpr int kUpdatesCloseSize = 16;     // pixels
constexpr uint8_t kUpdatesBevelPercent = 30;
// TColour holds red in its lowest byte, so 0xA8A8FF is a light red, 0xDFDF00 a cyan and 0x389253 a
// green.
constexpr TColour kUpdatesErrorColour = 0xA8A8FF;
constexpr TColour kUpdatesNoneColour = 0xDFDF00;
constexpr TColour kUpdatesOfferColour = 0x389253;
// The status of a required update. It changes the dialog only at start-up; when the user asked for
// the check, it is laid out like any other offer.
constexpr int kRequiredUpdate = 3;

// Lets two hex digests compare equal whatever their letter case, such as "AB12" and "ab12". The
// lambda takes an unsigned char because tolower is undefined for negative values other than EOF.
std::string LowerHex(std::string AText) {
  std::transform(AText.begin(), AText.end(), AText.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return AText;
}

}  // namespace

TfrmUpdates2::TfrmUpdates2(bool AStartingUp, TParvolinFiler* AFiler, QWidget* AParent)
    : TModalForm("TfrmUpdates2", AParent), FStartingUp(AStartingUp), FFiler(AFiler) {
  setWindowTitle("Check for Updates");
  SetBorderlessLook(kClientWidth, kClientHeight, Qt::white, 13);

  pnlHeader = new TDialogBand(this);
  pnlHeader->setObjectName("pnlHeader");
  pnlHeader->setGeometry(0, 0, kClientWidth, kUpdatesHeaderHeight);
  lblHeader = new QLabel(pnlHeader);
  lblHeader->setObjectName("lblHeader");
  QFont headerFont = font();
  headerFont.setPixelSize(17);
  lblHeader->setFont(headerFont);
  // The label runs from 16 to 16 + 460 - 48 = 428, which keeps the text clear of the close image
  // at 460 - 16 - 8 = 436.
  lblHeader->setGeometry(kUpdatesMargin, 0, kClientWidth - 3 * kUpdatesMargin, kUpdatesHeaderHeight);
  const int closeLeft = kClientWidth - kUpdatesCloseSize - 8;
  imgClose = ClickableImage(pnlHeader, "imgClose", DialogCloseImage(Qt::black, kUpdatesCloseSize),
                            [this] { btnLaterClick(); });
  imgClose->move(closeLeft, 8);
  // Both close images sit at the same place, and FormShow shows the one that stands out against
  // the header colour. Clicking either acts as btnLater, including its quit at a required update.
  imgCloseWhite = ClickableImage(pnlHeader, "imgCloseWhite", DialogCloseImage(Qt::white, kUpdatesCloseSize),
                                 [this] { btnLaterClick(); });
  imgCloseWhite->move(closeLeft, 8);
  imgCloseWhite->hide();

  pnlTop = new QLabel(this);
  pnlTop->setObjectName("pnlTop");
  pnlTop->setGeometry(kUpdatesMargin, kUpdatesHeaderHeight + 12, kClientWidth - 2 * kUpdatesMargin, 24);

  cbxExplorer = new QCheckBox("Let me run the installer from Windows Explorer", this);
  cbxExplorer->setObjectName("cbxExplorer");
  cbxExplorer->setGeometry(kUpdatesMargin, kUpdatesHeaderHeight + 48, kClientWidth - 2 * kUpdatesMargin, 22);

  const int buttonTop = kClientHeight - kUpdatesMargin - kUpdatesButtonHeight;
  btnInstall = new QPushButton("Install Now", this);
  btnInstall->setObjectName("btnInstall");
  // The buttons are placed from the right edge: btnInstall spans 208 to 318 and btnLater 334 to
  // 444, one margin apart and one from the edge.
  btnInstall->setGeometry(kClientWidth - 2 * (kUpdatesButtonWidth + kUpdatesMargin), buttonTop, kUpdatesButtonWidth,
                          kUpdatesButtonHeight);
  btnLater = new QPushButton("Later", this);
  btnLater->setObjectName("btnLater");
  btnLater->setGeometry(kClientWidth - kUpdatesButtonWidth - kUpdatesMargin, buttonTop, kUpdatesButtonWidth,
                        kUpdatesButtonHeight);
  // Below the visible area: it takes the focus, so that no visible button starts focused.
  btnFocus = new QPushButton(this);
  btnFocus->setObjectName("btnFocus");
  btnFocus->setGeometry(0, kClientHeight + 10, 10, 10);
  QObject::connect(btnInstall, &QPushButton::clicked, this, [this] { btnInstallClick(); });
  QObject::connect(btnLater, &QPushButton::clicked, this, [this] { btnLaterClick(); });
}

TModalResult TfrmUpdates2::ShowModal() {
  FormShow();
  CentreOnOwner();
  return TModalForm::ShowModal();
}

// Has to run before the handlers are used, because until then FStatus is -1 and btnLaterClick
// would take a required update for an ordinary close.
void TfrmUpdates2::FormShow() {
  btnFocus->move(0, height() + 10);
  btnFocus->setFocus();
  FStatus = CloudUpdateStatus();
  const std::string caption = TProductInfo::GetCaption();
  TColour colour = kUpdatesOfferColour;
  QFont headerFont = lblHeader->font();
  QFont subFont = font();
  QPalette headerPalette = lblHeader->palette();
  headerPalette.setColor(QPalette::WindowText, Qt::black);
  // Negative means the check failed and zero that there is nothing newer; neither leaves anything
  // to install. Any positive status is an offer.
  if (FStatus < 0 || FStatus == 0) {
    colour = FStatus < 0 ? kUpdatesErrorColour : kUpdatesNoneColour;
    lblHeader->setText(FStatus < 0 ? "Update Error" : "No updates available.");
    pnlTop->setText(QString::fromStdString(FStatus < 0 ? std::string("Unable to check for updates at this time")
                                                       : "You already have the latest version of " + caption + "."));
    btnInstall->setEnabled(false);
    btnLater->setText("Close");
    cbxExplorer->hide();
    headerFont.setBold(false);
    imgClose->show();
    imgCloseWhite->hide();
  } else {
    lblHeader->setText(QString::fromStdString("A new version of " + caption + " is available."));
    headerPalette.setColor(QPalette::WindowText, Qt::white);
    headerFont.setBold(true);
    imgClose->hide();
    imgCloseWhite->show();
    btnInstall->setEnabled(true);
    pnlTop->setText("Install it now, or later from the Support menu.");
    // Overrides the ordinary offer set just above, so this test must come after it. "Quit" matches
    // btnLaterClick, which makes the same test before it sets FEndProgram.
    if (FStatus == kRequiredUpdate && FStartingUp) {
      pnlTop->setText("This is a required update");
      subFont.setBold(true);
      btnLater->setText("Quit");
    }
  }
  lblHeader->setFont(headerFont);
  lblHeader->setPalette(headerPalette);
  pnlTop->setFont(subFont);
  pnlHeader->SetColours(colour, LightenColor(colour, kUpdatesBevelPercent), DarkenColor(colour, kUpdatesBevelPercent));
}

void TfrmUpdates2::btnInstallClick() {
  // When the save step answers false, the dialog stays open with nothing changed. At start-up, or
  // without a filer, the question is skipped.
  if (!FStartingUp && FFiler && !FFiler->SaveChangesFirst(false)) return;
  btnInstall->setEnabled(false);
  btnLater->setEnabled(false);
  cbxExplorer->setEnabled(false);
  btnInstall->setText("Downloading...");
  // Paints the disabled buttons and the new text at once; otherwise they would wait for the event
  // loop, which this handler holds up until it returns.
  repaint();
  bool downloaded = false;
  {
    // The guard's scope ends with the download, so the busy cursor is gone before
    // OpenCheckedInstaller can show a message.
    const TBusyCursorGuard busy;
    TCloudUpdate* update = GetCloudUpdate();
    downloaded = update && update->DownloadInstaller();
  }
  // The order of the two tests matters: OpenCheckedInstaller dereferences the cloud update object,
  // and only a successful download has shown that it exists.
  if (!downloaded || !OpenCheckedInstaller()) {
    RestoreButtons();
    return;
  }
  FEndProgram = true;
  done(static_cast<int>(TModalResult::mrOK));
}

// Requires a finished download. A false result makes btnInstallClick restore the buttons and
// leaves FEndProgram unset, so the program carries on.
bool TfrmUpdates2::OpenCheckedInstaller() {
  TCloudUpdate& update = *GetCloudUpdate();
  // Downloaded code is opened only once it is known to be what the service offered; this platform never runs the
  // installer itself, so the folder opens whether the box is ticked or not.
  const std::string stated = update.Checksum();
  if (stated.empty()) {
    GetMessagePrompt().Show("The downloaded update could not be checked.", TPromptKind::Warning, {TPromptButton::OK});
  } else if (LowerHex(FileSHA256(update.DestFilePathAndName())) != LowerHex(stated)) {
    GetMessagePrompt().Show("The downloaded update is damaged and was not opened. Please try again later.",
                            TPromptKind::Error, {TPromptButton::OK});
    return false;
  }
  // Passes the folder and not the installer's own path, so starting the installer is left to the
  // user.
  GetShellOpener().Open(update.DestFilePath());
  return true;
}

// Undoes the changes btnInstallClick makes before downloading; a control disabled there must be
// enabled again here.
void TfrmUpdates2::RestoreButtons() {
  btnInstall->setText("Install Now");
  btnInstall->setEnabled(true);
  btnLater->setEnabled(true);
  cbxExplorer->setEnabled(true);
}

void TfrmUpdates2::btnLaterClick() {
  // Declining a required update at start-up ends the program; in other cases the dialog just
  // closes. The result is mrCancel both ways, so callers must look at EndProgram to tell them
  // apart.
  if (FStatus == kRequiredUpdate && FStartingUp) FEndProgram = true;
  done(static_cast<int>(TModalResult::mrCancel));
}
