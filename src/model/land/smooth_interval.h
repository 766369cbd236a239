#pragma once

#include <cstdint>

// The step at which a growth curve is drawn over a calendar: not at all, one point per month, one per ten-day third,
// or a staircase of days.
enum TSmoothInterval : uint8_t { siHide = 0, siMonthly = 1, siTenDaily = 2, siDaily = 3 };
