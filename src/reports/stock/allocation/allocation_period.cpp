/*
 * Accumulates a period's intakes from the last member back to the first.
 */
#include "reports/stock/allocation/allocation_period.h"

TAllocationPeriodMob& TAllocationPeriod::Add() {
  FList.push_back(std::make_unique<TAllocationPeriodMob>());
  return *FList.back();
}

void TAllocationPeriod::Update() {
  float sum = 0;
  for (auto entry = FList.rbegin(); entry != FList.rend(); ++entry) {
    sum += (*entry)->DM;
    (*entry)->DMCum = sum;
  }
  // Needs the finished sum, hence a second pass. DM of 2, 3 and 5 gives DMCum 10, 8 and 5, and Pct
  // 100, 80 and 50.
  for (const auto& entry : FList) entry->Pct = sum > 0 ? entry->DMCum * 100 / sum : 0;
  DM = sum;
}
