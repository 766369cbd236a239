/*
 * Builds a dialog shell with a header that starts hidden, a client area in the middle and a button
 * bar at the bottom. The buttons and close pictures lead to btnOKClick or btnCancelClick, which
 * record the outcome in FOK and then end the dialog. The layout stacks the three parts, but what
 * sits inside the two bars is positioned by hand in PlaceButtons, which therefore runs at
 * construction, on show and on each resize.
 */
#include "reports/pasture/frames/frm_host_form.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "controls/base/custom_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/small/close_picture.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr int kHostHeaderHeight = 24;
constexpr int kHostBottomHeight = 40;
constexpr int kHostButtonWidth = 80;
constexpr int kHostButtonHeight = 25;
constexpr int kHostCloseSize = TClosePicture::kSize;
constexpr TColour kHostWhite = 0xFFFFFF;

}  // namespace

TfrmHostForm::TfrmHostForm(QWidget* AOwner, const TTovrelPalette& APalette)
    : TModalForm("TfrmHostForm", AOwner), FPalette(std::make_unique<TTovrelPalette>()) {
  // The form works on its own copy, so the caller's palette need not outlive it.
  FPalette->Assign(APalette);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  pnlHeader = new TCustomPanel(this);
  pnlHeader->setFixedHeight(kHostHeaderHeight);
  pnlHeader->SetColor(FPalette->Header().Face());
  pnlHeader->hide();
  imgClose = new TClosePicture(kHostWhite, pnlHeader, [this] { btnCancelClick(); });
  imgClose1 = new TClosePicture(0x000000, pnlHeader, [this] { btnCancelClick(); });
  imgClose1->move(imgClose->pos());
  // The two close pictures share one position and exactly one is visible: the white one when the
  // header's text is white, otherwise the black one.
  const bool darkHeader = FPalette->Header().Text() == kHostWhite;
  imgClose->setVisible(darkHeader);
  imgClose1->setVisible(!darkHeader);
  layout->addWidget(pnlHeader);

  pnlClient = new QWidget(this);
  auto* client = new QVBoxLayout(pnlClient);
  client->setContentsMargins(0, 0, 0, 0);
  client->setSpacing(0);
  // The stretch gives the client area the height the fixed bars leave: 360 of 400 pixels while the
  // header is hidden.
  layout->addWidget(pnlClient, 1);

  pnlBottom = new TCustomPanel(this);
  pnlBottom->setFixedHeight(kHostBottomHeight);
  pnlBottom->SetColor(FPalette->Background().Face());
  btnOK = new QPushButton("OK", pnlBottom);
  btnCancel = new QPushButton("Cancel", pnlBottom);
  for (QPushButton* button : {btnOK, btnCancel}) button->resize(kHostButtonWidth, kHostButtonHeight);
  btnOK->setDefault(true);
  btnCancel->hide();
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  layout->addWidget(pnlBottom);

  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(FPalette->Background().Face()));
  setPalette(colours);
  setAutoFillBackground(true);
  PlaceButtons();
}

TfrmHostForm::~TfrmHostForm() = default;

void TfrmHostForm::btnOKClick() {
  // Set before done, which ends the modal loop and lets the caller go on.
  FOK = true;
  done(QDialog::Accepted);
}

void TfrmHostForm::btnCancelClick() {
  FOK = false;
  done(QDialog::Rejected);
}

void TfrmHostForm::PlaceButtons() {
  btnCancel->setVisible(FAllowCancel);
  const int top = (kHostBottomHeight - kHostButtonHeight) / 2;
  // At a width of 500, Cancel sits at 380 and OK at 280, leaving 20 pixels between buttons 80
  // wide. Without Cancel, OK takes the place at 380.
  if (FAllowCancel) {
    btnCancel->move(width() - 120, top);
    btnOK->move(width() - 220, top);
  } else {
    btnOK->move(width() - 120, top);
  }
  imgClose->move(width() - kHostCloseSize - 4, (kHostHeaderHeight - kHostCloseSize) / 2);
  imgClose1->move(imgClose->pos());
}

void TfrmHostForm::showEvent(QShowEvent* AEvent) {
  // FAllowCancel may have changed since construction, so the buttons are placed again before the
  // form appears.
  PlaceButtons();
  TModalForm::showEvent(AEvent);
}

void TfrmHostForm::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  // width() already holds the new size here, so the right-aligned items follow the edge.
  PlaceButtons();
}
