/*
 * Every draw, real or integer, takes one step of a single program-wide state, so the same seed and
 * order of calls give the same results.
 */
#include "common/random_generator.h"

namespace {

uint32_t GRandomState = StartRandomSeed;

}  // namespace

uint32_t GetRandomSeed() { return GRandomState; }

void SetRandomSeed(uint32_t ASeed) { GRandomState = ASeed; }

uint32_t NextRandomState() {
  GRandomState = GRandomState * 134775813u + 1u;
  return GRandomState;
}

double RandomReal() { return static_cast<double>(NextRandomState()) / 4294967296.0; }

int32_t RandomBelow(int32_t ARange) {
  const uint32_t x = NextRandomState();
  if (ARange <= 0) return 0;
  // Takes the high half of the product: range 10 with x = 2^31 gives 5.
  return static_cast<int32_t>((static_cast<uint64_t>(ARange) * x) >> 32);
}
