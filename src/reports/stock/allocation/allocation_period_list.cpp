/*
 * Holds the report's periods and runs their totals.
 */
#include "reports/stock/allocation/allocation_period_list.h"

#include <algorithm>

TAllocationPeriod& TAllocationPeriodList::Add() {
  FList.push_back(std::make_unique<TAllocationPeriod>());
  return *FList.back();
}

void TAllocationPeriodList::Clear() {
  while (!FList.empty()) FList.pop_back();
}

// Reads the totals that Update stores, so call Update first; before it each new period still
// counts as 0.
float TAllocationPeriodList::MaxDM() const {
  float most = 0;
  for (const auto& period : FList) most = std::max(most, period->DM);
  return most;
}

void TAllocationPeriodList::Update() {
  for (const auto& period : FList) period->Update();
}
