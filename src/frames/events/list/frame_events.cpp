/*
 * Shows a mob's events as a row list beside an editor frame that changes with the selected event,
 * and carries out New and Delete. Refresh resolves the mob, runs the model, rebuilds the list and
 * then shows the editor; NewEvent and DeleteEvent change the mob's data first and then bring the
 * display up to date. Selection, rows and the edited event are held as TEventRef values and looked
 * up in live sets on use, because a run may free events. Descendants steer the list through
 * IncludeEvent, mnuNewPopup and NoteNewEvent.
 */
#include "frames/events/list/frame_events.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "platform/canvas/system_colors.h"
#include "controls/base/scroll_box.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/events/list/event_editor.h"
#include "frames/events/list/event_editor_registry.h"
#include "frames/events/rules/event_list_rules.h"
#include "frames/navigation/navigator_images.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_context.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/death.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating.h"
#include "model/events/mating_event.h"
#include "model/events/mating_list.h"
#include "model/events/mob_owner_query.h"
#include "model/events/sale_rule.h"
#include "model/events/shed_move.h"
#include "model/events/unit_move2.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list_set.h"
#include "model/periods/stock_period_list_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/clock/clock.h"

namespace {

constexpr int kLeftWidth = 148;     // pixels
constexpr int kLeftMinWidth = 118;  // pixels
constexpr int kToolBarHeight = 30;  // pixels
constexpr int kDeleteWidth = 32;    // pixels
constexpr int kSplitterWidth = 4;   // pixels
constexpr const char* kPanelKey = "Events";

// The items of the New menu that the list never shows, kept so that the menu reads as it always has.
constexpr const char* kHiddenItems[] = {"Mating (Spr. Calving)", "Mating (Aut. Calving)", "Once-a-day Milking",
                                        "Twice-a-day Milking",   "Drying Off",            "Condition Scoring",
                                        "Send Off",              "Bring Back",            "Adjustment"};

// Freezes a widget's painting until the scope ends, however it ends. What is restored is the widget's own state:
// updatesEnabled() also reads false while an ancestor is frozen (the main window freezes itself while it changes
// views), and writing that back would keep this widget frozen after the ancestor thaws.
class TUpdatesFrozen {
public:
  explicit TUpdatesFrozen(QWidget& AWidget)
      : FWidget(AWidget), FWas(!AWidget.testAttribute(Qt::WA_ForceUpdatesDisabled)) {
    FWidget.setUpdatesEnabled(false);
  }
  ~TUpdatesFrozen() { FWidget.setUpdatesEnabled(FWas); }
  TUpdatesFrozen(const TUpdatesFrozen&) = delete;
  TUpdatesFrozen& operator=(const TUpdatesFrozen&) = delete;

private:
  QWidget& FWidget;
  bool FWas;
};

}  // namespace

TFrameEvents::TFrameEvents(QWidget* AOwner) : TFrameDisplay(AOwner), ImageList1(MakeEventImages()) {
  FEditable = true;

  pnlLeft = new TCustomPanel(pnlDisplayBack);
  pnlLeft->SetAlign(alLeft);
  pnlLeft->SetBevelOuter(bvNone);
  pnlLeft->resize(kLeftWidth, pnlLeft->height());

  pnlMiniToolBar = new TCustomPanel(pnlLeft);
  pnlMiniToolBar->SetAlign(alTop);
  pnlMiniToolBar->SetBevelOuter(bvNone);
  pnlMiniToolBar->resize(pnlMiniToolBar->width(), kToolBarHeight);
  pnlMiniToolBar->hide();
  Panel2 = new TCustomPanel(pnlMiniToolBar);
  Panel2->SetAlign(alClient);
  Panel2->SetBevelOuter(bvLowered);
  btnDelete2 = new TPanelButton(Panel2);
  btnDelete2->SetAlign(alRight);
  btnDelete2->resize(kDeleteWidth, btnDelete2->height());
  btnDelete2->setToolTip(QStringLiteral("Delete Event"));
  btnDelete2->SetGlyph(ToQImage(MakeTreeMenuImages().GetBitmap(14)));
  btnDelete2->SetOnClick([this](QWidget&) { DeleteEvent(); });
  btnNew2 = new TPanelButton(Panel2);
  btnNew2->SetAlign(alLeft);
  btnNew2->SetCaption("New");
  btnNew2->setToolTip(QStringLiteral("New"));
  btnNew2->SetArrow(true);
  btnNew2->SetArrowDir(adDown);
  btnNew2->SetArrowPos(apRight);

  MenuPanel1 = new TMenuPanel(pnlLeft);
  MenuPanel1->SetAlign(alClient);
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->SetImages(&ImageList1);
  MenuPanel1->SetColor(Palette().ListView().Face());

  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alLeft);
  Splitter1->SetMinSize(kLeftMinWidth);
  Splitter1->resize(kSplitterWidth, Splitter1->height());
  Splitter1->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  Splitter1->OnMoved = [this](TSplitterControl&) { Splitter1Moved(); };
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);

  pnlBack = new TCustomPanel(pnlDisplayBack);
  pnlBack->SetAlign(alClient);
  pnlBack->SetBevelOuter(bvNone);
  // The editor scrolls where the page is too low for it rather than being cut.
  boxEditor = new TScrollBox(pnlBack);
  TAlignLayout::SetAlign(*boxEditor, alClient);
  pnlBack->AlignLayout().addWidget(boxEditor);
  pnlPlot = &boxEditor->Inner();
  pnlPlot->SetFont(TFont{.Name = "Arial", .Size = 8});
  pnlPlot->hide();
  boxEditor->hide();

  mnuNew = new QMenu(this);
  for (int i = 0; i < kNewEventItemCount; ++i) {
    const auto item = static_cast<TNewEventItem>(i);
    const TNewEventItemInfo& info = NewEventItemInfo(item);
    QAction* action = mnuNew->addAction(QString::fromUtf8(info.Caption));
    action->setToolTip(QString::fromUtf8(info.Hint));
    action->setIcon(QIcon(QPixmap::fromImage(ToQImage(ImageList1.GetBitmap(info.Icon)))));
    connect(action, &QAction::triggered, this, [this, item] { NewEvent(item); });
    FNewActions[i] = action;
  }
  // These actions get no handler and no place in FNewActions, so mnuNewPopup does not make them
  // visible.
  for (const char* caption : kHiddenItems) mnuNew->addAction(QString::fromUtf8(caption))->setVisible(false);
  // Item states are worked out afresh at each opening, since ownership, lock or plan settings may
  // have changed since the last refresh.
  connect(mnuNew, &QMenu::aboutToShow, this, [this] { mnuNewPopup(); });
  btnNew2->SetPopupMenu(mnuNew);
  Loaded();
}

// Releases the editor while the members it needs still exist; a mob held in FMob must still be
// alive here, because ReleaseEditor reads its events.
TFrameEvents::~TFrameEvents() { ReleaseEditor(); }

// The virtual operations.

void TFrameEvents::mnuNewPopup() {
  if (!GetSelObject()) return;
  // The list of every type: the descendants narrow it by their filter.
  TNewMenuContext context = NewMenuContext();
  context.Filter = 0;
  const TNewMenuStates all = NewMenuStates(context);
  FNewStates[niShear] = all[niShear];
  FNewStates[niVelvet] = all[niVelvet];
  for (int i = 0; i < kNewEventItemCount; ++i) {
    FNewActions[i]->setVisible(FNewStates[i].Visible);
    FNewActions[i]->setEnabled(FNewStates[i].Enabled);
  }
}

// Can turn New off but never on, since it combines the lock with the button's present state.
// Refresh and RefreshNewButton are what enable it.
void TFrameEvents::RefreshButtons() {
  TMobEvent* event = GetSelEvent();
  btnDelete2->SetEnabled(DeleteEnabled(event != nullptr, event && event->GetCanDelete(), GetLocked(),
                                       DiagnosticFeatureActive()));
  btnNew2->SetEnabled(!GetLocked() && btnNew2->GetEnabled());
  ExplainButton(*btnNew2, "New");
}

// Rebuilds the rows from the shown set, then restores the selection by identity. FRows runs
// parallel to the panel's items, so an index is valid in both; anything added to one must be added
// to the other. Without a set, both are left empty and the selection is cleared.
void TFrameEvents::RefreshList() {
  MenuPanel1->Clear();
  FRows.clear();
  TEventSet* set = GetHistoryOnly() ? nullptr : ShownSet();
  if (set) {
    for (TMobEvent* event : set->GetEvents()) {
      if (!event || event->GetIsNull() || !IncludeEvent(*event)) continue;
      if (!ListsEventType(event->GetEventType(), FLongTerm)) continue;
      const int type = event->GetEventType();
      std::string caption = event->GetDatedShortCaption();
      if (type == etUnitMove2 && FSelCol == 9) caption = static_cast<const TUnitMove2*>(event)->GetDatedAltCaption();
      const int found = type == etDeath ? static_cast<const TDeath*>(event)->GetReproFound() : 0;
      TMenuPanelItem* row = MenuPanel1->AddNormal(
          caption,
          EventRowColor(static_cast<TColour>(event->GetEventSource().GetListColor()), event->GetCRS().GetAny()),
          EventIcon(type, found));
      // The row carries its index into FRows, never the event: a click after a model run finds no freed event.
      row->SetData(reinterpret_cast<void*>(static_cast<intptr_t>(FRows.size())));
      FRows.emplace_back(event);
    }
  }
  int selected = -1;
  // A row matches when its event is still in the set and is the one selected, so rows whose event
  // has gone are passed over.
  if (set)
    for (size_t i = 0; i < FRows.size() && selected < 0; ++i)
      if (TMobEvent* event = FRows[i].FindIn(set->GetEvents()); event && FSelEvent.Names(*event))
        selected = static_cast<int>(i);
  // When the old selection is no longer listed, the first row takes its place, so a list with rows
  // does not end up without a selection.
  if (selected < 0 && !FRows.empty()) selected = 0;
  FSelEvent = selected >= 0 ? FRows[static_cast<size_t>(selected)] : TEventRef();
  if (selected >= 0) MenuPanel1->Items(selected)->SetSelected(true);
  MenuPanel1->OnSelect = [this](TMenuPanelItem* ASender) {
    if (ASender) SelectRow(static_cast<int>(reinterpret_cast<intptr_t>(ASender->GetData())));
  };
}

// TFrameDisplay overrides.

void TFrameEvents::Refresh() {
  TFrameDisplay::Refresh();
  TUndoObject* object = GetSelObject();
  // The selected object may be the mob or something beneath it; in the second case its TMob
  // ancestor supplies the events, and FMob is null if there is none.
  FMob = object ? (dynamic_cast<TMob*>(object) ? static_cast<TMob*>(object) : object->GetAncestor<TMob>()) : nullptr;
  FFarm = FMob ? FMob->GetAncestor<TFarm>() : nullptr;
  FCal = FMob ? FMob->GetCal() : nullptr;
  FLongTerm = FMob && FMob->GetLongTerm();

  if (parentWidget()) show();
  EnableOutputs(false, false);
  if (TTovrelPersist* persist = FindPersist()) persist->LoadPanel(*pnlLeft, kPanelKey);
  // A remembered width below the minimum is raised: 90 becomes 118, while 150 stays.
  if (pnlLeft->width() < kLeftMinWidth) pnlLeft->resize(kLeftMinWidth, pnlLeft->height());

  const bool enabled = !GetLocked() && object;
  // Must precede RefreshNewButton, which reads the button's enabled state and passes it to the
  // layout rules.
  btnNew2->SetEnabled(enabled);
  btnDelete2->SetEnabled(enabled);
  RefreshNewButton();

  if (!FMob) {
    MenuPanel1->Clear();
    FRows.clear();
    FSelEvent.Clear();
    ShowEventFrame();
    return;
  }
  if (!GetHistoryOnly()) {
    // Rebuilds the system events, so that the list shows those of the current run.
    if (TPeriodList* periods = FMob->GetStockPeriods().GetAllUnits()) periods->ForceRun(false);
    // Sorting comes after the run, which may add events, and before RefreshList, which lists them
    // in set order.
    if (TEventSet* set = ShownSet()) set->SortByDate();
  }
  RefreshList();
  RefreshButtons();
  RefreshNewButton();
  ShowEventFrame();
  if (FFrameDisplay) FFrameDisplay->Refresh();
}

void TFrameEvents::RefreshColor() {
  TFrameDisplay::RefreshColor();
  MenuPanel1->SetColor(Palette().ListView().Face());
  pnlBack->SetColor(Palette().Background().Face());
  if (FFrameDisplay) FFrameDisplay->RefreshColor();
}

void TFrameEvents::TidyUp() {
  TFrameDisplay::TidyUp();
  if (GetSelObject() && FFrameDisplay) FFrameDisplay->TidyUp();
}

// Selection and the editor.

void TFrameEvents::ClearSelection() { FSelEvent.Clear(); }

void TFrameEvents::SetSelEvent(const TMobEvent* AEvent) { FSelEvent = TEventRef(AEvent); }

// Acts only while nothing is selected and changes just the reference, so the list and editor
// follow at the next refresh. If IncludeEvent then leaves the event out, RefreshList selects the
// first row instead.
void TFrameEvents::SelectFirstByType(int AType) {
  if (!FSelEvent.Empty() || !FMob) return;
  TEventList& list = FMob->GetEvents();
  TEventSet* set = GetMonthCode() != 0 ? list.GetMonthByCode(GetMonthCode(), 0) : &list.GetDisplay();
  if (!set) return;
  for (TMobEvent* event : set->GetEvents())
    if (event && event->GetEventType() == AType) {
      FSelEvent = TEventRef(event);
      return;
    }
}

// Looks the event up again on each call, so the pointer is good only until the next model run or
// deletion; null means nothing is selected or the event is no longer in the shown set.
TMobEvent* TFrameEvents::GetSelEvent() const {
  TEventSet* set = ShownSet();
  return set ? FSelEvent.FindIn(set->GetEvents()) : nullptr;
}

void TFrameEvents::SelectRow(int ARow) {
  if (ARow < 0 || ARow >= static_cast<int>(FRows.size())) return;
  FSelEvent = FRows[static_cast<size_t>(ARow)];
  RefreshButtons();
  ShowEventFrame();
}

// Brings the editor into line with the selection: it drops a frame of the wrong class, creates one
// if needed, detaches an event that has gone, and then hands over the selected one. Painting is
// frozen so that the intermediate states are not seen.
void TFrameEvents::ShowEventFrame() {
  const TUpdatesFrozen frozen(*this);
  TMobEvent* event = GetSelEvent();
  if (!event) {
    pnlPlot->hide();
    boxEditor->hide();
    ReleaseEditor();
    return;
  }
  pnlPlot->show();
  boxEditor->show();
  const TViewFrameClass* wanted = GetEventEditors().Find(event->GetEventType());
  // Descriptors are compared by address, which works because a frame class returns one static
  // descriptor. A type without an editor gives null here, so the old frame is released before the
  // return below.
  if (FFrameDisplay && &FFrameDisplay->GetFrameClass() != wanted) ReleaseEditor();
  if (!wanted) return;
  if (!FFrameDisplay) {
    TViewFrame* view = wanted->Create(this);
    auto* editor = dynamic_cast<TFrameDisplay*>(view);
    if (!editor) {
      delete view;
      return;
    }
    editor->setParent(pnlPlot);
    pnlPlot->AlignLayout().addWidget(editor);
    editor->SetMiniature(true);
    editor->pnlHeader->setVisible(FShowEventHeaders);
    editor->show();
    FFrameDisplay = editor;
    FEditorEvent.Clear();
  }
  // An event the editor still holds that is gone (regenerated by a run, deleted) is forgotten without its TidyUp,
  // which would read it.
  TEventSet* set = ShownSet();
  // The mob's full set is searched, so an event that has merely left the shown month still counts
  // as alive. FMob is not null here, because GetSelEvent found an event.
  if (!FEditorEvent.Empty() && (!set || !FEditorEvent.FindIn(FMob->GetEvents().GetAll().GetEvents())))
    FFrameDisplay->ClearSelObject();
  if (auto* editor = dynamic_cast<TEventEditor*>(FFrameDisplay)) editor->SetSelCol(FSelCol);
  FFrameDisplay->SetSelObject(event);
  FEditorEvent = TEventRef(event);
  TPlan* plan = GetSelObject() ? GetSelObject()->GetAncestor<TPlan>() : nullptr;
  // The lock of an enclosing plan also locks the editor, even when this frame itself is not
  // locked.
  FFrameDisplay->SetLocked(GetLocked() || (plan && plan->GetLocked()));
  boxEditor->UpdateExtent();
}

void TFrameEvents::ReleaseEditor() {
  if (!FFrameDisplay) return;
  // The editor's event may be gone; its pending edit is committed only while the event is still in the mob's list.
  if (FMob && FEditorEvent.FindIn(FMob->GetEvents().GetAll().GetEvents())) FFrameDisplay->TidyUp();
  delete FFrameDisplay;
  FFrameDisplay = nullptr;
  FEditorEvent.Clear();
}

// The commands.

double TFrameEvents::DefaultEventDate() {
  // The new event is noted before the calendar is checked, so it counts even when the date falls
  // back to 0.
  NoteNewEvent();
  if (!FCal) return 0;
  return ::DefaultEventDate(FCal->GetDisplay(), GetMonthCode(), GetSubCode(), GetClock().Now());
}

void TFrameEvents::NewEvent(TNewEventItem AItem) {
  if (!FMob || GetLocked()) return;
  const TUndoClass eventClass = TEventList::GetEventClass(NewEventItemInfo(AItem).Type);
  if (!eventClass) return;
  TEventList& list = FMob->GetEvents();
  TMobEvent* event = list.AddEvent(eventClass);
  if (!event) return;
  if (AItem == niMoveIn || AItem == niMoveOut)
    static_cast<TShedMove*>(event)->SetDirection(AItem == niMoveIn ? sdMoveIn : sdMoveOut);
  // The date is set before ApplyDefaults, which uses it to look up the mob's period, age and unit.
  event->SetEventDate(DefaultEventDate());
  ApplyDefaults(AItem, *event);
  // The sets are refreshed before the list is rebuilt from them. If the new event is not listed in
  // the shown set, RefreshList falls back to the first row.
  list.RefreshSets();
  FSelEvent = TEventRef(event);
  RefreshList();
  RefreshButtons();
  ShowEventFrame();
  Changed();
  if (AItem == niMgte) LogActivity(121);
}

void TFrameEvents::ApplyDefaults(TNewEventItem AItem, TMobEvent& AEvent) {
  const double date = AEvent.GetEventDate();
  TMobPeriodState period;
  const bool hasPeriod = FMob->GetMobPeriodOn(date, period);
  switch (AItem) {
    case niPurchase:
    case niTransferIn:
    case niWeaning: {
      TAcquireAge& adult = static_cast<TAcquire&>(AEvent).GetAdult();
      // Without a period on that date the weights keep the values the new event came with, but the
      // live CV below is still set.
      if (hasPeriod) {
        adult.SetLiveWt(period.StartLiveWt);
        if (AItem != niPurchase) adult.SetWoolWt(period.StartFleeceWt);
      }
      adult.SetLiveCV(AItem == niWeaning ? kWeanInLiveCV : PurchaseLiveCV(FMob->GetAgeByDate(date)));
      break;
    }
    case niTransferOut:
      // Only for a grazed-off mob does a transfer out start with svAll; otherwise the verb stays
      // as created.
      if (FMob->GetOwnership() == osGrazedOff) static_cast<TDisposeEvent&>(AEvent).GetSell().SetVerb(svAll);
      break;
    case niUnitTransfer:
      if (TPlan* plan = FMob->GetAncestor<TPlan>())
        static_cast<TUnitMove2&>(AEvent).SetDestIndex(plan->GetFarmlets().DefaultDestUnit(FMob->GetUnitOn(date)));
      break;
    default:
      break;
  }
}

// Finds the row to select next before anything is removed, since matching rows needs the live
// event. With rows 0 to 3, deleting row 1 selects the former row 2; deleting row 3 leaves the
// reference empty, and the next RefreshList picks the first row.
void TFrameEvents::DeleteEvent() {
  TMobEvent* event = GetSelEvent();
  if (!event || !FMob) {
    Changed();
    return;
  }
  TEventRef next;
  for (size_t i = 0; i < FRows.size(); ++i)
    if (FRows[i].Names(*event)) {
      if (i + 1 < FRows.size()) next = FRows[i + 1];
      break;
    }
  if (event->GetEventType() == etMate) {
    // A mating event stands for its mating: the mating goes, and with it every event the program made for it.
    TMating* mating = static_cast<TMatingEvent*>(event)->Mating.Get();
    TMatingList* matings = FMob->GetMatings();
    const int index = mating && matings ? matings->IndexOf(mating) : -1;
    if (index < 0) return;
    matings->DeleteItem(index);
    // The event pointer must not be used from here on, because the event may have been freed along
    // with its mating.
    FMob->GetEvents().UpdateSystemEvents();
    FSelEvent = next;
    RefreshButtons();
    ShowEventFrame();
    return;
  }
  TEventList& list = FMob->GetEvents();
  const int index = list.IndexOf(event);
  if (index >= 0) {
    list.DeleteItem(index);
    list.RefreshSets();
    FSelEvent = next;
  }
  RefreshButtons();
  ShowEventFrame();
  Changed();
}

void TFrameEvents::Splitter1Moved() {
  // Clamped before saving, so a width below 118 pixels is not stored.
  if (pnlLeft->width() < kLeftMinWidth) pnlLeft->resize(kLeftMinWidth, pnlLeft->height());
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlLeft, kPanelKey);
}

// Helpers.

bool TFrameEvents::GetShowMiniToolBar() const { return !pnlMiniToolBar->isHidden(); }

// setVisible records the panel's own state, which the getter reads with isHidden, so the answer
// does not depend on whether the frame is on screen.
void TFrameEvents::SetShowMiniToolBar(bool AValue) { pnlMiniToolBar->setVisible(AValue); }

// An object whose code is not 'M' gives history only, and then RefreshList shows no rows and
// Refresh does not run the model; no object at all gives false.
bool TFrameEvents::GetHistoryOnly() const { return GetSelObject() && GetSelObject()->GetCode() != 'M'; }

TEventSet* TFrameEvents::ShownSet() const {
  if (!FMob) return nullptr;
  TEventList& list = FMob->GetEvents();
  return GetMonthCode() != 0 ? list.GetMonthByCode(GetMonthCode(), GetSubCode()) : &list.GetDisplay();
}

// Filter is left for the caller to set. Without a mob only the lock is filled in and the rest
// keeps its defaults.
TNewMenuContext TFrameEvents::NewMenuContext() const {
  TNewMenuContext context;
  context.Locked = GetLocked();
  if (!FMob) return context;
  context.SheepMob = FMob->GetSpecies() == spSheep && GetSelObject() && GetSelObject()->GetCode() == 'M';
  context.Stag = FMob->GetMobSex() == sxStag;
  context.Ownership = FMob->GetOwnership();
  context.LongTerm = FLongTerm;
  context.UK = FFarm && FFarm->GetContext().GetUK();
  const TPlan* plan = FMob->GetAncestor<TPlan>();
  context.ShowFarmlets = plan && plan->GetShowFarmlets();
  TTovrelPersist* persist = FindPersist();
  context.OffFarmTransfers = persist && persist->GetAsBool("OffFarmTransfers");
  return context;
}

// Recomputes the item states and shapes the button to them. With one visible item a click creates
// that event directly; with several the button opens the menu; with none it is disabled and its
// look is left alone.
void TFrameEvents::RefreshNewButton() {
  mnuNewPopup();
  const TNewButtonLayout layout = NewButtonLayout(FNewStates, GetLocked(), btnNew2->GetEnabled());
  TTovrelPersist* persist = FindPersist();
  const int width = persist ? persist->ButtonWidth(layout.BaseWidth) : layout.BaseWidth;
  FHasOneCommand = layout.VisibleCount == 1;
  if (layout.VisibleCount == 0) {
    btnNew2->SetEnabled(false);
    return;
  }
  btnNew2->resize(width, btnNew2->height());
  btnNew2->SetCaption(layout.Caption);
  btnNew2->SetArrow(layout.Arrow);
  btnNew2->SetEnabled(layout.Enabled);
  if (FHasOneCommand) {
    FOneCommand = layout.Command;
    btnNew2->SetPopupMenu(nullptr);
    btnNew2->SetGlyph(ToQImage(ImageList1.GetBitmap(NewEventItemInfo(layout.Command).Icon)));
    btnNew2->SetOnClick([this](QWidget&) { NewEvent(FOneCommand); });
  } else {
    btnNew2->SetPopupMenu(mnuNew);
    btnNew2->SetGlyph(QImage());
    // Drops the handler of an earlier single-item layout, which would otherwise still create an
    // event on a click.
    btnNew2->SetOnClick(nullptr);
  }
}

// A handler in OnChange takes over the refresh; this frame refreshes itself only when there is
// none.
void TFrameEvents::Changed() {
  if (OnChange) {
    OnChange(*this);
  } else {
    Refresh();
  }
}

void TFrameEvents::LogActivity(int ACode) const {
  if (TFarmCloudLink* link = GetFarmCloudLink(); link && FFarm) link->LogActivity(*FFarm, ACode);
}
