/*
 * Runs a timed splash whose work hangs on a single timer. ShowModal calls FormShow, which starts
 * the timer, and then enters the modal loop; the timer's firing runs TimerFired, which does the
 * cloud work and ends that loop with mrOK. SetCloudSync has to come before ShowModal, as FormShow
 * picks the interval from the flag.
 */
#include "app/dialogs/frm_splash2.h"

#include <QLabel>

#include "app/dialogs/dialog_band.h"
#include "app/dialogs/product_picture.h"
#include "app/online/cloud_help.h"
#include "app/online/cloud_start_up.h"
#include "model/core/farm_cloud_link.h"
#include "platform/timer/timer_factory.h"

namespace {

constexpr int kSplashBarWidth = 36;  // pixels
constexpr int kSplashMargin = 24;    // pixels
constexpr int kSplashPicture = 120;  // pixels

}  // namespace

TfrmSplash2::TfrmSplash2(QWidget* AParent)
    : TModalForm("TfrmSplash2", AParent), FTimer(GetTimerFactory().CreateTimer()) {
  SetBorderlessLook(kClientWidth, kClientHeight, Qt::white, 12);

  auto* picture = new QLabel(this);
  picture->setObjectName("imgProduct");
  picture->setPixmap(ProductPicture(kSplashPicture));
  picture->setGeometry(kSplashMargin, (kClientHeight - kSplashPicture) / 2, kSplashPicture, kSplashPicture);
  // The text column fills what the picture and the bar leave: it starts at 2 * 24 + 120 = 168 and
  // is 420 - 36 - 168 - 24 = 192 wide, so it ends at 360, one margin short of the bar at 384.
  const int textLeft = 2 * kSplashMargin + kSplashPicture;
  const int textWidth = kClientWidth - kSplashBarWidth - textLeft - kSplashMargin;
  lblProduct = new QLabel("Quenlar", this);
  lblProduct->setObjectName("lblProduct");
  QFont productFont = font();
  productFont.setPixelSize(32);
  productFont.setBold(true);
  lblProduct->setFont(productFont);
  lblProduct->setGeometry(textLeft, kClientHeight / 2 - 50, textWidth, 44);
  lblVersion = new QLabel(this);
  lblVersion->setObjectName("lblVersion");
  lblVersion->setGeometry(textLeft, kClientHeight / 2, textWidth, 22);
  auto* bar = new TDialogBand(this);
  bar->setObjectName("pnlBar");
  // Three equal colours leave the band flat, with no visible bevel.
  bar->SetColours(kProductColour, kProductColour, kProductColour);
  bar->setGeometry(kClientWidth - kSplashBarWidth, 0, kSplashBarWidth, kClientHeight);
  pnlBar = bar;
  FTimer->SetOnTimer([this] { TimerFired(); });
}

// Defined here because the header only forward-declares TSingleShotTimer, and the unique_ptr needs
// the complete type to delete it.
TfrmSplash2::~TfrmSplash2() = default;

void TfrmSplash2::SetVersion(const std::string& AVersion) { lblVersion->setText(QString::fromStdString(AVersion)); }

TModalResult TfrmSplash2::ShowModal() {
  FormShow();
  CentreOnOwner();
  return TModalForm::ShowModal();
}

void TfrmSplash2::FormShow() {
  lblProduct->setText("Quenlar");
  repaint();
  FTimer->SetInterval(FCloudSync ? kSyncDelay : kPlainDelay);
  FTimer->Start();
}

void TfrmSplash2::TimerFired() {
  FTimer->Stop();
  if (FCloudSync) FarmCloudSynchronise(false, false, false);
  // Either cloud object may be absent; its steps are then skipped and the splash still closes.
  if (TCloudHelp* help = GetCloudHelp()) {
    help->Main().UpdateIfNeeded();
    help->Cloud().UpdateIfNeeded();
  }
  if (TCloudStartUp* startUp = GetCloudStartUp()) {
    startUp->UpdateUserCompany();
    startUp->UpdateBannerIfNeeded();
  }
  done(static_cast<int>(TModalResult::mrOK));
}
