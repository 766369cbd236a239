#include "model/events/event_set.h"

#include <algorithm>
#include <cmath>

#include "common/month_code.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"

TEventSet::TEventSet(TEventList* AParent, int ACode, int ASubCode, double AStartDate, double AEndDate)
    : FParent(AParent), FCode(ACode), FSubCode(ASubCode), FStartDate(AStartDate), FEndDate(AEndDate) {}

void TEventSet::SetDates(double AStartDate, double AEndDate) {
  FStartDate = AStartDate;
  FEndDate = AEndDate;
}

int TEventSet::IndexOf(const TMobEvent* AEvent) const {
  const auto it = std::find(FEvents.begin(), FEvents.end(), AEvent);
  return it == FEvents.end() ? -1 : static_cast<int>(it - FEvents.begin());
}

int TEventSet::GetDays() const { return static_cast<int>(std::nearbyint(FEndDate - FStartDate + 1)); }

double TEventSet::GetMidDate() const { return std::trunc((FStartDate + FEndDate) / 2); }

TMobEvent* TEventSet::AddEvent(TUndoClass AClass) {
  if (!FParent) return nullptr;
  TMobEvent* event = FParent->AddEvent(AClass);
  event->SetEventDate(GetMidDate());
  FParent->RefreshSets();
  return event;
}

void TEventSet::SortByDate() { TEventList::SortEvents(FEvents); }

