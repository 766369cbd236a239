/*
 * Holds a mob's events, with the initial purchase kept apart from the list, and does the work that
 * concerns them as a whole: making them by type, finding, deleting, converting, extending, and
 * reading and writing them in several forms. The month and range sets hold pointers to the list's
 * events, so the readers, Purge and Undo drop those pointers before events are freed and rebuild
 * the sets with RefreshSets at the end. New events come from a class table indexed by the type
 * number, filled at the first lookup. The writers share one filter that decides which events are
 * stored.
 */
#include "model/events/event_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_string.h"
#include "model/links/crs_event.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/events/acquire_age.h"
#include "model/events/birth_events.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/husbandry_events.h"
#include "model/events/mgt_event.h"
#include "model/events/old_scan.h"
#include "model/events/old_shear.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/events/shed_move.h"
#include "model/events/death.h"
#include "model/events/event_data_set.h"
#include "model/events/event_set.h"
#include "model/events/event_sets.h"
#include "model/events/mob_owner_query.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/stock_in_events.h"
#include "model/events/stock_out_events.h"
#include "model/events/tail3.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "model/events/wean_in.h"
#include "model/stock/old_purchase.h"
#include "model/stock/old_sale.h"
#include "model/stock/velvet.h"

namespace {

// The table is made on first use and starts zeroed, so a type that no one registered reads as
// null.
std::array<TUndoClass, 256>& EventClasses() {
  static std::array<TUndoClass, 256> classes{};
  return classes;
}

// The flag is set before the registrations run, so a lookup made during one of them does not start
// them all again.
void EnsureEventClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterStockInEvents();
  RegisterStockOutEvents();
  RegisterHusbandryEvents();
  RegisterBirthEvents();
  RegisterVelvetEvent();
}

// An event without a remote mob counts as coming from off the farm.
bool SourceOffFarm(const TMobEvent& AEvent) {
  const TRemoteMob* remote = AEvent.GetRemote();
  return !remote || remote->GetOffFarm();
}

void PutListText(TMemoryStream& AStream, const std::string& AText) { AStream.WriteString(AText); }

}  // namespace

// The initial purchase has the list as its parent but is not one of its items. Methods that treat
// the whole list, such as Scale, MoveYear, Purge and the readers and writers, therefore handle it
// in a step of its own.
TEventList::TEventList(TUndoObject* AParent)
    : TFarmList(AParent, &TMobEvent::ClassInfo()),
      FInitial(std::make_unique<TPurchase>(this)),
      FMonthsByCode(std::make_unique<TEventSets>(this)),
      FAll(std::make_unique<TEventSet>(this, 0, 0, 0, 0)),
      FDisplay(std::make_unique<TEventSet>(this, 0, 0, 0, 0)),
      FDisplaySoFar(std::make_unique<TEventSet>(this, 0, 0, 0, 0)) {
  FInitial->SetSource1(psInitial);
  FInitial->CanDelete1 = false;
  // The handler looks up FOnInitialNumberChanging at each call, so it may be assigned after
  // construction; while it is empty, AAllow stays as the caller set it.
  FInitial->SetOnChangeNumber([this](TAcquire* ASender, bool& AAllow) {
    if (FOnInitialNumberChanging) FOnInitialNumberChanging(ASender, AAllow);
  });
  if (const TCalendar* cal = GetCal()) FInitial->GetEventDateLeaf().SetValue(cal->GetRun().GetStartDate());
}

TEventList::~TEventList() {
  // The mob may be half freed already: its views go with it.
  FCurrentEvent = nullptr;
  FMonthsByCode->ClearContents();
  FAll->Clear();
  FDisplay->Clear();
  FDisplaySoFar->Clear();
}

// A type outside 0-255 is ignored, and a second registration of a type replaces the first.
void TEventList::RegisterEventClass(int AType, TUndoClass AClass) {
  if (AType >= 0 && AType < 256) EventClasses()[static_cast<size_t>(AType)] = AClass;
}

// Gives null for a type out of range or without a class; AddByType passes that null on to its
// callers.
TUndoClass TEventList::GetEventClass(int AType) {
  EnsureEventClasses();
  return AType >= 0 && AType < 256 ? EventClasses()[static_cast<size_t>(AType)] : nullptr;
}

TMobOwnerQuery* TEventList::GetMob() const {
  return FMob.Get([this] { return dynamic_cast<TMobOwnerQuery*>(GetParent()); });
}

namespace {

void CheckMonthUIDPart(bool AFinal, int APart) {
  if (APart < 1 || APart > 3)
    throw std::out_of_range(AFinal ? "TEventList.GetMonthFinalUID: part 1-3"
                                   : "TEventList.GetMonthInitialUID: part 1-3");
}

}  // namespace

// A binary search, so FMonthUIDs must stay sorted by month code. The first index of UIDs is 0 for
// initial and 1 for final, the second is the part less one: the final UID of part 2 is UIDs[1][1].
// A month with no entry reads 0, as does an entry never written.
int32_t TEventList::GetMonthUID(bool AFinal, int APart, int AMonthCode) const {
  CheckMonthUIDPart(AFinal, APart);
  const auto month = std::lower_bound(FMonthUIDs.begin(), FMonthUIDs.end(), AMonthCode,
                                      [](const TMonthUIDs& AMonth, int ACode) { return AMonth.Code < ACode; });
  return month != FMonthUIDs.end() && month->Code == AMonthCode ? month->UIDs[AFinal][APart - 1] : 0;
}

void TEventList::SetMonthUID(bool AFinal, int APart, int AMonthCode, int32_t AUID) {
  CheckMonthUIDPart(AFinal, APart);
  auto month = std::lower_bound(FMonthUIDs.begin(), FMonthUIDs.end(), AMonthCode,
                                [](const TMonthUIDs& AMonth, int ACode) { return AMonth.Code < ACode; });
  if (month == FMonthUIDs.end() || month->Code != AMonthCode) {
    // A month never set reads 0 either way.
    if (AUID == 0) return;
    // Inserting at the lower bound keeps the months in the order that the searches need.
    month = FMonthUIDs.insert(month, TMonthUIDs{.Code = AMonthCode});
  }
  month->UIDs[AFinal][APart - 1] = AUID;
}

// Finds or makes the month's entry, even when the entry stays all zero, which SetMonthUID avoids.
// Use the reference before another month is inserted, since an insertion may move the entries.
TEventList::TMonthUIDs& TEventList::MonthUIDsOf(int AMonthCode) {
  const auto month = std::lower_bound(FMonthUIDs.begin(), FMonthUIDs.end(), AMonthCode,
                                      [](const TMonthUIDs& AMonth, int ACode) { return AMonth.Code < ACode; });
  return month != FMonthUIDs.end() && month->Code == AMonthCode ? *month
                                                                : *FMonthUIDs.insert(month, TMonthUIDs{.Code = AMonthCode});
}

TMobEvent* TEventList::GetEvent(int AIndex) const { return static_cast<TMobEvent*>(GetItem(AIndex)); }

TMobEvent* TEventList::AddEvent(TUndoClass AClass) {
  auto* event = static_cast<TMobEvent*>(Add(AClass->New(this)));
  Change();
  // A unit move changes which unit the mob is in from its date on, so the mob's cached allocation
  // must be worked out again.
  if (event->GetEventType() == etUnitMove2)
    if (TMobOwnerQuery* mob = GetMob()) mob->TouchAllocation();
  return event;
}

// Returns null when the type has no class. The legacy reader treats that as an error, while the
// tagged and JSON readers pass over the event.
TMobEvent* TEventList::AddByType(int AType) {
  const TUndoClass cls = GetEventClass(AType);
  return cls ? AddEvent(cls) : nullptr;
}

void TEventList::DeleteItem(int AIndex) {
  TMobEvent* event = GetEvent(AIndex);
  // A transfer out takes its counterpart with it (which may remove an event of this very list).
  if (event->GetEventType() == etTransferOut) {
    event->AboutToBeDeleted();
    // The counterpart's removal may have shifted this event or taken it out already, so its place
    // is looked up again and nothing more is done when it is gone.
    AIndex = IndexOf(event);
    if (AIndex < 0) return;
  }
  // Read now, because the event may no longer exist after the base class has deleted it.
  const bool unitMove = event->GetEventType() == etUnitMove2;
  TouchEventData();
  TFarmList::DeleteItem(AIndex);
  if (unitMove)
    if (TMobOwnerQuery* mob = GetMob()) mob->TouchAllocation();
}

TEventSet* TEventList::GetMonthByCode(int ACode, int ASubCode) const {
  TEventSet* set = FMonthsByCode->GetItem(ACode, ASubCode);
  set->SetParent(const_cast<TEventList*>(this));
  return set;
}

// Orders by date, then sort index, then class order, with the UID as the last tie-break. Of two
// events on one date, sort index -1 comes before 0 whatever their class orders.
int TEventList::CompareEvents(const TMobEvent* A, const TMobEvent* B) {
  const auto key = [](const TMobEvent* e) {
    return std::make_tuple(e->GetEventDate(), e->GetSortIndex(), e->GetSortOrder1(), e->GetUID());
  };
  const auto a = key(A);
  const auto b = key(B);
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Sorts in the same order as CompareEvents, but gathers the keys first so that comparisons do not
// call the getters again. A change to the order has to be made in both places.
void TEventList::SortEvents(std::vector<TMobEvent*>& AEvents) {
  struct TKey {
    double Date;
    int32_t SortIndex;
    int SortOrder;
    int32_t UID;
    TMobEvent* Event;
  };
  const auto keyOf = [](TMobEvent* e) -> TKey {
    return {e->GetEventDate(), e->GetSortIndex(), e->GetSortOrder1(), e->GetUID(), e};
  };
  const auto before = [](const TKey& a, const TKey& b) {
    return std::tie(a.Date, a.SortIndex, a.SortOrder, a.UID) < std::tie(b.Date, b.SortIndex, b.SortOrder, b.UID);
  };
  // A month's events are mostly in order already (the sets are filled in order): those stay as they are, found so
  // with each event's keys read once and nothing stored.
  {
    bool sorted = true;
    TKey previous{};
    for (size_t i = 0; i < AEvents.size() && sorted; ++i) {
      const TKey key = keyOf(AEvents[i]);
      // Only a key strictly below the one before it breaks the order, so equal keys count as
      // sorted. The first event has nothing to be compared with.
      sorted = i == 0 || !before(key, previous);
      previous = key;
    }
    if (sorted) return;
  }
  std::vector<TKey> keys;
  keys.reserve(AEvents.size());
  for (TMobEvent* e : AEvents) keys.push_back(keyOf(e));
  std::stable_sort(keys.begin(), keys.end(), before);
  for (size_t i = 0; i < keys.size(); ++i) AEvents[i] = keys[i].Event;
}

// Rebuilds the month sets and the three range sets from the list. The events are sorted once,
// before they are handed out, so each set receives them in order and needs no sort of its own.
void TEventList::RefreshSets() {
  FSetsKnown = false;
  TouchEventData();
  FMonthsByCode->ClearContents();
  FAll->Clear();
  FDisplay->Clear();
  FDisplaySoFar->Clear();
  const TCalendar* cal = GetCal();
  if (cal) {
    FAll->SetDates(cal->GetRun().GetStartDate(), cal->GetRun().GetEndDate());
    FDisplay->SetDates(cal->GetDisplay().GetStartDate(), cal->GetDisplay().GetEndDate());
    FDisplaySoFar->SetDates(cal->GetDisplay().GetStartDate(), cal->GetDisplay().GetEndDate());
  }
  std::vector<TMobEvent*> all;
  all.reserve(static_cast<size_t>(GetCount()));
  for (int i = 0; i < GetCount(); ++i) all.push_back(GetEvent(i));
  SortEvents(all);
  int lastKey = -1;
  TEventSet* month = nullptr;
  TEventSet* parts[4] = {};
  for (TMobEvent* e : all) {
    FAll->AddPointer(e);
    int sub = 0;
    const int code = e->GetMonthAndSubCode(sub);
    // Sorted events of one month follow each other, so the month's set and its parts are looked up
    // only when the code changes. The parts are reset as well, or events would land in the
    // previous month's thirds.
    if (code != lastKey) {
      lastKey = code;
      month = GetMonthByCode(code, 0);
      parts[1] = parts[2] = parts[3] = nullptr;
    }
    month->AddPointer(e);
    if (!parts[sub]) parts[sub] = GetMonthByCode(code, sub);
    parts[sub]->AddPointer(e);
    // Without a calendar there is no display range, so only FAll and the month sets are filled.
    if (!cal) continue;
    const bool dairy = e->GetEventType() == etMate2;
    const bool inRange = cal->GetDisplay().GetMonthCodeInRange(code);
    if (inRange || e->GetIsMatingEvent() || dairy) FDisplay->AddPointer(e);
    // A dairy mating outside the range is left out here while it lies in the future, though
    // FDisplay above already has it.
    if (inRange || e->GetIsMatingEvent() || (dairy && !e->GetIsFuture())) FDisplaySoFar->AddPointer(e);
  }
}

bool TEventList::GetIncluded(const TMobEvent& AEvent) const {
  if (AEvent.Temporary || AEvent.GetPrior()) return false;
  if (!GetLegacyLayout6371()) return true;
  // The 6.3.71 layout has no null flag: a voided event written in it would be read back live.
  if (AEvent.GetIsNull()) return false;
  switch (AEvent.GetEventType()) {
    case etWeanIn:
      return SourceOffFarm(AEvent);
    case etLost:
    case etFound:
    case etBirth3:
    case etBirth4:
    case etAdjustNotUsed:
      return false;
    default:
      return true;
  }
}

// The size, the written count and the written events all come from this list, so they agree with
// one another.
std::vector<const TMobEvent*> TEventList::IncludedEvents() const {
  std::vector<const TMobEvent*> events;
  for (int i = 0; i < GetCount(); ++i)
    if (const TMobEvent* e = GetEvent(i); GetIncluded(*e)) events.push_back(e);
  return events;
}

// Returns the first match in list order, or null; the searches below do the same unless they say
// otherwise.
TMobEvent* TEventList::FindByUID(int32_t AUID) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetUID() == AUID) return GetEvent(i);
  return nullptr;
}

TMobEvent* TEventList::FindByCRSID(std::string_view AID, int AType) const {
  for (int i = 0; i < GetCount(); ++i)
    if (TMobEvent* e = GetEvent(i); e->GetCRS().GetID().GetValue() == AID && e->GetEventType() == AType) return e;
  return nullptr;
}

TMobEvent* TEventList::FindByPAMID(std::string_view AID, int AType, int ACode) const {
  for (int i = 0; i < GetCount(); ++i)
    if (TMobEvent* e = GetEvent(i); e->GetPAMID() == AID && e->GetEventType() == AType && e->GetZUZCode() == ACode)
      return e;
  return nullptr;
}

TMobEvent* TEventList::FindBySourceID(std::string_view AID) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetEventSource().ContainsID(AID)) return GetEvent(i);
  return nullptr;
}

// Finds an imported event by type, source and ID, passing over those whose import status is
// deleted.
TMobEvent* TEventList::FindBySource(int AType, TEventSource ASource, std::string_view AID, int AQuantity) const {
  for (int i = 0; i < GetCount(); ++i) {
    TMobEvent* e = GetEvent(i);
    const TImportEventID& source = e->GetEventSource();
    if (e->GetEventType() != AType || source.GetSource() != ASource || !source.ContainsID(AID) ||
        source.GetStatus() == esDeleted)
      continue;
    // Only a transfer out is also told apart by head count, and only when a positive quantity is
    // given: one import ID may then stand for several transfers with different Sell numbers.
    if (AType == etTransferOut && AQuantity > 0 && e->InheritsFrom(TDisposeEvent::ClassInfo()) &&
        static_cast<const TDisposeEvent*>(e)->GetSell().GetNumber() != AQuantity)
      continue;
    return e;
  }
  return nullptr;
}

// The date must match exactly, fraction included, and voided events are passed over.
TMobEvent* TEventList::FindEventOn(int AType, double ADate) const {
  for (int i = 0; i < GetCount(); ++i)
    if (TMobEvent* e = GetEvent(i); !e->GetIsNull() && e->GetEventType() == AType && e->GetEventDate() == ADate)
      return e;
  return nullptr;
}

// Takes the event of the type closest to the date on either side. Distances are cut to whole days,
// so 179.9 counts as 179 and is accepted while 180 is not; on a tie the earlier in the list wins.
TMobEvent* TEventList::FindNearestOfType(int AType, double ADate) const {
  TMobEvent* best = nullptr;
  double bestDays = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TMobEvent* e = GetEvent(i);
    if (e->GetEventType() != AType) continue;
    const double days = std::trunc(std::fabs(ADate - e->GetEventDate()));
    if (days >= 180) continue;
    if (!best || days < bestDays) {
      best = e;
      bestDays = days;
    }
  }
  return best;
}

// The mob that the nearest weaning came from; null when no weaning lies within 180 days.
TUndoObject* TEventList::FindParentMob(double ADate) const {
  const TMobEvent* best = FindNearestOfType(etWeanIn, ADate);
  return best ? best->GetRemote()->GetMob() : nullptr;
}

TTail3* TEventList::FindTailing(double ADate) const {
  return static_cast<TTail3*>(FindNearestOfType(etTail3, ADate));
}

TDeath* TEventList::FindWeanDeath(double ADate) const {
  const double day = std::nearbyint(ADate);
  for (int i = 0; i < GetCount(); ++i) {
    TMobEvent* e = GetEvent(i);
    if (e->GetIsNull() || !e->InheritsFrom(TDeath::ClassInfo()) || e->GetDateInt() != day) continue;
    if (static_cast<TDeath*>(e)->GetIsWeanDeath()) return static_cast<TDeath*>(e);
  }
  return nullptr;
}

// An event already there is returned unchanged: the works flag and the rule types apply only to a
// new one. Null means the type has no class.
TMobEvent* TEventList::FindOrCreateBySource(int AType, TEventSource ASource, std::string_view AID, int AQuantity,
                                            bool AIsWorks) {
  if (TMobEvent* found = FindBySource(AType, ASource, AID, AQuantity)) return found;
  TMobEvent* made = AddByType(AType);
  if (!made) return nullptr;
  made->GetEventSource().SetSource(ASource);
  made->GetEventSource().AddID(AID);
  // Each new disposal starts with random drafting. The works branch must come after this, as it
  // replaces the rule type with rtAboveWt for a mob that is not of mixed age.
  if (made->InheritsFrom(TDisposeEvent::ClassInfo())) static_cast<TDisposeEvent*>(made)->SetRuleType(rtRandom);
  if (AIsWorks && made->InheritsFrom(TSale::ClassInfo())) {
    auto* sale = static_cast<TSale*>(made);
    sale->SetDest(sdWorks);
    if (const TMobOwnerQuery* mob = GetMob(); mob && !mob->GetMixedAge()) sale->SetRuleType(rtAboveWt);
  }
  return made;
}

int TEventList::BuyEventCount() const {
  int n = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TMobEvent* e = GetEvent(i); e->GetEventType() == etPurchase && !e->GetIsNull()) ++n;
  return n;
}

bool TEventList::JustWeaned(double ADate) const {
  for (int i = 0; i < GetCount(); ++i) {
    // The date first: it rules out nearly every event without asking its class.
    const TMobEvent* e = GetEvent(i);
    // A weaning on day 100 counts from 100 up to but not including 103; one later than ADate gives
    // a negative difference and does not count.
    const double days = ADate - e->GetEventDate();
    if (days < 0 || days >= 3) continue;
    if (e->InheritsFrom(TWeanIn::ClassInfo()) && !e->GetIsNull()) return true;
  }
  return false;
}

std::string TEventList::WeaningDatesAfter(double ADate) const {
  std::vector<TMobEvent*> events;
  for (int i = 0; i < GetCount(); ++i) events.push_back(GetEvent(i));
  return TEventSet::WeaningDatesAfterIn(events, GetMob(), ADate);
}

// Walks from the end, so removing the item at one place does not shift the lower places still to
// visit. With AFirstOnly just one event goes, the earliest match in the list.
void TEventList::DeleteWhere(const std::function<bool(const TMobEvent&)>& AMatch, bool AFirstOnly) {
  for (int i = GetCount() - 1; i >= 0; --i) {
    if (!AMatch(*GetEvent(i))) continue;
    if (AFirstOnly) {
      // The first in list order: look no further back than the earliest match.
      int first = i;
      for (int j = i - 1; j >= 0; --j)
        if (AMatch(*GetEvent(j))) first = j;
      DeleteItem(first);
      return;
    }
    DeleteItem(i);
  }
}

void TEventList::DeleteNullEvents() {
  DeleteWhere([](const TMobEvent& e) { return e.GetIsNull(); }, false);
}

void TEventList::DeleteByType(int AType) {
  DeleteWhere([AType](const TMobEvent& e) { return e.GetEventType() == AType; }, false);
  RefreshSets();
}

void TEventList::DeleteByPAMID(std::string_view AID) {
  DeleteWhere([AID](const TMobEvent& e) { return e.GetPAMID() == AID; }, true);
  RefreshSets();
}

// Removes weanings whose source mob is on the farm; those with no remote mob, or one off the farm,
// stay.
void TEventList::DeleteRedundantWeanings() {
  DeleteWhere([](const TMobEvent& e) { return e.GetEventType() == etWeanIn && !SourceOffFarm(e); }, false);
}

void TEventList::RemoveStaticWeaning() {
  DeleteWhere([](const TMobEvent& e) { return e.GetEventType() == etWeanIn; }, true);
}

// Keeps shearings, weights, velvet and etMgte events and removes the rest, voided ones included.
void TEventList::ClearTransactions() {
  DeleteWhere(
      [](const TMobEvent& e) {
        const TMobEventType t = e.GetEventType();
        return t != etShear && t != etWeight && t != etVelvet && t != etMgte;
      },
      false);
}

void TEventList::DeleteEmptyEventsOn(double ADate) {
  DeleteWhere(
      [ADate](const TMobEvent& e) {
        if (e.GetEventDate() != ADate) return false;
        // A sale is judged by its adult number alone, a purchase by whether it holds anything.
        if (e.InheritsFrom(TSale::ClassInfo())) return static_cast<const TSale&>(e).GetAdult().GetNumber() == 0;
        return e.GetEventType() == etPurchase && !e.GetAny();
      },
      false);
}

void TEventList::SimplifyPastEvents() {
  const TCalendar* cal = GetCal();
  // Without a calendar the current code is 0, which lies below any real month code, so nothing is
  // simplified.
  const int current = cal ? cal->GetCurrent1Code() : 0;
  for (int i = 0; i < GetCount(); ++i) {
    TMobEvent* e = GetEvent(i);
    const TMobEventType t = e->GetEventType();
    if (e->GetIsNull() || (t != etSale && t != etTransferOut) || !e->InheritsFrom(TDisposeEvent::ClassInfo())) continue;
    // The current month counts as past, so its sales and transfers out are simplified too.
    if (e->GetMonthCode() <= current) static_cast<TDisposeEvent*>(e)->Simplify();
  }
}

// Turns one half-month's old sale record into up to three sales, one for each of its rules that is
// in use. Half-months count from 1 in January: 5 gives 1 March and 6 gives 16 March.
void TEventList::ConvertFixedSale(int AHalfMonth, const TOldSale& ASale) {
  const struct {
    const TOldSaleRule& Rule;
    TOldSaleDest Dest;
  } rules[] = {{ASale.GetAboveRule(), ASale.GetAboveDest()},
               {ASale.GetBelowRule(), ASale.GetBelowDest()},
               {ASale.GetRandomRule(), ASale.GetRandomDest()}};
  for (const auto& r : rules) {
    if (!r.Rule.GetAny()) continue;
    auto* sale = static_cast<TSale*>(AddEvent(&TSale::ClassInfo()));
    // The casts here and below rely on the old and new enumerations giving the same numbers to the
    // same choices.
    sale->SetRuleType(static_cast<TSaleRuleType>(r.Rule.GetRuleType()));
    sale->GetSell().SetVerb(static_cast<TSaleVerb>(r.Rule.GetVerb()));
    sale->GetSell().SetAmount(r.Rule.GetAmount());
    // Dated first: a sale's first date sets its default destination.
    sale->SetDayAndMonth(AHalfMonth % 2 == 1 ? 1 : 16, (AHalfMonth + 1) / 2);
    sale->SetDest(static_cast<TSaleDest>(r.Dest));
  }
  RefreshSets();
}

void TEventList::ConvertFixedPurchase(int AHalfMonth, const TOldPurchase& APurchase) {
  if (APurchase.GetAny()) {
    auto* purchase = static_cast<TPurchase*>(AddEvent(&TPurchase::ClassInfo()));
    purchase->GetAdult().SetNumber(APurchase.GetNumber());
    purchase->GetAdult().SetLiveWt(APurchase.GetMeanLwt());
    // Dated by the same half-month rule as a converted sale: odd numbers give day 1, even ones day
    // 16.
    purchase->SetDayAndMonth(AHalfMonth % 2 == 1 ? 1 : 16, (AHalfMonth + 1) / 2);
  }
  RefreshSets();
}

// Replaces sales and purchases by transfers out and in: all of them with AAll, otherwise only
// those marked as transfers. They are gathered first, because the replacement adds to and deletes
// from the list being walked.
void TEventList::ConvertEvents(bool AAll) {
  std::vector<TMobEvent*> sales, purchases;
  for (int i = 0; i < GetCount(); ++i) {
    TMobEvent* e = GetEvent(i);
    if (e->GetEventType() == etSale && (AAll || static_cast<TSale*>(e)->GetDest() == sdTransfer)) sales.push_back(e);
    if (e->GetEventType() == etPurchase && (AAll || static_cast<TPurchase*>(e)->GetSource1() == psTransfer))
      purchases.push_back(e);
  }
  for (TMobEvent* e : sales) {
    static_cast<TTransferOut*>(AddEvent(&TTransferOut::ClassInfo()))->CopyFromSale(*static_cast<TSale*>(e));
    // The old event goes only after its contents have been copied, and its place is looked up
    // afresh since the list has changed in between.
    DeleteItem(IndexOf(e));
  }
  for (TMobEvent* e : purchases) {
    static_cast<TTransferIn*>(AddEvent(&TTransferIn::ClassInfo()))->CopyFromPurchase(*static_cast<TPurchase*>(e));
    DeleteItem(IndexOf(e));
  }
}

namespace {

TTransferOut* FindTransferOut(const TEventList& AList, const std::function<bool(const TTransferOut&)>& AMatch) {
  for (int i = 0; i < AList.GetCount(); ++i) {
    TMobEvent* e = AList.GetEvent(i);
    if (e->InheritsFrom(TTransferOut::ClassInfo()) && AMatch(*static_cast<TTransferOut*>(e)))
      return static_cast<TTransferOut*>(e);
  }
  return nullptr;
}

}  // namespace

// Compares whole days after rounding, unlike AutoDraftIfExists below, which needs the exact date.
TTransferOut* TEventList::FindWeanFemale(double ADate) const {
  const int day = RoundToInt32(ADate);
  return FindTransferOut(*this, [day](const TTransferOut& e) { return e.IsWeanFemale && e.GetDateInt() == day; });
}

TTransferOut* TEventList::FindWeanMale(double ADate) const {
  const int day = RoundToInt32(ADate);
  return FindTransferOut(*this, [day](const TTransferOut& e) { return e.IsWeanMale && e.GetDateInt() == day; });
}

TTransferOut* TEventList::AutoDraftIfExists(double ADate) const {
  return FindTransferOut(*this,
                         [ADate](const TTransferOut& e) { return e.GetEventDate() == ADate && e.GetRuleType() == rtEarly; });
}

void TEventList::AdjustPlanTransfers() {
  for (int i = 0; i < GetCount(); ++i) {
    TMobEvent* e = GetEvent(i);
    if (e->GetIsNull() || !e->InheritsFrom(TTransferOut::ClassInfo())) continue;
    TResolveObject& farm = static_cast<TTransferOut*>(e)->GetDest().GetFarm();
    // An empty farm name stays empty, so a transfer with no named farm does not end up pointing at
    // one called \" Plan\".
    if (!farm.GetName().empty()) farm.SetName(farm.GetName() + " Plan");
  }
}

void TEventList::ConvertOldShears(const TOldShear& AFirst, const TOldShear& ASecond) {
  for (const TOldShear* record : {&AFirst, &ASecond}) {
    if (!record->GetExists()) continue;
    TMobEvent* shear = AddEvent(&TShear::ClassInfo());
    shear->SetDayAndMonth(record->GetShearDay(), record->GetShearMonth());
  }
}

bool TEventList::WithholdOn(double ADate) const {
  for (int i = 0; i < GetCount(); ++i) {
    const TMobEvent* e = GetEvent(i);
    if (!e->GetIsNull() && e->InheritsFrom(TMgtEvent::ClassInfo()) && static_cast<const TMgtEvent*>(e)->WithholdsOn(ADate))
      return true;
  }
  return false;
}

// Keeps unit moves pointing at the same units once one is removed and those above it close up.
// Deleting unit 2 sends moves to 2 to unit 0 and turns 3 into 2, while 1 stays.
void TEventList::AdjustForUnitDeletion(int AUnit) {
  for (int i = 0; i < GetCount(); ++i) {
    TMobEvent* e = GetEvent(i);
    if (!e->InheritsFrom(TUnitMove2::ClassInfo())) continue;
    auto* move = static_cast<TUnitMove2*>(e);
    if (move->GetDestIndex() == AUnit)
      move->SetDestIndex(0);
    else if (move->GetDestIndex() > AUnit)
      move->SetDestIndex(move->GetDestIndex() - 1);
  }
}

// Moves the contents of the initial purchase into a weaning event and leaves the initial one
// empty. A start half-month of 0 or less keeps the date that came with the copy.
void TEventList::ConvertInitialWeaning(int AStartCalHalfMonth) {
  const TCalendar* cal = GetCal();
  if (FInitial->GetAny()) {
    TMobEvent* wean = AddEvent(&TWeanIn::ClassInfo());
    {
      // The copy goes through the tagged stream, which the program's own version reads.
      TStreamVersionGuard version(ProgramVersion);
      wean->Assign(*FInitial);
    }
    if (AStartCalHalfMonth > 0)
      wean->SetDayAndMonth(AStartCalHalfMonth % 2 == 1 ? 1 : 16, (AStartCalHalfMonth + 1) / 2);
  }
  FInitial->Clear();
  // The initial event is dated to the start of the run again once it has been cleared.
  if (cal) FInitial->GetEventDateLeaf().SetValue(cal->GetRun().GetStartDate());
}

// Scales head numbers by the factor: the initial purchase, purchases, weanings and transfers in
// through their own Scale, disposals through their rules. Voided events are left alone.
void TEventList::Scale(double AFactor) {
  FInitial->Scale(AFactor);
  for (int i = 0; i < GetCount(); ++i) {
    TMobEvent* e = GetEvent(i);
    if (e->GetIsNull()) continue;
    const TMobEventType t = e->GetEventType();
    if (t == etPurchase || t == etWeanIn || t == etTransferIn) static_cast<TAcquire*>(e)->Scale(AFactor);
    if ((t == etSale || t == etDeath || t == etTransferOut) && e->InheritsFrom(TDisposeEvent::ClassInfo())) {
      const auto* disposal = static_cast<const TDisposeEvent*>(e);
      // Only a rule that states a number is scaled: Sell 40 with factor 1.5 becomes 60. Rules with
      // another verb do not hold a plain head count and stay as they are.
      for (TSaleRule* rule : {&disposal->GetSell(), &disposal->GetKeep()})
        if (rule->GetVerb() == svNumber) rule->SetNumber(RoundToInt32(rule->GetNumber() * AFactor));
    }
  }
}

void TEventList::MoveYear(int AYears) {
  FInitial->SetEventDate(IncMonth(FInitial->GetEventDate(), 12 * AYears));
  // Temporary events keep their dates; the others, and the initial one above, move by whole years.
  for (int i = 0; i < GetCount(); ++i)
    if (TMobEvent* e = GetEvent(i); !e->Temporary) e->SetEventDate(IncMonth(e->GetEventDate(), 12 * AYears));
}

// Fills the last AMonths months of the run with copies of the template mob's events. It does
// nothing without a template, without either calendar or with no months to add.
void TEventList::Extend(int AMonths) {
  const TMobOwnerQuery* mob = GetMob();
  TMobOwnerQuery* source = mob ? mob->GetExtendTemplate() : nullptr;
  const TCalendar* cal = GetCal();
  TEventList* templateEvents = source ? source->GetMobEvents() : nullptr;
  const TCalendar* templateCal = source ? source->GetMobCalendar() : nullptr;
  if (!templateEvents || !templateCal || !cal || AMonths <= 0) return;
  // The month sets are read below, so they must match the template's list as it is now.
  templateEvents->RefreshSets();
  const int count = cal->GetRun().GetCount();
  // With a run of 24 months and 12 to add, k goes from 12 to 23, counted from the run's first
  // month. The maximum keeps k from going negative when more months are asked for than the run
  // has.
  for (int k = std::max(count - AMonths, 0); k < count; ++k) {
    int code = cal->GetRun().GetStart1Code();
    for (int step = 0; step < k; ++step) code = NextMonthCode(code);
    // Events are taken from the second-last occurrence of the same calendar month in the
    // template's run; a month with no such occurrence gets none.
    const TMonth* from = templateCal->GetRun().GetSecondLastByCalMonth(MonthCodeMonth(code));
    if (!from) continue;
    const int fromCode = from->GetCode();
    const TEventSet* set = templateEvents->GetMonthByCode(fromCode, 0);
    // A copy of the pointers, so changes to the set while events are being added cannot disturb
    // the walk.
    const std::vector<TMobEvent*> events = set->GetEvents();
    for (const TMobEvent* e : events) {
      const TMobEventType t = e->GetEventType();
      if (e->Temporary || t == etWeight || t == etMgte) continue;
      // Weanings and transfers in from a mob on the farm are not copied; those from off the farm
      // are.
      if ((t == etWeanIn || t == etTransferIn) && !SourceOffFarm(*e)) continue;
      TMobEvent* copy = AddByType(t);
      if (!copy) continue;
      copy->Assign(*e);
      // Set after Assign, which would otherwise bring the template event's source back. The record
      // link and comment are emptied after it for the same reason.
      copy->GetEventSource().SetSource(esTovrel);
      copy->GetCRS().Clear();
      copy->SetComment("");
      if (t == etPurchase || t == etTransferIn) {
        // Actual values were entered for the template's own event, so the copy must not carry them
        // into the new month.
        static_cast<TAcquire*>(copy)->GetAdult().ClearActuals();
        static_cast<TAcquire*>(copy)->GetOffspring().ClearActuals();
      }
      if ((t == etSale || t == etTransferOut) && copy->InheritsFrom(TDisposeEvent::ClassInfo())) {
        static_cast<TDisposeEvent*>(copy)->GetAdult().ClearActuals();
        static_cast<TDisposeEvent*>(copy)->GetOffspring().ClearActuals();
      }
      if (copy->InheritsFrom(TTransferOut::ClassInfo())) {
        // Next year's destination is the mob that follows this year's: resolved again from last year's name.
        TResolveObject& destMob = static_cast<TTransferOut*>(copy)->GetDest().GetMobPart();
        if (!destMob.GetName().empty()) destMob.SetName("??" + destMob.GetName());
      }
      // Shifts by the distance between the months and keeps the day: an event of 10 June 2023
      // copied for 202506 moves 24 months to 10 June 2025.
      copy->SetEventDate(IncMonth(e->GetEventDate(), cal->MonthsBetweenCodes(fromCode, code)));
    }
  }
  // Whatever the template left housed comes out when the new months begin.
  int firstNew = cal->GetRun().GetStart1Code();
  // Steps from the start of the run to the first added month, the same month the loop above began
  // with.
  for (int step = 0; step < std::max(count - AMonths, 0); ++step) firstNew = NextMonthCode(firstNew);
  auto* out = static_cast<TShedMove*>(AddEvent(&TShedMove::ClassInfo()));
  out->SetDirection(sdMoveOut);
  out->SetMeasure(smAll);
  out->SetEventDate(EncodeDate(MonthCodeYear(firstNew), MonthCodeMonth(firstNew), 1));
  RefreshSets();
}

// Drops the pointers held to list events: the current event, the sets and, through the touch, the
// report views. Call it before events are freed in bulk.
void TEventList::ReleaseReferences() {
  FSetsKnown = false;
  FCurrentEvent = nullptr;
  FMonthsByCode->ClearContents();
  FAll->Clear();
  FDisplay->Clear();
  FDisplaySoFar->Clear();
  TouchEventData();
}

void TEventList::TouchEventData() const {
  // Nothing happens while the list has no mob or the mob has no event data.
  if (const TMobOwnerQuery* mob = GetMob())
    if (TEventDataSet* data = mob->GetEventData()) data->Touch();
}

// Purge and Undo put the saved current event back and then call this, so it is kept only if the
// list still holds it.
void TEventList::ForgetFreedCurrent() {
  if (FCurrentEvent && !Holds(FCurrentEvent)) FCurrentEvent = nullptr;
}

void TEventList::ClearWithoutUndo() {
  ReleaseReferences();
  TFarmList::ClearWithoutUndo();
}

// Must add up to what WriteStream2 writes: the count, one type byte and the body for each included
// event, then the initial event.
int TEventList::GetSize() const {
  const std::vector<const TMobEvent*> events = IncludedEvents();
  int size = SizeOfInt(static_cast<int>(events.size()));
  for (const TMobEvent* e : events) size += 1 + e->GetSize();
  return size + FInitial->GetSize();
}

// The last step of each reader: drops events that cannot be used, converts old transfers if asked,
// moves dates into the run and rebuilds the sets. The damaged dates must go first, because the
// loops that shift dates by years could not bring them into range.
void TEventList::FinishRead(bool AConvertTransfers) {
  const TCalendar* cal = GetCal();
  if (cal) FInitial->GetEventDateLeaf().SetValue(cal->GetRun().GetStartDate());
  FInitial->SetSource1(psInitial);
  // An impossible date (before year 1, after year 9999 or not a number) could never be moved into the run.
  // Old scans are read only to be passed over: nothing converts them.
  DeleteWhere(
      [](const TMobEvent& e) {
        return IsDamagedDate(e.GetEventDate()) || e.InheritsFrom(TOldScan::ClassInfo()) || e.GetIsNull();
      },
      false);
  // An event with no content survives if it carries a record link or a PAMID, as a later import
  // may look it up by these.
  DeleteWhere([](const TMobEvent& e) { return !e.GetAny() && !e.GetHasCRS() && e.GetPAMID().empty(); }, false);
  if (AConvertTransfers) ConvertEvents(false);
  if (cal) {
    const double start = cal->GetRun().GetStartDate();
    const double end = cal->GetRun().GetEndDate();
    for (int i = 0; i < GetCount(); ++i) {
      TMobEvent* e = GetEvent(i);
      // Moves by whole years keep the calendar day. In a run from 1 July 2023 to 30 June 2025, 10
      // August 2021 becomes 10 August 2023 and 5 September 2025 becomes 5 September 2024.
      double date = e->GetEventDate();
      while (date < start) date = IncMonth(date, 12);
      while (date > end) date = IncMonth(date, -12);
      e->GetEventDateLeaf().SetValue(date);
    }
  }
  RefreshSets();
}

// Reads the legacy form. Up to version 5558 the old events are passed over and add nothing to the
// list; up to 5560 no initial event is stored either.
void TEventList::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  ReleaseReferences();
  Clear();
  const int32_t count = AStream.ReadInt32();
  CheckStoredCount(count, AStream);
  for (int32_t k = 0; k < count; ++k) {
    if (v > 5558) {
      const uint8_t type = AStream.ReadByte();
      TMobEvent* event = AddByType(type);
      // A legacy event has no length in front of it, so the start of the next one cannot be found
      // when the type is unknown, and reading stops.
      if (!event) throw TReadError("A mob's events hold an event of unknown type " + std::to_string(type) + ".");
      event->ReadStream(AStream);
    } else {
      const int32_t n = AStream.ReadInt32();
      if (n < 0) throw TReadError("A mob's events hold an old event of negative length.");
      AStream.Seek(n);
      // Each old event has n bytes of its own followed by 16 fixed bytes, and both must be skipped
      // to reach the next.
      AStream.Seek(1 + 1 + 4 + 4 + 1 + 1 + 4);
    }
  }
  if (v > 5560) {
    FInitial->ReadStream(AStream);
    if (v > 6117 && GetCal()) FInitial->GetEventDateLeaf().SetValue(GetCal()->GetRun().GetStartDate());
  }
  FInitial->SetSource1(psInitial);
  // Before version 6128 transfers were stored as sales and purchases, so those marked as transfers
  // are converted.
  FinishRead(v < 6128);
}

// Writes the count, then a type byte and body for each event, then the initial event, in the order
// ReadStream expects.
void TEventList::WriteStream(TMemoryStream& AStream) const {
  const std::vector<const TMobEvent*> events = IncludedEvents();
  AStream.WriteInt32(static_cast<int32_t>(events.size()));
  for (const TMobEvent* e : events) {
    AStream.WriteByte(e->GetEventType());
    e->WriteStream(AStream);
  }
  FInitial->WriteStream(AStream);
}

void TEventList::ReadStream2(TMemoryStream& AStream) {
  ReleaseReferences();
  Clear();
  const int count = ReadInt(AStream);
  CheckStoredCount(count, AStream);
  for (int k = 0; k < count; ++k) {
    const uint8_t type = AStream.ReadByte();
    // In the tagged form an object can be skipped as a whole, so an unknown type costs only that
    // event.
    if (TMobEvent* event = AddByType(type))
      event->ReadStream2(AStream);
    else
      SkipNextObject(AStream);
  }
  FInitial->ReadStream2(AStream);
  FinishRead();
}

void TEventList::WriteStream2(TMemoryStream& AStream) const {
  const std::vector<const TMobEvent*> events = IncludedEvents();
  WriteInt(AStream, static_cast<int>(events.size()));
  for (const TMobEvent* e : events) {
    AStream.WriteByte(e->GetEventType());
    e->WriteStream2(AStream);
  }
  FInitial->WriteStream2(AStream);
}

// Reads an array whose elements each begin with their EventType, since the type decides which
// object reads the rest. Returns the delimiter that followed a null in place of the array, or a
// zero character after an array.
char TEventList::ReadJSON(TMemoryStream& AStream) {
  ReleaseReferences();
  Clear();
  std::string content;
  char result = '\0';
  for (;;) {
    const char delimiter = ReadJSONItem(AStream, content);
    if (content == "null") {
      result = delimiter;
      break;
    }
    if (delimiter == ']') break;
    if (delimiter != '{') continue;
    std::string key, type;
    char d = ReadJSONItem(AStream, key);
    if (d == '}') continue;
    if (d != ':' || key != "EventType") {
      // An element that does not start with its type cannot be made: pass over its value and the rest.
      if (d == ':' && SkipJSONValue(AStream) == '}') continue;
      TMobEvent::SkipJSONElement(AStream);
      continue;
    }
    d = ReadJSONItem(AStream, type);
    // An element holding nothing but its type makes no event.
    if (d == '}') continue;
    TMobEvent* target = nullptr;
    // The initial event is filled in place, as it is not a list item and so is not made by type.
    if (type == "Initial")
      target = FInitial.get();
    else
      target = AddByType(StringToEventType(type));
    if (target)
      target->ReadJSONElement(AStream);
    else
      TMobEvent::SkipJSONElement(AStream);
  }
  FinishRead();
  return result;
}

// Writes the initial event as the first element, so the array is never empty, and it takes a comma
// only when other events follow.
void TEventList::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                           const std::string& AComma, const std::string& ACode) const {
  const std::vector<const TMobEvent*> events = IncludedEvents();
  if (!ATag.empty()) PutListText(AStream, AIndent + "\"" + ATag + "\":\r\n");
  PutListText(AStream, AIndent + "[\r\n");
  const std::string inner = AIndent + "  ";
  FInitial->WriteJSON(AStream, "", inner, events.empty() ? "" : ",", ACode);
  for (size_t i = 0; i < events.size(); ++i)
    events[i]->WriteJSON(AStream, "", inner, i + 1 == events.size() ? "" : ",", ACode);
  PutListText(AStream, AIndent + "]" + AComma + "\r\n");
}

void TEventList::WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                          const std::string& AHeader) const {
  if (!AHeader.empty()) PutListText(AStream, AHeader + "\r\n");
  PutListText(AStream, AIndent + "<" + ATag + ">\r\n");
  const std::string inner = AIndent + "  ";
  FInitial->WriteXML(AStream, "Initial", inner, "");
  // Each event's element is named after its class, while the initial purchase, written first, has
  // a name of its own.
  for (const TMobEvent* e : IncludedEvents()) e->WriteXML(AStream, e->GetClass().ElementName(), inner, "");
  PutListText(AStream, AIndent + "</" + ATag + ">\r\n");
}

void TEventList::SaveSnapshot() {
  TFarmList::SaveSnapshot();
  // The initial event lies outside the list, so the base class does not reach it.
  FInitial->SaveSnapshot();
}

void TEventList::Purge(double ABefore) {
  // Saved because ReleaseReferences clears it; it is restored below only if the event survives the
  // purge.
  TMobEvent* current = FCurrentEvent;
  ReleaseReferences();
  TFarmList::Purge(ABefore);
  FInitial->Purge(ABefore);
  FCurrentEvent = current;
  ForgetFreedCurrent();
  RefreshSets();
}

// Runs in the same order as Purge: release the pointers, undo the list and the initial event,
// restore the current event if still held, and rebuild the sets last from whatever events remain.
void TEventList::Undo(double ABackTo) {
  TMobEvent* current = FCurrentEvent;
  ReleaseReferences();
  TFarmList::Undo(ABackTo);
  FInitial->Undo(ABackTo);
  FCurrentEvent = current;
  ForgetFreedCurrent();
  RefreshSets();
}
