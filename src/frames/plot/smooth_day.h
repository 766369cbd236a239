#pragma once

#include <cstdint>

// One daily value of a smoothed line: the day as a whole day number and its value.
struct TSmoothDay {
  int32_t DateInt = 0;
  float Value = 0;

  // Year × 100 + month of the day.
  int MonthCode() const;
  // MonthCode × 10 + 1 for days 1-10 of the month, + 2 for days 11-20, + 3 from day 21 to the month's end.
  int TenDayCode() const;
};
