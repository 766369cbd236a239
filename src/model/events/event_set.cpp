/*
 * Reads one span of a mob's events and writes wanted totals back into the events behind them. A
 * typical setter counts what the events give now, shifts the gap onto existing events, counts
 * again, and adds a new event only for what those could not take up. Where the count depends on
 * sold numbers, the mob is run again between the change and the next count. Deletions are
 * collected first and passed to Remove, which takes them out of both this set and the parent list.
 * RefreshSets follows additions and removals, so event references held from before it should not
 * be relied on.
 */
#include "model/events/event_set.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/text/date_time_format.h"
#include "model/links/import_event_id.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/adjust_field.h"
#include "model/events/adjust_not_used.h"
#include "model/events/birth3.h"
#include "model/events/birth4.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/event_kinds.h"
#include "model/events/event_list.h"
#include "model/events/lost.h"
#include "model/events/mob_event.h"
#include "model/events/mob_owner_query.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/events/transfer_in.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_cache.h"
#include "model/events/transfer_out.h"
#include "model/events/transfer_resolve.h"
#include "model/events/unit_move2.h"
#include "model/events/wean_in.h"
#include "model/events/weight.h"
#include "model/stock/hist.h"

TEventSet::TEventSet(TEventList* AParent, int ACode, int ASubCode, double AStartDate, double AEndDate)
    : TEventSequence(ACode, ASubCode, AStartDate, AEndDate), FParent(AParent) {}

// The parent's list decides: an event it no longer has is not held, and without a parent none is.
bool TEventSet::StillHeld(const TMobEvent* AEvent) const { return FParent && FParent->IndexOf(AEvent) >= 0; }

TMobEvent* TEventSet::AddEvent(TUndoClass AClass) {
  if (!FParent) return nullptr;
  TMobEvent* event = FParent->AddEvent(AClass);
  // The date must be in place before the refresh, because the sets take their events by date.
  event->SetEventDate(GetMidDate());
  FParent->RefreshSets();
  return event;
}

void TEventSet::SortByDate() { TEventList::SortEvents(FEvents); }

TMobOwnerQuery* TEventSet::GetMob() const { return FParent ? FParent->GetMob() : nullptr; }

bool TEventSet::AnyEmptyByType(int AType) const {
  for (const TMobEvent* e : Live())
    if (e->GetEventType() == AType && e->GetEmpty()) return true;
  return false;
}

int TEventSet::ProblemWeightCount() const {
  int n = 0;
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TWeight::ClassInfo()) && static_cast<const TWeight*>(e)->GetUnableToCalibrate()) ++n;
  return n;
}

// Both ends are excluded, so a weaning on AFrom or ATo itself does not count.
bool TEventSet::AnyWeaningsBetween(double AFrom, double ATo) const {
  for (const TMobEvent* e : Live())
    if (IsSaleOrTransferOut(e) && e->GetEventDate() > AFrom && e->GetEventDate() < ATo &&
        AsDisposal(e).GetIsOffspring())
      return true;
  return false;
}

int32_t TEventSet::NumberOn(double ADate) const {
  TMobPeriodState state;
  const TMobOwnerQuery* mob = GetMob();
  return mob && mob->GetMobPeriodOn(ADate, state) ? state.Number : 0;
}

std::string TEventSet::WeaningDatesAfter(double ADate) const { return WeaningDatesAfterIn(FEvents, GetMob(), ADate); }

// Only the latest date is found by comparison; the first is simply the first match, so AEvents
// must be in date order for the range to start at the earliest day. Weanings on days 10, 14 and 12
// give first 10 and last 14.
std::string TEventSet::WeaningDatesAfterIn(const std::vector<TMobEvent*>& AEvents, TMobOwnerQuery* AMob,
                                           double ADate) {
  if (AMob) AMob->FillStockPeriods();
  bool any = false;
  int first = 0;
  int last = 0;
  for (const TMobEvent* e : AEvents) {
    if (e->GetIsNull() || !IsSaleOrTransferOut(e) || e->GetDateInt() <= ADate) continue;
    // Goes by the offspring the disposal really took, not by GetIsOffspring as AnyWeaningsBetween
    // does, which is why the stock periods are filled beforehand.
    if (!AsDisposal(e).GetOffspring().GetAny()) continue;
    if (!any) first = last = e->GetDateInt();
    any = true;
    if (e->GetDateInt() > last) last = e->GetDateInt();
  }
  if (!any) return "";
  const std::string text = FormatDateTime("dd mmm yy", first);
  return first == last ? text : text + "-" + FormatDateTime("dd mmm yy", last);
}

void TEventSet::DeleteMatchingTransferIn(const TTransferOut& ATransferOut) {
  if (!FParent) return;
  for (TMobEvent* e : Live()) {
    if (FParent->IndexOf(e) < 0 || !ComesFrom(e, ATransferOut)) continue;
    // Remove edits FEvents and refreshes the sets, so the walk must end here; further matches
    // stay.
    Remove({e});
    return;
  }
}

// Each transfer that can lead a group absorbs the later ones that agree with it: numbers 40, 25
// and 10 leave one transfer of 75. Absorbed events are only noted in merged while the loops run,
// and are deleted together at the end.
void TEventSet::ConsolidateWeanings() {
  if (!FParent) return;
  std::vector<TMobEvent*> merged;
  const std::vector<TMobEvent*> events = FEvents;
  for (size_t i = 0; i < events.size(); ++i) {
    TMobEvent* e = events[i];
    // An event already absorbed must not lead a group of its own, or its number would be counted
    // twice.
    if (!e->InheritsFrom(TTransferOut::ClassInfo()) ||
        std::find(merged.begin(), merged.end(), e) != merged.end())
      continue;
    auto* first = static_cast<TTransferOut*>(e);
    if (!first->GetIsOffspring() || first->GetSell().GetVerb() != svNumber) continue;
    for (size_t j = i + 1; j < events.size(); ++j) {
      TMobEvent* f = events[j];
      if (!f->InheritsFrom(TTransferOut::ClassInfo()) || std::find(merged.begin(), merged.end(), f) != merged.end())
        continue;
      auto* later = static_cast<TTransferOut*>(f);
      if (later->GetEventDate() != first->GetEventDate() || later->GetSource() != first->GetSource() ||
          later->GetRuleType() != first->GetRuleType() || later->GetDest().GetName() != first->GetDest().GetName() ||
          later->GetSell().GetVerb() != svNumber)
        continue;
      first->GetSell().SetNumber(first->GetSell().GetNumber() + later->GetSell().GetNumber());
      merged.push_back(later);
    }
  }
  if (!merged.empty()) Remove(merged);
}

// The given vector must not be FEvents itself, since that is erased from inside the loop. An event
// the parent does not have is dropped from this set only. The refresh waits until all are gone, so
// the remaining pointers in AEvents are not used after it.
void TEventSet::Remove(const std::vector<TMobEvent*>& AEvents) {
  if (!FParent) return;
  for (TMobEvent* e : AEvents) {
    FEvents.erase(std::remove(FEvents.begin(), FEvents.end(), e), FEvents.end());
    EventsRemoved();
    const int index = FParent->IndexOf(e);
    if (index >= 0) FParent->DeleteItem(index);
  }
  FParent->RefreshSets();
}

// Passes a copy, because Remove shrinks FEvents while it walks its argument.
void TEventSet::DeleteAll() { Remove(std::vector<TMobEvent*>(FEvents)); }

void TEventSet::DeleteAllByType(int AType) {
  // Gathered first, as Remove would otherwise change the vector being walked.
  std::vector<TMobEvent*> doomed;
  for (TMobEvent* e : FEvents)
    if (e->GetEventType() == AType) doomed.push_back(e);
  Remove(doomed);
}

// Any age other than saMinor selects the deaths that are not of offspring.
void TEventSet::DeleteDeaths(int AAge) {
  std::vector<TMobEvent*> doomed;
  for (TMobEvent* e : FEvents)
    if (IsDeath(e) && AsDisposal(e).GetIsOffspring() == (AAge == saMinor)) doomed.push_back(e);
  Remove(doomed);
}

// Month codes are year times 100 plus month, so they compare in time order: with ACode 202112, an
// event of 202201 is removed and one of 202112 stays.
void TEventSet::DropAfter(int ACode) {
  std::vector<TMobEvent*> doomed;
  for (TMobEvent* e : FEvents)
    if (e->GetMonthCode() > ACode) doomed.push_back(e);
  Remove(doomed);
}

void TEventSet::SetPurchaseNumber(int AAge, int32_t AValue) {
  SetAcquireNumber(&TPurchase::ClassInfo(), AAge, AValue);
}

void TEventSet::SetTransferInNumber1(int AAge, int32_t AValue) {
  SetAcquireNumber(&TTransferIn::ClassInfo(), AAge, AValue);
}

// Walks from the last event back, giving each pick the whole remaining gap, with 0 as the floor.
// To go from 80 to 50 with purchases of 60 and then 20, the last would need -10 and becomes 0, the
// count is now 60, and the first drops by 10 to 50. Only events whose import source is esTovrel
// are altered, though the count may include others.
void TEventSet::SetAcquireNumber(TUndoClass AClass, int AAge, int32_t AValue) {
  const bool purchases = AClass == &TPurchase::ClassInfo();
  const auto count = [&] { return purchases ? PurchaseNumber(AAge) : TransferInNumber1(AAge); };
  int32_t n = count();
  if (n == AValue || !FParent) return;
  // Processed marks the events already tried in this call; a mark left from an earlier call would
  // hide an event from the search.
  for (TMobEvent* e : FEvents) e->Processed = false;
  bool found = false;
  for (;;) {
    TAcquire* pick = nullptr;
    for (auto it = FEvents.rbegin(); it != FEvents.rend(); ++it) {
      TMobEvent* e = *it;
      if (!e->GetIsNull() && e->InheritsFrom(*AClass) && e->GetImportSource() == esTovrel && !e->Processed) {
        pick = static_cast<TAcquire*>(e);
        break;
      }
    }
    found = pick != nullptr;
    if (!pick) break;
    if (TAcquireAge* part = pick->GetByAge(AAge)) {
      // Computed in 64 bits so that the sum cannot overflow before it is limited to 0 or more.
      const int64_t wanted = static_cast<int64_t>(part->GetNumber()) + AValue - n;
      part->SetNumber(static_cast<int32_t>(wanted < 0 ? 0 : wanted));
    }
    pick->Processed = true;
    n = count();
    if (n == AValue) break;
  }
  // Reached with found false only when the candidates ran out, so a new event carries just the
  // shortfall that is left.
  if (n < AValue && !found) {
    auto* made = static_cast<TAcquire*>(AddEvent(AClass));
    // AddEvent dated it in the middle of the span; the move to the start is picked up by the
    // refresh at the end.
    made->SetEventDate(FStartDate);
    if (TAcquireAge* part = made->GetByAge(AAge)) {
      part->SetNumber(AValue - n);
      TMobPeriodState state;
      if (const TMobOwnerQuery* mob = GetMob(); mob && mob->GetMobPeriodOn(made->GetEventDate(), state)) {
        // Offspring get a tenth of the mob's weights at the start of that period: a live weight of
        // 50 gives 5.
        const float divisor = AAge == saMinor ? 10 : 1;
        part->SetLiveWt(state.StartLiveWt / divisor);
        part->SetWoolWt(state.StartFleeceWt / divisor);
      }
    }
  }
  FParent->RefreshSets();
}

void TEventSet::SetSaleNumber(int AAge, int32_t AValue) { SetDisposeNumber(&TSale::ClassInfo(), AAge, AValue); }

void TEventSet::SetTransferOutNumber1(int AAge, int32_t AValue) {
  SetDisposeNumber(&TTransferOut::ClassInfo(), AAge, AValue);
}

// Works like SetAcquireNumber but from the first event on, and through the Sell rule: the number
// sold is a result of running the mob, so it is changed by setting the rule's amount and running
// again. Only disposals from the whole group of that age are touched, and temporary ones are left
// alone.
void TEventSet::SetDisposeNumber(TUndoClass AClass, int AAge, int32_t AValue) {
  const auto count = [&] { return AClass == &TSale::ClassInfo() ? SaleNumber(AAge) : TransferOutNumber1(AAge); };
  int32_t n = count();
  if (n == AValue || !FParent) return;
  for (TMobEvent* e : FEvents) e->Processed = false;
  const TSaleSource source = WholeGroupSource(AAge);
  TMobOwnerQuery* mob = GetMob();
  bool found = false;
  // Every pass runs the mob again: bounded, as it is costly.
  for (int pass = 0; pass < 21; ++pass) {
    TDisposeEvent* pick = nullptr;
    for (TMobEvent* e : FEvents) {
      if (!e->GetIsNull() && e->InheritsFrom(*AClass) && !e->Temporary &&
          e->GetImportSource() == esTovrel && !e->Processed && AsDisposal(e).GetSource() == source) {
        pick = static_cast<TDisposeEvent*>(e);
        break;
      }
    }
    found = pick != nullptr;
    if (!pick) break;
    pick->Simplify();
    const TDisposeAge* part = pick->GetSold(AAge);
    // Starts from what was really sold, not from the rule's old amount; no part for this age
    // counts as 0.
    const int64_t wanted = static_cast<int64_t>(part ? part->GetNumber() : 0) + AValue - n;
    pick->GetSell().SetAmount(static_cast<float>(wanted < 0 ? 0 : wanted));
    if (mob) mob->RefillMobPeriods();
    pick->Processed = true;
    n = count();
    if (n == AValue) break;
  }
  // If the passes run out while candidates remain, found is still true and no event is added.
  if (n < AValue && !found) {
    // Added through the parent directly, so the sets are refreshed once, after date, source and
    // rule are complete.
    TMobEvent* made = FParent->AddEvent(AClass);
    made->SetEventDate(FEndDate);
    auto* disposal = static_cast<TDisposeEvent*>(made);
    disposal->SetSource(source);
    disposal->GetSell().SetVerb(svNumber);
    disposal->GetSell().SetAmount(static_cast<float>(AValue - n));
  }
  FParent->RefreshSets();
}

// Temp must already hold the head count for each death. The rounding remainder moves to the next
// death, so small rates still add up: a rate of 0.02 on 130 head gives 2.6, 2.2 and 2.8, which
// become 3, 2 and 3, a total of 8 against an exact 7.8.
void TEventSet::ApplyDeathRate(int ASource, double ARate) {
  double carry = 0;
  for (TMobEvent* e : Live()) {
    if (!IsDeath(e) || AsDisposal(e).GetSource() != ASource) continue;
    auto* death = static_cast<TDeath*>(e);
    const double value = ARate * death->Temp + carry;
    const int32_t number = RoundToInt32(value);
    carry = value - number;
    death->GetSell().SetNumber(number);
  }
}

// Replaces the deaths of that age with one event a month, then searches for the monthly rate whose
// rounded deaths add up to AValue. If the total is already right, the events are kept and only
// deaths numbered 0 are removed.
void TEventSet::SetDeathNumber1(int AAge, int32_t AValue) {
  if (!FParent || (AAge != saMain && AAge != saMinor)) return;
  const TSaleSource source = WholeGroupSource(AAge);
  if (DeathNumber1(AAge) != AValue) {
    DeleteDeaths(AAge);
    int year = 0, month = 0, day = 0;
    DecodeDate(FStartDate, year, month, day);
    // A span of up to 15 days gets a single death at its middle. A longer one uses the 16th of
    // each month: 1 January to 31 March gives 16 January, 16 February and 16 March.
    double date = GetDays() > 15 ? EncodeDate(year, month, 16) : GetMidDate();
    while (FEndDate > date) {
      auto* death = static_cast<TDeath*>(FParent->AddEvent(&TDeath::ClassInfo()));
      death->SetEventDate(date);
      death->SetSource(source);
      death->GetSell().SetNumber(0);
      DecodeDate(date, year, month, day);
      date = IncMonth(EncodeDate(year, month, 16), 1);
    }
    // The new deaths reach FEvents only through this refresh, and the loops below depend on
    // finding them there.
    FParent->RefreshSets();
    const TMobOwnerQuery* mob = GetMob();
    TMobPeriodState state;
    const double opening = mob && mob->GetMobPeriodOn(FStartDate, state) ? state.InitialNumber : 0;
    for (TMobEvent* e : FEvents) {
      if (!IsDeath(e)) continue;
      auto* death = static_cast<TDeath*>(e);
      TMobPeriodState at;
      // The head count is stored once, while the new deaths are still 0, so that every trial rate
      // is applied to the same base.
      death->Temp = mob && mob->GetMobPeriodOn(death->GetEventDate(), at)
                        ? (AAge == saMain ? at.InitialNumber : at.InitialOffspring)
                        : 0;
    }
    // First guess: the monthly rate that compounds to AValue over twelve months. For 120 deaths
    // out of 1000 it is 1 - 0.88^(1/12), about 0.0106. The conditions prevent a division by zero
    // and a root of a negative number; otherwise the search starts at 0.02.
    double rate = opening > 0 && opening > AValue ? 1 - std::pow(1 - AValue / opening, 1.0 / 12) : 0.02;
    double step = rate / 2;
    ApplyDeathRate(source, rate);
    bool matched = DeathNumber1(AAge) == AValue;
    // Climbs while there are too few deaths, halves the step, descends while there are too many,
    // and halves it again. The bounds keep the rate between 0 and 1, and the search gives up once
    // the step is down to 0.00001.
    while (!matched && step > 0.00001) {
      while (!matched && DeathNumber1(AAge) < AValue && rate + step <= 1) {
        rate += step;
        ApplyDeathRate(source, rate);
        matched = DeathNumber1(AAge) == AValue;
      }
      step /= 2;
      while (!matched && DeathNumber1(AAge) > AValue && rate >= step) {
        rate -= step;
        ApplyDeathRate(source, rate);
        matched = DeathNumber1(AAge) == AValue;
      }
      step /= 2;
    }
    // Rounding can make the total jump past AValue at every rate tried; the rest is then made up
    // one head per death.
    if (!matched) {
      for (TMobEvent* e : Live()) {
        if (!IsDeath(e) || AsDisposal(e).GetSource() != source) continue;
        TSaleRule& sell = static_cast<TDeath*>(e)->GetSell();
        if (DeathNumber1(AAge) > AValue) sell.SetNumber(sell.GetNumber() - 1);
        // The count is read afresh here, so a death just lowered onto the target is not raised
        // again.
        if (DeathNumber1(AAge) < AValue) sell.SetNumber(sell.GetNumber() + 1);
      }
    }
  }
  // Months that ended up without deaths leave no event behind. This covers deaths of either age.
  std::vector<TMobEvent*> empty;
  for (TMobEvent* e : Live())
    if (IsDeath(e) && AsDisposal(e).GetSell().GetNumber() == 0) empty.push_back(e);
  Remove(empty);
}

// Spreads the difference one head at a time in rounds: 5 more over three deaths adds 2, 2 and 1.
// It never adds or removes events, so without a death from that source nothing happens.
void TEventSet::SetDeathsBySource(int ASource, int32_t AValue) {
  int64_t difference = static_cast<int64_t>(AValue) - DeathsBySource(ASource);
  // A step the rule refuses (a number already at 0) does not count, and a pass that changes nothing ends the walk.
  bool changed = true;
  while (difference != 0 && changed) {
    changed = false;
    for (TMobEvent* e : Live()) {
      if (difference == 0) break;
      if (!IsDeath(e) || AsDisposal(e).GetSource() != ASource) continue;
      TSaleRule& sell = static_cast<TDeath*>(e)->GetSell();
      if (difference > 0) {
        sell.SetNumber(sell.GetNumber() + 1);
        --difference;
        changed = true;
      } else if (sell.GetNumber() > 0) {
        sell.SetNumber(sell.GetNumber() - 1);
        ++difference;
        changed = true;
      }
    }
  }
}

void TEventSet::SetAdjustNumber(int AAge, int32_t AValue) {
  if (AdjustNumber(AAge) == AValue || !FParent) return;
  bool first = true;
  for (TMobEvent* e : Live()) {
    if (!e->InheritsFrom(TAdjustNotUsed::ClassInfo())) continue;
    auto* adjust = static_cast<TAdjustNotUsed*>(e);
    if (adjust->GetApplyTo() != AAge) continue;
    // The first adjustment for the age takes the whole value and the others become 0, so together
    // they give AValue.
    adjust->GetNumber().SetDelta(first ? static_cast<float>(AValue) : 0);
    first = false;
  }
  if (first && AValue >= 1) {
    auto* adjust = static_cast<TAdjustNotUsed*>(FParent->AddEvent(&TAdjustNotUsed::ClassInfo()));
    adjust->SetEventDate(FStartDate);
    adjust->SetApplyTo(static_cast<uint8_t>(AAge));
    adjust->GetNumber().SetDelta(static_cast<float>(AValue));
    FParent->RefreshSets();
  }
}

// Undoes the opposite trade before adding a new one: too few head first cuts sales, then raises
// purchases; too many first cuts purchases, then raises sales. With 90 at the close, 100 wanted
// and 6 sold, sales go to 0, the close becomes 96 and purchases rise by 4. The close is read again
// after each step because a cut stops at 0.
void TEventSet::SetCloseNumber(int AAge, int32_t AValue) {
  int32_t n = CloseNumber();
  if (n == AValue) return;
  if (n < AValue) SetSaleNumber(AAge, std::max<int32_t>(SaleNumber(AAge) + n - AValue, 0));
  n = CloseNumber();
  if (n < AValue) SetPurchaseNumber(AAge, AValue + PurchaseNumber(AAge) - n);
  n = CloseNumber();
  if (n > AValue) SetPurchaseNumber(AAge, std::max<int32_t>(AValue + PurchaseNumber(AAge) - n, 0));
  n = CloseNumber();
  if (n > AValue) SetSaleNumber(AAge, n + SaleNumber(AAge) - AValue);
}

// The first purchase or transfer in of the day takes the full difference, and later ones only what
// its floor of 0 left over. Any remaining increase becomes a new purchase.
void TEventSet::SetPurchasesOn(double ADate, int32_t AValue) {
  if (!FParent) return;
  int64_t difference = static_cast<int64_t>(AValue) - PurchasesOn(ADate);
  for (TMobEvent* e : Live()) {
    if (difference == 0) break;
    if ((e->GetEventType() != etPurchase && e->GetEventType() != etTransferIn) || e->GetEventDate() != ADate) continue;
    TAcquireAge& adult = static_cast<TAcquire*>(e)->GetAdult();
    const int64_t wanted = adult.GetNumber() + difference;
    adult.SetNumber(static_cast<int32_t>(wanted < 0 ? 0 : wanted));
    difference = static_cast<int64_t>(AValue) - PurchasesOn(ADate);
  }
  if (difference >= 1) {
    auto* made = static_cast<TAcquire*>(FParent->AddEvent(&TPurchase::ClassInfo()));
    made->SetEventDate(ADate);
    made->GetAdult().SetNumber(static_cast<int32_t>(difference));
    FParent->RefreshSets();
  }
}

void TEventSet::SetSalesOn(double ADate, int32_t AValue) {
  if (!FParent) return;
  TMobOwnerQuery* mob = GetMob();
  int64_t difference = static_cast<int64_t>(AValue) - SalesOn(ADate);
  for (TMobEvent* e : Live()) {
    if (difference == 0) break;
    if (!IsSaleOrTransferOut(e) || e->GetEventDate() != ADate) continue;
    auto* disposal = static_cast<TDisposeEvent*>(e);
    const int64_t wanted = disposal->GetAdult().GetNumber() + difference;
    // The rule is switched to selling by number first, so that the figure set next is read as a
    // head count.
    disposal->GetSell().SetVerb(svNumber);
    disposal->GetSell().SetNumber(static_cast<int32_t>(wanted < 0 ? 0 : wanted));
    // The sold numbers follow the rule only once the mob has run again.
    if (mob) mob->RefillMobPeriods();
    difference = static_cast<int64_t>(AValue) - SalesOn(ADate);
  }
  if (difference >= 1) {
    auto* sale = static_cast<TSale*>(FParent->AddEvent(&TSale::ClassInfo()));
    sale->SetEventDate(ADate);
    sale->GetSell().SetVerb(svNumber);
    sale->GetSell().SetNumber(static_cast<int32_t>(difference));
    // A new sale takes the lightest animals unless the mob says otherwise; mixed age is tested
    // before finishing and wins when both hold.
    TSaleRuleType type = rtBelowWt;
    if (mob && mob->GetMixedAge())
      type = rtRandom;
    else if (mob && mob->GetFinishing())
      type = rtAboveWt;
    sale->SetRuleType(type);
    FParent->RefreshSets();
  }
}

// Same order as SetCloseNumber, but with that day's trades alone. To go from 100 to 80 with 15
// bought that day, purchases fall to 0, leaving 85, and sales rise by 5.
void TEventSet::SetNumberOn(double ADate, int32_t AValue) {
  const int32_t n = NumberOn(ADate);
  if (AValue < n) {
    SetPurchasesOn(ADate, std::max<int32_t>(PurchasesOn(ADate) - (n - AValue), 0));
    const int32_t now = NumberOn(ADate);
    if (now > AValue) SetSalesOn(ADate, SalesOn(ADate) + now - AValue);
  } else if (AValue > n) {
    SetSalesOn(ADate, std::max<int32_t>(SalesOn(ADate) - (AValue - n), 0));
    const int32_t now = NumberOn(ADate);
    if (now < AValue) SetPurchasesOn(ADate, PurchasesOn(ADate) + AValue - now);
  }
}

void TEventSet::SetPurchaseWtOn(double ADate, float AWeight) {
  for (TMobEvent* e : Live())
    if (e->GetEventType() == etPurchase && e->GetEventDate() == ADate)
      static_cast<TAcquire*>(e)->GetAdult().SetLiveWt(AWeight);
}

// Transfers out are not touched, as the cast to TSale needs a true sale.
void TEventSet::SetSaleTypeOn(double ADate, TSaleRuleType AType) {
  for (TMobEvent* e : Live())
    if (IsSaleEvent(e) && e->GetEventDate() == ADate) static_cast<TSale*>(e)->SetRuleType(AType);
}
