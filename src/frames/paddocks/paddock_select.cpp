/*
 * Lets the user pick paddocks on a map dialog and shows the choice as a list with count and area.
 * Mouse releases on the panel or its parts end in Click, which builds the dialog when there is
 * none, fills it from the block, shows it and, on OK, writes the choice into the borrowed list.
 * The three free functions do the filling, showing and taking over, and must run in that order on
 * one dialog. Click finishes with Refresh, which redraws the list and the bottom strip from the
 * borrowed paddock list.
 */
#include "frames/paddocks/paddock_select.h"

#include <QEvent>
#include <QMouseEvent>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/number_format.h"
#include "common/persist/store_object.h"
#include "controls/base/event_guard.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/paddocks/frm_paddock_select.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/feed/land_event.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_pointer_list.h"
#include "model/land/pastoral_block.h"
#include "platform/window/qt/qt_form_window.h"
#include "platform/window/screen.h"

namespace {

constexpr TColour kListColour = 12179397;  // the tiles' light green
constexpr int kStripHeight = 20;           // pixels

// The activity codes counted for the cloud model when paddocks are chosen, by the edited object's code letter.
constexpr int32_t kCropPaddocksActivity = 114;
constexpr int32_t kNitrogenPaddocksActivity = 113;

TCustomPanel* Strip(QWidget* AParent, TAlign AAlign, const std::string& ACaption) {
  auto* panel = new TCustomPanel(AParent);
  panel->SetAlign(AAlign);
  // The client strip gets no height of its own, as its size comes from the space the top and
  // bottom strips leave.
  if (AAlign != alClient) panel->SetHeight(kStripHeight);
  panel->SetCaption(ACaption);
  return panel;
}

}  // namespace

TPaddockSelect::TPaddockSelect(QWidget* AParent) : TCustomPanel(AParent) {
  FTop = Strip(this, alTop, "Paddocks (click to edit)");
  FBottom = Strip(this, alBottom, "0 Paddocks, 0.0 ha");
  FClient = Strip(this, alClient, "");
  FList = new TMenuPanel(FClient);
  FList->SetAlign(alClient);
  FList->SetBevelOuter(bvNone);
  FList->SetColor(kListColour);
  for (QWidget* part : {static_cast<QWidget*>(FTop), static_cast<QWidget*>(FBottom), static_cast<QWidget*>(FClient),
                        static_cast<QWidget*>(FList)})
    WatchClicks(*part);
}

// Defaulted here and not in the header, where TfrmPaddockSelect is only declared: destroying the
// unique_ptr needs the complete type.
TPaddockSelect::~TPaddockSelect() = default;

// The child search is recursive, so FList is reached both through FClient and by itself. Qt keeps
// a filter once per object however often it is installed, so one release still gives one Click.
void TPaddockSelect::WatchClicks(QWidget& AWidget) {
  AWidget.installEventFilter(this);
  for (QWidget* child : AWidget.findChildren<QWidget*>()) child->installEventFilter(this);
}

bool TPaddockSelect::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AEvent->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
    GuardEvent([this] { Click(); });
    // The release ends here; passed on, it could reach this panel's own mouseReleaseEvent and open
    // the dialog a second time.
    return true;
  }
  return TCustomPanel::eventFilter(AWatched, AEvent);
}

// Serves releases on the panel's own surface, where no watched part lies.
void TPaddockSelect::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::LeftButton) GuardEvent([this] { Click(); });
}

void TPaddockSelect::SetBlock(TPastoralBlock* ABlock) {
  if (ABlock == FBlock) return;
  // The dialog's tiles point at the old block's paddocks, so it goes before the block changes; the
  // next Click builds one for the new block.
  if (FFrm) FFrm->close();
  FFrm.reset();
  FBlock = ABlock;
}

// Null entries of the list are neither shown nor counted. Without a list the strip reads "0
// Paddocks, 0.0 ha".
void TPaddockSelect::Refresh() {
  FList->Clear();
  int count = 0;
  float area = 0;
  if (FSelPaddocks)
    for (int i = 0; i < FSelPaddocks->GetCount(); ++i)
      if (TPaddock* paddock = FSelPaddocks->GetPaddock(i)) {
        FList->Add(paddock->GetName());
        ++count;
        area += paddock->GetArea();
      }
  FList->Rebuild();
  FBottom->SetCaption(std::to_string(count) + " Paddocks, " + FormatPattern(area, "0.0") + " ha");
}

// Adds to the map without clearing it, so the dialog must come in with an empty map or its tiles
// would double.
void FillPaddockMap(TfrmPaddockSelect& AForm, TPastoralBlock& ABlock) {
  TPaddockList& paddocks = ABlock.GetPaddocks();
  for (int i = 0; i < paddocks.GetCount(); ++i) {
    TPaddock* paddock = paddocks.GetPaddock(i);
    AForm.Map().Add(paddock->GetName(), paddock);
  }
  // Comes after the loop because the grid depends on the final number of tiles.
  AForm.ArrangePaddocks();
}

bool ShowPaddockMap(TfrmPaddockSelect& AForm, const TStoreObject& AObject, const TPaddockPointerList& AChosen,
                    bool AAllowNone) {
  AForm.setWindowTitle(QString::fromStdString("Paddocks for " + AObject.GetName()));
  TQtFormWindow window(AForm);
  TTovrelPersist* persist = FindPersist();
  if (persist) persist->LoadForm(window, "PaddockMap");
  const TWindowBounds bounds = window.Bounds();
  // Just the restored width and height are carried over; the restored position gives way to the
  // centred one.
  window.SetBounds(CentredInWorkArea(bounds.Width, bounds.Height));
  // The dialog outlives a showing, so the answer of the previous one must not linger.
  AForm.SetOK(true);
  AForm.SetAllowNone(AAllowNone);
  for (int i = 0; i < AForm.Map().Count(); ++i) {
    TPaddockMapItem& tile = AForm.Map().GetItem(i);
    // Written for selected and unselected tiles alike, which also wipes clicks left over from a
    // cancelled showing.
    tile.SetSelected(AChosen.IndexOf(tile.GetPaddock()) >= 0);
  }
  AForm.ShowModal();
  // Runs whichever way the dialog was closed, so a new size is kept after Cancel too.
  if (persist) persist->SaveForm(window, "PaddockMap");
  return AForm.GetOK();
}

// Call it just after ShowPaddockMap has answered true, as it replaces AChosen without asking. An
// object outside a farm, or with a code other than 'C' or 'N', counts no activity.
void TakePaddockChoice(const TfrmPaddockSelect& AForm, TStoreObject& AObject, TPaddockPointerList& AChosen) {
  if (const TFarm* farm = AObject.GetAncestor<TFarm>()) {
    const char code = AObject.GetCode();
    if (code == 'C') FarmCloudLogActivity(*farm, kCropPaddocksActivity);
    if (code == 'N') FarmCloudLogActivity(*farm, kNitrogenPaddocksActivity);
  }
  if (TUndoLog* log = FindUndoLog()) log->Add("", "Paddocks", AObject.GetName());
  // The undo step and the snapshot come before Clear, while AChosen still holds the old choice.
  AObject.SaveSnapshot();
  AChosen.Clear();
  for (int i = 0; i < AForm.Map().Count(); ++i)
    if (const TPaddockMapItem& tile = AForm.Map().GetItem(i); tile.GetSelected()) AChosen.Add(tile.GetPaddock());
}

void TPaddockSelect::Click() {
  if (!FBlock || !FSelObject || !FSelPaddocks) return;
  if (!FFrm) {
    // Made without a parent widget, so FFrm is its sole owner.
    FFrm = std::make_unique<TfrmPaddockSelect>();
    FillPaddockMap(*FFrm, *FBlock);
  }
  if (ShowPaddockMap(*FFrm, *FSelObject, *FSelPaddocks, FAllowNone)) {
    TakePaddockChoice(*FFrm, *FSelObject, *FSelPaddocks);
    // As the map shows them: even an empty choice moves the strip to 0 and gives it no area.
    if (auto* event = dynamic_cast<TLandEvent*>(FSelObject)) {
      event->SetMapPos1(FSelPaddocks->GetYPos());
      event->SetArea(FSelPaddocks->GetArea());
    }
  }
  Refresh();
}
