#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/periods/demand_period_list.h"

// The feed-demand periods of a plan: the all-units list (unit index −1) and one list per farmlet, made on first
// request. Intact says the plan's fill is up to date; OverFeed lets supplement shares exceed 1.
//
// While the set is intact it keeps the supplement shares it was asked for (GetProportions): every stock record of
// every mob asks those of its unit over its days, and the mobs' records fall on the same month parts. Making the set
// stale (SetIntact(false), Touch), emptying it or changing OverFeed drops them; the lists must not be changed while
// the set is intact (the debug build checks each kept answer against a fresh one).
class TDemandPeriodListSet {
public:
  TDemandPeriodListSet();
  ~TDemandPeriodListSet();
  TDemandPeriodListSet(const TDemandPeriodListSet&) = delete;
  TDemandPeriodListSet& operator=(const TDemandPeriodListSet&) = delete;

  TDemandPeriodList& GetAllUnits() const { return *FAllUnits; }
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) {
    FIntact = AValue;
    if (!AValue) FKeptShares.clear();
  }
  bool GetOverFeed() const { return FOverFeed; }
  void SetOverFeed(bool AValue) {
    FOverFeed = AValue;
    FKeptShares.clear();
  }
  int GetUnitCount() const { return static_cast<int>(FUnits.size()); }

  // A negative unit: the all-units list; otherwise the unit's list, made empty on first request.
  TDemandPeriodList& GetByUnit(int AUnit);
  // Frees the unit lists and empties the all-units list.
  void Clear();
  void Touch() { SetIntact(false); }
  // The unit's list's GetProportions (AUnit negative: the all-units list's), kept while the set is intact.
  void GetProportions(int AUnit, int ADate1, int ADate2, float& AUnitShare, float& AFarmShare);

private:
  struct TUnitDaysHash {
    size_t operator()(const std::pair<std::uint64_t, std::uint32_t>& AKey) const noexcept {
      return std::hash<std::uint64_t>{}(AKey.first * 0x9E3779B97F4A7C15ull ^ AKey.second);
    }
  };
  // The unit's share and the farm's, by unit (to 32 bits) and the first day, and the last day.
  std::unordered_map<std::pair<std::uint64_t, std::uint32_t>, std::pair<float, float>, TUnitDaysHash> FKeptShares;
  std::unique_ptr<TDemandPeriodList> FAllUnits;
  std::vector<std::unique_ptr<TDemandPeriodList>> FUnits;
  bool FIntact = false;
  bool FOverFeed = false;
};
