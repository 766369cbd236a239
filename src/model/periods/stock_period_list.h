#pragma once

#include <cstdint>
#include <vector>

#include "common/persist/owner_lookup.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/typed_period_list.h"

class TAreaSource;
class TUndoObject;

// A list of stock periods of one owner and unit. Its area source (not owned; a pastoral block "B", an aggregate plan
// "L" or a plan "P" implementing TAreaSource) answers the areas of its results; any other object, or none, gives 0.
class TStockPeriodList : public TTypedPeriodList<TStockPeriod, TStockPeriodSet> {
public:
  explicit TStockPeriodList(TUndoObject* AParent);
  ~TStockPeriodList() override;

  TUndoObject* GetAreaSource() const { return FAreaSource; }
  void SetAreaSource(TUndoObject* AValue) {
    FAreaSource = AValue;
    FAreaAnswer = {};
  }

  // The mark of what the list holds: a number no stock list has had before, taken when the list is made, by every fill
  // that lays it out again (`Restamp`) and by every change its periods take after their fill (a split, the pasture
  // quality brought up from a model). Whoever kept what the list held, with its mark, still has it while the mark is
  // the same.
  std::uint64_t GetStamp() const { return FStamp; }
  void Restamp();
  // Marks the list anew after a fill that made the periods at AIndices (in ascending order) afresh in their places,
  // with the same dates, and kept every other period as it was.
  void RestampRenewed(std::vector<int> AIndices);
  // The positions of the periods made afresh since the list had the mark AStamp, when the list's last change was a
  // RestampRenewed from that mark; null otherwise (anything in the list may differ).
  const std::vector<int>* RenewedSince(std::uint64_t AStamp) const;

  // Makes the period boundaries fall on AStartDate and AEndDate + 1 (splitting periods, results shared by days) and
  // returns the periods wholly within the range. The search goes on after the previous call unless AFirstTime. The
  // result is one list reused by every call: consume it before the next.
  const std::vector<TStockPeriod*>& FindOrCreateToMatch(int AStartDate, int AEndDate, bool AFirstTime);

  // Mean daily head count over the days ADate1 to ADate2 that lie in a period: "B" beef, "D" deer, "H" all stock,
  // "S" sheep, of OnFarm when AOnFarm else InclOffFarm. Another code adds 0 but its days count; 0 when no day counts.
  float AvgNumberBetween(char ACode, int ADate1, int ADate2, bool AOnFarm);

  // Areas (ha) from the area source; the dates serve the grazed area only.
  float GrazeArea(int ADate1, int ADate2);
  float FarmArea(int ADate1, int ADate2);
  float TotalArea(int ADate1, int ADate2);

private:
  // The area source as the interface that answers; found again when the source is set.
  TAreaSource* AreaAnswer() const;

  std::vector<TStockPeriod*> FTempList;
  std::uint64_t FStamp;
  std::uint64_t FRenewedFrom = 0;  // the mark before the last change when that was a RestampRenewed, else 0
  std::vector<int> FRenewed;
  TUndoObject* FAreaSource = nullptr;
  TOwnerLookup<TAreaSource> FAreaAnswer;
};
