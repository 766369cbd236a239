/*
 * Wraps the systems list in a modal window, with an information line above it and a footer with
 * the OK button below. The form keeps no plan of its own: SetPlan hands it to the frame and
 * GetPlan reads it back from there. The OK button and the frame's own close request both accept
 * the dialog. An event filter on the footer keeps the button centred.
 */
#include "reports/finance/frames/frm_systems.h"

#include <QEvent>
#include <QPushButton>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "frames/base/frame_display.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "reports/finance/frames/frame_systems.h"
#include "reports/finance/grossmargin/systems_menu.h"

namespace {

constexpr int kBaseWidth = 640;   // pixels at screen text size 8
constexpr int kBaseHeight = 580;  // pixels at screen text size 8

}  // namespace

TfrmSystems::TfrmSystems(QWidget* AOwner) : TModalForm("TfrmSystems", AOwner) {
  const int text = TFrameDisplay::ScreenTextSize();
  resize(SystemsDialogSide(text, kBaseWidth), SystemsDialogSide(text, kBaseHeight));
  setWindowTitle(QStringLiteral("Systems"));
  auto* layout = new TAlignLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  FInfoPanel = new TCustomPanel(this);
  FInfoPanel->SetAlign(alTop);
  FInfoPanel->SetBevelOuter(bvNone);
  FInfoPanel->SetColor(0xFFFFFF);
  TFont font = FInfoPanel->GetFont();
  font.Size = 9;
  FInfoPanel->SetFont(font);
  FInfoPanel->SetCaption(kInfoText);
  FInfoPanel->SetHeight(25);
  layout->addWidget(FInfoPanel);

  FFooter = new TCustomPanel(this);
  FFooter->SetAlign(alBottom);
  FFooter->SetBevelOuter(bvNone);
  FFooter->SetHeight(40);
  layout->addWidget(FFooter);
  FOKButton = new QPushButton(QStringLiteral("OK"), FFooter);
  // The left edge of 280 centres the button in the base width, (640 - 80) / 2, and holds until the
  // first resize of the footer; the top of 5 is kept from then on.
  FOKButton->setGeometry(280, 5, 80, 30);
  connect(FOKButton, &QPushButton::clicked, this, [this] { accept(); });
  FFooter->installEventFilter(this);

  FFrame = new TFrameSystems(this);
  FFrame->pnlHeader->hide();
  TAlignLayout::SetAlign(*FFrame, alClient);
  layout->addWidget(FFrame);
  FFrame->OnClose = [this] { accept(); };
}

// The footer is a child that the base destructor deletes later, so it still exists here; without
// the filter its last events no longer come to this form.
TfrmSystems::~TfrmSystems() { FFooter->removeEventFilter(this); }

// Gives null when the frame has no object selected, or one that is not a plan.
TPlan* TfrmSystems::GetPlan() const { return dynamic_cast<TPlan*>(FFrame->GetSelObject()); }

void TfrmSystems::SetPlan(TPlan* APlan) {
  // As the window locks its pages: a farm open read-only, or a locked plan, is shown without being changed.
  const TFarm* farm = APlan ? APlan->GetOwnerFarm() : nullptr;
  // The lock goes in before the plan, since setting the object refreshes the frame, which should
  // already know whether it may be edited. A null plan gives an unlocked frame.
  FFrame->SetLocked((farm && farm->GetReadOnly()) || (APlan && APlan->GetLocked()));
  FFrame->SetSelObject(APlan);
}

bool TfrmSystems::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == FFooter && AEvent->type() == QEvent::Resize) CentreOKButton();
  // The event is passed on, so the footer still handles its own resize.
  return TModalForm::eventFilter(AWatched, AEvent);
}

// In a footer 800 wide the button moves to (800 - 80) / 2 = 360.
void TfrmSystems::CentreOKButton() { FOKButton->move((FFooter->width() - FOKButton->width()) / 2, FOKButton->y()); }
