#pragma once

#include <cstdint>

// How intake is measured: dry matter, standard dry matter (energy at 10.8 MJ ME per kg), energy, stock units.
enum TIntakeCode : uint8_t { icDM, icSM, icME, icSU };
// What was eaten, or what was removed from the pasture or feed (eaten plus wasted).
enum TIntakeUtil : uint8_t { iuEaten, iuRemoved };
// The feed measures shared with the feed model.
enum TFeedMeasure : uint8_t {
  fmUnits,
  fmDM,
  fmUtilDM,
  fmTDM,
  fmUtilTDM,
  fmME,
  fmUtilME,
  fmStdDM,
  fmUtilStdDM,
  fmWM,
  fmTWM
};

// MJ ME in one kg of standard dry matter; the quality assumed where none is known.
inline constexpr double kStdQuality = 10.8;
// MJ ME one stock unit eats in a year of 365 days.
inline constexpr double kStockUnitME = 5940;
