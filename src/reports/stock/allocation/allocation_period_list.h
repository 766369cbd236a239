#pragma once

#include <memory>
#include <vector>

#include "reports/stock/allocation/allocation_period.h"

// The periods of the feed allocation report in time order (owned).
class TAllocationPeriodList {
public:
  TAllocationPeriod& Add();
  // Frees every period, last first.
  void Clear();
  int Count() const { return static_cast<int>(FList.size()); }
  TAllocationPeriod& GetPeriod(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // The largest period DM; 0 for an empty list.
  float MaxDM() const;
  // Every period's Update in turn.
  void Update();

private:
  std::vector<std::unique_ptr<TAllocationPeriod>> FList;
};
