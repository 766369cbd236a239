/*
 * Owns periods on the heap and finds them by a front-to-back scan, so the first match wins.
 * Calling Renew for rising indexes and then Truncate rebuilds the list while the reused periods
 * keep their addresses.
 */
#include "analysis/prod_period_list.h"

TProdPeriod* TProdPeriodList::GetPeriod(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
}

TProdPeriod& TProdPeriodList::Add() { return *FList.emplace_back(std::make_unique<TProdPeriod>(this)); }

TProdPeriod& TProdPeriodList::Renew(int AIndex) {
  // An index past the end appends just one period, so indexes must be taken in order without gaps.
  if (AIndex >= GetCount()) return Add();
  TProdPeriod& period = *FList[static_cast<size_t>(AIndex)];
  period.Clear();
  return period;
}

void TProdPeriodList::Truncate(int ACount) {
  while (GetCount() > ACount) FList.pop_back();
}

void TProdPeriodList::Clear() {
  while (!FList.empty()) FList.pop_back();
}

TProdPeriod* TProdPeriodList::GetByCode(int AMonthCode, int ASubCode) const {
  for (const auto& period : FList)
    if (period->MonthCode == AMonthCode && period->SubCode == ASubCode) return period.get();
  return nullptr;
}

TProdPeriod* TProdPeriodList::GetByDate(int ADay) const {
  for (const auto& period : FList)
    if (period->StartDate <= ADay && ADay <= period->EndDate) return period.get();
  return nullptr;
}
