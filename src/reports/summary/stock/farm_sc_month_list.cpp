/*
 * Finds a month by a linear scan over the codes, so codes stay unique only while callers leave
 * FCode alone.
 */
#include "reports/summary/stock/farm_sc_month_list.h"

TFarmSCMonth& TFarmSCMonthList::GetByCode(int ACode) {
  for (const auto& month : FList)
    if (month->FCode == ACode) return *month;
  auto& month = *FList.emplace_back(std::make_unique<TFarmSCMonth>());
  month.FCode = ACode;
  return month;
}

const TFarmSCMonth* TFarmSCMonthList::FindByCode(int ACode) const {
  for (const auto& month : FList)
    if (month->FCode == ACode) return month.get();
  return nullptr;
}
