#pragma once

#include <cstdint>

// The sexes of every species, mixed mobs included. Stored as one byte holding the ordinal.
enum TSexType : uint8_t {
  sxEwe = 0,
  sxRam = 1,
  sxWether = 2,
  sxHeifer = 3,  // beef cows and heifers
  sxBull = 4,
  sxSteer = 5,
  sxHind = 6,
  sxStag = 7,
  sxMixedSheep = 8,
  sxMixedBeef = 9,
  sxMixedDeer = 10,
  sxDairyHeifer = 11,  // dairy cows and heifers
  sxDairyBull = 12,
  sxMixedDairy = 13,
};

constexpr int kSexCount = 14;
