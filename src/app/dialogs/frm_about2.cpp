/*
 * Lays out a fixed-size about box by hand: picture on the left, text in the middle, colour bar
 * with a close image on the right. The constructor creates every child with the form or the bar as
 * parent, so Qt frees them with the form. A click on the close image ends the modal run with mrOK.
 */
#include "app/dialogs/frm_about2.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <string>

#include "app/dialogs/dialog_band.h"
#include "app/dialogs/product_picture.h"
#include "common/app/tovrel_persist.h"
#include "common/app/version_info.h"

namespace {

constexpr int kAboutBarWidth = 36;   // pixels
constexpr int kAboutMargin = 20;     // pixels
constexpr int kAboutCloseSize = 16;  // pixels

}  // namespace

TfrmAbout2::TfrmAbout2(QWidget* AParent) : TModalForm("TfrmAbout2", AParent) {
  setWindowTitle("About");
  SetBorderlessLook(kClientWidth, kClientHeight, Qt::white, 12);

  imgProduct = new QLabel(this);
  imgProduct->setObjectName("imgProduct");
  imgProduct->setPixmap(ProductPicture(96));
  imgProduct->setGeometry(kAboutMargin, kAboutMargin, 96, 96);

  lblProduct = new QLabel(QString::fromStdString("Quenlar " + GetVersionString() + " (64 bit)"), this);
  lblProduct->setObjectName("lblProduct");
  QFont productFont = font();
  productFont.setPixelSize(20);
  productFont.setBold(true);
  lblProduct->setFont(productFont);
  // The text column starts after margin, picture and margin, 20 + 96 + 20 = 136, and is 480 - 36 -
  // 136 - 20 = 288 wide, which leaves a margin before the bar.
  const int textLeft = 2 * kAboutMargin + 96;
  const int textWidth = kClientWidth - kAboutBarWidth - textLeft - kAboutMargin;
  lblProduct->setGeometry(textLeft, kAboutMargin, textWidth, 30);
  // The helpdesk as the help panel's footer gives it.
  auto* notice = new QLabel(
      QString::fromStdString("Feed, stock and financial planning for pastoral farms.\n\nTovrel Helpdesk " +
                             GetPersist().GetAsString("HelpdeskTelephone") +
                             ", 7:30am-5pm Mon-Fri\n\n"
                             "This program is licensed to you under the terms you accepted when you installed it."),
      this);
  notice->setObjectName("lblNotice");
  notice->setWordWrap(true);
  notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The notice starts 40 below the product line's top, at 60, and is 260 - 40 - 40 = 180 high, so
  // it ends 20 above the bottom edge.
  notice->setGeometry(textLeft, kAboutMargin + 40, textWidth, kClientHeight - kAboutMargin * 2 - 40);

  auto* bar = new TDialogBand(this);
  // The same colour for face, highlight and shadow makes the band's bevel disappear.
  bar->SetColours(kProductColour, kProductColour, kProductColour);
  bar->setObjectName("pnlBar");
  bar->setGeometry(kClientWidth - kAboutBarWidth, 0, kAboutBarWidth, kClientHeight);
  pnlBar = bar;
  imgClose = ClickableImage(bar, "imgClose", DialogCloseImage(Qt::white, kAboutCloseSize),
                            [this] { done(static_cast<int>(TModalResult::mrOK)); });
  // Centred across the bar: (36 - 16) / 2 = 10 pixels from its left edge.
  imgClose->move((kAboutBarWidth - kAboutCloseSize) / 2, 8);
}

TModalResult TfrmAbout2::ShowModal() {
  // The position is set before the base class starts the modal run, which returns only once the
  // box is closed.
  CentreOnOwner();
  repaint();
  return TModalForm::ShowModal();
}
