/*
 * Hands out the period lists by unit and remembers supplement shares by unit and range of days.
 * While the set is not intact each request is worked out afresh and nothing is stored, so a
 * half-filled plan leaves no shares behind.
 */
#include "model/periods/demand_period_list_set.h"

#include <cmath>
#include <stdexcept>

TDemandPeriodListSet::TDemandPeriodListSet() : FAllUnits(std::make_unique<TDemandPeriodList>(this)) {
  FAllUnits->SetUnitIndex(-1);
}

TDemandPeriodListSet::~TDemandPeriodListSet() = default;

// Lists are held by pointer, so a returned reference survives later units being added, but not
// Clear.
TDemandPeriodList& TDemandPeriodListSet::GetByUnit(int AUnit) {
  if (AUnit < 0) return *FAllUnits;
  for (const auto& list : FUnits)
    if (list->GetUnitIndex() == AUnit) return *list;
  FUnits.push_back(std::make_unique<TDemandPeriodList>(this));
  FUnits.back()->SetUnitIndex(AUnit);
  return *FUnits.back();
}

void TDemandPeriodListSet::Clear() {
  FKeptShares.clear();
  FUnits.clear();
  FAllUnits->Clear();
}

void TDemandPeriodListSet::GetProportions(int AUnit, int ADate1, int ADate2, float& AUnitShare, float& AFarmShare) {
  if (!FIntact) {
    GetByUnit(AUnit).GetProportions(ADate1, ADate2, AUnitShare, AFarmShare);
    return;
  }
  // The casts to 32 bits stop a negative date from spreading its sign into the unit's half of the
  // key. Unit 2 from day 5 packs to 2 × 2^32 + 5.
  const std::pair<std::uint64_t, std::uint32_t> key{
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(AUnit)) << 32) | static_cast<std::uint32_t>(ADate1),
      static_cast<std::uint32_t>(ADate2)};
  const auto kept = FKeptShares.find(key);
  if (kept == FKeptShares.end()) {
    GetByUnit(AUnit).GetProportions(ADate1, ADate2, AUnitShare, AFarmShare);
    FKeptShares.emplace(key, std::make_pair(AUnitShare, AFarmShare));
    return;
  }
#ifndef NDEBUG
  float unit = 0;
  float farm = 0;
  GetByUnit(AUnit).GetProportions(ADate1, ADate2, unit, farm);
  const auto same = [](float A, float B) { return A == B || (std::isnan(A) && std::isnan(B)); };
  if (!same(unit, kept->second.first) || !same(farm, kept->second.second))
    throw std::logic_error("A demand set's kept supplement shares differ from fresh ones.");
#endif
  AUnitShare = kept->second.first;
  AFarmShare = kept->second.second;
}
