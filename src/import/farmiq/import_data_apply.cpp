// The steps of a FarmIQ import that carry the staged groups into the farm's plan.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/links/import_farm_id.h"
#include "common/day_number.h"
#include "common/month_code.h"
#include "import/farmiq/import_data.h"
#include "model/links/import_event.h"
#include "model/links/import_event_id.h"
#include "model/links/import_event_list.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/birth4.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/mate_birth.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"
#include "model/events/mating_year_list.h"
#include "model/events/mob_event_type.h"
#include "model/events/sale.h"
#include "model/events/remote_mob.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_out.h"
#include "model/events/mob_event.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/monthly_string.h"
#include "model/events/purchase.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_list.h"
#include "model/stock/ownership.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/stock/mob.h"
#include "platform/clock/clock.h"

namespace {

// A mob's events, from its list (events the import has just made are in no set yet), gathered first: the edits
// that follow may change the list walked.
std::vector<TMobEvent*> ImportEventsOf(const TMob& AMob) {
  const TEventList& list = AMob.GetEvents();
  std::vector<TMobEvent*> events;
  // The size is only a hint that spares regrowth; the order of the list is kept.
  events.reserve(static_cast<size_t>(list.GetCount()));
  for (int i = 0; i < list.GetCount(); ++i) events.push_back(list.GetEvent(i));
  return events;
}

}  // namespace

// Readies the plan for a new run: marks left by the last import go back to esNormal, which
// AddLineTo later takes as the sign to start a total again, so this has to run before
// ApplyAllEvents.
void TImportData::PrepareEvents(TFarm& AFarm) {
  TPlan* plan = AFarm.GetPlan();
  if (!plan) return;
  const double now = GetClock().Now();
  const int today = WholeDay(now);
  const double start = AFarm.GetImport().GetStartDate();
  const double end = AFarm.GetImport().GetEndDate();
  TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob& mob = *enterprises.GetMob(m);
    for (TMobEvent* event : ImportEventsOf(mob)) {
      const TEventStatus status = event->GetEventSource().GetStatus();
      if (status == esNew || status == esUpdated || status == esReinstated)
        event->GetEventSource().SetStatus(esNormal);
    }
    if (!mob.GetImportMobs().GetAny()) continue;
    mob.GetEvents().DeleteNullEvents();
    mob.GetEvents().RefreshSets();
    // The list is gathered afresh, as DeleteNullEvents may have dropped events that the first
    // gathering pointed to.
    for (TMobEvent* event : ImportEventsOf(mob)) {
      TImportEventID& source = event->GetEventSource();
      if (source.GetStatus() == esDeleted) {
        event->SetIsNull(true);
        continue;
      }
      // The range includes both ends. With today at day 500, a range of 400 to 500 covers events
      // on days 400 and 499 but not one on day 500.
      const double date = event->GetEventDate();
      // "Before now" compares whole days: an event of today stands.
      if (date >= start && date <= end && WholeDay(date) < today && source.GetSource() == esTovrel &&
          event->GetCanDelete() && event->GetFarmIQUpdateable()) {
        source.SetStatus(esSuperseded);
        event->TempDate = now;
        event->SetIsNull(true);
      }
    }
  }
}

// Puts adult balances at 0 before the merge. MergeMatchedGroups then writes the incoming balance
// to the groups it matches, so a linked adult group that gets no match does not keep its old
// figure.
void TImportData::ClearBalances(TPlan& APlan) {
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TImportMobList& adults = enterprises.GetMob(m)->GetImportMobs().GetAdult();
    for (int g = 0; g < adults.GetCount(); ++g) adults.GetMob(g)->SetBalance(0);
  }
}

// For each incoming line, asks the plan for a matching event with the same id, group and age; only
// when there is none are events with that id deleted, and a successful call counts once.
void TImportData::DeleteMovedEvents(TPlan& APlan, TImportMobList& AIncoming, int AAge) {
  for (int g = 0; g < AIncoming.GetCount(); ++g) {
    const TImportMob* group = AIncoming.GetMob(g);
    for (int e = 0; e < group->GetEvents().GetCount(); ++e) {
      const std::string id = group->GetEvents().GetEvent(e)->GetEventID();
      if (APlan.MatchingEventFound(id, group, AAge)) continue;
      if (APlan.DeleteEvents(id, group, AAge)) FNum.GetEvents().GetDeleted().Inc();
    }
  }
}

// Hands an incoming group's balance and lines to the first linked group of that age that IsSameAs
// accepts, then drops it from the incoming list. Returns how many groups stay unmatched, or 0 when
// the age has no list.
int TImportData::MergeMatchedGroups(TPlan& APlan, int AAge) {
  TImportMobList* incoming = FImportMobs->GetByAge(AAge);
  if (!incoming) return 0;
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  int g = 0;
  while (g < incoming->GetCount()) {
    TImportMob* group = incoming->GetMob(g);
    TImportMob* matched = nullptr;
    for (int m = 0; m < enterprises.GetMobCount() && !matched; ++m) {
      TImportMobList* linked = enterprises.GetMob(m)->GetImportMobs().GetByAge(AAge);
      for (int l = 0; linked && l < linked->GetCount() && !matched; ++l)
        if (linked->GetMob(l)->IsSameAs(*group)) matched = linked->GetMob(l);
    }
    // Only an unmatched group moves the index on. After a deletion the next group slides into
    // place g: with A, B, C and A matched, B is next at 0.
    if (!matched) {
      ++g;
      continue;
    }
    matched->SetBalance(group->GetBalance());
    // Lines are added to those already staged on the link, so two incoming groups matching one
    // link both count, while the later balance replaces the earlier.
    for (int e = 0; e < group->GetEvents().GetCount(); ++e)
      matched->GetEvents().Add()->Assign(*group->GetEvents().GetEvent(e));
    incoming->DeleteItem(g);
  }
  return incoming->GetCount();
}

void TImportData::DeleteRemovedTransactions(TPlan& APlan) {
  for (int d = 0; d < FDeletedEvents->GetCount(); ++d) {
    const std::string id = FDeletedEvents->GetEvent(d)->GetEventID();
    if (!id.empty() && APlan.DeleteEvents(id, nullptr, imAdult)) FNum.GetEvents().GetDeleted().Inc();
  }
}

void TImportData::UpdateGroupNames(TPlan& APlan) {
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int age = imAdult; age <= imOffspring; ++age) {
    const TImportMobList& incoming = *FImportMobs->GetByAge(age);
    for (int g = 0; g < incoming.GetCount(); ++g) {
      const TImportMob& group = *incoming.GetMob(g);
      for (int m = 0; m < enterprises.GetMobCount(); ++m) {
        // Only adult links are searched, whatever the age of the incoming group. The walk goes on
        // after a hit, so a group linked to several mobs is renamed on each.
        TImportMobList& adults = enterprises.GetMob(m)->GetImportMobs().GetAdult();
        for (int l = 0; l < adults.GetCount(); ++l) {
          TImportMob& linked = *adults.GetMob(l);
          if (!linked.IsSameAs(group)) continue;
          linked.SetGroupName(group.GetGroupName());
          linked.SetGroupID(group.GetGroupID());
        }
      }
    }
  }
}

void TImportData::CountStatuses(TPlan& APlan) {
  TImportCountCategory& counts = FNum.GetEvents();
  // The deleted count starts again from the statuses: a deletion counted by an earlier step would
  // count twice if its event still carries esDeleted.
  counts.GetDeleted().Clear();
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob& mob = *enterprises.GetMob(m);
    mob.GetEvents().RefreshSets();
    for (const TMobEvent* event : ImportEventsOf(mob)) {
      switch (event->GetEventSource().GetStatus()) {
        case esNew: counts.GetAdded().Inc(); break;
        case esUpdated: counts.GetUpdated().Inc(); break;
        case esSuperseded: counts.GetSuperseded().Inc(); break;
        case esDeleted: counts.GetDeleted().Inc(); break;
        default: break;
      }
    }
  }
}

namespace {

constexpr int64_t kMostHead = 2147483647;

// abs of a 32-bit count, the lowest held at the highest.
int64_t AbsHead(int32_t AQuantity) { return AQuantity < 0 ? -int64_t{AQuantity} : int64_t{AQuantity}; }

// The head-weighted number and weight after adding a line of q head at m kg to n head at w kg.
void AddLine(int32_t& ANumber, float& AWeight, TImportEvent& ALine) {
  // The sign is dropped, so a line of -5 head adds 5; whether it is a gain or a loss was settled
  // by the kind of event.
  const int64_t q = AbsHead(ALine.GetQuantity());
  const double m = ALine.GetMeanWeightAsFloat();
  const int64_t n = ANumber;
  const double w = AWeight;
  const int64_t total = std::min<int64_t>(n + q, kMostHead);
  // Without earlier head or weight there is nothing to average, so the line's weight is taken.
  // Otherwise 10 head at 400 kg plus 30 at 440 kg give (4000 + 13200) / 40 = 430 kg.
  if (n * w == 0) AWeight = static_cast<float>(m);
  else if (q * m > 0) AWeight = static_cast<float>((n * w + q * m) / static_cast<double>(n + q));
  ANumber = static_cast<int32_t>(total);
}

// True for an event not yet touched in this run. A sale of 50 head from the last import, sent
// again as lines of 20 and 30 under one id, restarts at 0 and becomes 20; it is then esUpdated, so
// the second line brings it to 50.
bool StartsFromNothing(const TMobEvent& AEvent) {
  const TEventStatus status = AEvent.GetEventSource().GetStatus();
  return status == esNormal || status == esReinstated;
}

// One line added to a stock event's number and weight, read and written through the four accessors; an event at its
// first line of this run starts from 0, and a weight that is no number or negative is not written.
template <typename TGetNumber, typename TGetWeight, typename TSetNumber, typename TSetWeight>
void AddLineTo(const TMobEvent& AStockEvent, TImportEvent& ALine, TGetNumber AGetNumber, TGetWeight AGetWeight,
               TSetNumber ASetNumber, TSetWeight ASetWeight) {
  if (StartsFromNothing(AStockEvent)) {
    ASetNumber(0);
    ASetWeight(0.f);
  }
  int32_t number = AGetNumber();
  float weight = AGetWeight();
  AddLine(number, weight, ALine);
  ASetNumber(number);
  if (std::isfinite(weight) && weight >= 0) ASetWeight(weight);
}

}  // namespace

void TImportData::AddToAcquisition(TMobEvent& AStockEvent, TImportEvent& AEvent) {
  auto* acquire = dynamic_cast<TAcquire*>(&AStockEvent);
  if (!acquire) return;
  TAcquireAge& adult = acquire->GetAdult();
  AddLineTo(
      AStockEvent, AEvent, [&] { return adult.GetNumber(); }, [&] { return adult.GetStoredLiveWt(); },
      [&](int32_t ANumber) { adult.SetNumber(ANumber); }, [&](float AWeight) { adult.SetLiveWt(AWeight); });
}

// The two figures live apart: head on the sale rule, weight on the adult disposal record. Deaths,
// losses and transfers out come this way too.
void TImportData::AddToDisposal(TMobEvent& AStockEvent, TImportEvent& AEvent) {
  auto* dispose = dynamic_cast<TDisposeEvent*>(&AStockEvent);
  if (!dispose) return;
  TSaleRule& sell = dispose->GetSell();
  TDisposeAge& adult = dispose->GetAdult();
  AddLineTo(
      AStockEvent, AEvent, [&] { return sell.GetNumber(); }, [&] { return adult.GetActualLiveWt(); },
      [&](int32_t ANumber) { sell.SetNumber(ANumber); }, [&](float AWeight) { adult.SetActualLiveWt(AWeight); });
}

void TImportData::ApplyEvent(TFarm& AFarm, TImportEvent& AEvent, TMob& AMob, const TImportMob* AGroup) {
  const TImportEventType type = AEvent.GetEventType();
  // A line made while grazed off belongs to the mob's grazed-off copy at that farm; a return from grazing stays
  // with the mob and names the farm it came back from.
  TMob* mob = &AMob;
  if (AEvent.GetGrazeEvent()) {
    if (type == ietGrazeIn) {
      // ApplyEventTo looks for the grazed-off copy by the other name, so the graze farm is put
      // there first.
      AEvent.SetOtherName(AEvent.GetGrazeFarm());
    } else {
      mob = FindOrCreateGrazedOffMob(AMob, AEvent.GetGrazeFarm());
      // There is no copy when the mob is itself grazed on, has no enterprise or the farm name is
      // empty; the line is then dropped, not booked to the mob at home.
      if (!mob) return;
    }
  }
  ApplyEventTo(AFarm, AEvent, *mob, AGroup);
}

// Chooses the kind of event and the mob that holds it, finds or creates the event by source and
// id, then writes figures, date and status. Lines that reach the same event are totalled, except
// births, where the later line overwrites the earlier.
void TImportData::ApplyEventTo(TFarm& AFarm, TImportEvent& AEvent, TMob& AMob, const TImportMob* AGroup) {
  const TImportEventType type = AEvent.GetEventType();
  if (!AFarm.GetCalendar().GetRun().GetDateInRange(AEvent.GetDateInt())) return;
  const int32_t q = AEvent.GetQuantity();
  const std::string id = AEvent.GetEventID();
  // A value of -1 means that no event is made. Types not listed keep it, as do purchases and
  // grazing moves of less than one head; a change may get its kind further down.
  int stockType = -1;
  bool acquisition = false;
  switch (type) {
    case ietSell:
      // A sale with a negative quantity is booked the other way round: -5 becomes a transfer in of
      // 5 head.
      stockType = q >= 0 ? etSale : etTransferIn;
      acquisition = q < 0;
      break;
    case ietDie: stockType = etDeath; break;
    case ietBuy:
      if (q >= 1) stockType = etPurchase;
      acquisition = true;
      break;
    case ietFound:
      stockType = etFound;
      acquisition = true;
      break;
    case ietLost: stockType = etLost; break;
    case ietBirth: stockType = etBirth4; break;
    case ietGrazeOut:
      if (q >= 1) stockType = etTransferOut;
      break;
    case ietGrazeIn:
      if (q >= 1) stockType = etTransferIn;
      acquisition = true;
      break;
    default: break;
  }
  TMob* partner = nullptr;
  int32_t lookUpNumber = 0;
  if (type == ietGrazeOut && stockType >= 0) partner = FindOrCreateGrazedOffMob(AMob, AEvent.GetOtherName());
  // A return from a farm where the mob has a grazed-off copy: the copy's transfer out to the mob.
  TMob* holder = &AMob;
  if (type == ietGrazeIn && q >= 1 && !AEvent.GetOtherName().empty())
    if (TMob* away = FindGrazedOffMob(AMob, AEvent.GetOtherName())) {
      // The event goes on the copy's list, with this mob as destination. Without a copy the return
      // stays a transfer in on the mob.
      holder = away;
      partner = &AMob;
      stockType = etTransferOut;
      acquisition = false;
    }
  // A change between mobs is a pair of lines with one id, say -40 and 40. Only the negative one
  // makes an event, a transfer out to the mob holding the other. Without a partner, or with both
  // on one mob, nothing is made.
  if (type == ietChange && q < 0) {
    lookUpNumber = static_cast<int32_t>(std::min<int64_t>(AbsHead(q), kMostHead));
    if (TPlan* plan = AFarm.GetPlan()) partner = FindChangePartner(*plan, id, lookUpNumber);
    if (partner && partner != &AMob) stockType = etTransferOut;
  }
  if (stockType < 0) return;
  TEventList& events = holder->GetEvents();
  // Has to be asked before the next line, which would create the event and make every one look
  // old.
  const bool existed = events.FindBySource(stockType, esFarmIQ, id, lookUpNumber) != nullptr;
  TMobEvent* stock = events.FindOrCreateBySource(stockType, esFarmIQ, id, lookUpNumber, AEvent.GetIsWorks());
  if (!stock) return;
  if (auto* transfer = dynamic_cast<TTransferOut*>(stock); transfer && partner) {
    const bool otherEnterprise = partner->GetEnterprise() != holder->GetEnterprise();
    transfer->GetDest().SetName(
        partner->QualifiedName(false, otherEnterprise, DateToMonthCode(AEvent.GetDateInt())));
  }
  if (type == ietBirth) {
    if (auto* birth = dynamic_cast<TBirth4*>(stock)) {
      birth->SetNumber(q);
      const double weight = AEvent.GetMeanWeightAsFloat();
      if (std::isfinite(weight) && weight >= 0) birth->SetWeight(static_cast<float>(weight));
    }
    if (AGroup) AEvent.AppendComment(AGroup->GetName());
  } else if (acquisition) {
    AddToAcquisition(*stock, AEvent);
  } else {
    AddToDisposal(*stock, AEvent);
  }
  stock->SetEventDate(AEvent.GetDateInt());
  if (auto* sale = dynamic_cast<TSale*>(stock)) sale->SetDest(AEvent.GetIsWorks() ? sdWorks : sdStore);
  stock->SetComment(AEvent.GetComment());
  TImportEventID& source = stock->GetEventSource();
  source.SetSource(esFarmIQ);
  source.AddID(id);
  source.SetJustAdded(true);
  // Set after the figures, because AddLineTo reads the old status to decide whether to start from
  // 0. An event made earlier in this run stays esNew at its second line, so it counts as added.
  source.SetStatus(existed && source.GetStatus() != esNew ? esUpdated : esNew);
}

// A copy is known by its ownership, a source pointer to this very mob and the exact farm name, so
// two mobs sent to one farm have a copy each.
TMob* TImportData::FindGrazedOffMob(TMob& AMob, const std::string& AGrazeFarm) {
  if (AGrazeFarm.empty()) return nullptr;
  TEnterprise* enterprise = AMob.GetEnterprise();
  if (!enterprise) return nullptr;
  const TMobList& mobs = enterprise->GetMobs();
  for (int m = 0; m < mobs.GetCount(); ++m) {
    TMob* mob = mobs.GetMob(m);
    if (mob->GetOwnership() == osGrazedOff && mob->GetGrazeSourcePointer().GetObject() == &AMob &&
        mob->GetGrazeFarm() == AGrazeFarm)
      return mob;
  }
  return nullptr;
}

TMob* TImportData::FindOrCreateGrazedOffMob(TMob& AMob, const std::string& AGrazeFarm) {
  if (AMob.GetOwnership() == osGrazedOn) return nullptr;
  if (TMob* found = FindGrazedOffMob(AMob, AGrazeFarm)) return found;
  TEnterprise* enterprise = AMob.GetEnterprise();
  if (!enterprise || AGrazeFarm.empty()) return nullptr;
  // The new mob is modelled on AMob, so what must not be shared is reset below: transactions,
  // opening head, mating numbers, group links and names.
  auto* mob = dynamic_cast<TMob*>(enterprise->AddSpeciesMob(AMob));
  if (!mob) return nullptr;
  mob->SetOwnership(osGrazedOff);
  mob->SetGrazeFarm(AGrazeFarm);
  mob->GetGrazeSourcePointer().SetObject(&AMob);
  mob->GetEvents().ClearTransactions();
  // No opening stock: the animals arrive by the transfers out of the mob they came from.
  mob->GetEvents().GetInitialEvent().GetAdult().SetNumber(0);
  if (TMatingList* matings = mob->GetMatings()) matings->ClearActualNumbers();
  // A link carried over to the copy would let MergeMatchedGroups and FindChangePartner find the
  // same group on two mobs.
  mob->GetImportMobs().Clear();
  mob->GetNames().Clear();
  const TCalendar* cal = mob->GetCal();
  const int runStart = cal ? cal->GetRun().GetStart1Code() : 0;
  mob->GetNames().SetByCode(runStart, enterprise->GetMobs().UniqueName(AGrazeFarm, false));
  return mob;
}

TMob* TImportData::FindChangePartner(TPlan& APlan, const std::string& ATransactionID, int32_t ANumber) {
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob& mob = *enterprises.GetMob(m);
    TImportMobList& adults = mob.GetImportMobs().GetAdult();
    for (int g = 0; g < adults.GetCount(); ++g) {
      TImportEventList& lines = adults.GetMob(g)->GetEvents();
      for (int e = 0; e < lines.GetCount(); ++e) {
        TImportEvent& line = *lines.GetEvent(e);
        if (line.GetEventType() != ietChange || line.GetEventID() != ATransactionID || line.GetQuantity() != ANumber)
          continue;
        // Setting the line to 0 uses it up, so it pairs only once: two lines of -40 under one id
        // need two of 40.
        line.SetQuantity(0);
        return &mob;
      }
    }
  }
  return nullptr;
}

// Applies the staged lines of all mobs, then empties them. The result says whether there was a
// line at all, even one that ApplyEventTo dropped.
bool TImportData::ApplyAllEvents(TFarm& AFarm) {
  TPlan* plan = AFarm.GetPlan();
  if (!plan) return false;
  bool any = false;
  TEnterpriseList& enterprises = plan->GetEnterprises();
  // The mobs as they stand: grazed-off copies made on the way join their enterprise's list, which moves the places
  // of later mobs in the plan's walk.
  std::vector<TMob*> mobs;
  for (int m = 0; m < enterprises.GetMobCount(); ++m) mobs.push_back(enterprises.GetMob(m));
  for (TMob* mob : mobs) {
    for (int age = imAdult; age <= imOffspring; ++age) {
      TImportMobList& groups = *mob->GetImportMobs().GetByAge(age);
      for (int g = 0; g < groups.GetCount(); ++g) {
        TImportMob& group = *groups.GetMob(g);
        for (int e = 0; e < group.GetEvents().GetCount(); ++e) {
          ApplyEvent(AFarm, *group.GetEvents().GetEvent(e), *mob, &group);
          any = true;
        }
      }
    }
  }
  // The lines are cleared in a second walk and not mob by mob above, since FindChangePartner may
  // need the lines of a mob already done.
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob& mob = *enterprises.GetMob(m);
    for (int age = imAdult; age <= imOffspring; ++age) {
      TImportMobList& groups = *mob.GetImportMobs().GetByAge(age);
      for (int g = 0; g < groups.GetCount(); ++g) groups.GetMob(g)->GetEvents().Clear();
    }
    if (TMatingList* matings = mob.GetMatings()) {
      TMatingYearList& years = matings->GetApparent();
      for (int y = 0; y < years.Count(); ++y)
        if (TMating* mating = years.GetItem(y)->GetMating()) mating->GetBirth().SetFarmIQIntact(false);
    }
  }
  return any;
}

void TImportData::ApplyPastureCovers(TFarm& AFarm) {
  TImportCountCategory& counts = FNum.GetCovers();
  counts.Clear();
  TPlan* plan = AFarm.GetPlan();
  if (!plan) return;
  TCoverLog& log = plan->GetCovers();
  const TMonthRange& run = AFarm.GetCalendar().GetRun();
  for (int c = 0; c < FCovers->GetCount(); ++c) {
    const TImportEvent& cover = *FCovers->GetEvent(c);
    const int day = cover.GetDateInt();
    if (!run.GetDateInRange(day)) continue;
    // Read before FindOrCreateOn, which puts a point on the day. A second line for one day then
    // counts as updated, and its mass replaces the first.
    const bool existed = log.GetAnyOn(day);
    // A quantity of 0 is a removal, not a cover of zero mass.
    if (cover.GetQuantity() != 0) {
      TCoverPoint* point = log.FindOrCreateOn(day);
      point->SetMass(static_cast<float>(cover.GetQuantity()));
      point->GetEvent().SetEventSource(esFarmIQ);
      (existed ? counts.GetUpdated() : counts.GetAdded()).Inc();
    } else {
      if (existed) counts.GetDeleted().Inc();
      log.DeleteOn1(day, esFarmIQ);
    }
  }
}
