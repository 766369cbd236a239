/*
 * Shows what the last import did to a plan and lets its events be edited in place. Refresh
 * resolves the plan from the selected object, loads FReview and refills the mob list; choosing a
 * mob then fills the three event lists, and choosing an event leads to ShowFrame, which embeds an
 * editor for it. The lists share FListed, whose indexes are the items' data, and each refill finds
 * the earlier choice again through FSelMob and FSelEvent. FFilling is up while code changes a
 * selection, so only clicks reach the select handlers. The grid under the second tab draws from
 * the same review through FCells.
 */
#include "reports/summary/frames/frame_last_import.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/events/base/frame_event_properties.h"
#include "frames/events/list/event_editor_registry.h"
#include "frames/base/view_frame_class.h"
#include "frames/navigation/navigator_images.h"
#include "frames/title/frame_title.h"
#include "model/links/import_event_id.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/livestock_species.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/clock/clock.h"

namespace {

constexpr const char* kLastImportKey = "LastImport";
constexpr int kLastImportInfoHeight = 22;     // pixels
constexpr int kLastImportHeadingHeight = 20;  // pixels
constexpr int kLastImportBottomHeight = 300;  // pixels, before the setting is kept
constexpr int kLastImportReinstateHeight = 36;  // pixels
constexpr int kLastImportSplitterHeight = 4;  // pixels

// The mob pictures: 0 the farm ("All"), 1 sheep, 2 cattle, 3 deer, from the farm tree's.
TBitmapImageList MakeLastImportMobImages() {
  const TBitmapImageList tree = MakeTreeImages();
  TBitmapImageList images;
  for (int index : {0, 4, 5, 6}) images.Add(tree.GetBitmap(index));
  return images;
}

// The number indexes the list built by MakeLastImportMobImages, so the two must change together.
// Any species other than sheep and deer gets the cattle picture.
int LastImportMobIcon(const TMob& AMob) {
  switch (AMob.GetSpecies()) {
    case spSheep: return 1;
    case spDeer: return 3;
    default: return 2;
  }
}

// The editor of the event types the review embeds; none for any other.
const TViewFrameClass* LastImportEditorClass(int AType) {
  // An event type missing here still shows the editor area and any reinstate message, but
  // ShowFrame puts no editor in it.
  switch (AType) {
    case etSale:
    case etPurchase:
    case etDeath:
    case etTransferOut:
    case etTransferIn:
    case etLost:
    case etFound:
    case etBirth4: return GetEventEditors().Find(AType);
    default: return nullptr;
  }
}

TCustomPanel* LastImportPanel(QWidget* AParent, TAlign AAlign) {
  auto* panel = new TCustomPanel(AParent);
  panel->SetAlign(AAlign);
  panel->SetBevelOuter(bvNone);
  return panel;
}

// A list under its bold heading, in a column panel.
TMenuPanel* LastImportList(TCustomPanel& AColumn, TCustomPanel*& AHeading, const char* ACaption,
                           const TBitmapImageList& AImages) {
  AHeading = LastImportPanel(&AColumn, alTop);
  AHeading->resize(AHeading->width(), kLastImportHeadingHeight);
  AHeading->SetFont(TFont{.Bold = true});
  AHeading->SetCaption(ACaption);
  auto* list = new TMenuPanel(&AColumn);
  list->SetAlign(alClient);
  list->SetMultiSelect(false);
  list->SetImages(&AImages);
  return list;
}

// Three listed events give "Added (3)"; an empty list still shows its count, "Added (0)".
std::string CountedHeading(const char* ACaption, int ACount) {
  return std::string(ACaption) + " (" + std::to_string(ACount) + ")";
}

}  // namespace

TFrameLastImport::TFrameLastImport(QWidget* AOwner)
    : TFrameReport(AOwner), FMobImages(MakeLastImportMobImages()), FEventImages(MakeEventImages()) {
  Title().SetPageName("Last Import");
  Title().SetHelpPage("lastimport");
  Title().UID = 283;

  PageControl1 = new QTabWidget(pnlDisplayBack);
  TAlignLayout::SetAlign(*PageControl1, alClient);
  pnlDisplayBack->AlignLayout().addWidget(PageControl1);
  TabSheetEvents = new QWidget();
  TabSheetBalance = new QWidget();
  PageControl1->addTab(TabSheetEvents, QStringLiteral("Events"));
  PageControl1->addTab(TabSheetBalance, QStringLiteral(" Balance Check "));
  auto* balanceLayout = new TAlignLayout(TabSheetBalance);
  PanelFrame->setParent(TabSheetBalance);
  balanceLayout->addWidget(PanelFrame);
  // Qt hides a widget when it gets a new parent, so the frame must be shown again after its move
  // to the tab.
  PanelFrame->show();

  auto* eventsLayout = new TAlignLayout(TabSheetEvents);
  auto* back = LastImportPanel(TabSheetEvents, alClient);
  eventsLayout->addWidget(back);
  pnlImportInfo = LastImportPanel(back, alTop);
  pnlImportInfo->resize(pnlImportInfo->width(), kLastImportInfoHeight);
  pnlImportInfo->SetFont(TFont{.Bold = true});
  pnlEventsBottom = LastImportPanel(back, alBottom);
  pnlEventsBottom->resize(pnlEventsBottom->width(), kLastImportBottomHeight);
  Splitter1 = new TSplitterControl(back);
  Splitter1->SetAlign(alBottom);
  Splitter1->SetMinSize(60);
  Splitter1->resize(Splitter1->width(), kLastImportSplitterHeight);
  Splitter1->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  back->AlignLayout().addWidget(Splitter1);
  pnlLists = LastImportPanel(back, alClient);
  pnlMobs = LastImportPanel(pnlLists, alLeft);
  pnlAdded = LastImportPanel(pnlLists, alLeft);
  pnlDeleted = LastImportPanel(pnlLists, alRight);
  pnlUpdated = LastImportPanel(pnlLists, alClient);
  mplMobs = LastImportList(*pnlMobs, pnlMobsHeading, "Mob", FMobImages);
  mplAdded = LastImportList(*pnlAdded, pnlAddedHeading, "Added", FEventImages);
  mplUpdated = LastImportList(*pnlUpdated, pnlUpdatedHeading, "Updated", FEventImages);
  mplDeleted = LastImportList(*pnlDeleted, pnlDeletedHeading, "Deleted", FEventImages);
  // Filling a list selects items from code as well; without the FFilling test each such selection
  // would start another refill or editor change in the middle of the first.
  mplMobs->OnSelect = [this](TMenuPanelItem* AItem) {
    if (!FFilling) MobsSelect(AItem);
  };
  // The list pointer is captured by value, because the loop variable is gone by the time an item
  // is clicked.
  for (TMenuPanel* list : {mplAdded, mplUpdated, mplDeleted})
    list->OnSelect = [this, list](TMenuPanelItem* AItem) {
      if (!FFilling) EventSelect(*list, AItem);
    };

  pnlReinstate = LastImportPanel(pnlEventsBottom, alBottom);
  pnlReinstate->resize(pnlReinstate->width(), kLastImportReinstateHeight);
  lblReinstate = new QLabel(pnlReinstate);
  lblReinstate->setWordWrap(true);
  TAlignLayout::SetAlign(*lblReinstate, alClient);
  pnlReinstate->AlignLayout().addWidget(lblReinstate);
  pnlReinstate->hide();
  pnlClient = LastImportPanel(pnlEventsBottom, alClient);
  pnlClient->hide();

  TQuorReport& grid = *QuorReport;
  grid.SetMaxColWidth(100);
  grid.SetBorder(false);
  // Group 0 is the events table and group 1 the balance table. Refresh passes the tab index
  // straight to SetSelGroup, so groups and tabs must stay in the same order.
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  TQuorReportGroup& events = grid.GetGroups(0);
  events.SetCaption("Events");
  events.ColHeader().SetColCount(6);
  events.ColHeader().SetRowCount(2);
  events.Data().SetColCount(6);
  events.Data().SetRowCount(1);
  events.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.EventsHeaderCell(ACell);
  };
  events.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.EventsDataCell(ACell);
  };
  TQuorReportGroup& balance = grid.GetGroups(1);
  balance.SetCaption("Balance");
  // The balance headings are ordinary data rows, told apart by IsBalanceHeading in the cell
  // handler below, so this group has no column header rows.
  balance.ColHeader().SetRowCount(0);
  balance.Data().SetColCount(5);
  balance.Data().SetRowCount(1);
  balance.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (FCells.IsBalanceHeading(ACell.Row()))
      InitHeader1Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.BalanceCell(ACell);
  };
  for (TQuorReportGroup* group : {&events, &balance}) {
    group->Total().SetRowCount(0);
    group->FootNote().SetRowCount(0);
  }
  grid.SetSelGroup(1);
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int AIndex) { TabChanged(AIndex); });
  PageControl1->setCurrentIndex(0);
  // The first tab is already current once it has been added, so setCurrentIndex(0) emits no
  // signal; this direct call is what moves the grid from group 1 to group 0.
  TabChanged(0);

  TTovrelPersist* persist = FindPersist();
  // Without a persist store the label falls back to 8 points, and the editor area keeps the
  // default height set above.
  const int text = persist ? persist->GetScreenText() : 8;
  lblReinstate->setFont(QFont(QStringLiteral("Arial"), text));
  if (persist) persist->LoadPanel(*pnlEventsBottom, kLastImportKey);
  Loaded();
}

// The body runs before the QWidget base deletes the child widgets, so the panel still has its
// height to save and the editor can still be tidied up.
TFrameLastImport::~TFrameLastImport() {
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlEventsBottom, kLastImportKey);
  ReleaseEditor();
}

const TViewFrameClass& TFrameLastImport::FrameLastImportClass() {
  static const TViewFrameClass kClass{"TFrameLastImport",
                                      [](QWidget* AOwner) { return new TFrameLastImport(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameLastImport::GetFrameClass() const { return FrameLastImportClass(); }

void TFrameLastImport::Refresh() {
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  QuorReport->SetSelGroup(PageControl1->currentIndex());

  TUndoObject* object = GetSelObject();
  TPlan* plan = nullptr;
  // A farm stands for the plan it returns from GetPlan, and a plan for itself. Any other object,
  // or none, leaves the plan null, which gives empty event lists and a mob list with only "All".
  if (object && object->GetCode() == 'F')
    if (auto* farm = dynamic_cast<TFarm*>(object)) plan = farm->GetPlan();
  if (object && object->GetCode() == 'P') plan = dynamic_cast<TPlan*>(object);
  FPlan = plan;
  // An edit elsewhere, an undo or a run may have taken the editor's event away: it is forgotten unread.
  if (FFrameDisplay && !FEditorEvent.Empty()) {
    // Every status is asked for and no mob is named, because the event being edited may have
    // changed status or lie outside the chosen mob. Without a plan the list stays empty and the
    // editor lets go of its event. This must come before LoadMobs, which can release or reuse the
    // editor.
    std::vector<TMobEvent*> live;
    if (FPlan) live = TLastImportReview::EventsOf(*FPlan, nullptr, {esNormal, esNew, esUpdated, esSuperseded,
                                                                     esReinstated, esDeleted});
    if (!FEditorEvent.FindIn(live)) {
      FFrameDisplay->ClearSelObject();
      FEditorEvent.Clear();
    }
  }
  FReview.Load(FPlan);
  pnlImportInfo->SetCaption(FReview.InfoText());
  LoadMobs();
  // Runs on the first refresh only; later refreshes keep the chosen event, which FillEventList
  // marks again if it is still listed.
  if (!FLoaded) LoadAll();

  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& events = grid.GetGroups(0);
  // Both row counts are read after FReview.Load, since FCells works on the same review object and
  // would otherwise give the rows of the previous load.
  events.Data().SetRowCount(FReview.GetData().RowCount());
  events.ColHeader().ResetSpanInfo();
  events.Data().ResetSpanInfo();
  TQuorReportGroup& balance = grid.GetGroups(1);
  balance.Data().ResetSpanInfo();
  balance.Data().SetRowCount(FCells.BalanceRowCount());
  UpdateTabColour();
  grid.Invalidate();
  grid.update();
  if (FFrameDisplay && !FEditorEvent.Empty()) FFrameDisplay->Refresh();
}

void TFrameLastImport::FrameResize() {
  TFrameReport::FrameResize();
  // The updated list is aligned to the client area and takes what the three quarters leave: a
  // width of 1003 gives 250 to each of the three panels and 253 to the updated list.
  const int quarter = pnlDisplayBack->width() / 4;
  for (TCustomPanel* panel : {pnlMobs, pnlAdded, pnlDeleted}) panel->resize(quarter, panel->height());
}

void TFrameLastImport::ShowTab(int AIndex) { PageControl1->setCurrentIndex(AIndex); }

// Anything but index 1 selects the events table, including the −1 Qt reports when no tab is
// current.
void TFrameLastImport::TabChanged(int AIndex) {
  QuorReport->SetSelGroup(AIndex == 1 ? 1 : 0);
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameLastImport::UpdateTabColour() {
  const bool balanced = FReview.GetMatched().GetBalanced();
  PageControl1->tabBar()->setTabTextColor(0, QColor(0, 0, 0));
  PageControl1->tabBar()->setTabTextColor(1, balanced ? QColor(0, 0, 0) : QColor(255, 0, 0));
}

void TFrameLastImport::LoadAll() {
  FStartTime = GetClock().Now();
  FSelEvent.Clear();
  FLoaded = true;
}

void TFrameLastImport::Reset() {
  ReleaseEditor();
  FSelEvent.Clear();
}

// Rebuilds the mob list and keeps the earlier choice if that mob is still touched by the import.
// FSelMob may point to a mob that has gone, so it is compared by address and never read; with no
// match the choice falls back to "All", which carries no mob. Selection happens under FFilling,
// and MobsSelect is then called once by hand, which refills the event lists even when the choice
// is unchanged.
void TFrameLastImport::LoadMobs() {
  FFilling = true;
  mplMobs->Clear();
  TMenuPanelItem* selected = mplMobs->AddNormal("All", clWindow, 0);
  const TMob* chosen = nullptr;
  if (FPlan)
    for (TMob* mob : TLastImportReview::TouchedMobs(*FPlan)) {
      TMenuPanelItem* item = mplMobs->AddNormal(mob->GetName(), clWindow, LastImportMobIcon(*mob));
      item->SetData(mob);
      if (mob == FSelMob) {
        selected = item;
        chosen = mob;
      }
    }
  FSelMob = chosen;
  selected->SetSelected(true);
  FFilling = false;
  MobsSelect(selected);
}

void TFrameLastImport::SelectMobItem(int AIndex) {
  if (AIndex < 0 || AIndex >= mplMobs->Count()) return;
  TMenuPanelItem* item = mplMobs->Items(AIndex);
  item->DeselectAllExcept(item);
  FFilling = true;
  item->SetSelected(true);
  FFilling = false;
  MobsSelect(item);
}

void TFrameLastImport::MobsSelect(TMenuPanelItem* AItem) {
  FSelMob = AItem ? static_cast<const TMob*>(AItem->GetData()) : nullptr;
  // Each fill below appends to FListed, so it is emptied once before the three. With 2 added, 1
  // deleted and 3 updated events, the added items carry indexes 0 and 1, the deleted one 2 and the
  // updated ones 3 to 5.
  FListed.clear();
  pnlAddedHeading->SetCaption(CountedHeading("Added", FillEventList(*mplAdded, {esNew})));
  pnlDeletedHeading->SetCaption(
      CountedHeading("Deleted", FillEventList(*mplDeleted, {esSuperseded, esReinstated, esDeleted})));
  pnlUpdatedHeading->SetCaption(CountedHeading("Updated", FillEventList(*mplUpdated, {esUpdated})));
  // FillEventList selects the item of the chosen event again. If none of the lists did so, the
  // event does not belong to the new mob choice and is forgotten, so that ShowFrame closes its
  // editor.
  if (!mplAdded->AnySelected() && !mplUpdated->AnySelected() && !mplDeleted->AnySelected()) FSelEvent.Clear();
  ShowFrame();
}

int TFrameLastImport::FillEventList(TMenuPanel& AList, std::initializer_list<TEventStatus> AStatuses) {
  FFilling = true;
  AList.Clear();
  const std::vector<TMobEvent*> events =
      FPlan ? TLastImportReview::EventsOf(*FPlan, FSelMob, AStatuses) : std::vector<TMobEvent*>();
  for (TMobEvent* event : events) {
    TMenuPanelItem* item =
        AList.AddNormal(event->GetDatedCaption(), static_cast<TColour>(event->GetEventSource().GetListColor()),
                        LastImportEventIcon(event->GetEventType()));
    // The size before the push is the index the event is about to get. The item holds this index
    // instead of a pointer, which lets EventSelect check it against FListed.
    item->SetData(reinterpret_cast<void*>(static_cast<intptr_t>(FListed.size())));
    FListed.push_back(event);
    item->SetItalic(event->GetEventSource().GetStatus() == esReinstated);
    if (FSelEvent.Names(*event)) item->SetSelected(true);
  }
  FFilling = false;
  return static_cast<int>(events.size());
}

void TFrameLastImport::SelectEventItem(TMenuPanel& AList, int AIndex) {
  if (AIndex < 0 || AIndex >= AList.Count()) return;
  TMenuPanelItem* item = AList.Items(AIndex);
  // Does by hand what a click does: the highlight is moved under FFilling, then EventSelect runs
  // exactly once.
  FFilling = true;
  item->DeselectAllExcept(item);
  item->SetSelected(true);
  FFilling = false;
  EventSelect(AList, item);
}

void TFrameLastImport::EventSelect(TMenuPanel& AList, TMenuPanelItem* AItem) {
  if (!AItem) return;
  // The cast to an unsigned type turns a negative value into a very large one, so the single
  // upper-bound test rejects both kinds of bad index and leaves the earlier choice alone.
  const auto index = static_cast<size_t>(reinterpret_cast<intptr_t>(AItem->GetData()));
  if (index >= FListed.size()) return;
  FSelEvent = TEventRef(FListed[index]);
  // One event is chosen across the three lists.
  FFilling = true;
  for (TMenuPanel* list : {mplAdded, mplUpdated, mplDeleted})
    if (list != &AList)
      for (int i = 0; i < list->Count(); ++i) list->Items(i)->SetSelected(false);
  FFilling = false;
  ShowFrame();
}

// Looks only among the events now listed, so an event of a mob outside the current choice also
// counts as none.
TMobEvent* TFrameLastImport::ChosenEvent() const { return FSelEvent.FindIn(FListed); }

// Brings the editor area in line with the chosen event. An editor of the right class is kept and
// given the new event; one of another class is freed and replaced. With no event the whole area is
// hidden, and the message is updated on every path.
void TFrameLastImport::ShowFrame() {
  TMobEvent* event = ChosenEvent();
  if (!event) {
    pnlClient->hide();
    ReleaseEditor();
    UpdateReinstate();
    return;
  }
  pnlClient->show();
  const TViewFrameClass* wanted = LastImportEditorClass(event->GetEventType());
  UpdateReinstate();
  // Frame classes are compared by the address of their record, which works because a class hands
  // out one static record. A null wanted class matches nothing, so it frees the old editor too.
  if (FFrameDisplay && &FFrameDisplay->GetFrameClass() != wanted) ReleaseEditor();
  if (!wanted) return;
  if (!FFrameDisplay) {
    TViewFrame* view = wanted->Create(this);
    auto* editor = dynamic_cast<TFrameDisplay*>(view);
    if (!editor) {
      // The factory returns a general view; one that is not a TFrameDisplay cannot take an event,
      // so it is freed here before anything else refers to it.
      delete view;
      return;
    }
    editor->setParent(pnlClient);
    pnlClient->AlignLayout().addWidget(editor);
    editor->SetMiniature(true);
    if (auto* properties = dynamic_cast<TFrameEventProperties*>(editor))
      properties->OnEditDate = [this](TFrameEventProperties&) { UpdateReinstate(); };
    editor->show();
    FFrameDisplay = editor;
  }
  FFrameDisplay->SetSelObject(event);
  // Kept apart from FSelEvent: this names the event the editor holds, which for a moment differs
  // from the chosen one while the choice changes. Refresh and ReleaseEditor test this one.
  FEditorEvent = TEventRef(event);
  FFrameDisplay->SetLocked(false);
}

// TidyUp is called only while the editor's event is in FListed, so an editor is not asked to tidy
// up for an event that has left the lists. Clearing the pointer and the reference makes a second
// call harmless.
void TFrameLastImport::ReleaseEditor() {
  if (!FFrameDisplay) return;
  if (!FEditorEvent.Empty() && FEditorEvent.FindIn(FListed)) FFrameDisplay->TidyUp();
  delete FFrameDisplay;
  FFrameDisplay = nullptr;
  FEditorEvent.Clear();
}

void TFrameLastImport::UpdateReinstate() {
  const TMobEvent* event = ChosenEvent();
  std::string text = event ? LastImportReinstateText(*event, GetClock().Now()) : std::string();
  pnlReinstate->setVisible(!text.empty());
  // The message separates its lines with carriage returns, while the label breaks lines at
  // newlines. An empty message hides the strip and leaves the editor its height.
  std::replace(text.begin(), text.end(), '\r', '\n');
  lblReinstate->setText(QString::fromStdString(text));
}
