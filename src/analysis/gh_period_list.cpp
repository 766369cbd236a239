/*
 * Finds periods by scanning the list from the front, so the order in which Add appended them
 * decides which of several matches is returned.
 */
#include "analysis/gh_period_list.h"

#include "analysis/gh_data.h"

// A period's own owner wins; otherwise the tree is reached through its list.
TGHData* TGHPeriod::GetOwner() const { return FOwner ? FOwner : FList ? FList->GetData() : nullptr; }

TGHPeriod* TGHPeriodList::GetPeriod(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
}

TGHPeriod& TGHPeriodList::Add() { return *FList.emplace_back(std::make_unique<TGHPeriod>(this)); }

void TGHPeriodList::Clear() {
  while (!FList.empty()) FList.pop_back();
}

TGHPeriod* TGHPeriodList::GetByCode(int AMonthCode, int ASubCode) const {
  for (const auto& period : FList)
    if (period->MonthCode == AMonthCode && period->SubCode == ASubCode) return period.get();
  return nullptr;
}

// Both end days belong to the period.
TGHPeriod* TGHPeriodList::GetByDate(int ADay) const {
  for (const auto& period : FList)
    if (period->StartDate <= ADay && ADay <= period->EndDate) return period.get();
  return nullptr;
}
