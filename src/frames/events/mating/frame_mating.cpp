/*
 * Shows one mating on a fixed-size card and keeps three stage frames in step with it. Refresh
 * resolves the selected store object to a mob and a mating; Arrange then sets the boxes, gets the
 * display flags from the page rules, hands mating and flags to the stages and refreshes them. The
 * stages hold the mating themselves, so a change of FMating reaches them only through Arrange. The
 * two boxes write straight to the model.
 */
#include "frames/events/mating/frame_mating.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "platform/canvas/system_colors.h"
#include "common/text/date_time_format.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/mating/frame_birth.h"
#include "frames/events/mating/frame_mate.h"
#include "frames/events/mating/frame_wean_out.h"
#include "frames/events/rules/mating_page_rules.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"
#include "model/periods/period_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/sex_object.h"
#include "model/periods/stock_period_list_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/window/screen.h"

namespace {

constexpr int kMatingCardWidth = 398;    // pixels
constexpr int kMatingCardHeight = 403;   // pixels
constexpr int kMatingCardTop = 7;        // pixels
constexpr int kMatingStageLeft = 4;      // pixels
constexpr int kMatingStageWidth = 388;   // pixels
constexpr int kMatingMateTop = 22;       // pixels
constexpr int kMatingMateHeight = 114;   // pixels
constexpr int kMatingBirthHeight = 91;   // pixels
constexpr int kMatingWeanHeight = 173;   // pixels
constexpr int kMatingHeadingWidth = 49;  // pixels
constexpr int kMatingHeadingTop = 4;     // pixels
constexpr int kMatingBoxTop = 2;         // pixels
constexpr int kMatingBoxGap = 2;         // pixels between the two boxes

QLabel* AddHeading(QWidget* AParent, const char* AText, int ALeft) {
  auto* label = new QLabel(QString::fromUtf8(AText), AParent);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setGeometry(ALeft, kMatingHeadingTop, kMatingHeadingWidth, 14);
  return label;
}

// The role-only setColor fills the active, inactive and disabled colour groups alike, so the
// colour also holds while the widget is disabled.
void SetTextColour(QWidget& AWidget, TColour AColour) {
  QPalette palette = AWidget.palette();
  palette.setColor(QPalette::WindowText, ToQColor(AColour));
  palette.setColor(QPalette::Text, ToQColor(AColour));
  AWidget.setPalette(palette);
}

// Places a stage frame on the card without alignment, hosted and freed by the card.
template <class TStage>
TStage* AddStage(QWidget* AParent, int ATop, int AHeight) {
  auto* stage = new TStage();
  stage->setParent(AParent);
  stage->setGeometry(kMatingStageLeft, ATop, kMatingStageWidth, AHeight);
  // Reparenting a widget hides it in Qt, so the stage must be shown again after setParent.
  stage->show();
  return stage;
}

}  // namespace

TFrameMating::TFrameMating(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetHelpPage("mating");
  Title().UID = 287;
  Title().SetPageName("Mating");
  PanelFrame->hide();
  QuorReport->hide();
  Panel2 = new TCustomPanel(pnlDisplayBack);
  Panel2->SetBevelOuter(bvNone);
  Panel2->SetColor(clBlack);
  Panel2->SetBorderWidth(1);
  Panel2->setGeometry(0, kMatingCardTop, kMatingCardWidth, kMatingCardHeight);
  Panel1 = new TCustomPanel(Panel2);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetAlign(alClient);
  lblForecast = AddHeading(Panel1, "Model", 227);
  lblOverride1 = AddHeading(Panel1, "Override", 282);
  lblActual = AddHeading(Panel1, "Actual", 337);
  edtMated = new QCheckBox(QStringLiteral("Mated"), Panel1);
  edtMated->setGeometry(5, kMatingBoxTop, 52, 17);
  edtCompatibilityMode = new QCheckBox(QStringLiteral("6.3 Compatibility Mode"), Panel1);
  edtCompatibilityMode->setGeometry(59, kMatingBoxTop, 150, 17);
  connect(edtCompatibilityMode, &QCheckBox::clicked, this, [this] { edtCompatibilityModeClick(); });
  lblExplain = new QLabel(QStringLiteral("explain..."), Panel1);
  lblExplain->setToolTip(QStringLiteral("Help"));
  lblExplain->setCursor(Qt::PointingHandCursor);
  SetTextColour(*lblExplain, clBlue);
  lblExplain->installEventFilter(this);
  lblExplain->hide();

  FMate = AddStage<TFrameMate>(Panel1, kMatingMateTop, kMatingMateHeight);
  // Each stage starts two pixels above the end of the one before it: the mate stage spans 22 to
  // 136 and birth starts at 134; birth ends at 225 and weaning starts at 223. The card height does
  // not follow when a stage height changes.
  FBirth = AddStage<TFrameBirth>(Panel1, kMatingMateHeight + 20, kMatingBirthHeight);
  FWean = AddStage<TFrameWeanOut>(Panel1, kMatingMateHeight + kMatingBirthHeight + 18, kMatingWeanHeight);
  // Bound once the box exists, so that setting it while arranging does not run it.
  connect(edtMated, &QCheckBox::clicked, this, [this] { edtMatedClick(); });
  Loaded();
}

// The stage frames go first, while the card they write into is whole.
TFrameMating::~TFrameMating() {
  // Deleting a child also takes it out of its parent's child list, so Panel1 does not delete the
  // stages a second time.
  delete FWean;
  delete FBirth;
  delete FMate;
}

const TViewFrameClass& TFrameMating::FrameMatingClass() {
  static const TViewFrameClass kClass{"TFrameMating", [](QWidget* AOwner) { return new TFrameMating(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameMating::GetFrameClass() const { return FrameMatingClass(); }

int TFrameMating::GetDefaultWidth() const { return Panel2->width(); }

int TFrameMating::GetDefaultHeight() const { return GetScreen().CaptionButtonHeight() + Panel2->height() + 2; }

bool TFrameMating::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // Only a left-button release on the label counts as a click, and returning true stops the event
  // there; other events go to the base class.
  if (AWatched == lblExplain && AEvent->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
    btnHelpClick();
    return true;
  }
  return TFrameReport::eventFilter(AWatched, AEvent);
}

// Only the left edge follows the page width: 598 pixels gives (598 - 398) / 2 = 100, and a page
// narrower than the card gives a negative left.
void TFrameMating::CentreCard() { Panel2->move((width() - Panel2->width()) / 2, kMatingCardTop); }

void TFrameMating::FrameResize() {
  TFrameReport::FrameResize();
  CentreCard();
}

void TFrameMating::Refresh() {
  // Both are cleared first, so a selection of another kind, or none, leaves the page without mob
  // and mating instead of showing the previous ones. Code 'M' takes the mob's first mating, while
  // 'r' takes the year's own mating and finds the mob through it.
  FMating = nullptr;
  FMob = nullptr;
  TMatingYear* year = nullptr;
  if (TStoreObject* selected = GetStoreObject()) {
    if (selected->GetCode() == 'M') {
      FMob = dynamic_cast<TMob*>(selected);
      TMatingList* matings = FMob ? FMob->GetMatings() : nullptr;
      if (matings && matings->Count() > 0) FMating = matings->GetMating(0);
    } else if (selected->GetCode() == 'r') {
      year = dynamic_cast<TMatingYear*>(selected);
      if (TMating* mating = year ? year->GetMating() : nullptr) {
        FMating = mating;
        FMob = dynamic_cast<TMob*>(mating->GetMob());
      }
    }
  }
  FCal = FMob ? FMob->GetCal() : nullptr;

  TFrameReport::Refresh();
  EnableOutputs(false, false);
  const TColour face = Palette().Properties().Face();
  pnlDisplayBack->SetColor(face);
  pnlGapBelowToolBar->SetColor(face);
  PanelFrame->hide();
  CentreCard();
  show();
  // Only a mating year sets the object name here. With YearsBack above 0 and a mob it is the page
  // name, " as " and the mob's name; otherwise it comes from the mating date, for example "Mated
  // Apr 24".
  if (TMating* mating = GetMating(); year && mating) {
    if (mating->YearsBack > 0 && FMob) {
      Title().SetObjectName(Title().GetPageName() + " as " + FMob->GetName());
    } else {
      Title().SetObjectName("Mated " + FormatDateTime("mmm yy", mating->GetMateDate()));
    }
  }
  Arrange();
}

void TFrameMating::Arrange() {
  TMating* mating = GetMating();
  const TFarm* farm = FMob ? FMob->GetAncestor<TFarm>() : nullptr;
  const bool longTerm = farm && farm->GetLongTerm();
  const bool mixedAge = FMob && FMob->GetMixedAge();
  const bool locked = GetLocked();
  TTovrelPersist* persist = FindPersist();
  const bool showModes = persist && persist->GetAsBool("ShowMatingModes");

  edtMated->setVisible(mixedAge && longTerm);
  {
    const QSignalBlocker blocker(edtMated);
    edtMated->setChecked(mating != nullptr);
  }
  edtMated->setEnabled(!locked);
  // With ShowMatingModes off, the mode box is seen only on a mating outside compatibility mode,
  // and then disabled; with the setting on it shows for any mating and can be clicked unless the
  // page is locked.
  edtCompatibilityMode->setVisible(mating && (showModes || !mating->GetCompatibilityMode()));
  edtCompatibilityMode->setEnabled(!locked && mating && showModes);
  // isVisibleTo tells whether the box would show if Panel1 did, so the layout is right even before
  // the page is on screen. With Mated shown the mode box starts at 5 + 52 + 2 = 59, otherwise at
  // 5.
  const int boxLeft = edtMated->isVisibleTo(Panel1) ? edtMated->x() + edtMated->width() + kMatingBoxGap : edtMated->x();
  edtCompatibilityMode->move(boxLeft, kMatingBoxTop);
  lblExplain->setVisible(edtCompatibilityMode->isVisibleTo(Panel1));
  lblExplain->adjustSize();
  lblExplain->move(boxLeft + edtCompatibilityMode->width(), kMatingBoxTop + 1);
  {
    const QSignalBlocker blocker(edtCompatibilityMode);
    edtCompatibilityMode->setChecked(mating && mating->GetCompatibilityMode());
  }

  TFrameMatingEvent* const stages[] = {FMate, FBirth, FWean};
  if (!mating) {
    // The stages are handed null as well as hidden, so none of them keeps the previous mating.
    for (TFrameMatingEvent* stage : stages) {
      stage->SetMating(nullptr);
      stage->hide();
    }
    return;
  }
  const TMatingPageFlags flags = MatingPageStageFlags(MatingPageTimings(*mating), longTerm, mixedAge, locked);
  // This array is matched with stages by index, so both must keep the same order. Mating and flags
  // go in before the refreshes below because a stage loads itself from them.
  const TMatingStageFlags* stageFlags[] = {&flags.Mate, &flags.Birth, &flags.Wean};
  for (int i = 0; i < 3; ++i) {
    TFrameMatingEvent& stage = *stages[i];
    const TMatingStageFlags& f = *stageFlags[i];
    stage.SetMating(mating);
    stage.SetLocked(locked);
    stage.show();
    stage.SetHighlight(f.Highlight);
    stage.SetDateOnly(f.DateOnly);
    stage.SetGrayed(f.Grayed);
    stage.SetLongTerm(f.LongTerm);
    stage.SetMixedAge(f.MixedAge);
  }
  // The weaning first: its refresh may clear a destination the others then read.
  FWean->Refresh();
  FBirth->Refresh();
  FMate->Refresh();

  // The headings get a colour of their own, as Panel2's palette set below would otherwise pass
  // down to them.
  for (QLabel* heading : {lblForecast, lblOverride1, lblActual}) SetTextColour(*heading, clBtnText);
  const bool female = FMob && FMob->GetMobClass().GetSex().IsFemale();
  Panel2->setEnabled(female);
  SetTextColour(*Panel2, female ? clWindowText : clInactiveCaptionText);
  for (const TMatingPageWarning& warning : MatingPageWarnings(*mating, flags))
    Warn(warning.Text, warning.HelpPage, false);
}

void TFrameMating::edtMatedClick() {
  TMatingList* matings = FMob ? FMob->GetMatings() : nullptr;
  if (matings) {
    // The mating held, not the tick, decides between deleting and adding. FMating is cleared
    // before DeleteItem so that the page holds no link to an item being deleted, and only adding
    // forces a run here. Arrange then sets the tick from FMating, so a failed AddMating leaves the
    // box unticked.
    if (GetMating()) {
      FMating = nullptr;
      matings->DeleteItem(0);
    } else if (matings->AddMating()) {
      FMating = matings->GetMating(0);
      if (TPeriodList* periods = FMob->GetStockPeriods().GetAllUnits()) periods->ForceRun(false);
    }
  }
  Arrange();
}

void TFrameMating::edtCompatibilityModeClick() {
  TMating* mating = GetMating();
  if (!mating || !FMob) return;
  // The mode is stored before the run is forced, so that the run can work with the new value.
  mating->SetCompatibilityMode(edtCompatibilityMode->isChecked());
  if (TPeriodList* periods = FMob->GetMobPeriods().GetAllUnits()) periods->ForceRun(false);
}

void TFrameMating::btnHelpClick() {
  if (OnHelp) OnHelp(*this, "matingmodes");
}
