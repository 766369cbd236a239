/*
 * Drives a transfer from the side of the mob that loses the animals. Dest names the farm,
 * enterprise and mob, and callbacks set in the constructor turn the names into objects when asked.
 * UpdateDestEvent is the main path: it finds or makes the counterpart, possibly with a new mob,
 * then copies date, source names, reproductive state, numbers, weights and prices into it. Numbers
 * and weights pass through two caches, which UpdateFromDestEvent can fill from the counterpart in
 * the other direction. Touching Dest forces a new lookup, which is needed once a resolved
 * counterpart may be gone.
 */
#include "model/events/transfer_out.h"

#include "common/app/tovrel_persist.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/event_pricing_query.h"
#include "model/events/event_set.h"
#include "model/events/mating_list.h"
#include "model/events/mob_enterprise_query.h"
#include "model/events/mob_plan_query.h"
#include "model/events/purchase.h"
#include "model/events/mob_owner_query.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/transfer_cache.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_resolve.h"
#include "model/events/wean_in.h"

namespace {

// Gives an empty name for null or for an object that does not answer the enterprise query, so
// callers need no check of their own.
std::string EnterpriseNameOf(const TUndoObject* AEnterprise) {
  const auto* query = dynamic_cast<const TMobEnterpriseQuery*>(AEnterprise);
  return query ? query->GetEnterpriseName() : std::string();
}

}  // namespace

TTransferOut::TTransferOut(TUndoObject* AParent)
    : TDisposeEvent(AParent),
      FActualInternalPrice(std::make_unique<TMissingSingle>(this)),
      FTargetNotUsed(std::make_unique<TUndoInteger>(this)),
      FDest(std::make_unique<TRemoteMob>(RemoteParentOfEvent(this))),
      FUserField(std::make_unique<TUndoByte>(this)),
      FCacheMain(std::make_unique<TTransferCache>(this)),
      FCacheOffspring(std::make_unique<TTransferCache>(this)),
      FStatus(std::make_unique<TUndoByte>(this)) {
  FDest->SetPrefix("Target");
  // The same value that ReadStream gives records from before this field was stored.
  FUserField->SetValue(1);
  FDest->GetFarm().SetOnGetTarget(
      [this](TResolveObject* APart, TUndoObject*& ATarget) { ATarget = ResolveTransferFarm(*this, *APart, true); });
  FDest->GetEnterprise().SetOnGetTarget(
      [this](TResolveObject*, TUndoObject*& ATarget) { ATarget = ResolveTransferEnterprise(*this, *FDest); });
  FDest->GetMobPart().SetOnGetTarget(
      [this](TResolveObject* APart, TUndoObject*& ATarget) { ATarget = ResolveDestMob(*APart); });
  FDest->GetEvent().SetOnGetTarget([this](TResolveObject*, TUndoObject*& ATarget) { ATarget = ResolveDestEvent(); });
}

TTransferOut::~TTransferOut() = default;

uint8_t TTransferOut::GetUserField1() const { return FUserField->GetValue(); }

void TTransferOut::SetUserField1(uint8_t AValue) { FUserField->SetValue(AValue); }

int32_t TTransferOut::GetTargetNotUsed() const { return FTargetNotUsed->GetValue(); }

uint8_t TTransferOut::GetStatus() const { return FStatus->GetValue(); }

int32_t TTransferOut::GetTransferred() const {
  return GetIsOffspring() ? GetOffspring().GetNumber() : GetAdult().GetNumber();
}

float TTransferOut::GetTransferWt() const { return GetAdult().GetLiveWt(); }

// The tests run from left to right, so the settings store is asked only for an owned mob's
// transfer that goes off the farm. Without a mob the transfer counts as live.
bool TTransferOut::GetDeadEvent() const {
  const TMobOwnerQuery* mob = GetMob();
  return mob && mob->GetOwnership() == osNormal && FDest->GetOffFarm() &&
         !GetPersist().GetAsBool("OffFarmTransfers");
}

float TTransferOut::ClassPricePerHead(float AWeight) const { return ClassPricePerHead(AWeight, GetMonthCode()); }

// Only ACode varies the month of the price. The age and the age class stay those of the event's
// own date and month, so the same animals can be priced at another month.
float TTransferOut::ClassPricePerHead(float AWeight, int ACode) const {
  const TMobOwnerQuery* mob = GetMob();
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  if (!pricing) return 0;
  return pricing->PricePerHead(mob->GetMobSex(), mob->GetAgeByDate(GetEventDate()), mob->GetAgeClass(GetMonthCode()),
                               ACode, AWeight, false, false, true);
}

// Both the weight and the head count must be present before the schedule is asked, so an empty
// group is not priced at some other weight.
float TTransferOut::BasePricePerHead() const {
  const TDisposeAge& group = GetIsOffspring() ? GetOffspring() : GetAdult();
  if (group.GetWeight() == 0 || group.GetNumber() == 0) return 0;
  return ClassPricePerHead(group.GetLiveWt());
}

void TTransferOut::CopyFromSale(const TSale& ASale) {
  TDisposeAge& adult = GetAdult();
  adult.SetActualLiveWt(ASale.GetAdult().GetActualLiveWt());
  adult.SetActualCarcWt(ASale.GetAdult().GetActualCarcWt());
  adult.WoolWt = ASale.GetAdult().WoolWt;
  SetEventDate(ASale.GetEventDate());
  SetComment(ASale.GetComment());
  SetRuleType(ASale.GetRuleType());
  // The copy goes through the tagged stream, which the program's own version reads.
  TStreamVersionGuard version(ProgramVersion);
  GetSell().Assign(ASale.GetSell());
}

// Counts the matching transfers that stand before this one in the month's set: of three alike, the
// answers are 0, 1 and 2. If this event is not in the set, the loop runs out and the result is the
// number of all matches.
int TTransferOut::GetSameDayIndex() const {
  const TEventList* list = GetList();
  if (!list) return 0;
  int index = 0;
  for (const TMobEvent* e : list->GetMonthByCode(GetMonthCode(), 0)->GetEvents()) {
    // Tested before anything else, so the event never counts itself.
    if (e == this) return index;
    if (!e->InheritsFrom(TTransferOut::ClassInfo())) continue;
    const auto* other = static_cast<const TTransferOut*>(e);
    const TRemoteMob& dest = other->GetDest();
    if (other->GetEventDate() == GetEventDate() && dest.GetFarm().GetName() == FDest->GetFarm().GetName() &&
        dest.GetEnterprise().GetName() == FDest->GetEnterprise().GetName() &&
        dest.GetMobPart().GetName() == FDest->GetMobPart().GetName() && other->GetSource() == GetSource())
      ++index;
  }
  return index;
}

TUndoObject* TTransferOut::ResolveDestMob(TResolveObject& APart) {
  // The flag is cleared at once, so the name is dropped only on the first lookup after reading; a
  // name set later resolves normally.
  if (ResolveByID) {
    // Those files named destinations by identifiers that are no longer read.
    ResolveByID = false;
    APart.SetName("");
    return nullptr;
  }
  const std::string name = APart.GetName();
  auto* enterprise = dynamic_cast<TMobEnterpriseQuery*>(FDest->GetEnterprise().GetTarget());
  if (name.empty() || !enterprise) return nullptr;
  const int code = GetMonthCode();
  TMobOwnerQuery* found = nullptr;
  bool rename = false;
  if (name.rfind("??", 0) == 0) {
    // Last year's mob, or the mob that extends it.
    const std::string last = name.substr(2);
    if (TMobOwnerQuery* previous = enterprise->FindMobByName(last, code - 100)) {
      // A mixed-age mob is itself the destination. For other mobs the destination is the one whose
      // extend template bore the name last year; the loop does not stop at a match, so the last
      // one wins.
      if (previous->GetMixedAge()) {
        found = previous;
      } else {
        for (int i = 0; i < enterprise->GetMobCount(); ++i) {
          TMobOwnerQuery* mob = enterprise->GetMobAt(i);
          const TMobOwnerQuery* templ = mob ? mob->GetExtendTemplate() : nullptr;
          if (templ && templ->GetMostRecentName(code - 100) == last) found = mob;
        }
      }
    }
    rename = found != nullptr;
  } else {
    found = enterprise->FindMobByName(name, code);
  }
  if (!found) {
    found = enterprise->FindMobByExtendedName(name);
    rename = found != nullptr;
  }
  // Writes the mob's name for this month into the reference, so that a later lookup takes the
  // plain path by name and month.
  if (rename) APart.SetName(found->GetMostRecentName(code));
  return MobObject(found);
}

// Goes through the destination mob's events and picks the one that matches this transfer; there is
// no event without a resolved mob.
TUndoObject* TTransferOut::ResolveDestEvent() {
  TMobOwnerQuery* mob = ResolvedRemoteMob(*FDest);
  TEventList* events = mob ? mob->GetMobEvents() : nullptr;
  return events ? events->GetAll().FindMatchingTransferIn(*this) : nullptr;
}

// Works only for a name that contains "<Create" and when the enterprise, the source mob and the
// calendar are all at hand; otherwise nothing is made.
TMobOwnerQuery* TTransferOut::CreateDestMob() {
  const std::string requested = FDest->GetMobPart().GetName();
  auto* enterprise = dynamic_cast<TMobEnterpriseQuery*>(FDest->GetEnterprise().GetTarget());
  TMobOwnerQuery* source = GetMob();
  const TCalendar* cal = GetCal();
  if (requested.find("<Create") == std::string::npos || !enterprise || !source || !cal) return nullptr;
  // Starts from the source mob's name in the event's month and lets the enterprise make it unique.
  const std::string name = enterprise->UniqueMobName(source->GetMostRecentName(GetMonthCode()));
  TMobOwnerQuery* made = enterprise->AddSpeciesMob(*source);
  if (!made) return nullptr;
  // The name holds from the first month of the run, not just from the month of the transfer.
  made->SetNameByCode(name, cal->GetRun().GetStart1Code());
  // The new mob must start without stock or history of its own: its animals are to come from this
  // transfer. Transactions, the initial event, actual mating numbers and imported mobs are
  // therefore all cleared.
  if (TEventList* events = made->GetMobEvents()) {
    events->ClearTransactions();
    events->GetInitialEvent().Clear();
  }
  if (TMatingList* matings = made->GetMatings()) matings->ClearActualNumbers();
  made->ClearImportedMobs();
  static const std::string kCreateIn = "(Create in ";
  // For "<Create> (Create in North)" the marker is at 9 and is 11 long, so the unit starts at 20;
  // with 26 characters in all, 5 are taken, giving "North". The size check keeps the length from
  // going below zero when nothing follows the marker.
  if (const size_t at = requested.find(kCreateIn); at != std::string::npos) {
    const size_t from = at + kCreateIn.size();
    // The unit's name runs to the last character, the closing bracket.
    const std::string unit = from < requested.size() ? requested.substr(from, requested.size() - from - 1) : "";
    // The unit is one of the destination plan's: on another farm the source plan has other farmlets.
    if (const auto* plan = dynamic_cast<const TMobPlanQuery*>(made->GetPlanObject()))
      made->SetInitialUnit(plan->FindUnitByName(unit));
  }
  // Replaces the request with the real name. If "<Create" stayed there, the next failed lookup
  // would make yet another mob.
  FDest->GetMobPart().SetName(name);
  FDest->GetMobPart().SetTarget(MobObject(made));
  return made;
}

// Tries the live counterpart first, then the resolved mob, and only then a new mob. DestFound must
// be right on return, since UpdateDestEvent reports differences only for a counterpart that
// already existed.
TTransferIn* TTransferOut::FindOrCreateDestEvent() {
  DestFound = true;
  if (TMobEvent* found = LiveRemoteEvent(*FDest)) return static_cast<TTransferIn*>(found);
  DestFound = false;
  TMobOwnerQuery* dest = ResolvedRemoteMob(*FDest);
  if (!dest) dest = CreateDestMob();
  TEventList* events = dest ? dest->GetMobEvents() : nullptr;
  if (!events) return nullptr;
  auto* made = static_cast<TTransferIn*>(
      events->AddEvent(GetIsOffspring() ? &TWeanIn::ClassInfo() : &TTransferIn::ClassInfo()));
  // Set straight away, so that the next call reaches this event through the reference and does not
  // add a second one.
  FDest->GetEvent().SetTarget(made);
  made->SetEventDate(GetEventDate());
  FillSourceReference(*made, dest);
  made->SetSaleSource(GetSource());
  // Comes after the date is set, because the list's sets include sets by month.
  events->RefreshSets();
  return made;
}

void TTransferOut::FillSourceReference(TTransferIn& AEvent, TMobOwnerQuery* ADestMob) {
  // Empty names mean this farm and this enterprise; the targets are set, so nothing needs resolving.
  TRemoteMob& source = AEvent.GetSourceEvent();
  TMobOwnerQuery* mob = GetMob();
  // The farm is named only when the two events belong to different farms. Within one farm the name
  // stays empty, though the target is set either way.
  TFarmObject* ownFarm = TFarmObject::FindFarm(this);
  source.GetFarm().SetName(ownFarm && ownFarm != TFarmObject::FindFarm(&AEvent) ? ownFarm->GetName() : "");
  source.GetFarm().SetTarget(ownFarm);
  TUndoObject* ownEnterprise = mob ? mob->GetEnterpriseObject() : nullptr;
  const TUndoObject* destEnterprise = ADestMob ? ADestMob->GetEnterpriseObject() : nullptr;
  // Compares the enterprise objects, not their names, so two enterprises that share a name are
  // still told apart.
  source.GetEnterprise().SetName(ownEnterprise != destEnterprise ? EnterpriseNameOf(ownEnterprise) : "");
  source.GetEnterprise().SetTarget(ownEnterprise);
  source.GetMobPart().SetName(mob ? mob->GetMostRecentName(GetMonthCode()) : "");
  source.GetMobPart().SetTarget(MobObject(mob));
  source.GetEvent().SetTarget(this);
}

// Gets the counterpart and brings its flags and date in line. False means there is no counterpart,
// and AEvent is then null.
bool TTransferOut::PrepareDestEvent(TTransferIn*& AEvent) {
  AEvent = FindOrCreateDestEvent();
  if (!AEvent) return false;
  AEvent->TempByte = TempByte;
  AEvent->SetIsNull(GetIsNull());
  // The move itself: the update decides the reproductive state from the destination's matings, which the
  // acquisition's own date rule would only mark missing on the way (and the farm changed on every pass).
  AEvent->TMobEvent::SetEventDate(GetEventDate());
  // Cleared for now; UpdateDestEvent calls FillSourceReference afterwards, which puts the name
  // back when the farms differ.
  AEvent->GetSourceEvent().GetFarm().SetName("");
  return true;
}

void TTransferOut::UpdateDestEvent() {
  // Resets the flag on each way out of the method, the early return included.
  struct TUpdatingFlag {
    bool& Flag;
    explicit TUpdatingFlag(bool& AFlag) : Flag(AFlag) { Flag = true; }
    ~TUpdatingFlag() { Flag = false; }
  } updating(Updating);
  TTransferIn* dest = nullptr;
  if (!PrepareDestEvent(dest)) {
    // Touching drops the resolved target, so the second try looks everything up from the names
    // again.
    FDest->Touch();
    if (!PrepareDestEvent(dest)) return;
  }
  TMobOwnerQuery* mob = GetMob();
  TMobOwnerQuery* destMob = dest->GetMob();
  const int code = GetMonthCode();
  dest->TMobEvent::SetEventDate(GetEventDate());
  dest->SetActual(GetActual());
  FillSourceReference(*dest, destMob);
  TRemoteMob& source = dest->GetSourceEvent();
  TUndoObject* ownEnterprise = mob ? mob->GetEnterpriseObject() : nullptr;
  TUndoObject* destEnterprise = destMob ? destMob->GetEnterpriseObject() : nullptr;
  dest->Temporary = false;

  // Reproductive state, as the destination's matings see it on the day. Each value is written once, with what it
  // ends as: a value written and then written back changes nothing but still tells the farm it changed.
  TAcquireRepro& preg = dest->GetPreg();
  TAcquireRepro& lact = dest->GetLact();
  TMatingList* matings = destMob ? destMob->GetMatings() : nullptr;
  const double day = dest->GetEventDate();
  const bool dryNotBeef = GetSellDry1() && mob && mob->GetMobSpecies() != spBeef;
  const bool pregnant = matings && matings->GetIsPregnant(day);
  const bool lactating = matings && matings->GetIsLactating1(day);
  // Animals sold as empty or dry arrive with a known zero, even though the destination's matings
  // are pregnant on that day.
  if (pregnant && (GetSource() == dpsEmpty || dryNotBeef)) {
    preg.SetPct(0);
    preg.SetMissing(false);
  } else if (pregnant) {
    // The matings get the first say; the percentage of the sold animals is used only when they
    // decline.
    if (!matings->UpdateAcquirePreg(day, preg)) preg.SetPct(GetSoldPregPct());
    preg.SetMissing(preg.GetPct() >= 0);
  } else {
    // With 40 percent sold as pregnant and matings that answer 0 for the day, the value is marked
    // missing. With no matings, or with nothing sold as pregnant, it is not.
    preg.SetPct(GetSoldPregPct());
    // A mob that keeps no matings answers as one whose matings hold nothing on the day.
    preg.SetMissing(matings && matings->GetPregPctOn1(day) >= 0 && GetSoldPregPct() > 0);
  }
  // Follows the same three cases as pregnancy, except that a lactating destination supplies its
  // percentage directly.
  if (lactating && (GetSource() == dpsDry || dryNotBeef)) {
    lact.SetPct(0);
    lact.SetMissing(false);
  } else if (lactating) {
    lact.SetPct(matings->GetLactPctOn1(day));
    lact.SetMissing(lact.GetPct() >= 0);
  } else {
    lact.SetPct(GetSoldLactPct());
    lact.SetMissing(matings && matings->GetLactPctOn1(day) >= 0 && GetSoldLactPct() > 0);
  }
  dest->SetSaleSource(GetSource());
  // A leading asterisk sets the copied identifier apart from the original: "A1" arrives as "*A1".
  // An empty one leaves the counterpart's value alone.
  if (!GetPAMID().empty()) dest->SetPAMID('*' + GetPAMID());

  // The flag is not set here, so the groups are copied on each update until UpdateFromDestEvent or
  // ReadStream sets it. From then on the caches are used as they stand.
  if (!CacheInitialised) {
    FCacheMain->Set(GetAdult().GetNumber(), GetAdult().GetWeight(), GetAdult().WeightCV, GetAdult().WoolWt);
    FCacheOffspring->Set(GetOffspring().GetNumber(), GetOffspring().GetWeight(), GetOffspring().WeightCV,
                         GetOffspring().WoolWt);
  }
  const TTransferCache& cache = GetIsOffspring() ? *FCacheOffspring : *FCacheMain;
  // Must run before the caches are copied below, as that overwrites the old arrival numbers it
  // compares with. If the cache holds 50 and the counterpart 48, those two are reported. The adult
  // group is right for both kinds, because weaned young arrive as adults.
  if (DestFound && mob) {
    const bool young = GetIsOffspring();
    const TAcquireAge& arrived = dest->GetAdult();
    mob->ReportTransferDifference(GetEventDate(), young ? "Transfer Offspring Num" : "Transfer Adult Num",
                                  cache.GetNumber(), arrived.GetNumber());
    // A group without head has no meaningful weight to compare.
    if (arrived.GetNumber() > 0)
      mob->ReportTransferDifference(GetEventDate(), young ? "Transfer Offspring Wt" : "Transfer Adult Wt",
                                    cache.GetWeight(), arrived.GetLiveWt());
  }
  const auto fill = [](TAcquireAge& AGroup, const TTransferCache& ACache) {
    AGroup.SetNumber(ACache.GetNumber());
    AGroup.SetLiveWt(ACache.GetWeight());
    AGroup.SetLiveCV(ACache.GetWeightCV());
    AGroup.SetWoolWt(ACache.GetFleeceWt());
  };
  if (GetIsOffspring()) {
    // The weaned young arrive as adults.
    fill(dest->GetAdult(), *FCacheOffspring);
  } else {
    fill(dest->GetAdult(), *FCacheMain);
    fill(dest->GetOffspring(), *FCacheOffspring);
  }

  dest->SetComment(GetComment());
  const auto prices = [](TAcquireAge& ATo, const TDisposeAge& AFrom) {
    ATo.SetUserField(AFrom.GetUserField());
    ATo.GetActualPriceLeaf().Assign(AFrom.GetActualPriceLeaf());
  };
  prices(dest->GetAdult(), GetAdult());
  prices(dest->GetOffspring(), GetOffspring());
  // Has to follow the copying of weights, since the price depends on the live weight that has just
  // been set.
  dest->SetUpdatedPricePerHead(ClassPricePerHead(dest->GetAdult().GetLiveWt(), code));
  dest->UpdatedFlag = true;

  // Empty names mean the same farm and the same enterprise.
  if (source.GetFarm().GetName().empty() && destEnterprise &&
      source.GetEnterprise().GetName() == EnterpriseNameOf(destEnterprise))
    source.GetEnterprise().SetName("");
  // Only when no farm is named, because another farm may have an enterprise of the same name.
  if (FDest->GetFarm().GetName().empty() && ownEnterprise &&
      FDest->GetEnterprise().GetName() == EnterpriseNameOf(ownEnterprise))
    FDest->GetEnterprise().SetName("");
}

// The opposite direction to UpdateDestEvent: what the counterpart holds becomes what was last
// passed. If there is no transfer in at the other end, neither the caches nor the flag change.
void TTransferOut::UpdateFromDestEvent() {
  const TMobEvent* found = LiveRemoteEvent(*FDest);
  if (!found || !found->InheritsFrom(TTransferIn::ClassInfo())) return;
  const auto* dest = static_cast<const TTransferIn*>(found);
  // The weight the group holds, not the species' default it reads without one: the update then gives the group
  // back what it held, and a farm just opened stays as it was read.
  const auto take = [](TTransferCache& ACache, const TAcquireAge& AGroup) {
    ACache.Set(AGroup.GetNumber(), AGroup.GetStoredLiveWt(), AGroup.GetLiveCV(), AGroup.GetWoolWt());
  };
  // For an offspring transfer the counterpart's adults are the weaned young, so they go to the
  // offspring cache and the main cache is left alone.
  if (GetIsOffspring()) {
    take(*FCacheOffspring, dest->GetAdult());
  } else {
    take(*FCacheMain, dest->GetAdult());
    take(*FCacheOffspring, dest->GetOffspring());
  }
  CacheInitialised = true;
}

void TTransferOut::EndStoredRead() {
  GetAdult().GetActualNumLeaf().SetExists(false);
  if (!GetIsOffspring()) GetOffspring().GetActualNumLeaf().SetExists(false);
}

// The counterpart is matched against this event, so it must go while this event and its
// destination names are intact. The touch comes last and drops the target that pointed at the
// deleted event.
void TTransferOut::AboutToBeDeleted() {
  if (TMobOwnerQuery* dest = ResolvedRemoteMob(*FDest))
    if (TEventList* events = dest->GetMobEvents()) events->GetAll().DeleteMatchingTransferIn(*this);
  FDest->Touch();
}

std::string TTransferOut::GetCaption() const {
  switch (GetSource()) {
    case dpsOffspringAll:
      return "Wean " + std::to_string(GetOffspring().GetNumber());
    case dpsOffspringFemale:
      return "Wean Female " + std::to_string(GetOffspring().GetNumber());
    case dpsOffspringMale:
      return "Wean Male " + std::to_string(GetOffspring().GetNumber());
    default:
      return "Transfer Out " + std::to_string(CaptionNumber());
  }
}

std::string TTransferOut::GetShortCaption() const {
  if (GetIsOffspring()) return "Wean " + std::to_string(GetOffspring().GetNumber());
  return "Tfr Out " + std::to_string(GetAdult().GetNumber());
}

// Taking all but the kept animals sorts two places later than other transfers of the same kind.
// Temporary matters only for offspring and overrides that rule.
int TTransferOut::GetSortOrder() const {
  const bool allButKept = GetSell().GetVerb() == svAll && GetKeep().GetAny();
  if (GetIsOffspring()) {
    if (Temporary) return 51;
    return allButKept ? 33 : 31;
  }
  return allButKept ? 38 : 36;
}

// Counts on from the base class's children: with 23 of those, index 25 gives case 2, Dest. Cases,
// kNames and the count in GetChildCount must change together.
TUndoObject* TTransferOut::GetChild(int AIndex) const {
  switch (AIndex - TDisposeEvent::GetChildCount()) {
    case 0:
      return FActualInternalPrice.get();
    case 1:
      return FTargetNotUsed.get();
    case 2:
      return FDest.get();
    case 3:
      return FUserField.get();
    case 4:
      return FCacheMain.get();
    case 5:
      return FCacheOffspring.get();
    case 6:
      return FStatus.get();
    default:
      return TDisposeEvent::GetChild(AIndex);
  }
}

std::string TTransferOut::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"ActualInternalPrice", "TargetNotUsed", "Dest",  "UserField",
                                       "CacheMain",           "CacheOffspring", "Status"};
  const int i = AIndex - TDisposeEvent::GetChildCount();
  return i >= 0 && i < 7 ? kNames[i] : TDisposeEvent::GetChildName(AIndex);
}

// The second of this class's own children is TargetNotUsed, so this offset depends on the order in
// GetChild.
bool TTransferOut::GetIncludeChildInJSON(int AIndex) const {
  if (AIndex == TDisposeEvent::GetChildCount() + 1) return false;
  return TDisposeEvent::GetIncludeChildInJSON(AIndex);
}

// Reads fields in the order the file's version laid them down. Each condition decides whether
// bytes are present, so changing a limit shifts everything read after it.
void TTransferOut::ReadStream(TMemoryStream& AStream) {
  struct TLoadingFlag {
    bool& Flag;
    explicit TLoadingFlag(bool& AFlag) : Flag(AFlag) { Flag = true; }
    ~TLoadingFlag() { Flag = false; }
  } loading(Loading);
  TDisposeEvent::ReadStream(AStream);
  const int v = GetStreamVersion();
  // Holds for versions 6303 to 6306 and makes the first lookup of the destination mob discard its
  // name.
  ResolveByID = v > 6302 && v < 6307;
  if (v > 6387 && v < 6394) GetOffspring().GetActualNumLeaf().ReadStream(AStream);
  if (v > 6302 && v < 6309)
    for (int i = 0; i < 3; ++i) AStream.ReadInt32();
  if (v > 6302) FDest->ReadStream(AStream);
  if (v > 6300) {
    // Up to 6355 only the bare value is in the stream; later files hold the field's full form.
    if (v <= 6355)
      FActualInternalPrice->ReadValueOnly(AStream);
    else
      FActualInternalPrice->ReadStream(AStream);
  }
  // Version 6301 has both of these integers and no Dest, version 6299 only the second, and 6303
  // neither.
  if (v > 6299 && v < 6303) AStream.ReadInt32();
  if (v < 6303) AStream.ReadInt32();
  if (v > 6127) FTargetNotUsed->ReadStream(AStream);
  if (v < 6309)
    FUserField->SetValue(1);
  else
    FUserField->ReadStream(AStream);
  // Needs the price and its unit, so it must stay below both reads.
  if (v < 6394) {
    // The internal price was the adults' price before the groups held their own.
    GetAdult().SetUserField(FUserField->GetValue());
    GetAdult().GetActualPriceLeaf().Assign(*FActualInternalPrice);
  }
  if (v > 6309) FCacheMain->ReadStream(AStream);
  // Set for each version, including those that store no cache, so the next update does not refill
  // the caches from the groups.
  CacheInitialised = true;
  if (v > 6310) FFutureExpansion = AStream.ReadInt32();
  if (v > 6401) FIgnoreRepro = AStream.ReadByte() != 0;
  FPre6311 = v < 6311;
}

// The order must stay that of ReadStream for the newest version. The offspring cache and the
// status are not part of this record. The flag comes last, so the legacy layout simply ends one
// byte sooner.
void TTransferOut::WriteStream(TMemoryStream& AStream) const {
  TDisposeEvent::WriteStream(AStream);
  FDest->WriteStream(AStream);
  FActualInternalPrice->WriteStream(AStream);
  FTargetNotUsed->WriteStream(AStream);
  FUserField->WriteStream(AStream);
  FCacheMain->WriteStream(AStream);
  AStream.WriteInt32(FFutureExpansion);
  if (!GetLegacyLayout6371()) AStream.WriteByte(FIgnoreRepro ? 1 : 0);
}
