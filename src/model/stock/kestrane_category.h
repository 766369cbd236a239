#pragma once

#include <cstdint>

// The firm category of a mob class. Stored as one byte holding the ordinal.
enum TKestraneCategory : uint8_t {
  kcFlock = 0,
  kcExotic = 1,
  kcBeef = 2,
  kcDairy = 3,
  kcRed = 4,
  kcWapiti = 5,
  kcOther = 6,
};
