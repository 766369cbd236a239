#pragma once

#include <cstdint>

// How often an expense falls; stored as one byte.
enum TExpFreq : uint8_t { efMonth = 0, efTwoMonth = 1, efQuarter = 2, efSixMonth = 3, efYear = 4, efCustom = 5 };

// The basis of an expense category's entered amount: the plan's model value, an annual total, an annual amount per
// stock unit or per hectare; edNone is never assigned. Stored as one byte.
enum TExpDenom : uint8_t { edModel = 0, edTotal = 1, edPerSU = 2, edPerHa = 3, edNone = 4 };

// The plan model value an expense category can take.
enum TExpModel : uint8_t {
  emNone = 0, emCons = 1, emCash = 2, emForage = 3, emFeed = 4, emGrazing = 5, emNitrogen = 6, emRegrassing = 7,
  emHealth = 8, emShear = 9, emVelvet = 10
};
