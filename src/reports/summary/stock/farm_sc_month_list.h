#pragma once

#include <memory>
#include <vector>

#include "reports/summary/stock/farm_sc_month.h"

// The months of one stock class or mob in one compared item, in the order they were first asked for. Owns them.
class TFarmSCMonthList {
public:
  int Count() const { return static_cast<int>(FList.size()); }
  // std::out_of_range outside the list.
  TFarmSCMonth& GetMonth(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // The month of that code, a zeroed one appended when there is none.
  TFarmSCMonth& GetByCode(int ACode);
  // The month of that code, null when none was asked for.
  const TFarmSCMonth* FindByCode(int ACode) const;

private:
  std::vector<std::unique_ptr<TFarmSCMonth>> FList;
};
