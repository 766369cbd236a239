#pragma once

#include <cstdint>
#include <vector>

#include "frames/plot/smooth_day.h"

// One point of a smoothed line: the days grouped under one key (a day number, ten-day code or month code), not
// owned, valued at their mean and dated at their rounded mean day (sums in single precision, halves to even).
class TSmoothPeriod {
public:
  explicit TSmoothPeriod(int32_t AID = 0) : ID(AID) {}

  int32_t ID;

  int Count() const { return static_cast<int>(FDays.size()); }
  const TSmoothDay& GetDay(int AIndex) const { return *FDays.at(static_cast<size_t>(AIndex)); }
  void Add(const TSmoothDay* ADay) { FDays.push_back(ADay); }
  void Clear() { FDays.clear(); }

  // 0 without days.
  int32_t DateInt() const;
  float Value() const;

private:
  std::vector<const TSmoothDay*> FDays;
};
