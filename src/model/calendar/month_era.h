#pragma once

#include <cstdint>

// Where a month lies against its calendar's current month: meNone when the calendar has no current month.
enum TMonthEra : uint8_t { meNone = 0, mePast = 1, mePresent = 2, meFuture = 3 };
