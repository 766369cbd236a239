/*
 * Tests whether a summary line holds any figures, and grows its list of plans on demand; the index
 * must not be negative.
 */
#include "reports/summary/stock/farm_sc.h"

#include <algorithm>

bool TFarmSC::Empty() const {
  return std::all_of(FList.begin(), FList.end(), [](const auto& APlan) { return APlan->Empty(); });
}

TFarmSCPlan& TFarmSC::GetByIndex(const TCalendar* ACal, int AIndex) {
  while (Count() <= AIndex) FList.push_back(std::make_unique<TFarmSCPlan>(ACal));
  return *FList[static_cast<size_t>(AIndex)];
}
