/*
 * Walks every mob of a plan and flattens its displayed stock events into one list. Fill first
 * narrows the calendar's display range, then runs each mob and picks its events by type.
 * AddFromEvent sets what all items share (code, date, names, comment, age, class) and the branch
 * for the type adds the figures. Disposals and acquisitions go through an age part, which decides
 * between adults and offspring. The codes 1 to 16 given here are those TEventItem::GetCode turns
 * into text. A final sort merges the mobs by date.
 */
#include "analysis/event_dump.h"

#include <algorithm>
#include <stdexcept>

#include "common/number_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_event.h"
#include "model/events/mgt_event.h"
#include "model/events/mob_event.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/events/tail3.h"
#include "model/events/weight.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/hist.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "model/stock/velvet.h"

namespace {

constexpr size_t kCommentLength = 50;

// The stock class number of offspring, by species.
int32_t OffspringClass(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep: return 10;
    case spBeef: return 25;
    case spDeer: return 36;
    case spDairy: return 46;
  }
  // A species outside the four cases gets class 0, the same as an item's default.
  return 0;
}

// The number of a weighing or treatment, or when none was entered the head count just before the event.
int32_t NumberOrHeadCount(int32_t ANumber, const TMobEvent& AEvent) {
  // Zero counts as not entered: 0 with 249.6 head before the event gives 250.
  return ANumber != 0 ? ANumber : RoundToInt32(AEvent.GetMain().GetHistPre().GetCount());
}

}  // namespace

// Each item has its own heap block, so the returned reference holds while the list grows and is
// sorted, until Clear.
TEventItem& TEventDump::Add() { return *FItems.emplace_back(std::make_unique<TEventItem>()); }

TEventItem& TEventDump::AddFromEvent(int ACode, TMobEvent& AEvent, bool AIsAdult) {
  // Without a mob above it the event still gives an item, with code, date and comment but blank
  // names, age 0 and class 0.
  TMob* mob = AEvent.GetAncestor<TMob>();
  TEventItem& item = Add();
  item.EventTypeID = ACode;
  item.EventDate = AEvent.GetEventDate();
  if (mob) {
    item.MobName = mob->GetName();
    if (const TEnterprise* enterprise = mob->GetAncestor<TEnterprise>()) item.EntName = enterprise->GetName();
  }
  item.Comment = AEvent.GetComment();
  if (item.Comment.size() > kCommentLength) item.Comment = item.Comment.substr(0, kCommentLength - 3) + "...";
  if (!mob) return item;
  if (AIsAdult) {
    item.AgeMonths = RoundToInt32(mob->GetAgeByDate(item.EventDate));
    if (const TStockClass* stockClass = GetStockClassList().GetItem(mob->GetStockClassByDate(item.EventDate)))
      item.StockClassID = stockClass->DBIndex();
  } else {
    item.AgeMonths = RoundToInt32(mob->GetOffspringAgeByDate(item.EventDate));
    item.StockClassID = OffspringClass(mob->GetSpecies());
  }
  return item;
}

TEventItem* TEventDump::AddFromDisposeAge(int ACode, TDisposeAge& AAge, bool AIsAdult) {
  // Nullptr for the adult part makes Fill try the offspring next. The owner is tested before it is
  // dereferenced below, and nothing has been added to the list yet.
  if (!AAge.GetAny() || !AAge.GetOwner()) return nullptr;
  TEventItem& item = AddFromEvent(ACode, *AAge.GetOwner(), AIsAdult);
  item.Number = AAge.GetNumber();
  item.TotLiveWt = AAge.GetTotalLiveWt();
  item.TotCarcWt = AAge.GetTotalCarcWt();
  return &item;
}

TEventItem* TEventDump::AddFromAcquireAge(int ACode, TAcquireAge& AAge, bool AIsAdult) {
  if (!AAge.GetAny() || !AAge.GetOwner()) return nullptr;
  TEventItem& item = AddFromEvent(ACode, *AAge.GetOwner(), AIsAdult);
  item.Number = AAge.GetNumber();
  item.TotLiveWt = AAge.GetTotLiveWt();
  item.TotCarcWt = AAge.GetTotCarcWt();
  return &item;
}

void TEventDump::Clear() {
  while (!FItems.empty()) FItems.pop_back();
}

void TEventDump::Fill(TPlan& APlan) {
  TFarm* farm = APlan.GetOwnerFarm();
  if (!farm) throw std::runtime_error("The plan belongs to no farm: its stock events cannot be listed.");
  // The first twelve run months, never past the run's end.
  TCalendar& cal = farm->GetCalendar();
  cal.GetDisplay().SetStart1Code(cal.GetRun().GetStart1Code());
  // A run of 8 months shows all 8, one of 30 shows 12. The range is set before the mobs are
  // visited, since the loop below lists each mob's display set of events.
  cal.GetDisplay().SetCount(std::min(12, cal.GetRun().GetCount()));
  Clear();
  // One item per event: from the adults when they hold animals, else from the offspring.
  const auto disposal = [this](int ACode, TMobEvent& AEvent) -> TEventItem* {
    auto* event = dynamic_cast<TDisposeEvent*>(&AEvent);
    if (!event) return nullptr;
    // Adults win: 20 adults and 5 offspring give one item with Number 20. The offspring part is
    // looked at only when the adult part returned nullptr.
    if (TEventItem* item = AddFromDisposeAge(ACode, event->GetAdult(), true)) return item;
    return AddFromDisposeAge(ACode, event->GetOffspring(), false);
  };
  const auto acquisition = [this](int ACode, TMobEvent& AEvent) -> TEventItem* {
    auto* event = dynamic_cast<TAcquire*>(&AEvent);
    if (!event) return nullptr;
    if (TEventItem* item = AddFromAcquireAge(ACode, event->GetAdult(), true)) return item;
    return AddFromAcquireAge(ACode, event->GetOffspring(), false);
  };
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    const TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob& mob = *mobs.GetMob(m);
      // The mob is run before its display events are fetched, so the loop works on them as the run
      // leaves them.
      mob.GetStockPeriods().GetAllUnits()->ForceRun(false);
      const TEventSet& display = mob.GetEvents().GetDisplay();
      for (int i = 0; i < display.GetCount(); ++i) {
        TMobEvent& event = *display.GetEvent(i);
        switch (event.GetEventType()) {
          case etSale:
            // A null result means that neither part holds animals, and the sale is left out.
            // Otherwise the item already has its number and weights, and just the sale's own
            // fields remain.
            if (TEventItem* item = disposal(1, event)) {
              auto& sale = static_cast<TSale&>(event);
              item->Destination = sale.DestAsString();
              item->TotIncome = sale.GetPriceTotal();
            }
            break;
          case etDeath: disposal(3, event); break;
          case etTransferOut: disposal(2, event); break;
          case etLost: disposal(4, event); break;
          case etPurchase:
            if (TEventItem* item = acquisition(5, event)) item->TotCost = static_cast<TAcquire&>(event).GetPriceTotal();
            break;
          case etTransferIn: acquisition(6, event); break;
          case etWeanIn: acquisition(7, event); break;
          case etFound: acquisition(8, event); break;
          case etShear:
            if (event.GetAny()) {
              auto& shear = static_cast<TShear&>(event);
              TEventItem& item = AddFromEvent(9, event, true);
              item.TotIncome = shear.GetTotalPrice();
              item.TotCost = shear.GetTotalShearCost();
              item.Number = shear.GetBestNumberShorn();
              item.TotProdWt = shear.GetTotalFleece();
            }
            break;
          case etVelvet:
            if (event.GetAny()) {
              auto& velvet = static_cast<TVelvet&>(event);
              TEventItem& item = AddFromEvent(10, event, true);
              item.TotIncome = velvet.GetTotalPrice();
              item.TotCost = velvet.GetTotalCost();
              item.Number = velvet.GetBestNumberVelveted();
              item.TotProdWt = velvet.GetTotalVelvet();
            }
            break;
          case etWeight:
            if (event.GetAny()) {
              auto& weight = static_cast<TWeight&>(event);
              TEventItem& item = AddFromEvent(11, event, true);
              // Number has to be set first, as the total weight multiplies by it: 50 head at 42.5
              // kg give 2125 kg. The product is taken in double and narrowed once.
              item.Number = NumberOrHeadCount(weight.GetNumberWeighed(), event);
              item.TotLiveWt = static_cast<float>(double{weight.GetLiveWeight()} * item.Number);
            }
            break;
          case etMgte:
            if (event.GetAny()) {
              auto& treatment = static_cast<TMgtEvent&>(event);
              TEventItem& item = AddFromEvent(12, event, true);
              // Replaces the comment AddFromEvent stored with the treatment, a blank and the
              // event's whole comment, without the 50-character cut.
              item.Comment = treatment.GetTreatment() + " " + event.GetComment();
              item.Number = NumberOrHeadCount(treatment.GetNumberTreated(), event);
            }
            break;
          case etMate:
          case etScan: {
            TMating* mating = static_cast<TMatingEvent&>(event).Mating.Get();
            // GetAny alone is not enough: the event must also point to a mating that mated this
            // year. The null test has to stand before the MatedThisYear call.
            if (!event.GetAny() || !mating || !mating->MatedThisYear()) break;
            // A scan needs one more condition, so a mating not scanned this year can give an item
            // 13 but no 14.
            if (event.GetEventType() == etScan && !mating->GetScan().GetScannedThisYear()) break;
            TEventItem& item = AddFromEvent(event.GetEventType() == etMate ? 13 : 14, event, true);
            item.Number = mating->GetMate().GetMateNum();
            item.NumProgeny = mating->GetMate().GetPregNum();
            break;
          }
          // One tailing event can give two items, tailing (15) and weaning (16), both with this
          // event's date. The weaning item does not depend on GetAny, so it can appear alone.
          case etTail3: {
            auto& tail = static_cast<TTail3&>(event);
            TMating* mating = tail.Mating.Get();
            if (!mating) break;
            if (event.GetAny() && mating->GetBirth().GetTailedThisYear()) {
              TEventItem& item = AddFromEvent(15, event, true);
              item.Number = mating->GetMate().GetMateNum();
              item.NumProgeny = tail.TailNum;
            }
            if (mating->WeanedThisYear() && mating->GetWean().GetWeanNum() > 0) {
              TEventItem& item = AddFromEvent(16, event, true);
              item.Number = mating->GetMate().GetMateNum();
              item.NumProgeny = mating->GetWean().GetWeanNum();
              item.TotProdWt = static_cast<float>(double{mating->GetWean().GetWtMean()} * item.NumProgeny);
            }
            break;
          }
          default: break;
        }
      }
    }
  }
  // Items arrive mob by mob, so ties on date and code keep the order of enterprise, mob and event.
  // A tailing (15) stays ahead of the weaning (16) made from the same event.
  std::stable_sort(FItems.begin(), FItems.end(), [](const auto& A, const auto& B) {
    if (A->EventDate != B->EventDate) return A->EventDate < B->EventDate;
    return A->EventTypeID < B->EventTypeID;
  });
}
