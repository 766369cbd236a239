/*
 * Lays out one period per month of the calendar's run range and books the mobs' sales, purchases
 * and traded transfers into the period whose month code matches. FillFromMobs drives the work: it
 * empties the list, takes the mobs, makes the months, then has GetByCode find the period for an
 * event. The periods must exist before the events are read, because an event whose month has no
 * period is passed over.
 */
#include "model/stock/month_period_list.h"

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/stock/mob.h"

namespace {

// A transfer counts as trade when the other end values it, inside or outside the business.
bool TransferTraded(const TRemoteMob& AOtherEnd) {
  const TResolveSaleStatus status = AOtherEnd.GetSaleStatus();
  return status == rssInternal || status == rssExternal;
}

}  // namespace

TMonthPeriodList::TMonthPeriodList(TUndoObject* AParent) : TTypedPeriodList(AParent) {}

TMonthPeriodList::~TMonthPeriodList() { FMobs.clear(); }

// Scans from the front, so each lookup costs up to one comparison per period.
TMonthPeriod* TMonthPeriodList::GetByCode(int ACode) const {
  for (int i = 0; i < GetCount(); ++i) {
    auto* period = static_cast<TMonthPeriod*>(GetItem(i));
    if (period->GetMonthCode() == ACode) return period;
  }
  return nullptr;
}

void TMonthPeriodList::FillFromMobs(const std::vector<TMob*>& AMobs) {
  Clear();
  ClearMobsAndBlocks();
  for (TMob* mob : AMobs) AddMob(mob);
  const TMonthRange& run = FindCal().GetRun();
  int code = run.GetStart1Code();
  // The code moves on with the counter: a count of 3 gives the start month and the two after it.
  for (int i = 0; i < run.GetCount(); ++i, code = NextMonthCode(code)) {
    TMonthPeriod& period = Add();
    period.SetStartDate(SubMonthStartDay(code, 0));
    period.SetEndDate(SubMonthEndDay(code, 0));
  }
  for (TMob* mob : FMobs) {
    const TEventSet& events = mob->GetEvents().GetAll();
    for (int i = 0; i < events.GetCount(); ++i) {
      TMobEvent* event = events.GetEvent(i);
      if (event->GetIsNull()) continue;
      TMonthPeriod* period = GetByCode(event->GetMonthCode());
      if (!period) continue;
      switch (event->GetEventType()) {
        case etSale:
          period->AddSale1(static_cast<TDisposeEvent*>(event));
          break;
        case etPurchase:
          period->AddPurchase1(static_cast<TAcquire*>(event));
          break;
        case etTransferOut:
          // The other end is the destination here and the source event for a transfer in; an
          // untraded transfer leaves its month untouched.
          if (TransferTraded(static_cast<TTransferOut*>(event)->GetDest())) period->AddSale1(static_cast<TDisposeEvent*>(event));
          break;
        case etTransferIn:
          if (TransferTraded(static_cast<TTransferIn*>(event)->GetSourceEvent()))
            period->AddPurchase1(static_cast<TAcquire*>(event));
          break;
        default:
          break;
      }
    }
  }
  // These come last, when the periods are all present and booked.
  SortByDate();
  RefreshSets();
}
