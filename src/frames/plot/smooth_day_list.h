#pragma once

#include <memory>
#include <vector>

#include "frames/plot/smooth_day.h"

// The days of a line in the order they were added, owned.
class TSmoothDayList {
public:
  int Count() const { return static_cast<int>(FDays.size()); }
  TSmoothDay& GetDay(int AIndex) const { return *FDays.at(static_cast<size_t>(AIndex)); }
  // A day with zero fields, appended.
  TSmoothDay& Add();
  void Clear();

private:
  std::vector<std::unique_ptr<TSmoothDay>> FDays;
};
