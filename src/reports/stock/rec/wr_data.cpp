/*
 * Counts head by event type into reconciliation rows, per mob of an enterprise or per enterprise
 * of a plan. Both fills clear the old rows, pass each mob through FillFromMob once for its row and
 * once for the total, and drop rows without counts at the end. FillFromMob adds to the row it is
 * given and does not clear it, which is how several mobs gather in one enterprise row. Owner is a
 * plain pointer to the mob, enterprise or plan, so that object must outlive its use through the
 * row.
 */
#include "reports/stock/rec/wr_data.h"

#include <algorithm>

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "reports/stock/events/longest_text.h"

void TWREvent::IncFromAcquire(const TAcquire& AEvent) {
  Adult.TotNumber += static_cast<float>(AEvent.GetAdult().GetNumber());
  Offspring.TotNumber += static_cast<float>(AEvent.GetOffspring().GetNumber());
}

// Serves finds, which arrive as acquisitions but reduce Died: 5 deaths and 2 found give 3. With
// more finds than deaths the count goes below zero, and Any still sees it.
void TWREvent::DecFromAcquire(const TAcquire& AEvent) {
  Adult.TotNumber -= static_cast<float>(AEvent.GetAdult().GetNumber());
  Offspring.TotNumber -= static_cast<float>(AEvent.GetOffspring().GetNumber());
}

void TWREvent::IncFromDispose(const TDisposeEvent& AEvent) {
  Adult.TotNumber += static_cast<float>(AEvent.GetAdult().GetNumber());
  Offspring.TotNumber += static_cast<float>(AEvent.GetOffspring().GetNumber());
}

void TWRData::Clear() {
  FRows.clear();
  FTotal.Clear();
}

void TWRData::FillFromMob(TMob& AMob, TWRRow& ARow) {
  // The run makes the month openings and closings counted below.
  if (TMobPeriodList* periods = AMob.GetMobPeriods().GetAllUnits()) periods->RunIfNeeded1();
  const TCalendar* cal = AMob.GetCal();
  const TMonthList* months = cal ? &cal->GetDisplay().GetMonths() : nullptr;
  // Openings are taken from the first display month and closings from the last; adding those of
  // the months between would count the same head repeatedly. Without display months both codes are
  // 0.
  const int firstCode = months && months->GetCount() > 0 ? months->GetFirst()->GetCode() : 0;
  const int lastCode = months && months->GetCount() > 0 ? months->GetLast()->GetCode() : 0;
  for (TMobEvent* event : AMob.GetEvents().GetDisplay().GetEvents()) {
    // A failed cast gives null, so an event whose class does not fit its type is skipped.
    const auto* acquire = dynamic_cast<const TAcquire*>(event);
    const auto* dispose = dynamic_cast<const TDisposeEvent*>(event);
    switch (event->GetEventType()) {
      case etSale:
        if (dispose) ARow.Sold.IncFromDispose(*dispose);
        break;
      case etPurchase:
        if (acquire) ARow.Bought.IncFromAcquire(*acquire);
        break;
      case etDeath:
      case etLost:
        if (dispose) ARow.Died.IncFromDispose(*dispose);
        break;
      case etWeanIn:
        if (acquire) ARow.WeanIn.IncFromAcquire(*acquire);
        break;
      case etTransferOut:
        // The offspring flag sends a transfer out to one of two columns, so no head is counted in
        // both.
        if (dispose) (dispose->GetIsOffspring() ? ARow.WeanOut : ARow.TransferOut).IncFromDispose(*dispose);
        break;
      case etTransferIn:
        if (acquire) ARow.TransferIn.IncFromAcquire(*acquire);
        break;
      case etMonthInitial:
        if (acquire && event->GetMonthCode() == firstCode) ARow.Open.IncFromAcquire(*acquire);
        break;
      case etMonthFinal:
        if (acquire && event->GetMonthCode() == lastCode) ARow.Close.IncFromAcquire(*acquire);
        break;
      case etFound:
        if (acquire) ARow.Died.DecFromAcquire(*acquire);
        break;
      default:
        break;
    }
  }
}

void TWRData::FillFromEnterprise(TEnterprise& AEnt) {
  Clear();
  FTotal.Owner = &AEnt;
  FTotal.Name = "Total";
  const TMobList& mobs = AEnt.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) {
    TMob& mob = *mobs.GetMob(i);
    TWRRow& row = *FRows.emplace_back(std::make_unique<TWRRow>());
    row.Name = mob.GetName();
    row.Owner = &mob;
    FillFromMob(mob, row);
    // The total is counted from the events again, not summed from the rows, so purging rows cannot
    // change it.
    FillFromMob(mob, FTotal);
  }
  PurgeEmpties();
}

void TWRData::FillFromPlan(TPlan& APlan) {
  Clear();
  FTotal.Owner = &APlan;
  FTotal.Name = "Total";
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise& enterprise = *enterprises.GetEnterprise(e);
    TWRRow& row = *FRows.emplace_back(std::make_unique<TWRRow>());
    row.Name = enterprise.GetName();
    row.Owner = &enterprise;
    const TMobList& mobs = enterprise.GetMobs();
    for (int i = 0; i < mobs.GetCount(); ++i) {
      FillFromMob(*mobs.GetMob(i), row);
      FillFromMob(*mobs.GetMob(i), FTotal);
    }
  }
  PurgeEmpties();
}

void TWRData::PurgeEmpties() {
  // Counts that cancel out also empty a row: a mob with just 2 lost and 2 found has Died at 0 and
  // is dropped.
  std::erase_if(FRows, [](const std::unique_ptr<TWRRow>& ARow) { return ARow->Empty(); });
}

std::string TWRData::LongestName() const {
  return LongestText(FRows, [](const TWRRow& ARow) -> const std::string& { return ARow.Name; });
}
