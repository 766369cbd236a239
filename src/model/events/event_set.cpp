#include "model/events/event_set.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/text/date_time_format.h"
#include "import/import_event_id.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/adjust_field.h"
#include "model/events/adjust_not_used.h"
#include "model/events/birth3.h"
#include "model/events/birth4.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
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
    : FParent(AParent), FCode(ACode), FSubCode(ASubCode), FStartDate(AStartDate), FEndDate(AEndDate) {}

void TEventSet::SetDates(double AStartDate, double AEndDate) {
  FStartDate = AStartDate;
  FEndDate = AEndDate;
}

int TEventSet::IndexOf(const TMobEvent* AEvent) const {
  const auto it = std::find(FEvents.begin(), FEvents.end(), AEvent);
  return it == FEvents.end() ? -1 : static_cast<int>(it - FEvents.begin());
}

int TEventSet::GetDays() const { return static_cast<int>(std::nearbyint(FEndDate - FStartDate + 1)); }

double TEventSet::GetMidDate() const { return std::trunc((FStartDate + FEndDate) / 2); }

TMobEvent* TEventSet::AddEvent(TUndoClass AClass) {
  if (!FParent) return nullptr;
  TMobEvent* event = FParent->AddEvent(AClass);
  event->SetEventDate(GetMidDate());
  FParent->RefreshSets();
  return event;
}

void TEventSet::SortByDate() { TEventList::SortEvents(FEvents); }


namespace {

bool IsSaleEvent(const TMobEvent* AEvent) { return AEvent->InheritsFrom(TSale::ClassInfo()); }

const TSale& AsSale(const TMobEvent* AEvent) { return *static_cast<const TSale*>(AEvent); }

bool IsDisposal(const TMobEvent* AEvent) { return AEvent->InheritsFrom(TDisposeEvent::ClassInfo()); }

const TDisposeEvent& AsDisposal(const TMobEvent* AEvent) { return *static_cast<const TDisposeEvent*>(AEvent); }

bool IsAcquisition(const TMobEvent* AEvent) { return AEvent->InheritsFrom(TAcquire::ClassInfo()); }

const TAcquire& AsAcquisition(const TMobEvent* AEvent) { return *static_cast<const TAcquire*>(AEvent); }

bool IsSaleOrTransferOut(const TMobEvent* AEvent) {
  return IsDisposal(AEvent) && (AEvent->GetEventType() == etSale || AEvent->GetEventType() == etTransferOut);
}

bool IsDeath(const TMobEvent* AEvent) { return AEvent->InheritsFrom(TDeath::ClassInfo()); }

TSaleSource WholeGroupSource(int AAge) { return AAge == saMinor ? dpsOffspringAll : dpsAll; }

bool HasActualSoldWt(const TMobEvent* AEvent) { return AsSale(AEvent).GetActualSoldWt() > 0; }

bool HasActualPrice(const TMobEvent* AEvent) { return AsSale(AEvent).GetAdult().GetActualPricePerHead() > 0; }

float EventSetPerHead(float ATotal, int32_t ANumber) { return ANumber > 0 ? ATotal / static_cast<float>(ANumber) : 0; }

}  // namespace

TMobOwnerQuery* TEventSet::GetMob() const { return FParent ? FParent->GetMob() : nullptr; }

std::vector<TMobEvent*> TEventSet::Live() const {
  std::vector<TMobEvent*> events;
  for (TMobEvent* e : FEvents)
    if (!e->GetIsNull()) events.push_back(e);
  return events;
}

int TEventSet::TransactionCount() const {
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

int TEventSet::CountByType(int AType) const {
  int n = 0;
  for (const TMobEvent* e : Live()) n += e->GetEventType() == AType ? 1 : 0;
  return n;
}

int TEventSet::CountByStatus(int AStatus) const {
  int n = 0;
  for (const TMobEvent* e : FEvents) n += e->GetEventSource().GetStatus() == AStatus ? 1 : 0;
  return n;
}

int TEventSet::DeathCount() const {
  int n = 0;
  for (const TMobEvent* e : Live()) n += IsDeath(e) ? 1 : 0;
  return n;
}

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

bool TEventSet::AnyIncompleteSales() const {
  for (const TMobEvent* e : Live())
    if (IsSaleEvent(e) && AsSale(e).GetAdult().GetAny() && (!HasActualSoldWt(e) || !HasActualPrice(e))) return true;
  return false;
}

bool TEventSet::HasAnyCompleteShearings() const {
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TShear::ClassInfo()) && static_cast<const TShear*>(e)->GetComplete()) return true;
  return false;
}

bool TEventSet::GetAnyMovesIntoUnit(int AUnit) const {
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TUnitMove2::ClassInfo()) && static_cast<const TUnitMove2*>(e)->GetDestIndex() == AUnit)
      return true;
  return false;
}

bool TEventSet::AnyOffspring() const {
  int32_t n = 0;
  for (const TMobEvent* e : Live()) {
    switch (e->GetEventType()) {
      case etPurchase:
      case etTransferIn:
      case etMonthInitial:
      case etMonthFinal:
      case etFound:
        if (IsAcquisition(e)) n += AsAcquisition(e).GetOffspring().GetNumber();
        break;
      default:
        break;
    }
  }
  return n > 0;
}

bool TEventSet::AnyWeaningsBetween(double AFrom, double ATo) const {
  for (const TMobEvent* e : Live())
    if (IsSaleOrTransferOut(e) && e->GetEventDate() > AFrom && e->GetEventDate() < ATo &&
        AsDisposal(e).GetIsOffspring())
      return true;
  return false;
}

namespace {

int32_t AcquiredBy(const std::vector<TMobEvent*>& AEvents, int AType, int AAge) {
  int32_t n = 0;
  for (const TMobEvent* e : AEvents)
    if (e->GetEventType() == AType && IsAcquisition(e))
      if (const TAcquireAge* part = AsAcquisition(e).GetByAge(AAge)) n += part->GetNumber();
  return n;
}

int32_t SoldBy(const std::vector<TMobEvent*>& AEvents, const TUndoClassInfo& AClass, int AAge) {
  int32_t n = 0;
  for (const TMobEvent* e : AEvents)
    if (e->InheritsFrom(AClass))
      if (const TDisposeAge* part = AsDisposal(e).GetSold(AAge)) n += part->GetNumber();
  return n;
}

}  // namespace

int32_t TEventSet::PurchaseNumber(int AAge) const { return AcquiredBy(Live(), etPurchase, AAge); }

int32_t TEventSet::TransferInNumber1(int AAge) const { return AcquiredBy(Live(), etTransferIn, AAge); }

int32_t TEventSet::FoundNumber(int AAge) const { return AcquiredBy(Live(), etFound, AAge); }

int32_t TEventSet::SaleNumber(int AAge) const { return SoldBy(Live(), TSale::ClassInfo(), AAge); }

int32_t TEventSet::TransferOutNumber1(int AAge) const { return SoldBy(Live(), TTransferOut::ClassInfo(), AAge); }

int32_t TEventSet::LostNumber(int AAge) const { return SoldBy(Live(), TLost::ClassInfo(), AAge); }

int32_t TEventSet::DeathNumber1(int AAge) const {
  if (AAge != saMain && AAge != saMinor) return 0;
  return DeathsBySource(WholeGroupSource(AAge));
}

int32_t TEventSet::DeathsBySource(int ASource) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (IsDeath(e) && AsDisposal(e).GetSource() == ASource) n += AsDisposal(e).GetSell().GetNumber();
  return n;
}

int32_t TEventSet::DeathNumber2(int AAge) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (IsDeath(e)) n += static_cast<const TDeath*>(e)->GetDied(AAge);
  return n;
}

int32_t TEventSet::AdjustNumber(int AAge) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TAdjustNotUsed::ClassInfo())) {
      const auto* adjust = static_cast<const TAdjustNotUsed*>(e);
      if (adjust->GetApplyTo() == AAge) n += RoundToInt32(adjust->GetNumber().GetDelta());
    }
  return n;
}

int32_t TEventSet::WeanNumber() const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TWeanIn::ClassInfo())) n += AsAcquisition(e).GetAdult().GetNumber();
  return n;
}

int32_t TEventSet::BirthNumber() const {
  const double first = std::trunc(FStartDate), last = std::trunc(FEndDate);
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (e->GetEventType() == etBirth3 && e->GetDateInt() >= first && e->GetDateInt() <= last)
      n += static_cast<const TBirth3*>(e)->GetNumBorn();
  return n;
}

int32_t TEventSet::RecordedBirthsTo(int ADay) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live()) {
    if (e->GetDateInt() > ADay) continue;
    if (e->GetEventType() == etWeanIn) n = 0;
    if (e->GetEventType() == etBirth4) n += static_cast<const TBirth4*>(e)->GetNumber();
  }
  return n;
}

int32_t TEventSet::NumberOn(double ADate) const {
  TMobPeriodState state;
  const TMobOwnerQuery* mob = GetMob();
  return mob && mob->GetMobPeriodOn(ADate, state) ? state.Number : 0;
}

int32_t TEventSet::SalesOn(double ADate) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (IsSaleOrTransferOut(e) && e->GetEventDate() == ADate) n += AsDisposal(e).GetAdult().GetNumber();
  return n;
}

int32_t TEventSet::PurchasesOn(double ADate) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if ((e->GetEventType() == etPurchase || e->GetEventType() == etTransferIn) && e->GetEventDate() == ADate)
      n += AsAcquisition(e).GetAdult().GetNumber();
  return n;
}

float TEventSet::PurchaseCost() const {
  float total = 0;
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TPurchase::ClassInfo())) total += AsAcquisition(e).GetPriceTotal();
  return total;
}

float TEventSet::PurchaseWtTotal() const {
  float total = 0;
  for (const TMobEvent* e : Live())
    if (e->InheritsFrom(TPurchase::ClassInfo())) total += AsAcquisition(e).GetAdult().GetTotLiveWt();
  return total;
}

float TEventSet::PurchaseCostPerHead() const { return EventSetPerHead(PurchaseCost(), PurchaseNumber(saMain)); }

float TEventSet::PurchaseWtPerHead() const { return EventSetPerHead(PurchaseWtTotal(), PurchaseNumber(saMain)); }

float TEventSet::PurchaseCostPerKgLwt() const {
  const float weight = PurchaseWtPerHead();
  return weight > 0 ? PurchaseCostPerHead() / weight : 0;
}

float TEventSet::PurchaseWtOn(double ADate) const {
  float total = 0;
  int32_t n = 0;
  for (const TMobEvent* e : Live())
    if (e->GetEventType() == etPurchase && e->GetEventDate() == ADate) {
      total += AsAcquisition(e).GetAdult().GetTotLiveWt();
      n += AsAcquisition(e).GetAdult().GetNumber();
    }
  return EventSetPerHead(total, n);
}

float TEventSet::WeanWtTotal() const {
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

float SaleAdultCarcass(const TSale& ASale) {
  return ASale.GetAdult().GetWeight() * static_cast<float>(ASale.GetAdult().GetNumber());
}

}  // namespace

float TEventSet::SaleIncome() const { return SumSales(Live(), -1, SalePriceTotal); }

float TEventSet::SaleLwtTotal() const { return SumSales(Live(), -1, SaleAdultLwt); }

float TEventSet::SaleLwtPerHead() const { return EventSetPerHead(SaleLwtTotal(), SaleNumber(saMain)); }

float TEventSet::StoreSaleIncome() const { return SumSales(Live(), sdStore, SalePriceTotal); }

float TEventSet::WorksSaleIncome() const { return SumSales(Live(), sdWorks, SalePriceTotal); }

float TEventSet::StoreSaleWtTotal() const { return SumSales(Live(), sdStore, SaleAdultLwt); }

float TEventSet::WorksSaleWtTotal() const { return SumSales(Live(), sdWorks, SaleAdultLwt); }

float TEventSet::WorksCarcassWtTotal() const { return SumSales(Live(), sdWorks, SaleAdultCarcass); }

float TEventSet::StoreSaleWtPerHead() const { return EventSetPerHead(StoreSaleWtTotal(), GetSaleNumber1(sdStore, 0)); }

float TEventSet::WorksSaleWtPerHead() const { return EventSetPerHead(WorksSaleWtTotal(), GetSaleNumber1(sdWorks, 0)); }

float TEventSet::WorksCarcassWtPerHead() const {
  return EventSetPerHead(WorksCarcassWtTotal(), GetSaleNumber1(sdWorks, 0));
}

int32_t TEventSet::GetSaleNumber1(int ADest, int ACode) const {
  int32_t n = 0;
  for (const TMobEvent* e : Live()) {
    if (!IsSaleEvent(e) || AsSale(e).GetDest() != ADest) continue;
    if (ACode != 0 && !HasActualSoldWt(e) && !HasActualPrice(e)) continue;
    n += AsSale(e).GetAdult().GetNumber();
  }
  return n;
}

namespace {

// The head-weighted mean over the adults of the sales to ADest of the events AEvents: ACode 0 the model value, 1 the
// value in effect, 2 the model value and 3 the actual one, both of the sales with an actual (AHasActual) only. AValues
// are the adult's model, in-effect and actual getters.
float SaleAdultMean(const std::vector<TMobEvent*>& AEvents, int ADest, int ACode, bool (*AHasActual)(const TMobEvent*),
                    float (TDisposeAge::*const (&AValues)[3])() const) {
  if (ACode < 0 || ACode > 3) return 0;
  float (TDisposeAge::*const value)() const = AValues[ACode == 2 ? 0 : ACode == 3 ? 2 : ACode];
  double sum = 0;
  double head = 0;
  for (const TMobEvent* e : AEvents) {
    if (!IsSaleEvent(e) || AsSale(e).GetDest() != ADest) continue;
    if ((ACode == 2 || ACode == 3) && !AHasActual(e)) continue;
    const TDisposeAge& adult = AsSale(e).GetAdult();
    sum += static_cast<double>((adult.*value)()) * adult.GetNumber();
    head += adult.GetNumber();
  }
  return head > 0 ? static_cast<float>(sum / head) : 0;
}

}  // namespace

float TEventSet::GetAvgSaleWt(int ADest, int ACode) const {
  static float (TDisposeAge::*const kWeights[3])() const = {&TDisposeAge::GetModelWt, &TDisposeAge::GetWeight,
                                                            &TDisposeAge::GetActualWt};
  return SaleAdultMean(Live(), ADest, ACode, HasActualSoldWt, kWeights);
}

float TEventSet::GetAvgSalePrice(int ADest, int ACode) const {
  static float (TDisposeAge::*const kPrices[3])() const = {
      &TDisposeAge::GetModelPricePerHead, &TDisposeAge::GetPricePerHead, &TDisposeAge::GetActualPricePerHead};
  return SaleAdultMean(Live(), ADest, ACode, HasActualPrice, kPrices);
}

float TEventSet::GetWeightByCode(int ACode) const {
  float weight = 0;
  for (const TMobEvent* e : FEvents)
    if (e->GetEventType() == etMonthInitial && e->GetMonthCode() == ACode && IsAcquisition(e))
      weight = AsAcquisition(e).GetAdult().GetLiveWt();
  return weight;
}

TSaleRuleType TEventSet::SaleTypeOn(double ADate) const {
  bool any = false;
  TSaleRuleType type = rtRandom;
  for (const TMobEvent* e : Live()) {
    if (!IsSaleEvent(e) || e->GetEventDate() != ADate) continue;
    if (any && AsSale(e).GetRuleType() != type) return rtRandom;
    type = AsSale(e).GetRuleType();
    any = true;
  }
  return type;
}

bool TEventSet::SoldAllOn(double ADate) const {
  for (const TMobEvent* e : Live())
    if (IsSaleEvent(e) && e->GetEventDate() == ADate && e->GetMain().GetHistPost().GetCount() > 0) return false;
  return true;
}

std::string TEventSet::WeaningDatesAfter(double ADate) const { return WeaningDatesAfterIn(FEvents, GetMob(), ADate); }

std::string TEventSet::WeaningDatesAfterIn(const std::vector<TMobEvent*>& AEvents, TMobOwnerQuery* AMob,
                                           double ADate) {
  if (AMob) AMob->FillStockPeriods();
  bool any = false;
  int first = 0;
  int last = 0;
  for (const TMobEvent* e : AEvents) {
    if (e->GetIsNull() || !IsSaleOrTransferOut(e) || e->GetDateInt() <= ADate) continue;
    if (!AsDisposal(e).GetOffspring().GetAny()) continue;
    if (!any) first = last = e->GetDateInt();
    any = true;
    if (e->GetDateInt() > last) last = e->GetDateInt();
  }
  if (!any) return "";
  const std::string text = FormatDateTime("dd mmm yy", first);
  return first == last ? text : text + "-" + FormatDateTime("dd mmm yy", last);
}

namespace {

// Whether a transfer in (or wean-in) comes from the transfer out's mob and source group, dated as it.
bool ComesFrom(TMobEvent* AEvent, const TTransferOut& AOut) {
  if (AEvent->GetIsNull() || !AEvent->InheritsFrom(TTransferIn::ClassInfo())) return false;
  auto* in = static_cast<TTransferIn*>(AEvent);
  return in->GetEventDate() == AOut.GetEventDate() && in->GetSaleSource() == AOut.GetSource() &&
         ResolvedRemoteMob(in->GetSourceEvent()) == AOut.GetMob();
}

}  // namespace

bool TEventSet::HasTransfersInto(const TMobOwnerQuery* AMob) const {
  for (TMobEvent* e : Live())
    if (e->InheritsFrom(TTransferOut::ClassInfo()) &&
        ResolvedRemoteMob(static_cast<TTransferOut*>(e)->GetDest()) == AMob)
      return true;
  return false;
}

TTransferOut* TEventSet::FindMatchingTransferOut(const TTransferIn& ATransferIn) const {
  for (TMobEvent* e : Live()) {
    if (!e->InheritsFrom(TTransferOut::ClassInfo()) || e->GetEventDate() != ATransferIn.GetEventDate()) continue;
    auto* out = static_cast<TTransferOut*>(e);
    if (ResolvedRemoteMob(out->GetDest()) == ATransferIn.GetMob()) return out;
  }
  return nullptr;
}

TTransferIn* TEventSet::FindMatchingTransferIn(const TTransferOut& ATransferOut) const {
  const TMobOwnerQuery* mob = ATransferOut.GetMob();
  const bool otherPlan = mob && !mob->GetIsFarmPlan();
  const int wanted = ATransferOut.GetSameDayIndex();
  int index = 0;
  for (TMobEvent* e : Live()) {
    // The set may still hold an event deleted since it was filled.
    if (!FParent || FParent->IndexOf(e) < 0) continue;
    bool candidate = ComesFrom(e, ATransferOut);
    if (!candidate && otherPlan && !e->GetIsNull() && e->InheritsFrom(TTransferIn::ClassInfo())) {
      const auto* in = static_cast<const TTransferIn*>(e);
      candidate = in->CouldBeDodgy && in->GetEventDate() == ATransferOut.GetEventDate() &&
                  in->GetSaleSource() == ATransferOut.GetSource() &&
                  in->GetAdult().GetNumber() == ATransferOut.GetCacheMain().GetNumber();
    }
    if (!candidate) continue;
    if (index == wanted) return static_cast<TTransferIn*>(e);
    ++index;
  }
  return nullptr;
}

void TEventSet::DeleteMatchingTransferIn(const TTransferOut& ATransferOut) {
  if (!FParent) return;
  for (TMobEvent* e : Live()) {
    if (FParent->IndexOf(e) < 0 || !ComesFrom(e, ATransferOut)) continue;
    Remove({e});
    return;
  }
}

void TEventSet::ConsolidateWeanings() {
  if (!FParent) return;
  std::vector<TMobEvent*> merged;
  const std::vector<TMobEvent*> events = FEvents;
  for (size_t i = 0; i < events.size(); ++i) {
    TMobEvent* e = events[i];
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

TMobEvent* TEventSet::FindByType(int AType) const {
  for (TMobEvent* e : FEvents)
    if (e->GetEventType() == AType) return e;
  return nullptr;
}

TMobEvent* TEventSet::FindByDateAndType(double ADate, int AType) const {
  for (TMobEvent* e : FEvents)
    if (e->GetEventType() == AType && e->GetEventDate() == ADate) return e;
  return nullptr;
}

void TEventSet::Remove(const std::vector<TMobEvent*>& AEvents) {
  if (!FParent) return;
  for (TMobEvent* e : AEvents) {
    FEvents.erase(std::remove(FEvents.begin(), FEvents.end(), e), FEvents.end());
    const int index = FParent->IndexOf(e);
    if (index >= 0) FParent->DeleteItem(index);
  }
  FParent->RefreshSets();
}

void TEventSet::DeleteAll() { Remove(std::vector<TMobEvent*>(FEvents)); }

void TEventSet::DeleteAllByType(int AType) {
  std::vector<TMobEvent*> doomed;
  for (TMobEvent* e : FEvents)
    if (e->GetEventType() == AType) doomed.push_back(e);
  Remove(doomed);
}

void TEventSet::DeleteDeaths(int AAge) {
  std::vector<TMobEvent*> doomed;
  for (TMobEvent* e : FEvents)
    if (IsDeath(e) && AsDisposal(e).GetIsOffspring() == (AAge == saMinor)) doomed.push_back(e);
  Remove(doomed);
}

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

void TEventSet::SetAcquireNumber(TUndoClass AClass, int AAge, int32_t AValue) {
  const bool purchases = AClass == &TPurchase::ClassInfo();
  const auto count = [&] { return purchases ? PurchaseNumber(AAge) : TransferInNumber1(AAge); };
  int32_t n = count();
  if (n == AValue || !FParent) return;
  for (TMobEvent* e : FEvents) e->Processed = false;
  bool found = false;
  for (;;) {
    TAcquire* pick = nullptr;
    for (auto it = FEvents.rbegin(); it != FEvents.rend(); ++it) {
      TMobEvent* e = *it;
      if (!e->GetIsNull() && e->InheritsFrom(*AClass) && e->GetEventSource().GetSource() == esTovrel && !e->Processed) {
        pick = static_cast<TAcquire*>(e);
        break;
      }
    }
    found = pick != nullptr;
    if (!pick) break;
    if (TAcquireAge* part = pick->GetByAge(AAge)) {
      const int64_t wanted = static_cast<int64_t>(part->GetNumber()) + AValue - n;
      part->SetNumber(static_cast<int32_t>(wanted < 0 ? 0 : wanted));
    }
    pick->Processed = true;
    n = count();
    if (n == AValue) break;
  }
  if (n < AValue && !found) {
    auto* made = static_cast<TAcquire*>(AddEvent(AClass));
    made->SetEventDate(FStartDate);
    if (TAcquireAge* part = made->GetByAge(AAge)) {
      part->SetNumber(AValue - n);
      TMobPeriodState state;
      if (const TMobOwnerQuery* mob = GetMob(); mob && mob->GetMobPeriodOn(made->GetEventDate(), state)) {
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

void TEventSet::SetDisposeNumber(TUndoClass AClass, int AAge, int32_t AValue) {
  const auto count = [&] { return SoldBy(Live(), *AClass, AAge); };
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
          e->GetEventSource().GetSource() == esTovrel && !e->Processed && AsDisposal(e).GetSource() == source) {
        pick = static_cast<TDisposeEvent*>(e);
        break;
      }
    }
    found = pick != nullptr;
    if (!pick) break;
    pick->Simplify();
    const TDisposeAge* part = pick->GetSold(AAge);
    const int64_t wanted = static_cast<int64_t>(part ? part->GetNumber() : 0) + AValue - n;
    pick->GetSell().SetAmount(static_cast<float>(wanted < 0 ? 0 : wanted));
    if (mob) mob->RefillMobPeriods();
    pick->Processed = true;
    n = count();
    if (n == AValue) break;
  }
  if (n < AValue && !found) {
    TMobEvent* made = FParent->AddEvent(AClass);
    made->SetEventDate(FEndDate);
    auto* disposal = static_cast<TDisposeEvent*>(made);
    disposal->SetSource(source);
    disposal->GetSell().SetVerb(svNumber);
    disposal->GetSell().SetAmount(static_cast<float>(AValue - n));
  }
  FParent->RefreshSets();
}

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

void TEventSet::SetDeathNumber1(int AAge, int32_t AValue) {
  if (!FParent || (AAge != saMain && AAge != saMinor)) return;
  const TSaleSource source = WholeGroupSource(AAge);
  if (DeathNumber1(AAge) != AValue) {
    DeleteDeaths(AAge);
    int year = 0, month = 0, day = 0;
    DecodeDate(FStartDate, year, month, day);
    double date = GetDays() > 15 ? EncodeDate(year, month, 16) : GetMidDate();
    while (FEndDate > date) {
      auto* death = static_cast<TDeath*>(FParent->AddEvent(&TDeath::ClassInfo()));
      death->SetEventDate(date);
      death->SetSource(source);
      death->GetSell().SetNumber(0);
      DecodeDate(date, year, month, day);
      date = IncMonth(EncodeDate(year, month, 16), 1);
    }
    FParent->RefreshSets();
    const TMobOwnerQuery* mob = GetMob();
    TMobPeriodState state;
    const double opening = mob && mob->GetMobPeriodOn(FStartDate, state) ? state.InitialNumber : 0;
    for (TMobEvent* e : FEvents) {
      if (!IsDeath(e)) continue;
      auto* death = static_cast<TDeath*>(e);
      TMobPeriodState at;
      death->Temp = mob && mob->GetMobPeriodOn(death->GetEventDate(), at)
                        ? (AAge == saMain ? at.InitialNumber : at.InitialOffspring)
                        : 0;
    }
    double rate = opening > 0 && opening > AValue ? 1 - std::pow(1 - AValue / opening, 1.0 / 12) : 0.02;
    double step = rate / 2;
    ApplyDeathRate(source, rate);
    bool matched = DeathNumber1(AAge) == AValue;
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
    if (!matched) {
      for (TMobEvent* e : Live()) {
        if (!IsDeath(e) || AsDisposal(e).GetSource() != source) continue;
        TSaleRule& sell = static_cast<TDeath*>(e)->GetSell();
        if (DeathNumber1(AAge) > AValue) sell.SetNumber(sell.GetNumber() - 1);
        if (DeathNumber1(AAge) < AValue) sell.SetNumber(sell.GetNumber() + 1);
      }
    }
  }
  std::vector<TMobEvent*> empty;
  for (TMobEvent* e : Live())
    if (IsDeath(e) && AsDisposal(e).GetSell().GetNumber() == 0) empty.push_back(e);
  Remove(empty);
}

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
    TSaleRuleType type = rtBelowWt;
    if (mob && mob->GetMixedAge())
      type = rtRandom;
    else if (mob && mob->GetFinishing())
      type = rtAboveWt;
    sale->SetRuleType(type);
    FParent->RefreshSets();
  }
}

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

void TEventSet::SetSaleTypeOn(double ADate, TSaleRuleType AType) {
  for (TMobEvent* e : Live())
    if (IsSaleEvent(e) && e->GetEventDate() == ADate) static_cast<TSale*>(e)->SetRuleType(AType);
}
