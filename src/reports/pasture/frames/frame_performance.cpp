/*
 * Stacks three part frames, for intake, production and cover, on one page about a mob. Refresh
 * takes the mob from the selected object and the plan from the mob's ancestors, then passes the
 * mob to the first two parts and the plan to the third. FrameResize divides the height between
 * them from the heights of their tables, so it runs after anything that may change those: a
 * refresh, a resize, a change of months or of what the cover part shows. Export and copy commands
 * are forwarded to the part chosen in a sub-menu.
 */
#include "reports/pasture/frames/frame_performance.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

#include <functional>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "frames/base/view_frame_class.h"
#include "model/core/plan.h"
#include "model/stock/mob.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_mob_intake.h"
#include "reports/pasture/frames/frame_prod.h"
#include "reports/pasture/perf/performance_layout.h"

namespace {

// Gives a part the page's locked state and its object, refreshing it once.
void ShowPart(TFrameDisplay& APart, TUndoObject* AObject, bool ALocked) {
  // Set before the object, so that the one refresh that follows already works with the right
  // locked state.
  APart.SetLocked(ALocked);
  if (APart.GetSelObject() == AObject)
    APart.Refresh();
  else
    APart.SetSelObject(AObject);
}

// A sub-menu of the three parts under AItem: "Feed Offered", "Production" and "Cover", each calling its handler.
QMenu* AddPartsMenu(QWidget* AOwner, QAction* AItem, const std::function<void()>& AIntake,
                    const std::function<void()>& AProduction, const std::function<void()>& ACover) {
  auto* menu = new QMenu(AOwner);
  menu->addAction(QStringLiteral("Feed Offered"), AIntake);
  menu->addAction(QStringLiteral("Production"), AProduction);
  menu->addAction(QStringLiteral("Cover"), ACover);
  // Without an item the menu is still made and returned, just not attached; AOwner owns it in both
  // cases.
  if (AItem) AItem->setMenu(menu);
  return menu;
}

}  // namespace

TFramePerformance::TFramePerformance(QWidget* AOwner) : TFrameDisplay(AOwner) {
  Title().SetHelpPage("dairyperf");
  Title().UID = 342;
  pnlBack = new TCustomPanel(pnlDisplayBack);
  pnlBack->SetAlign(alClient);
  pnlBack->SetBevelOuter(bvNone);
  pnlDisplayBack->AlignLayout().addWidget(pnlBack);
  // From here on a resize can reach FrameResize before the parts below exist, which is why that
  // method checks the three pointers.
  pnlBack->installEventFilter(this);

  FFrameIntake1 = new TFrameMobIntake(this);
  FFrameIntake1->setParent(pnlBack);
  // Unlike the other two parts, this one is not placed on pnlBack here; it stays hidden until the
  // first Refresh moves it there.
  FFrameProd1 = new TFrameProd(this);
  FFrameProd1->hide();
  FFrameCover1 = new TFrameCover2(this);
  FFrameCover1->setParent(pnlBack);
  FFrameCover1->SetShowPGR(true);
  FFrameCover1->Show().SetActive(true);
  FFrameCover1->pnlShow->show();
  FFrameCover1->OnShowChange = [this] { FrameResize(); };
  // The cover part names itself as the sender so that MonthsChanged leaves it out and refreshes
  // the other two.
  FFrameCover1->OnMonthsChange = [this] { MonthsChanged(FFrameCover1); };

  // The outputs: each of the page's export and copy items holds the parts' sub-items.
  mnuExportParts = AddPartsMenu(this, itmExport11a, [this] { itmExportIntakeClick(); },
                                [this] { itmExportProductionClick(); }, [this] { itmExportCoverClick(); });
  mnuCopyTextParts = AddPartsMenu(this, itmCopyText11a, [this] { itmCopyTextIntakeClick(); },
                                  [this] { itmCopyTextProductionClick(); }, [this] { itmCopyTextCoverClick(); });
  mnuCopyImageParts = AddPartsMenu(this, itmCopyImage11a, [this] { itmCopyImageIntakeClick(); },
                                   [this] { itmCopyImageProductionClick(); }, [this] { itmCopyImageCoverClick(); });
  // A second set of menus for the page's actions, running the same nine handlers as the set above.
  // The page owns these menus, so the returned pointers are not kept.
  AddPartsMenu(this, actExportCSV, [this] { itmExportIntakeClick(); }, [this] { itmExportProductionClick(); },
               [this] { itmExportCoverClick(); });
  AddPartsMenu(this, actCopyText, [this] { itmCopyTextIntakeClick(); }, [this] { itmCopyTextProductionClick(); },
               [this] { itmCopyTextCoverClick(); });
  AddPartsMenu(this, actCopyImage, [this] { itmCopyImageIntakeClick(); }, [this] { itmCopyImageProductionClick(); },
               [this] { itmCopyImageCoverClick(); });
  pnlHeader->hide();
  Loaded();
}

TFramePerformance::~TFramePerformance() {
  // Removed first, so that a resize of the panel during the teardown no longer leads to
  // FrameResize and the parts being deleted. Deleting a part also takes it out of its parent's
  // children, so Qt does not delete it a second time.
  pnlBack->removeEventFilter(this);
  delete FFrameCover1;
  FFrameCover1 = nullptr;
  delete FFrameProd1;
  FFrameProd1 = nullptr;
  delete FFrameIntake1;
  FFrameIntake1 = nullptr;
}

const TViewFrameClass& TFramePerformance::FramePerformanceClass() {
  static const TViewFrameClass kClass{"TFramePerformance",
                                      [](QWidget* AOwner) { return new TFramePerformance(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFramePerformance::GetFrameClass() const { return FramePerformanceClass(); }

bool TFramePerformance::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == pnlBack && AEvent->type() == QEvent::Resize) FrameResize();
  return TFrameDisplay::eventFilter(AWatched, AEvent);
}

void TFramePerformance::Refresh() {
  Title().SetPageName("Performance");
  TFrameDisplay::Refresh();
  FMob = dynamic_cast<TMob*>(GetSelObject());
  // Null when there is no mob or it has no plan above it; the cover part, which needs the plan, is
  // then left as it is.
  FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
  pnlHeader->hide();
  // True on the first Refresh, when the production part is still outside the panel. Qt hides a
  // widget when its parent changes, so it needs the show, and that must come before the visibility
  // test below.
  if (FFrameProd1->parentWidget() != pnlBack) {
    FFrameProd1->setParent(pnlBack);
    FFrameProd1->show();
  }
  const bool locked = GetLocked();
  if (FMob) {
    // isVisibleTo asks whether the part would be seen if pnlBack were, so the parts are also
    // filled while the page itself is not on screen. A part that is hidden within the page is
    // skipped.
    if (FFrameIntake1->isVisibleTo(pnlBack)) ShowPart(*FFrameIntake1, FMob, locked);
    if (FFrameProd1->isVisibleTo(pnlBack)) ShowPart(*FFrameProd1, FMob, locked);
    if (FPlan && FFrameCover1->isVisibleTo(pnlBack)) ShowPart(*FFrameCover1, FPlan, locked);
  }
  // Last, because the layout uses the table heights, which the refreshed parts may have changed.
  FrameResize();
}

void TFramePerformance::FrameResize() {
  TFrameDisplay::FrameResize();
  // Covers calls that arrive while the constructor has not yet made all three parts.
  if (!FFrameIntake1 || !FFrameProd1 || !FFrameCover1) return;
  const int width = pnlBack->width();
  // The three table heights share out the panel's height; each part gets its top and height from
  // the result and takes the full width.
  const TPerformanceLayout layout = PerformanceLayout(pnlBack->height(), FFrameIntake1->TableHeight(),
                                                      FFrameProd1->TableHeight(), FFrameCover1->GetTableHeight());
  FFrameIntake1->setGeometry(0, layout.IntakeTop, width, layout.IntakeHeight);
  FFrameProd1->setGeometry(0, layout.ProdTop, width, layout.ProdHeight);
  FFrameCover1->setGeometry(0, layout.CoverTop, width, layout.CoverHeight);
}

void TFramePerformance::MonthsChanged(TFrameDisplay* AFrom) {
  // The casts give the three pointers one common type, which the braced list needs. The sender is
  // skipped, as is a part that has not been given an object yet.
  for (TFrameDisplay* part : {static_cast<TFrameDisplay*>(FFrameIntake1), static_cast<TFrameDisplay*>(FFrameProd1),
                              static_cast<TFrameDisplay*>(FFrameCover1)})
    if (part != AFrom && part->GetSelObject()) part->Refresh();
  // The parts' tables may have a different height for the new months, so the page is laid out
  // again after the refreshes.
  FrameResize();
}

// The parts' outputs.

void TFramePerformance::itmExportIntakeClick() { FFrameIntake1->itmExportClick(); }
// Each handler passes the command to one part, which produces the output from its own table.
void TFramePerformance::itmExportProductionClick() { FFrameProd1->itmExportClick(); }
void TFramePerformance::itmExportCoverClick() { FFrameCover1->itmExportClick(); }
void TFramePerformance::itmCopyTextIntakeClick() { FFrameIntake1->itmCopyTextClick(); }
void TFramePerformance::itmCopyTextProductionClick() { FFrameProd1->itmCopyTextClick(); }
void TFramePerformance::itmCopyTextCoverClick() { FFrameCover1->itmCopyTextClick(); }
void TFramePerformance::itmCopyImageIntakeClick() { FFrameIntake1->itmCopyImageClick(); }
void TFramePerformance::itmCopyImageProductionClick() { FFrameProd1->itmCopyImageClick(); }
void TFramePerformance::itmCopyImageCoverClick() { FFrameCover1->itmCopyImageClick(); }
