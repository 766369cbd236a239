/*
 * Builds, on demand, the sorted event views that the reports read for one mob in one allocation
 * unit. Each getter first refills when Touch has cleared the intact flag, so a single fill serves
 * all the views until the next Touch. The fill walks the mob's event list once, hands each event's
 * pointer to the views it belongs to, and sorts them at the end.
 */
#include "model/events/event_data.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/event_display_set.h"
#include "model/events/event_display_sets.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_owner_query.h"

TEventData::TEventData(TMobOwnerQuery* AParent, int AUnitIndex)
    : FParent(AParent),
      FUnitIndex(AUnitIndex),
      FAll(std::make_unique<TEventDisplaySet>(this, 0, 0, 0, 0)),
      FDisplay(std::make_unique<TEventDisplaySet>(this, 0, 0, 0, 0)),
      FDisplaySoFar(std::make_unique<TEventDisplaySet>(this, 0, 0, 0, 0)),
      FMonthsByCode(std::make_unique<TEventDisplaySets>(this)) {}

TEventData::~TEventData() = default;

TEventDisplaySet& TEventData::GetAll() {
  FillIfNeeded();
  return *FAll;
}

TEventDisplaySet& TEventData::GetDisplay() {
  FillIfNeeded();
  return *FDisplay;
}

TEventDisplaySet& TEventData::GetDisplaySoFar() {
  FillIfNeeded();
  return *FDisplaySoFar;
}

TEventDisplaySet* TEventData::GetMonthByCode(int ACode, int ASubCode) {
  FillIfNeeded();
  TEventDisplaySet* set = FMonthsByCode->GetItem(ACode, ASubCode);
  set->SetParent(this);
  return set;
}

void TEventData::FillIfNeeded() {
  if (!FIntact) Fill();
}

// Empties the views before anything else, so no pointer from the previous fill survives. Without a
// mob there are no events, and the empty views still count as intact.
void TEventData::Fill() {
  FMonthsByCode->ClearContents();
  FAll->Clear();
  FDisplay->Clear();
  FDisplaySoFar->Clear();
  const TCalendar* cal = FParent ? FParent->GetMobCalendar() : nullptr;
  if (cal) {
    FAll->SetDates(cal->GetRun().GetStartDate(), cal->GetRun().GetEndDate());
    FDisplay->SetDates(cal->GetDisplay().GetStartDate(), cal->GetDisplay().GetEndDate());
    FDisplaySoFar->SetDates(cal->GetDisplay().GetStartDate(), cal->GetDisplay().GetEndDate());
  }
  const TEventList* events = FParent ? FParent->GetMobEvents() : nullptr;
  for (int i = 0; events && i < events->GetCount(); ++i) {
    TMobEvent* e = events->GetEvent(i);
    // The unit is looked up for the event's own day, and a negative index skips the test. FParent
    // cannot be null here, since the events came from it.
    if (FUnitIndex >= 0 && FParent->GetUnitOn(e->GetDateInt()) != FUnitIndex) continue;
    FAll->AddPointer(e);
    FMonthsByCode->GetItem(e->GetMonthCode(), 0)->AddPointer(e);
    FMonthsByCode->GetItem(e->GetMonthCode(), e->GetSubCode())->AddPointer(e);
    // A mating event outside the display range still reaches both views. An etMate2 event outside
    // it that is still in the future goes to FDisplay but not to FDisplaySoFar.
    const bool shown = (cal && cal->GetDisplay().GetMonthCodeInRange(e->GetMonthCode())) || e->GetIsMatingEvent();
    const bool dairyMating = e->GetEventType() == etMate2;
    if (shown || dairyMating) FDisplay->AddPointer(e);
    if (shown || (dairyMating && !e->GetIsFuture())) FDisplaySoFar->AddPointer(e);
  }
  FAll->SortByDate();
  FDisplay->SortByDate();
  FDisplaySoFar->SortByDate();
  FMonthsByCode->SortByDate();
  FIntact = true;
}
