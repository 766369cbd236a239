/*
 * Lists a plan's supplements beside a hosted inventory page for the chosen one, and lets
 * supplements be added and deleted. FModel supplies the plan, the list and the feeds on offer;
 * FSelSupp holds the choice across rebuilds of the list. Refresh rebuilds the menu and the list,
 * settles the choice, then has ShowSelSupp create or reuse the hosted page. Adding and deleting
 * change FModel and FSelSupp first and then call Refresh, so the list and the hosted page follow.
 */
#include "reports/pasture/frames/frame_supp_inventories.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "common/draw/tree_image.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/frame_supp_inventory.h"
#include "reports/pasture/frames/supp_tool_buttons.h"

namespace {

constexpr int kSuppListWidth = 185;     // pixels, before the stored width is restored
constexpr int kSuppSplitterWidth = 4;   // pixels
constexpr int kSuppNewWidth = 150;      // pixels
constexpr int kSuppDeleteWidth = 100;   // pixels
constexpr int kSuppStripExtra = 2;      // pixels: the strip's bevels
constexpr TColour kSuppCream = 0xF0FBFF;
constexpr TColour kSuppSplitterWhite = 0xFFFFFF;
constexpr const char* kSuppPanelKey = "Supps";

}  // namespace

TFrameSuppInventories::TFrameSuppInventories(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Supplement Inventory");
  Title().SetHelpPage("suppinv");
  // The grid inherited from the report page is not used here; the list, splitter and hosted page
  // take its place.
  QuorReport->hide();

  pnlDisplay = new TCustomPanel(PanelFrame);
  pnlDisplay->SetAlign(alClient);
  pnlDisplay->SetBevelOuter(bvNone);
  MenuPanel1 = new TMenuPanel(pnlDisplay);
  MenuPanel1->SetAlign(alLeft);
  MenuPanel1->resize(kSuppListWidth, MenuPanel1->height());
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->SetColor(kSuppCream);
  Splitter1 = new TSplitterControl(pnlDisplay);
  Splitter1->SetAlign(alLeft);
  Splitter1->resize(kSuppSplitterWidth, Splitter1->height());
  Splitter1->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(kSuppSplitterWhite);
    ACanvas.FillRect(ARect);
  };
  Splitter1->OnMoved = [this](TSplitterControl&) { Splitter1Moved(); };
  pnlDisplay->AlignLayout().addWidget(Splitter1);
  pnlPlot = new TCustomPanel(pnlDisplay);
  pnlPlot->SetAlign(alClient);
  pnlPlot->SetBevelOuter(bvNone);

  btnPrint11->hide();
  supp_tool_buttons::TToolRow row(*this, *pnlButtons11, nullptr);
  btnNewSupp = row.AddMenuButton("New Supplement", mnuNewSupp, kSuppNewWidth);
  btnDeleteSupp = row.AddButton("Delete", kSuppDeleteWidth);
  btnDeleteSupp->SetOnClick([this](QWidget&) { btnDelete1Click(); });
  Loaded();
}

TFrameSuppInventories::~TFrameSuppInventories() {
  // The hosted page goes first, while the supplement it shows and the panel it sits in still
  // exist.
  FreeHostedFrame();
  if (TPlan* plan = FModel.Plan()) plan->GetSupps().UnmarkAll();
}

const TViewFrameClass& TFrameSuppInventories::FrameSuppInventoriesClass() {
  static const TViewFrameClass kClass{"TFrameSuppInventories",
                                      [](QWidget* AOwner) { return new TFrameSuppInventories(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameSuppInventories::GetFrameClass() const { return FrameSuppInventoriesClass(); }

void TFrameSuppInventories::FreeHostedFrame() {
  if (!FFrameDisplay) return;
  TFrameDisplay* old = FFrameDisplay;
  // The member is cleared before the old page is tidied up and deleted, so a call that comes back
  // here meanwhile finds no hosted page instead of a dying one.
  FFrameDisplay = nullptr;
  old->TidyUp();
  delete old;
}

void TFrameSuppInventories::Refresh() {
  FModel.Update(GetSelObject());
  Title().SetPageName(FModel.PageName());
  btnNewSupp->SetCaption(FModel.NewCaption());
  // Measured after the caption is set, in case the caption changes the button's width. Buttons of
  // 150 and 100 pixels give a strip of 252.
  pnlButtons11->resize(btnNewSupp->width() + btnDeleteSupp->width() + kSuppStripExtra, pnlButtons11->height());
  TFrameReport::Refresh();
  // A frame a container holds unparented is shown when the container parents it.
  if (parentWidget()) show();
  EnableOutputs(true, true);
  // Restores the list width that Splitter1Moved saves under the same key.
  if (TTovrelPersist* persist = FindPersist()) persist->LoadPanel(*MenuPanel1, kSuppPanelKey);

  // A supplement chosen before and since taken out of the plan is forgotten.
  TSupplementList* supps = FModel.Supps();
  // The old pointer is looked up and not followed here, because the supplement may have been freed
  // since the last refresh.
  if (FSelSupp && (!supps || supps->IndexOf(FSelSupp) < 0)) FSelSupp = nullptr;

  mnuNewSupp->clear();
  for (TFeed* feed : FModel.NewFeeds()) {
    QAction* item = mnuNewSupp->addAction(QString::fromStdString(feed->GetCaption()));
    item->setIcon(QIcon(QPixmap::fromImage(ToQImage(feed->GetImage().GetBitmap()))));
    // The handler keeps the feed's pointer until the menu is cleared at the next refresh.
    connect(item, &QAction::triggered, this, [this, feed] { NewSuppClick(*feed); });
  }

  MenuPanel1->show();
  MenuPanel1->Clear();
  for (TSupplement* supp : FModel.Listed()) {
    TMenuPanelItem* item = MenuPanel1->Add(supp->GetFeed()->GetCaption());
    item->SetData(supp);
    item->SetGlyph(supp->GetFeed()->GetImage().GetBitmap());
    // The choice is restored before OnSelect is attached, so restoring it does not run
    // MenuPanel1Select halfway through the rebuild.
    if (supp == FSelSupp) item->SetSelected(true);
    item->OnSelect = [this](TMenuPanelItem*) { MenuPanel1Select(); };
  }
  // Reached when nothing was chosen or the choice is gone, as after a delete: the first selectable
  // entry takes over, and an empty list leaves no choice.
  if (!MenuPanel1->FirstSelected()) {
    if (TMenuPanelItem* first = MenuPanel1->FirstSelectable()) {
      first->SetSelected(true);
      FSelSupp = static_cast<TSupplement*>(first->GetData());
    } else {
      FSelSupp = nullptr;
    }
  }
  ShowSelSupp();
  if (FFrameDisplay) FFrameDisplay->Refresh();
  EnableButtons();
}

void TFrameSuppInventories::ShowSelSupp() {
  TMenuPanelItem* selected = MenuPanel1->FirstSelected();
  if (!selected) {
    pnlPlot->hide();
    FreeHostedFrame();
    return;
  }
  pnlPlot->show();
  FSelSupp = static_cast<TSupplement*>(selected->GetData());
  // The cast is null both for no page and for a page of another type, so either leads to a new
  // one. A matching page is kept and just given the next supplement.
  if (!dynamic_cast<TFrameSuppInventory*>(FFrameDisplay)) {
    FreeHostedFrame();
    auto* frame = new TFrameSuppInventory(pnlPlot);
    pnlPlot->AlignLayout().addWidget(frame);
    frame->OnHelp = OnHelp;
    frame->show();
    FFrameDisplay = frame;
  }
  const TPlan* plan = FModel.Plan();
  // The hosted page takes its lock from the plan, while the buttons of this page follow
  // GetLocked().
  FFrameDisplay->SetLocked(plan && plan->GetLocked());
  FFrameDisplay->SetSelObject(FSelSupp);
}

void TFrameSuppInventories::EnableButtons() {
  btnNewSupp->SetEnabled(!GetLocked());
  TSupplementList* supps = FModel.Supps();
  if (FSelSupp && (!supps || supps->IndexOf(FSelSupp) < 0)) FSelSupp = nullptr;
  // CanDelete is asked last because it needs a supplement; the lookup above has already dropped
  // one that left the plan.
  btnDeleteSupp->SetEnabled(!GetLocked() && FSelSupp && TSuppInventories::CanDelete(*FSelSupp));
  btnDeleteSupp->SetCaption("Delete");
}

void TFrameSuppInventories::MenuPanel1Select() {
  TMenuPanelItem* selected = MenuPanel1->FirstSelected();
  FSelSupp = selected ? static_cast<TSupplement*>(selected->GetData()) : nullptr;
  EnableButtons();
  ShowSelSupp();
}

void TFrameSuppInventories::btnDelete1Click() {
  if (!FSelSupp) return;
  TSupplement* supp = FSelSupp;
  // Forgotten before the delete, so Refresh neither looks up a freed supplement nor keeps it as
  // the choice, and picks the first entry instead.
  FSelSupp = nullptr;
  // The inventory page lets go of the supplement before the list frees it.
  if (FFrameDisplay) FFrameDisplay->SetSelObject(nullptr);
  FModel.Delete(*supp);
  Refresh();
}

void TFrameSuppInventories::NewSuppClick(TFeed& AFeed) {
  if (!FModel.Plan()) return;
  // The new supplement becomes the choice before the refresh, which then selects it in the rebuilt
  // list.
  FSelSupp = &FModel.Add(AFeed);
  Refresh();
}

void TFrameSuppInventories::Splitter1Moved() {
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*MenuPanel1, kSuppPanelKey);
}

void TFrameSuppInventories::RefreshColor() {
  TFrameReport::RefreshColor();
  // Replaces the cream set in the constructor with the palette's list colour.
  MenuPanel1->SetColor(Palette().ListView().Face());
  if (FFrameDisplay) FFrameDisplay->RefreshColor();
}

void TFrameSuppInventories::TidyUp() {
  TFrameReport::TidyUp();
  if (FFrameDisplay) FFrameDisplay->TidyUp();
}

void TFrameSuppInventories::ExportToFile(std::ostream& AFile, bool ADataOnly) {
  // Export is passed on to the hosted page; with no supplement to show, nothing is written.
  if (FFrameDisplay) FFrameDisplay->ExportToFile(AFile, ADataOnly);
}
