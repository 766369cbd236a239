#pragma once

#include <cstdint>
#include <vector>

#include "model/events/sale_rule.h"

class TMobEvent;
class TMobOwnerQuery;
class TTransferIn;
class TTransferOut;

// A dated sequence of one mob's events with the read operations that the event sets of the event list and the event
// views of the reports share, so that the two cannot answer differently: counts, numbers by age group, money and
// weights, the sales of one day, and the finders. Holds references only; its owner keeps them valid. StartDate and
// EndDate are its first and last day, both included; Code is a month code (0 for a whole-range sequence) and SubCode
// 0 the whole month or 1-3 its thirds.
//
// Counts and sums skip null events unless they say otherwise; an event "dated d" has exactly that date. Age groups
// are TStockAge values (saMain the adults, saMinor the offspring); ADest is a TSaleDest, ASource a TSaleSource.
class TEventSequence {
public:
  TEventSequence(int ACode, int ASubCode, double AStartDate, double AEndDate);
  virtual ~TEventSequence() = default;
  TEventSequence(const TEventSequence&) = delete;
  TEventSequence& operator=(const TEventSequence&) = delete;

  int GetCode() const { return FCode; }
  int GetSubCode() const { return FSubCode; }
  double GetStartDate() const { return FStartDate; }
  double GetEndDate() const { return FEndDate; }
  void SetDates(double AStartDate, double AEndDate);

  void AddPointer(TMobEvent* AEvent) {
    FEvents.push_back(AEvent);
    FTransfersOutCounted = false;
  }
  void Clear() {
    FEvents.clear();
    FTransfersOutCounted = false;
  }
  TMobEvent* GetEvent(int AIndex) const { return FEvents.at(static_cast<size_t>(AIndex)); }
  int IndexOf(const TMobEvent* AEvent) const;
  int GetCount() const { return static_cast<int>(FEvents.size()); }
  bool GetAny() const { return !FEvents.empty(); }
  const std::vector<TMobEvent*>& GetEvents() const { return FEvents; }
  // Whole days from the first to the last, both included.
  int GetDays() const;
  // The whole day halfway between the first and the last.
  double GetMidDate() const;

  // Counts.
  int TransactionCount() const;
  int CountByType(int AType) const;
  // Null events included.
  int CountByStatus(int AStatus) const;
  int DeathCount() const;
  bool AnyIncompleteSales() const;
  bool AnyOffspring() const;
  // A shearing at which at least as many head were shorn as the model shears.
  bool HasAnyCompleteShearings() const;
  // A unit move into the unit of that index.
  bool GetAnyMovesIntoUnit(int AUnit) const;

  // Numbers by age group.
  int32_t PurchaseNumber(int AAge) const;
  int32_t TransferInNumber1(int AAge) const;
  int32_t FoundNumber(int AAge) const;
  int32_t SaleNumber(int AAge) const;
  int32_t TransferOutNumber1(int AAge) const;
  int32_t LostNumber(int AAge) const;
  // The Sell numbers of the deaths from the whole mob (adults) or all the offspring.
  int32_t DeathNumber1(int AAge) const;
  int32_t DeathsBySource(int ASource) const;
  // The numbers that died; of the offspring less those a reproduction death found to meet its mating's number.
  int32_t DeathNumber2(int AAge) const;
  int32_t AdjustNumber(int AAge) const;
  int32_t WeanNumber() const;
  // The young born at the births of a mating (TBirth3) dated within the sequence's days.
  int32_t BirthNumber() const;
  // The young present at the tailings (TTail3) dated within the sequence's days.
  int32_t TailNumber() const;
  // Walking the sequence over the events dated on or before the day: the young of the recorded births (TBirth4)
  // since the last wean-in.
  int32_t RecordedBirthsTo(int ADay) const;
  // Adults taken by the sales and transfers out dated d; adults of the purchases and transfers in dated d.
  int32_t SalesOn(double ADate) const;
  int32_t PurchasesOn(double ADate) const;

  // Money and weights; "per head" values are 0 when the divisor is 0 or less.
  float PurchaseCost() const;
  float PurchaseWtTotal() const;
  float PurchaseCostPerHead() const;
  float PurchaseWtPerHead() const;
  float PurchaseCostPerKgLwt() const;
  float PurchaseWtOn(double ADate) const;
  float WeanWtTotal() const;
  float SaleIncome() const;
  float SaleLwtTotal() const;
  float SaleLwtPerHead() const;
  float StoreSaleIncome() const;
  float WorksSaleIncome() const;
  float StoreSaleWtTotal() const;
  float WorksSaleWtTotal() const;
  float WorksCarcassWtTotal() const;
  float StoreSaleWtPerHead() const;
  float WorksSaleWtPerHead() const;
  float WorksCarcassWtPerHead() const;
  // Adults sold to the destination; with ACode other than 0 only sales with an actual weight or price.
  int32_t GetSaleNumber1(int ADest, int ACode) const;
  // Codes: 0 model weight, 1 weight, 2 model weight and 3 actual weight of the sales with an actual weight.
  float GetAvgSaleWt(int ADest, int ACode) const;
  // Codes: 0 model price, 1 price, 2 model price and 3 actual price of the sales with an actual price (per head).
  float GetAvgSalePrice(int ADest, int ACode) const;
  // The adult live weight of the last month opening of the month code, null ones included; 0 when none.
  float GetWeightByCode(int ACode) const;

  // Sales of one day.
  // The rule type the day's sales share; rtRandom when they differ or there are none.
  TSaleRuleType SaleTypeOn(double ADate) const;
  bool SoldAllOn(double ADate) const;

  // Transfers between mobs. Matching compares the resolved mobs of the events' references.
  // A transfer out whose destination resolves to the mob.
  bool HasTransfersInto(const TMobOwnerQuery* AMob) const;
  // Whether the sequence holds a transfer out, live or null (kept until its events change).
  bool GetAnyTransfersOut() const;
  // The first transfer out dated as the transfer in whose destination resolves to the transfer in's mob.
  TTransferOut* FindMatchingTransferOut(const TTransferIn& ATransferIn) const;
  // The counterpart of a transfer out among the live transfers and weanings in dated as it, from its source group and
  // mob (or, for a transfer out of a plan that is not its farm's plan, read from an old file with the same adult
  // number as its cache): the one at its same-day index; none when there are fewer.
  TTransferIn* FindMatchingTransferIn(const TTransferOut& ATransferOut) const;

  // Finders, null events included.
  TMobEvent* FindByType(int AType) const;
  TMobEvent* FindByDateAndType(double ADate, int AType) const;

protected:
  // The live events, in order.
  std::vector<TMobEvent*> Live() const;
  // Whether an event the sequence holds is still its owner's (an event set may hold one deleted since it was filled).
  virtual bool StillHeld(const TMobEvent* /*AEvent*/) const { return true; }
  // Whether a live transfer in (or wean-in) comes from the transfer out's mob and source group, dated as it.
  static bool ComesFrom(TMobEvent* AEvent, const TTransferOut& AOut);
  // Called by a derived sequence after it removes events from FEvents.
  void EventsRemoved() { FTransfersOutCounted = false; }

  int FCode;
  int FSubCode;
  double FStartDate;
  double FEndDate;
  std::vector<TMobEvent*> FEvents;

private:
  // Whether FEvents holds a transfer out, live or null, while FTransfersOutCounted: a cluster asks every stale mob of
  // the plan whether it transfers into each of its mobs, and most sequences hold none.
  mutable bool FTransfersOutCounted = false;
  mutable bool FAnyTransfersOut = false;
};
