/*
 * Keeps an editable copy of a mob's shed occupancy and carries changed moves back to the mob's
 * events. Filling takes the counts from the model's periods and ties events to periods by start
 * day. An edit then replays the moves from the first period on, since each shed count depends on
 * the one before. Dead moves have to be marked after that replay and before the write-back, which
 * deletes only moves already marked.
 */
#include "reports/stock/housing/location_data.h"

#include <algorithm>

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/shed_move.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

TLocationPeriod& TLocationData::Add() { return *FPeriods.emplace_back(std::make_unique<TLocationPeriod>(this)); }

// A linear search that needs an exact match: a day inside a period finds nothing, so an event
// dated there is left out of the copy.
TLocationPeriod* TLocationData::FindByStartDay(int ADay) const {
  for (const auto& period : FPeriods)
    if (period->StartDay == ADay) return period.get();
  return nullptr;
}

void TLocationData::FillFromMob(TMob& AMob) {
  Clear();
  TCalendar* cal = AMob.GetCal();
  // A mob without a calendar leaves the copy empty with day 0 as its origin.
  FFirstDay = cal ? cal->GetDisplay().GetStartDateInt() : 0;
  TMobPeriodList* periods = AMob.GetMobPeriods().GetByUnit(-1);
  if (!periods || !cal) return;
  const TMobPeriodSet& shown = periods->GetDisplay();
  int before = 0;
  for (int i = 0; i < shown.GetCount(); ++i) {
    const TMobPeriod& model = *shown.GetPeriod(i);
    TLocationPeriod& period = Add();
    period.StartDay = model.GetStartDateInt();
    period.Days = model.GetDays();
    period.NumTot = model.GetNumber();
    period.NumShed = model.GetNumShed();
    // Each period opens with the previous period's closing head. For closing counts of 100 and 80,
    // NumInit is 0 and then 100.
    period.NumInit = before;
    before = model.GetNumber();
  }
  const TMonthList& subMonths = cal->GetDisplay().GetSubMonths();
  // The three passes over status run from weakest to strongest: a shed move replaces a sub-month
  // start, and a trade replaces either.
  for (int i = 0; i < subMonths.GetCount(); ++i)
    if (TLocationPeriod* period = FindByStartDay(subMonths.GetMonth(i)->GetStartDateInt())) period->Status = lsSubMonth;
  const TEventSet& events = AMob.GetEvents().GetDisplay();
  for (int i = 0; i < events.GetCount(); ++i) {
    const auto* move = dynamic_cast<const TShedMove*>(events.GetEvent(i));
    if (!move) continue;
    if (TLocationPeriod* period = FindByStartDay(move->GetDateInt())) {
      period->Status = lsMove;
      period->EventMeasure = move->GetMeasure();
      period->EventDirection = move->GetDirection();
      period->EventValue = move->GetValue();
    }
  }
  // A separate pass lets a trade win whatever its place in the event list. The move fields filled
  // above remain, so Update still applies that move, but the write-back skips the period because
  // its status is no longer lsMove.
  for (int i = 0; i < events.GetCount(); ++i) {
    const TMobEvent& event = *events.GetEvent(i);
    switch (event.GetEventType()) {
      case etSale:
      case etPurchase:
      case etTransferOut:
      case etTransferIn:
        if (TLocationPeriod* period = FindByStartDay(event.GetDateInt())) period->Status = lsTrade;
        break;
      default:
        break;
    }
  }
}

void TLocationData::SetEvent(int AIndex, int AHead) {
  if (AIndex < 0 || AIndex >= Count()) return;
  TLocationPeriod& period = GetPeriod(AIndex);
  // This replaces any earlier status, a trade included, so the write-back will now store the move.
  period.Status = lsMove;
  period.EventDirection = sdSetTo;
  period.EventMeasure = smNumber;
  period.EventValue = static_cast<float>(std::max(AHead, 0));
  Run();
}

void TLocationData::Run() {
  // The running count is passed by reference through every period, so the periods must be in date
  // order.
  int shed = 0;
  for (const auto& period : FPeriods) period->Update(shed);
}

void TLocationData::DeleteDeadEvents() {
  int before = 0;
  for (const auto& period : FPeriods) {
    // The comparison needs counts fresh from Run. With counts of 40 and 40, a move in the second
    // period is dead; in the first period, a move that leaves the shed empty is dead.
    if (period->Status == lsMove && period->NumShed == before) period->Status = lsDeadMove;
    before = period->NumShed;
  }
}

void TLocationData::UpdateMobEvents(TMob& AMob) const {
  TEventList& list = AMob.GetEvents();
  // Each day is looked up once, so the events this walk adds or deletes cannot be met again; the sets start current.
  list.RefreshSets();
  int date = FFirstDay;
  for (const auto& period : FPeriods) {
    const int day = date;
    // The day is rebuilt by adding up lengths from FFirstDay, so the periods must follow on
    // without gaps. The date advances before the skip below, or later moves would land too early.
    date += period->Days;
    if (period->Status != lsMove && period->Status != lsDeadMove) continue;
    TMobEvent* found = list.GetDisplay().FindByDateAndType(day, etShedMove);
    if (period->Status == lsDeadMove) {
      if (found) {
        // The event was found through the display set, but deletion works on the full list, so its
        // index there is looked up first.
        const int index = list.IndexOf(found);
        if (index >= 0) list.DeleteItem(index);
      }
      continue;
    }
    auto* move = dynamic_cast<TShedMove*>(found);
    if (!move) move = dynamic_cast<TShedMove*>(list.AddEvent(&TShedMove::ClassInfo()));
    if (!move) continue;
    move->SetEventDate(day);
    move->SetDirection(period->EventDirection);
    move->SetMeasure(period->EventMeasure);
    move->SetValue(period->EventValue);
  }
}

int TLocationData::DayOf(int AIndex) const {
  int day = 0;
  // Stops at the last period, so an index past the end gives the total. Lengths of 31 and 28 give
  // 59 for index 2.
  for (int i = 0; i < AIndex && i < Count(); ++i) day += GetPeriod(i).Days;
  return day;
}

std::vector<TLocationHandle> TLocationData::Handles() const {
  std::vector<TLocationHandle> handles;
  int day = 0;
  for (int i = 0; i < Count(); ++i) {
    const TLocationPeriod& period = GetPeriod(i);
    // Plain periods and dead moves get no node, though their days still count towards the later
    // nodes' positions.
    if (period.Status == lsSubMonth || period.Status == lsMove || period.Status == lsTrade)
      handles.push_back({i, day, period.NumShed});
    day += period.Days;
  }
  return handles;
}
