#pragma once

#include <memory>
#include <vector>

#include "reports/summary/stock/farm_sc_period.h"

class TCalendar;

// The periods of one stock class or mob in one compared item, in date order and without gaps over the display range
// of the calendar it was made with: one a month at first, split where the mobs' own periods begin or end. Owns them.
class TFarmSCPeriodList {
public:
  // One zeroed period per month of the calendar's display range; none without a calendar.
  explicit TFarmSCPeriodList(const TCalendar* ACal);

  int Count() const { return static_cast<int>(FList.size()); }
  // std::out_of_range outside the list.
  TFarmSCPeriod& GetPeriod(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // Whether some period lies in the month ACode.
  bool AnyByCode(int ACode) const;
  // A zeroed period appended.
  TFarmSCPeriod& Add(int ADay1, int ADay2, int ACode);
  // Splits periods so that one ends just before day ADay1 and one just after day ADay2. Both halves of a split keep
  // the data the period had, so sums made before remain good per-head means for each.
  void EnsureExists(int ADay1, int ADay2);

private:
  std::vector<std::unique_ptr<TFarmSCPeriod>> FList;
};
