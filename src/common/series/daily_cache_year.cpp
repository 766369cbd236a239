#include "common/series/daily_cache_year.h"

#include <stdexcept>
#include <string>

TDailyCacheItem& TDailyCacheYear::GetCell(int AMonth, int APart) {
  if (AMonth < 1 || AMonth > 12 || APart < 0 || APart > 3)
    throw std::out_of_range("Daily cache: month " + std::to_string(AMonth) + " part " + std::to_string(APart) +
                            " has no cell.");
  return *FMonths[static_cast<size_t>((AMonth - 1) * 4 + APart)];
}

void TDailyCacheYear::Touch() {
  for (auto& cell : FMonths) cell->Touch();
}
