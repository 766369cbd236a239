/*
 * Narrows the event list and its New menu by a bit filter. The base Refresh calls back into
 * mnuNewPopup and IncludeEvent here, so the menu states and rows are already filtered when Refresh
 * goes on to settle the New and Delete buttons through AllEventsCommandState.
 */
#include "frames/events/list/frame_all_events.h"

#include <QAction>

#include <cmath>

#include "controls/buttons/panel_button.h"
#include "controls/base/custom_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "model/calendar/month_range.h"
#include "model/events/mob_event.h"
#include "model/stock/mob.h"

TFrameAllEvents::TFrameAllEvents(QWidget* AOwner) : TFrameEvents(AOwner) {
  SetShowMiniToolBar(true);
  Title().SetPageName("Events");
  Title().SetHelpPage("events");
}

const TViewFrameClass& TFrameAllEvents::FrameAllEventsClass() {
  static const TViewFrameClass kClass{"TFrameAllEvents",
                                      [](QWidget* AOwner) { return new TFrameAllEvents(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameAllEvents::GetFrameClass() const { return FrameAllEventsClass(); }

void TFrameAllEvents::Refresh() {
  TFrameEvents::Refresh();
  TNewMenuContext menu = NewMenuContext();
  menu.Filter = FFilter;
  TListCommandContext list;
  list.HasObject = GetSelObject() != nullptr;
  // Carries forward the result of the base Refresh, so a New button it disabled is known to the
  // rules.
  list.NewEnabled = btnNew2->GetEnabled();
  list.CanDelete = GetCanDelete();
  list.MonthCode = GetMonthCode();
  // Ages are asked for only when a single month is shown; with month code 0 the context keeps its
  // defaults.
  if (FMob && list.MonthCode != 0) {
    list.MixedAge = FMob->GetMixedAge();
    list.AgeMonths = FMob->GetAge1(list.MonthCode);
  }
  const TListCommandState state = AllEventsCommandState(menu, list);
  btnNew2->SetEnabled(state.NewEnabled);
  btnDelete2->SetEnabled(state.DeleteEnabled);
  bool anyItem = false;
  for (const TNewItemState& item : GetNewStates()) anyItem = anyItem || item.Visible;
  // The tool bar's inner panel disappears when there is neither a visible New item nor anything in
  // the list.
  Panel2->setVisible(anyItem || MenuPanel1->Any());
}

void TFrameAllEvents::mnuNewPopup() {
  if (!GetSelObject()) return;
  TNewMenuContext context = NewMenuContext();
  context.Filter = FFilter;
  FNewStates = NewMenuStates(context);
  for (int i = 0; i < kNewEventItemCount; ++i) {
    QAction* action = NewAction(static_cast<TNewEventItem>(i));
    action->setVisible(FNewStates[i].Visible);
    action->setEnabled(FNewStates[i].Enabled);
  }
}

bool TFrameAllEvents::IncludeEvent(const TMobEvent& AEvent) const {
  return FilterHolds(FFilter, AEvent.GetEventType());
}

bool TFrameAllEvents::GetCanDelete() const {
  const TMobEvent* event = GetSelEvent();
  return event && event->GetCanDelete() && !GetLocked();
}
