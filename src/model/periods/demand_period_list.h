#pragma once

#include <memory>
#include <vector>

#include "model/periods/demand_period.h"

class TDemandPeriodListSet;

// The demand periods of one allocation unit (UnitIndex) or of all units (−1), in date order, owned. A period lies
// within d1..d2 when it starts on or after d1 and ends on or before d2.
class TDemandPeriodList {
public:
  explicit TDemandPeriodList(TDemandPeriodListSet* AParent);
  ~TDemandPeriodList();
  TDemandPeriodList(const TDemandPeriodList&) = delete;
  TDemandPeriodList& operator=(const TDemandPeriodList&) = delete;

  TDemandPeriodListSet* GetParent() const { return FParent; }
  int GetUnitIndex() const { return FUnitIndex; }
  void SetUnitIndex(int AValue) { FUnitIndex = AValue; }
  // The owning set's OverFeed (false without a set).
  bool GetOverFeed() const;

  // A new period appended (dates 0, values 0).
  TDemandPeriod& Add();
  void Clear();
  int GetCount() const { return static_cast<int>(FList.size()); }
  TDemandPeriod* GetPeriod(int AIndex) const;  // std::out_of_range outside 0 to Count − 1
  // The first period holding ADay, else null.
  TDemandPeriod* GetByDate(int ADay) const;

  float MaxDailyME() const;  // largest Demand, from 0
  bool AnyMobSupp() const;
  bool AnyUnitSupp() const;
  bool AnyFarmSupp() const;

  // Mean daily value of the type over the periods within d1..d2, weighted by days; 0 when none lies within.
  float GetDailyByType(TDemandType AType, int ADate1, int ADate2) const;
  // The shares of the demand met by unit supplements (of NetDemand1) and by farm supplements (of NetDemand2), from
  // plain sums of the daily values of the periods within the range, walking in order and stopping at the first
  // period that ends after ADate2. 0 without demand; at most 1 unless OverFeed.
  void GetProportions(int ADate1, int ADate2, float& AUnitShare, float& AFarmShare) const;
  // The same walk: Σ AType1 ÷ Σ AType2, 0 when the latter is not above 0, at most 1 unless OverFeed.
  float GetProportionByType(TDemandType AType1, TDemandType AType2, int ADate1, int ADate2) const;
  // Periods within the range: SuppUnit := NetDemand1 × AFactor; SuppFarm := NetDemand2 × AFactor.
  void ScaleUnitSupp(int ADate1, int ADate2, float AFactor);
  void ScaleFarmSupp(int ADate1, int ADate2, float AFactor);
  // Every period ends the day before the next starts; the last on AEndDate.
  void UpdatePeriodLengths(int AEndDate);

private:
  template <class F>
  void WalkWithin(int ADate1, int ADate2, F AVisit) const;

  std::vector<std::unique_ptr<TDemandPeriod>> FList;
  TDemandPeriodListSet* FParent;
  int FUnitIndex = -1;
};
