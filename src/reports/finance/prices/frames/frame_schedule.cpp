/*
 * Lays out a name strip, four species buttons and four group pages, and hands the selected price
 * set down to them. Refresh turns the selected object into FPrice, passes the lock and the price
 * to all four pages, hidden ones included, and fills the name field. The buttons therefore only
 * switch visibility and need no reload. Names flow back through edtNameValidate, both from the
 * field itself and from TidyUp.
 */
#include "reports/finance/prices/frames/frame_schedule.h"

#include <QLabel>

#include "common/text/date_time_format.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/price.h"
#include "reports/finance/prices/frames/frame_schedule_group.h"

namespace {

constexpr int kScheduleNameWidth = 200;   // pixels
constexpr int kSpeciesButtonWidth = 88;   // pixels

TPanelButton* AddSpeciesButton(TPanelFrame& AParent, const char* ACaption, int ALeft) {
  auto* button = new TPanelButton(&AParent);
  button->SetAlign(alLeft);
  button->setGeometry(ALeft, 0, kSpeciesButtonWidth, 22);
  button->SetCaption(ACaption);
  button->SetRadioButton(true);
  return button;
}

}  // namespace

TFrameSchedule::TFrameSchedule(QWidget* AOwner) : TFrameDisplay(AOwner) {
  FEditable = true;
  Title().SetPageName("");

  pnlBack = new TCustomPanel(pnlDisplayBack);
  pnlBack->SetAlign(alClient);
  pnlBack->SetBevelOuter(bvNone);
  // The name strip, 20 pixels from the top of the set's area.
  Panel1 = new TCustomPanel(pnlBack);
  Panel1->SetAlign(alTop);
  Panel1->SetBevelOuter(bvNone);
  Panel1->resize(Panel1->width(), 25);
  edtName = new TStringPanel(Panel1);
  edtName->SetCaption("");
  edtName->SetCaptionWidth(1);  // the field takes the whole width
  edtName->SetFieldWidth(kScheduleNameWidth);
  edtName->setGeometry(4, 2, kScheduleNameWidth, 21);
  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });
  lblInUse = new QLabel(QStringLiteral("(in use)"), Panel1);
  // The strip is placed by hand: the field ends at 4 + 200 = 204, this label covers 212 to 272 and
  // the date label starts at 276. A wider name field moves both labels, as their positions are
  // derived from it.
  lblInUse->setGeometry(kScheduleNameWidth + 12, 2, 60, 21);
  lblLastUpdated = new QLabel(Panel1);
  QFont italic = lblLastUpdated->font();
  italic.setItalic(true);
  lblLastUpdated->setFont(italic);
  lblLastUpdated->setGeometry(kScheduleNameWidth + 76, 2, 200, 21);

  // The species buttons on the sub tool bar.
  pnlToolBar2->show();
  btnSheep = AddSpeciesButton(*PanelFrameSubToolBar, "Sheep", 0);
  btnBull = AddSpeciesButton(*PanelFrameSubToolBar, "Bull Beef", kSpeciesButtonWidth);
  btnPrime = AddSpeciesButton(*PanelFrameSubToolBar, "Prime Beef", 2 * kSpeciesButtonWidth);
  btnDeer = AddSpeciesButton(*PanelFrameSubToolBar, "Deer", 3 * kSpeciesButtonWidth);
  for (TPanelButton* button : {btnSheep, btnBull, btnPrime, btnDeer})
    button->SetOnClick([this, button](QWidget&) { TabButtonClick(button); });

  FSheep = new TFrameSheepPrices2(pnlBack);
  FBull = new TFrameBullPrices2(pnlBack);
  FPrime = new TFramePrimePrices2(pnlBack);
  FDeer = new TFrameDeerPrices2(pnlBack);
  // Every page fills the same area, so all are hidden first and one is then shown together with
  // its button.
  for (TFrameScheduleGroup* group : Groups()) {
    TAlignLayout::SetAlign(*group, alClient);
    pnlBack->AlignLayout().addWidget(group);
    group->hide();
  }
  FSheep->show();
  btnSheep->SetDown(true);
  Loaded();
}

// Each page stores its selected grid group for later pages as it is destroyed. The sheep page goes
// last, so its choice is the one that remains. Deleting a child widget also takes it off its Qt
// parent, so pnlBack does not delete the pages a second time.
TFrameSchedule::~TFrameSchedule() {
  delete FDeer;
  delete FPrime;
  delete FBull;
  delete FSheep;
}

const TViewFrameClass& TFrameSchedule::FrameScheduleClass() {
  static const TViewFrameClass kClass{"TFrameSchedule", [](QWidget* AOwner) { return new TFrameSchedule(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFrameSchedule::GetFrameClass() const { return FrameScheduleClass(); }

std::array<TFrameScheduleGroup*, 4> TFrameSchedule::Groups() const { return {FSheep, FBull, FPrime, FDeer}; }

// isHidden asks for a page's own hidden flag, not for visibility on screen, so the answer holds
// even while this frame itself is not shown.
TFrameScheduleGroup* TFrameSchedule::GetShownGroup() const {
  for (TFrameScheduleGroup* group : Groups())
    if (!group->isHidden()) return group;
  return nullptr;
}

// Pages and buttons are both compared with the sender, which keeps them in step. A sender that is
// none of the four would hide every page, and GetShownGroup would return null.
void TFrameSchedule::TabButtonClick(TPanelButton* ASender) {
  FSheep->setVisible(ASender == btnSheep);
  FBull->setVisible(ASender == btnBull);
  FPrime->setVisible(ASender == btnPrime);
  FDeer->setVisible(ASender == btnDeer);
  for (TPanelButton* button : {btnSheep, btnBull, btnPrime, btnDeer}) button->SetDown(button == ASender);
}

void TFrameSchedule::Refresh() {
  TFarm* farm = GetSelObject() ? GetSelObject()->GetAncestor<TFarm>() : nullptr;
  FContext = farm ? &farm->GetContext() : nullptr;
  TFrameDisplay::Refresh();
  if (parentWidget()) show();
  EnableOutputs(false, false);
  FPrice = dynamic_cast<TPrice*>(GetSelObject());
  btnDeer->show();
  lblInUse->setVisible(FPrice && FPrice->GetIsInUse());
  if (FPrice) {
    lblLastUpdated->setVisible(FPrice->GetAuto());
    if (FPrice->GetAuto())
      lblLastUpdated->setText(
          QString::fromStdString("(Last Updated " + FormatDateTime("mmm yy", FPrice->GetAutoLastUpdated()) + ")"));
  }
  const bool readOnlyFarm = farm && farm->GetReadOnly();
  for (TFrameScheduleGroup* group : Groups()) {
    // The lock is set before the price is handed over, so it is already in place when the page
    // takes up the new object.
    if (FPrice) group->SetLocked(readOnlyFarm);
    // A null price is passed on as well, so that no page keeps the former price set selected.
    group->SetSelObject(FPrice);
  }
  edtName->SetText(FPrice ? FPrice->GetName() : "");
  edtName->SetReadOnly(GetLocked() || (FPrice && FPrice->GetAuto()));
}

void TFrameSchedule::edtNameValidate() {
  if (!FPrice || edtName->GetReadOnly()) return;
  const std::string name = edtName->GetText();
  // Leaving the field untouched stores nothing, so merely visiting the page does not count as a
  // rename.
  if (name != FPrice->GetName()) FPrice->SetName(name);
}

void TFrameSchedule::TidyUp() {
  TFrameDisplay::TidyUp();
  for (TFrameScheduleGroup* group : Groups())
    group->TidyUp();
  // A name still being typed has not been through the field's validation, so it is checked and
  // stored from here.
  if (GetSelObject()) edtNameValidate();
}

void TFrameSchedule::RefreshColor() {
  TFrameDisplay::RefreshColor();
  const TColour face = Palette().Background().Face();
  Panel1->SetColor(face);
  pnlToolBar2->SetColor(face);
  pnlToolBarMargin->SetColor(face);
  for (TFrameScheduleGroup* group : Groups())
    group->RefreshColor();
}
