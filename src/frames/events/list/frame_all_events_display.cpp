/*
 * Specialises the event list for a mob's Events view. IncludeEvent packs the filter, month,
 * embedding flag and calendar range into a TListedRange and leaves the decision to
 * DisplayListIncludes, while Refresh and NoteNewEvent report activity.
 */
#include "frames/events/list/frame_all_events_display.h"

#include "frames/events/rules/event_list_rules.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/mob_event.h"

TFrameAllEventsDisplay::TFrameAllEventsDisplay(QWidget* AOwner) : TFrameAllEvents(AOwner) {
  FMonthCode = 0;
  Title().UID = 201;
}

const TViewFrameClass& TFrameAllEventsDisplay::FrameAllEventsDisplayClass() {
  static const TViewFrameClass kClass{"TFrameAllEventsDisplay",
                                      [](QWidget* AOwner) { return new TFrameAllEventsDisplay(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameAllEventsDisplay::GetFrameClass() const { return FrameAllEventsDisplayClass(); }

void TFrameAllEventsDisplay::Refresh() {
  TFrameAllEvents::Refresh();
  if (FCorvith) Title().SetPageName("Events");
  // FLogged limits activity 119 to one report per frame instance, and a refresh without an object
  // does not use it up.
  if (GetSelObject() && !FLogged) {
    LogActivity(119);
    FLogged = true;
  }
}

bool TFrameAllEventsDisplay::IncludeEvent(const TMobEvent& AEvent) const {
  TListedRange range;
  range.Filter = FFilter;
  range.MonthCode = GetMonthCode();
  range.Corvith = FCorvith;
  // Without a calendar the range keeps its default start and end.
  if (FCal) {
    range.DisplayStart = FCal->GetDisplay().GetStartDateInt();
    range.DisplayEnd = FCal->GetDisplay().GetEndDateInt();
  }
  return DisplayListIncludes(range, AEvent.GetEventType(), AEvent.GetDateInt(), AEvent.GetMonthCode());
}

void TFrameAllEventsDisplay::NoteNewEvent() { LogActivity(120); }
