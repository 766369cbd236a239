#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/persist/undo_class.h"
#include "model/events/event_sequence.h"
#include "model/events/sale_rule.h"

class TEventList;
class TMobEvent;
class TMobOwnerQuery;
class TTransferOut;

// A view over some of one mob's events, in event order: those of a month (sub-code 0) or of a third of it (sub-codes
// 1-3: days 1-10, 11-20, 21 to the month's end), or the run or display range of the list's own sets (code 0). Holds
// references only, valid until the list next refreshes its sets. Its read operations are the event sequence's; it
// adds those that read the mob's periods and the write-through setters, which edit, add or remove the underlying
// events until the mob's result matches, asking the mob to run again where the drafted numbers must be current, and
// refresh the parent's sets.
class TEventSet : public TEventSequence {
public:
  TEventSet(TEventList* AParent, int ACode, int ASubCode, double AStartDate, double AEndDate);

  TEventList* GetParent() const { return FParent; }
  void SetParent(TEventList* AParent) { FParent = AParent; }

  // Adds an event of AClass through the parent list, dated at MidDate, and refreshes the parent's sets.
  TMobEvent* AddEvent(TUndoClass AClass);
  // Event order (TEventList::CompareEvents).
  void SortByDate();

  bool AnyEmptyByType(int AType) const;
  int ProblemWeightCount() const;
  // A sale or transfer out of offspring dated strictly between the two days.
  bool AnyWeaningsBetween(double AFrom, double ATo) const;
  // The mob's number (all units) in the mob period holding the day; 0 outside a mob.
  int32_t NumberOn(double ADate) const;
  int32_t CloseNumber() const { return NumberOn(FEndDate); }
  // "dd mmm yy" of the first and the latest weaning disposal after the day, joined by "-" when they differ; empty
  // when there is none. The mob's stock periods are filled first.
  std::string WeaningDatesAfter(double ADate) const;
  // The same over any events, in their order.
  static std::string WeaningDatesAfterIn(const std::vector<TMobEvent*>& AEvents, TMobOwnerQuery* AMob, double ADate);

  // Removes the first live transfer or weaning in dated as the transfer out, from its mob and source group; refreshes
  // the parent's sets.
  void DeleteMatchingTransferIn(const TTransferOut& ATransferOut);
  // Merges each later transfer out of offspring of the same day, source, rule type and destination name whose Sell
  // rule is by number, as the first one's is, into the first one (the numbers add) and removes it.
  void ConsolidateWeanings();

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
  bool StillHeld(const TMobEvent* AEvent) const override;
  TMobOwnerQuery* GetMob() const;
  void Remove(const std::vector<TMobEvent*>& AEvents);
  void SetAcquireNumber(TUndoClass AClass, int AAge, int32_t AValue);
  void SetDisposeNumber(TUndoClass AClass, int AAge, int32_t AValue);
  // Applies a monthly death rate to the deaths of the source, carrying the rounding on.
  void ApplyDeathRate(int ASource, double ARate);

  TEventList* FParent;
};
