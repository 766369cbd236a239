#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frames/plot/smooth_period.h"

class TCalendar;

// The output of one smoothed line: its periods in the order of their first days, owned. Intact while they match the
// line's days and interval.
class TSmoothPeriodList {
public:
  bool Intact = false;

  int Count() const { return static_cast<int>(FPeriods.size()); }
  TSmoothPeriod& GetPeriod(int AIndex) const { return *FPeriods.at(static_cast<size_t>(AIndex)); }
  TSmoothPeriod& Add();
  void Clear();
  // The first period of that key; a new one appended when there is none.
  TSmoothPeriod& FindOrCreateByID(int32_t AID);

  // The greatest value of the periods dated within the calendar's display range, never below 0; the least such
  // value, the search starting at that maximum (so 0 when no period is in range).
  float MaxValue1(const TCalendar& ACalendar) const;
  float MinValue1(const TCalendar& ACalendar) const;
  // The same over all periods.
  float MaxValue() const;
  float MinValue() const;

private:
  std::vector<std::unique_ptr<TSmoothPeriod>> FPeriods;
};
