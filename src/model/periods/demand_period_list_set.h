#pragma once

#include <memory>
#include <vector>

#include "model/periods/demand_period_list.h"

// The feed-demand periods of a plan: the all-units list (unit index −1) and one list per farmlet, made on first
// request. Intact says the plan's fill is up to date; OverFeed lets supplement shares exceed 1.
class TDemandPeriodListSet {
public:
  TDemandPeriodListSet();
  ~TDemandPeriodListSet();
  TDemandPeriodListSet(const TDemandPeriodListSet&) = delete;
  TDemandPeriodListSet& operator=(const TDemandPeriodListSet&) = delete;

  TDemandPeriodList& GetAllUnits() const { return *FAllUnits; }
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }
  bool GetOverFeed() const { return FOverFeed; }
  void SetOverFeed(bool AValue) { FOverFeed = AValue; }
  int GetUnitCount() const { return static_cast<int>(FUnits.size()); }

  // A negative unit: the all-units list; otherwise the unit's list, made empty on first request.
  TDemandPeriodList& GetByUnit(int AUnit);
  // Frees the unit lists and empties the all-units list.
  void Clear();
  void Touch() { FIntact = false; }

private:
  std::unique_ptr<TDemandPeriodList> FAllUnits;
  std::vector<std::unique_ptr<TDemandPeriodList>> FUnits;
  bool FIntact = false;
  bool FOverFeed = false;
};
