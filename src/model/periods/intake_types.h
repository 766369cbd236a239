#pragma once

#include <cstdint>

// How intake is measured: dry matter, standard dry matter (energy at 10.8 MJ ME per kg), energy, stock units.
enum TIntakeCode : uint8_t { icDM, icSM, icME, icSU };
// What was eaten, or what was removed from the pasture or feed (eaten plus wasted).
enum TIntakeUtil : uint8_t { iuEaten, iuRemoved };
// The measures a number of a feed's units converts to: kg as fed (WM), kg DM, MJ ME, kg of standard DM (10.8 MJ per
// kg), each also utilised; the T measures in tonnes. Shared by the intake results and the feed model.
enum TFeedMeasure : uint8_t {
  fmUnits = 0,
  fmDM = 1,
  fmUtilDM = 2,
  fmTDM = 3,
  fmUtilTDM = 4,
  fmME = 5,
  fmUtilME = 6,
  fmStdDM = 7,
  fmUtilStdDM = 8,
  fmWM = 9,
  fmTWM = 10
};

// MJ ME in one kg of standard dry matter; the quality assumed where none is known.
inline constexpr double kStdQuality = 10.8;
// MJ ME one stock unit eats in a year of 365 days.
inline constexpr double kStockUnitME = 5940;
