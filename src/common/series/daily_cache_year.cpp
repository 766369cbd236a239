/*
 * Marks all 48 cells of a year stale, and raises the error for a month or part out of range.
 */
#include "common/series/daily_cache_year.h"

#include <stdexcept>
#include <string>

void TDailyCacheYear::RaiseNoCell(int AMonth, int APart) {
  throw std::out_of_range("Daily cache: month " + std::to_string(AMonth) + " part " + std::to_string(APart) +
                          " has no cell.");
}

void TDailyCacheYear::Touch() {
  for (auto& cell : FMonths) cell->Touch();
}
