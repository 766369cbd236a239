/*
 * Builds a modal window around the detail frame of one KPI card, with an OK strip below. The
 * constructor hands the card and logos to the frame, selects the plan, and only then asks for the
 * height the content needs. OK and a chosen report both end the window with mrOK, so the caller
 * tells them apart by the frame's ReportIndex, which is -1 when no report was chosen.
 */
#include "reports/finance/zelk/frm_zelk_pop_up.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "analysis/zelk_kpi.h"
#include "common/draw/color_utils.h"
#include "controls/base/custom_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/finance/zelk/frame_zelk_detail.h"

namespace {

constexpr int kPopUpWidth = 600;   // pixels
constexpr int kPopUpHeight = 800;  // pixels
constexpr int kStripHeight = 50;   // pixels
constexpr int kOKWidth = 100;      // pixels
constexpr int kOKHeight = 30;      // pixels

}  // namespace

TfrmZELKPopUp::TfrmZELKPopUp(const TZelkKpi& AKpi, TUndoObject* APlan, const QImage& AZelkLogo,
                             const QImage& ATovrelLogo, QWidget* AParent)
    : TModalForm("TfrmZELKPopUp", AParent) {
  setWindowTitle(QString::fromStdString(AKpi.Caption()));
  // A provisional size; the height is replaced at the end, once the detail can be measured.
  resize(kPopUpWidth, kPopUpHeight);
  const TColour shading = GetRowShadingColor(true);
  QPalette look = palette();
  look.setColor(QPalette::Window, ToQColor(shading));
  setPalette(look);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FDetail = new TFrameZELKDetail(this);
  // The frame keeps only the pointer, so the card has to outlive this window.
  FDetail->SetKpi(&AKpi);
  FDetail->ZELKLogo = AZelkLogo;
  FDetail->TovrelLogo = ATovrelLogo;
  FDetail->OnClose = [this] { done(static_cast<int>(TModalResult::mrOK)); };
  layout->addWidget(FDetail, 1);
  pnlBottom = new TCustomPanel(this);
  pnlBottom->SetBevelOuter(bvNone);
  pnlBottom->SetColor(shading);
  pnlBottom->setFixedHeight(kStripHeight);
  layout->addWidget(pnlBottom);
  btnOK = new QPushButton(QStringLiteral("OK"), pnlBottom);
  btnOK->setGeometry((kPopUpWidth - kOKWidth) / 2, 10, kOKWidth, kOKHeight);
  connect(btnOK, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::mrOK)); });

  FDetail->SetSelObject(APlan);
  // Of the extra 100 pixels the strip takes 50, and the other 50 are left to the detail as spare
  // height.
  resize(kPopUpWidth, FDetail->RequiredHeight() + 100);
}

TfrmZELKPopUp::~TfrmZELKPopUp() = default;

// Needs btnOK to exist. The constructor's resize calls come to no harm because Qt delivers the
// resize event of a hidden widget only when it is about to be shown. At the initial width of 600
// the button's left edge is at 250.
void TfrmZELKPopUp::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  btnOK->move((width() - kOKWidth) / 2, 10);
}
