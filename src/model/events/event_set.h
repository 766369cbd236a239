#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/persist/undo_class.h"
#include "model/events/sale_rule.h"

class TEventList;
class TMobEvent;
class TMobOwnerQuery;
class TTransferIn;
class TTransferOut;

// A view over some of one mob's events, in event order: those of a month (sub-code 0) or of a third of it (sub-codes
// 1-3: days 1-10, 11-20, 21 to the month's end), or the run or display range of the list's own sets (code 0). Holds
// references only, valid until the list next refreshes its sets; the dates are its first and last day, both
// included.
//
// Counts and sums skip null events unless they say otherwise; an event "dated d" has exactly that date. Age groups
// are TStockAge values (saMain the adults, saMinor the offspring); ADest is a TSaleDest, ASource a TSaleSource. The
// write-through setters edit, add or remove the underlying events until the mob's result matches, asking the mob to
// run again where the drafted numbers must be current, and refresh the parent's sets.
class TEventSet {
public:
  TEventSet(TEventList* AParent, int ACode, int ASubCode, double AStartDate, double AEndDate);
  TEventSet(const TEventSet&) = delete;
  TEventSet& operator=(const TEventSet&) = delete;

  int GetCode() const { return FCode; }
  int GetSubCode() const { return FSubCode; }
  TEventList* GetParent() const { return FParent; }
  void SetParent(TEventList* AParent) { FParent = AParent; }
  double GetStartDate() const { return FStartDate; }
  double GetEndDate() const { return FEndDate; }
  void SetDates(double AStartDate, double AEndDate);

  void AddPointer(TMobEvent* AEvent) { FEvents.push_back(AEvent); }
  void Clear() { FEvents.clear(); }
  TMobEvent* GetEvent(int AIndex) const { return FEvents.at(static_cast<size_t>(AIndex)); }
  int IndexOf(const TMobEvent* AEvent) const;
  int GetCount() const { return static_cast<int>(FEvents.size()); }
  bool GetAny() const { return !FEvents.empty(); }
  const std::vector<TMobEvent*>& GetEvents() const { return FEvents; }
  // Whole days from the first to the last, both included.
  int GetDays() const;
  // The whole day halfway between the first and the last.
  double GetMidDate() const;
  // Adds an event of AClass through the parent list, dated at MidDate, and refreshes the parent's sets.
  TMobEvent* AddEvent(TUndoClass AClass);
  void SortByDate();

  // Counts.
  int TransactionCount() const;
  int CountByType(int AType) const;
  // Null events included.
  int CountByStatus(int AStatus) const;
  int DeathCount() const;
  bool AnyEmptyByType(int AType) const;
  int ProblemWeightCount() const;
  bool AnyIncompleteSales() const;
  bool AnyOffspring() const;
  // A sale or transfer out of offspring dated strictly between the two days.
  bool AnyWeaningsBetween(double AFrom, double ATo) const;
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
  // The numbers that died.
  int32_t DeathNumber2(int AAge) const;
  int32_t AdjustNumber(int AAge) const;
  int32_t WeanNumber() const;
  // The young born at the births of a mating (TBirth3) dated within the set's days.
  int32_t BirthNumber() const;
  // Walking the set over the events dated on or before the day: the young of the recorded births (TBirth4) since the
  // last wean-in.
  int32_t RecordedBirthsTo(int ADay) const;
  // The mob's number (all units) in the mob period holding the day; 0 outside a mob.
  int32_t NumberOn(double ADate) const;
  int32_t CloseNumber() const { return NumberOn(FEndDate); }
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
  // "dd mmm yy" of the first and the latest weaning disposal after the day, joined by "-" when they differ; empty
  // when there is none. The mob's stock periods are filled first.
  std::string WeaningDatesAfter(double ADate) const;
  // The same over any events, in their order.
  static std::string WeaningDatesAfterIn(const std::vector<TMobEvent*>& AEvents, TMobOwnerQuery* AMob, double ADate);

  // Transfers between mobs. Matching compares the resolved mobs of the events' references.
  // A transfer out whose destination resolves to the mob.
  bool HasTransfersInto(const TMobOwnerQuery* AMob) const;
  // The first transfer out dated as the transfer in whose destination resolves to the transfer in's mob.
  TTransferOut* FindMatchingTransferOut(const TTransferIn& ATransferIn) const;
  // The counterpart of a transfer out among the live transfers and weanings in dated as it, from its source group and
  // mob (or, for a transfer out of a plan that is not its farm's plan, read from an old file with the same adult
  // number as its cache): the one at its same-day index; none when there are fewer.
  TTransferIn* FindMatchingTransferIn(const TTransferOut& ATransferOut) const;
  // Removes the first live transfer or weaning in dated as the transfer out, from its mob and source group; refreshes
  // the parent's sets.
  void DeleteMatchingTransferIn(const TTransferOut& ATransferOut);
  // Merges each later transfer out of offspring of the same day, source, rule type and destination name whose Sell
  // rule is by number, as the first one's is, into the first one (the numbers add) and removes it.
  void ConsolidateWeanings();

  // Finders, null events included.
  TMobEvent* FindByType(int AType) const;
  TMobEvent* FindByDateAndType(double ADate, int AType) const;

  // Removal from the parent list; each refreshes the parent's sets.
  void DeleteAll();
  void DeleteAllByType(int AType);
  // The deaths of offspring (saMinor) or of adults (saMain).
  void DeleteDeaths(int AAge);
  void DropAfter(int ACode);

  // Write-through setters.
  void SetPurchaseNumber(int AAge, int32_t AValue);
  void SetTransferInNumber1(int AAge, int32_t AValue);
  void SetSaleNumber(int AAge, int32_t AValue);
  void SetTransferOutNumber1(int AAge, int32_t AValue);
  // Spreads deaths over the set's months (on the 16th) at a constant monthly rate.
  void SetDeathNumber1(int AAge, int32_t AValue);
  void SetDeathsBySource(int ASource, int32_t AValue);
  void SetAdjustNumber(int AAge, int32_t AValue);
  void SetCloseNumber(int AAge, int32_t AValue);
  void SetPurchasesOn(double ADate, int32_t AValue);
  void SetSalesOn(double ADate, int32_t AValue);
  void SetNumberOn(double ADate, int32_t AValue);
  void SetPurchaseWtOn(double ADate, float AWeight);
  void SetSaleTypeOn(double ADate, TSaleRuleType AType);

private:
  TMobOwnerQuery* GetMob() const;
  // The live events of the set, in set order.
  std::vector<TMobEvent*> Live() const;
  void Remove(const std::vector<TMobEvent*>& AEvents);
  void SetAcquireNumber(TUndoClass AClass, int AAge, int32_t AValue);
  void SetDisposeNumber(TUndoClass AClass, int AAge, int32_t AValue);
  // Applies a monthly death rate to the deaths of the source, carrying the rounding on.
  void ApplyDeathRate(int ASource, double ARate);

  TEventList* FParent;
  int FCode;
  int FSubCode;
  double FStartDate;
  double FEndDate;
  std::vector<TMobEvent*> FEvents;
};
