/*
 * Answers questions about one mob's dated events by walking a list of borrowed event pointers,
 * usually through Live(), which drops the null ones. File-local helpers hold the shared loops:
 * numbers acquired by event type, numbers disposed of by class, sale totals by destination and
 * head-weighted sale means. Head counts are added through AddCount, and per-head figures divide
 * through EventSetPerHead, so a zero head count gives 0. The matching functions pair a transfer
 * out with its transfer in by date, source group and resolved mob. The answer of
 * GetAnyTransfersOut is kept between calls, so a change to FEvents has to reset it through
 * AddPointer, Clear or EventsRemoved.
 */
#include "model/events/event_sequence.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "common/number_format.h"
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
#include "model/events/lost.h"
#include "model/events/mob_event.h"
#include "model/events/mob_owner_query.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/events/tail3.h"
#include "model/events/transfer_cache.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/events/transfer_resolve.h"
#include "model/events/unit_move2.h"
#include "model/events/wean_in.h"
#include "model/events/weight.h"
#include "model/stock/hist.h"

TEventSequence::TEventSequence(int ACode, int ASubCode, double AStartDate, double AEndDate)
    : FCode(ACode), FSubCode(ASubCode), FStartDate(AStartDate), FEndDate(AEndDate) {}

namespace {

// A count summed over a mob's events, held to the 32-bit range: a read list may hold numbers whose sum no count can
// take.
int32_t AddCount(int32_t ASum, int64_t AValue) {
  // The addition is done in 64 bits and only then narrowed: 2147483000 + 1000 gives 2147484000,
  // which is held at 2147483647 instead of wrapping to a negative count. The limit applies at
  // every step, so a negative value added later counts down from the limit, not from the true sum.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{ASum} + AValue, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The event must already be known to be a sale; callers test IsSaleEvent first. A weight of 0 or
// less counts as no actual weight.
bool HasActualSoldWt(const TMobEvent* AEvent) { return AsSale(AEvent).GetActualSoldWt() > 0; }

// Has the same precondition as HasActualSoldWt, and looks at the adults' price alone.
bool HasActualPrice(const TMobEvent* AEvent) { return AsSale(AEvent).GetAdult().GetActualPricePerHead() > 0; }

// A total of 900 over 3 head gives 300; a number of 0 or less gives 0, so callers need no check of
// their own before dividing.
float EventSetPerHead(float ATotal, int32_t ANumber) { return ANumber > 0 ? ATotal / static_cast<float>(ANumber) : 0; }

}  // namespace

// The event is the candidate on the receiving side, AOut the transfer on the sending side. Date,
// source group and mob must all agree.
bool TEventSequence::ComesFrom(TMobEvent* AEvent, const TTransferOut& AOut) {
  // The class test has to come before the cast below. It also lets classes derived from
  // TTransferIn through, which a comparison of event types would not.
  if (AEvent->GetIsNull() || !AEvent->InheritsFrom(TTransferIn::ClassInfo())) return false;
  auto* in = static_cast<TTransferIn*>(AEvent);
  // Dates are compared exactly, time of day included, and the mob comparison is one of pointers
  // after the source reference has been resolved.
  return in->GetEventDate() == AOut.GetEventDate() && in->GetSaleSource() == AOut.GetSource() &&
         ResolvedRemoteMob(in->GetSourceEvent()) == AOut.GetMob();
}

void TEventSequence::SetDates(double AStartDate, double AEndDate) {
  FStartDate = AStartDate;
  FEndDate = AEndDate;
}

// Finds the event by pointer, so an equal but separate event is not found; -1 when it is not held.
int TEventSequence::IndexOf(const TMobEvent* AEvent) const {
  const auto it = std::find(FEvents.begin(), FEvents.end(), AEvent);
  return it == FEvents.end() ? -1 : static_cast<int>(it - FEvents.begin());
}

// The 1 makes both ends count: from day 100 to day 130 is 31 days, and a sequence that starts and
// ends on the same day has 1.
int TEventSequence::GetDays() const { return static_cast<int>(std::nearbyint(FEndDate - FStartDate + 1)); }

// Truncation keeps the result a whole day: 100 and 131 average 115.5, which gives 115.
double TEventSequence::GetMidDate() const { return std::trunc((FStartDate + FEndDate) / 2); }

// Builds a new vector on each call, in the order of FEvents. The pointers in it are still
// borrowed, and later changes to FEvents do not show in it.
std::vector<TMobEvent*> TEventSequence::Live() const {
  std::vector<TMobEvent*> events;
  for (TMobEvent* e : FEvents)
    if (!e->GetIsNull()) events.push_back(e);
  return events;
}

int TEventSequence::TransactionCount() const {
  int n = 0;
  for (const TMobEvent* e : Live()) {
    switch (e->GetEventType()) {
      case etSale:
      case etPurchase:
      case etDeath:
      case etWeanIn:
      case etTransferOut:
      case etTransferIn:
        ++n;
        break;
      default:
        break;
    }
  }
  return n;
}

int TEventSequence::CountByType(int AType) const {
  int n = 0;
  for (const TMobEvent* e : Live()) n += e->GetEventType() == AType ? 1 : 0;
  return n;
}

int TEventSequence::CountByStatus(int AStatus) const {
  int n = 0;
  for (const TMobEvent* e : FEvents) n += e->GetEventSource().GetStatus() == AStatus ? 1 : 0;
  return n;
}

int TEventSequence::DeathCount() const {
  int n = 0;
  for (const TMobEvent* e : Live()) n += IsDeath(e) ? 1 : 0;
  return n;
}

// A sale with adults is incomplete when either its actual weight or its actual price is missing.
// GetSaleNumber1 is looser: there one of the two is enough.
bool TEventSequence::AnyIncompleteSales() const {
  for (const TMobEvent* e : Live())
    if (IsSaleEvent(e) && AsSale(e).GetAdult().GetAny() && (!HasActualSoldWt(e) || !HasActualPrice(e))) return true;
  return false;
}

bool TEventSequence::HasAnyCompleteShearings() const {
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TShear::ClassInfo()) && static_cast<const TShear*>(e)->GetComplete()) return true;
  return false;
}

bool TEventSequence::GetAnyMovesIntoUnit(int AUnit) const {
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TUnitMove2::ClassInfo()) && static_cast<const TUnitMove2*>(e)->GetDestIndex() == AUnit)
      return true;
  return false;
}

// Tests the sum over these event types, month openings and closings included, not whether one
// event has offspring.
bool TEventSequence::AnyOffspring() const {
  int32_t n = 0;
  for (const TMobEvent* e : Live()) {
    switch (e->GetEventType()) {
      case etPurchase:
      case etTransferIn:
      case etMonthInitial:
      case etMonthFinal:
      case etFound:
        // The event type alone does not allow the conversion, so IsAcquisition is asked first.
        if (IsAcquisition(e)) n = AddCount(n, AsAcquisition(e).GetOffspring().GetNumber());
        break;
      default:
        break;
    }
  }
  return n > 0;
}

namespace {

// Matches the exact event type, so a derived event that reports another type, such as a wean-in
// beside a transfer in, is left out. Events without a part for the age group add nothing.
int32_t AcquiredBy(const std::vector<TMobEvent*>& AEvents, int AType, int AAge) {
  int32_t n = 0;
  for (const TMobEvent* e : AEvents)
    if (e->GetEventType() == AType && IsAcquisition(e))
      if (const TAcquireAge* part = AsAcquisition(e).GetByAge(AAge)) n = AddCount(n, part->GetNumber());
  return n;
}

// Matches by class rather than event type, so events of classes derived from AClass are counted
// too.
int32_t SoldBy(const std::vector<TMobEvent*>& AEvents, const TUndoClassInfo& AClass, int AAge) {
  int32_t n = 0;
  for (const TMobEvent* e : AEvents)
    if (e->InheritsFrom(AClass))
      if (const TDisposeAge* part = AsDisposal(e).GetSold(AAge)) n = AddCount(n, part->GetNumber());
  return n;
}

}  // namespace

int32_t TEventSequence::PurchaseNumber(int AAge) const { return AcquiredBy(Live(), etPurchase, AAge); }

int32_t TEventSequence::TransferInNumber1(int AAge) const { return AcquiredBy(Live(), etTransferIn, AAge); }

int32_t TEventSequence::FoundNumber(int AAge) const { return AcquiredBy(Live(), etFound, AAge); }

int32_t TEventSequence::SaleNumber(int AAge) const { return SoldBy(Live(), TSale::ClassInfo(), AAge); }

int32_t TEventSequence::TransferOutNumber1(int AAge) const { return SoldBy(Live(), TTransferOut::ClassInfo(), AAge); }

int32_t TEventSequence::LostNumber(int AAge) const { return SoldBy(Live(), TLost::ClassInfo(), AAge); }

// Takes just the deaths whose source is the whole group of that age; a death drawn from another
// source is missing here, though DeathNumber2 may count it. Age groups other than these two return
// 0 before a source is looked up.
int32_t TEventSequence::DeathNumber1(int AAge) const {
  if (AAge != saMain && AAge != saMinor) return 0;
  return DeathsBySource(WholeGroupSource(AAge));
}

int32_t TEventSequence::DeathsBySource(int ASource) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (IsDeath(e) && AsDisposal(e).GetSource() == ASource) n = AddCount(n, AsDisposal(e).GetSell().GetNumber());
  return n;
}

int32_t TEventSequence::DeathNumber2(int AAge) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (IsDeath(e)) {
      const auto* death = static_cast<const TDeath*>(e);
      // The difference is formed in 64 bits so that it cannot overflow before AddCount limits it.
      // For offspring, 12 died with 5 of them found for reproduction adds 7; for other age groups
      // nothing is taken off.
      n = AddCount(n, int64_t{death->GetDied(AAge)} - (AAge == saMinor ? death->GetReproFound() : 0));
    }
  return n;
}

int32_t TEventSequence::AdjustNumber(int AAge) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TAdjustNotUsed::ClassInfo())) {
      const auto* adjust = static_cast<const TAdjustNotUsed*>(e);
      // Each adjustment is turned into a whole number before it is added, so fractions are not
      // carried from one to the next. Deltas may be negative, and so may the result.
      if (adjust->GetApplyTo() == AAge) n = AddCount(n, RoundToInt32(adjust->GetNumber().GetDelta()));
    }
  return n;
}

int32_t TEventSequence::WeanNumber() const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TWeanIn::ClassInfo())) n = AddCount(n, AsAcquisition(e).GetAdult().GetNumber());
  return n;
}

int32_t TEventSequence::BirthNumber() const {
  // The ends are cut to whole days because they are compared with GetDateInt: with a start of
  // 100.5, a birth on day 100 still counts.
  const double first = std::trunc(FStartDate), last = std::trunc(FEndDate);
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (e->GetEventType() == etBirth3 && e->GetDateInt() >= first && e->GetDateInt() <= last)
      n = AddCount(n, static_cast<const TBirth3*>(e)->GetNumBorn());
  return n;
}

int32_t TEventSequence::TailNumber() const {
  // Uses the same whole-day bounds as BirthNumber, both ends included.
  const double first = std::trunc(FStartDate), last = std::trunc(FEndDate);
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (e->GetEventType() == etTail3 && e->GetDateInt() >= first && e->GetDateInt() <= last)
      n = AddCount(n, static_cast<const TTail3*>(e)->TailNum);
  return n;
}

// The result depends on the order of the events, since a wean-in clears what came before it:
// births of 40, a wean-in, then births of 25 give 25.
int32_t TEventSequence::RecordedBirthsTo(int ADay) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live()) {
    // Skips rather than stops, so an event dated after the day does not hide an earlier-dated one
    // further on.
    if (e->GetDateInt() > ADay) continue;
    if (e->GetEventType() == etWeanIn) n = 0;
    if (e->GetEventType() == etBirth4) n = AddCount(n, static_cast<const TBirth4*>(e)->GetNumber());
  }
  return n;
}

// Transfers out count as sales here, unlike in SaleNumber. The date must match exactly.
int32_t TEventSequence::SalesOn(double ADate) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (IsSaleOrTransferOut(e) && e->GetEventDate() == ADate)
      n = AddCount(n, AsDisposal(e).GetAdult().GetNumber());
  return n;
}

int32_t TEventSequence::PurchasesOn(double ADate) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if ((e->GetEventType() == etPurchase || e->GetEventType() == etTransferIn) && e->GetEventDate() == ADate)
      n = AddCount(n, AsAcquisition(e).GetAdult().GetNumber());
  return n;
}

float TEventSequence::PurchaseCost() const {
  float total = 0;
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TPurchase::ClassInfo())) total += AsAcquisition(e).GetPriceTotal();
  return total;
}

float TEventSequence::PurchaseWtTotal() const {
  float total = 0;
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TPurchase::ClassInfo())) total += AsAcquisition(e).GetAdult().GetTotLiveWt();
  return total;
}

// The divisor is the number of adults purchased; offspring bought with them do not add to it.
float TEventSequence::PurchaseCostPerHead() const { return EventSetPerHead(PurchaseCost(), PurchaseNumber(saMain)); }

float TEventSequence::PurchaseWtPerHead() const { return EventSetPerHead(PurchaseWtTotal(), PurchaseNumber(saMain)); }

// At 120 per head and 40 kg per head the result is 3 per kg. A weight of 0 gives 0, which also
// covers a sequence without purchases.
float TEventSequence::PurchaseCostPerKgLwt() const {
  const float weight = PurchaseWtPerHead();
  return weight > 0 ? PurchaseCostPerHead() / weight : 0;
}

// Totals are divided once at the end, so larger purchases weigh more: 10 head totalling 400 kg and
// 30 head totalling 1500 kg give 1900 / 40 = 47.5 kg.
float TEventSequence::PurchaseWtOn(double ADate) const {
  float total = 0;
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (e->GetEventType() == etPurchase && e->GetEventDate() == ADate) {
      total += AsAcquisition(e).GetAdult().GetTotLiveWt();
      n = AddCount(n, AsAcquisition(e).GetAdult().GetNumber());
    }
  return EventSetPerHead(total, n);
}

float TEventSequence::WeanWtTotal() const {
  float total = 0;
  for (const TMobEvent* e : Live())
    if (e->GetEventType() == etWeanIn) total += AsAcquisition(e).GetAdult().GetTotLiveWt();
  return total;
}

namespace {

// Sums over the live sales to a destination (any destination when ADest is negative).
float SumSales(const std::vector<TMobEvent*>& AEvents, int ADest, float (*AValue)(const TSale&)) {
  float total = 0;
  for (const TMobEvent* e : AEvents)
    if (IsSaleEvent(e) && (ADest < 0 || AsSale(e).GetDest() == ADest)) total += AValue(AsSale(e));
  return total;
}

float SalePriceTotal(const TSale& ASale) { return ASale.GetPriceTotal(); }

float SaleAdultLwt(const TSale& ASale) { return ASale.GetAdult().GetTotalLiveWt(); }

// Per-head weight times head: 20 adults at 18.5 kg give 370 kg. WorksCarcassWtTotal uses it for
// works sales alone, while the live weight totals go through SaleAdultLwt.
float SaleAdultCarcass(const TSale& ASale) {
  return ASale.GetAdult().GetWeight() * static_cast<float>(ASale.GetAdult().GetNumber());
}

}  // namespace

float TEventSequence::SaleIncome() const { return SumSales(Live(), -1, SalePriceTotal); }

float TEventSequence::SaleLwtTotal() const { return SumSales(Live(), -1, SaleAdultLwt); }

float TEventSequence::SaleLwtPerHead() const { return EventSetPerHead(SaleLwtTotal(), SaleNumber(saMain)); }

float TEventSequence::StoreSaleIncome() const { return SumSales(Live(), sdStore, SalePriceTotal); }

float TEventSequence::WorksSaleIncome() const { return SumSales(Live(), sdWorks, SalePriceTotal); }

float TEventSequence::StoreSaleWtTotal() const { return SumSales(Live(), sdStore, SaleAdultLwt); }

float TEventSequence::WorksSaleWtTotal() const { return SumSales(Live(), sdWorks, SaleAdultLwt); }

float TEventSequence::WorksCarcassWtTotal() const { return SumSales(Live(), sdWorks, SaleAdultCarcass); }

// Code 0 counts the adults of all sales to the destination, the same sales that the total covers,
// so dividend and divisor agree.
float TEventSequence::StoreSaleWtPerHead() const {
  return EventSetPerHead(StoreSaleWtTotal(), GetSaleNumber1(sdStore, 0));
}

float TEventSequence::WorksSaleWtPerHead() const {
  return EventSetPerHead(WorksSaleWtTotal(), GetSaleNumber1(sdWorks, 0));
}

float TEventSequence::WorksCarcassWtPerHead() const {
  return EventSetPerHead(WorksCarcassWtTotal(), GetSaleNumber1(sdWorks, 0));
}

int32_t TEventSequence::GetSaleNumber1(int ADest, int ACode) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live()) {
    if (!IsSaleEvent(e) || AsSale(e).GetDest() != ADest) continue;
    // With a code other than 0 a sale is dropped only when both actual figures are missing.
    if (ACode != 0 && !HasActualSoldWt(e) && !HasActualPrice(e)) continue;
    n = AddCount(n, AsSale(e).GetAdult().GetNumber());
  }
  return n;
}

namespace {

// The head-weighted mean over the adults of the sales to ADest of the events AEvents: ACode 0 the model value, 1 the
// value in effect, 2 the model value and 3 the actual one, both of the sales with an actual (AHasActual) only. AValues
// are the adult's model, in-effect and actual getters.
float SaleAdultMean(const std::vector<TMobEvent*>& AEvents, int ADest, int ACode, bool (*AHasActual)(const TMobEvent*),
                    float (TDisposeAge::*const (&AValues)[3])() const) {
  // Has to come before the lookup below, which would otherwise index outside the three getters.
  if (ACode < 0 || ACode > 3) return 0;
  // Codes 0 and 2 both read the model getter, 1 the one in effect and 3 the actual one. Codes 2
  // and 3 differ from the others in the sales they admit, so model and actual can be compared over
  // the same sales.
  float (TDisposeAge::*const value)() const = AValues[ACode == 2 ? 0 : ACode == 3 ? 2 : ACode];
  double sum = 0;
  double head = 0;
  for (const TMobEvent* e : AEvents) {
    if (!IsSaleEvent(e) || AsSale(e).GetDest() != ADest) continue;
    if ((ACode == 2 || ACode == 3) && !AHasActual(e)) continue;
    const TDisposeAge& adult = AsSale(e).GetAdult();
    // Weighting by head: 10 adults at 50 and 30 at 54 give 2120 / 40 = 53, where a plain mean of
    // the sales would give 52.
    sum += static_cast<double>((adult.*value)()) * adult.GetNumber();
    head += adult.GetNumber();
  }
  return head > 0 ? static_cast<float>(sum / head) : 0;
}

}  // namespace

float TEventSequence::GetAvgSaleWt(int ADest, int ACode) const {
  // The order model, in effect, actual is what SaleAdultMean relies on when it turns a code into
  // an index.
  static float (TDisposeAge::*const kWeights[3])() const = {&TDisposeAge::GetModelWt, &TDisposeAge::GetWeight,
                                                            &TDisposeAge::GetActualWt};
  return SaleAdultMean(Live(), ADest, ACode, HasActualSoldWt, kWeights);
}

float TEventSequence::GetAvgSalePrice(int ADest, int ACode) const {
  static float (TDisposeAge::*const kPrices[3])() const = {
      &TDisposeAge::GetModelPricePerHead, &TDisposeAge::GetPricePerHead, &TDisposeAge::GetActualPricePerHead};
  return SaleAdultMean(Live(), ADest, ACode, HasActualPrice, kPrices);
}

float TEventSequence::GetWeightByCode(int ACode) const {
  float weight = 0;
  // There is no early exit, so a later opening with the same month code replaces the weight of an
  // earlier one.
  for (const TMobEvent* e : FEvents)
    if (e->GetEventType() == etMonthInitial && e->GetMonthCode() == ACode && IsAcquisition(e))
      weight = AsAcquisition(e).GetAdult().GetLiveWt();
  return weight;
}

TSaleRuleType TEventSequence::SaleTypeOn(double ADate) const {
  bool any = false;
  TSaleRuleType type = rtRandom;
  for (const TMobEvent* e : Live()) {
    if (!IsSaleEvent(e) || e->GetEventDate() != ADate) continue;
    // The flag marks that a first sale has set the type. Without it, that sale would be compared
    // with the initial rtRandom and a day of one other type would be reported as mixed.
    if (any && AsSale(e).GetRuleType() != type) return rtRandom;
    type = AsSale(e).GetRuleType();
    any = true;
  }
  return type;
}

// One sale on the date whose main group still has head in its HistPost makes this false; a date
// without sales gives true.
bool TEventSequence::SoldAllOn(double ADate) const {
  for (const TMobEvent* e : Live())
    if (IsSaleEvent(e) && e->GetEventDate() == ADate && e->GetMain().GetHistPost().GetCount() > 0) return false;
  return true;
}

bool TEventSequence::GetAnyTransfersOut() const {
  const auto isTransferOut = [](const TMobEvent* AEvent) { return AEvent->InheritsFrom(TTransferOut::ClassInfo()); };
  // The scan runs on the first call after a reset. Null transfers out are counted as well, so an
  // event turning null or live does not make the kept answer stale.
  if (!FTransfersOutCounted) {
    FAnyTransfersOut = std::any_of(FEvents.begin(), FEvents.end(), isTransferOut);
    FTransfersOutCounted = true;
  }
#ifndef NDEBUG
  // Debug builds scan again on every call and throw when the answers differ, which exposes a
  // change to FEvents that did not reset the flag.
  if (FAnyTransfersOut != std::any_of(FEvents.begin(), FEvents.end(), isTransferOut))
    throw std::logic_error("An event sequence's kept transfer out differs from its events.");
#endif
  return FAnyTransfersOut;
}

bool TEventSequence::HasTransfersInto(const TMobOwnerQuery* AMob) const {
  const auto isTransferOut = [](const TMobEvent* AEvent) { return AEvent->InheritsFrom(TTransferOut::ClassInfo()); };
  // A sequence without transfers out is answered from the kept flag, with no walk and no mob to
  // resolve.
  if (!GetAnyTransfersOut()) return false;
  for (TMobEvent* e : FEvents)
    if (!e->GetIsNull() && isTransferOut(e) && ResolvedRemoteMob(static_cast<TTransferOut*>(e)->GetDest()) == AMob)
      return true;
  return false;
}

// Called on the sending mob's sequence. When several transfers out on that date lead to the same
// mob, the first is returned; nullptr when none does.
TTransferOut* TEventSequence::FindMatchingTransferOut(const TTransferIn& ATransferIn) const {
  for (TMobEvent* e : Live()) {
    if (!e->InheritsFrom(TTransferOut::ClassInfo()) || e->GetEventDate() != ATransferIn.GetEventDate()) continue;
    auto* out = static_cast<TTransferOut*>(e);
    if (ResolvedRemoteMob(out->GetDest()) == ATransferIn.GetMob()) return out;
  }
  return nullptr;
}

TTransferIn* TEventSequence::FindMatchingTransferIn(const TTransferOut& ATransferOut) const {
  const TMobOwnerQuery* mob = ATransferOut.GetMob();
  // False when the transfer out has no mob, which leaves ComesFrom as the one way to match.
  const bool otherPlan = mob && !mob->GetIsFarmPlan();
  // Tells apart several transfers between the same mobs on one day: index 0 takes the first
  // candidate, 1 the second.
  const int wanted = ATransferOut.GetSameDayIndex();
  int index = 0;
  for (TMobEvent* e : Live()) {
    if (!StillHeld(e)) continue;
    bool candidate = ComesFrom(e, ATransferOut);
    if (!candidate && otherPlan && !e->GetIsNull() && e->InheritsFrom(TTransferIn::ClassInfo())) {
      const auto* in = static_cast<const TTransferIn*>(e);
      // Fallback for an event whose source does not resolve to the mob: the date, source group and
      // adult number must agree instead, and the event itself must be marked CouldBeDodgy.
      candidate = in->CouldBeDodgy && in->GetEventDate() == ATransferOut.GetEventDate() &&
                  in->GetSaleSource() == ATransferOut.GetSource() &&
                  in->GetAdult().GetNumber() == ATransferOut.GetCacheMain().GetNumber();
    }
    if (!candidate) continue;
    if (index == wanted) return static_cast<TTransferIn*>(e);
    // Candidates found either way share one count, so changing what qualifies also shifts which
    // event a given index returns.
    ++index;
  }
  return nullptr;
}

TMobEvent* TEventSequence::FindByType(int AType) const {
  for (TMobEvent* e : FEvents)
    if (e->GetEventType() == AType) return e;
  return nullptr;
}

// Returns the first event with this type and exactly this date, time of day included; nullptr when
// there is none.
TMobEvent* TEventSequence::FindByDateAndType(double ADate, int AType) const {
  for (TMobEvent* e : FEvents)
    if (e->GetEventType() == AType && e->GetEventDate() == ADate) return e;
  return nullptr;
}
