#pragma once

#include <cstdint>

// The program-wide pseudo-random generator: one 32-bit state x, advanced as x := x * 134775813 + 1 (mod 2^32) by every
// draw. Model operations that draw seed it with a fixed value for their length (TRandomSeedGuard) so that a run of
// the same farm repeats exactly; tests and fuzz targets set it before they draw. Main thread only.

// The state the generator starts at; the program sets it again before its first draw.
constexpr uint32_t StartRandomSeed = 20260101;

uint32_t GetRandomSeed();
void SetRandomSeed(uint32_t ASeed);

// Advances the state and returns the new one.
uint32_t NextRandomState();
// A real draw in [0, 1): the new state / 2^32.
double RandomReal();
// An integer draw in [0, ARange): (ARange * new state) div 2^32 with a 64-bit product; 0 when ARange is not above 0.
// The state advances in every case.
int32_t RandomBelow(int32_t ARange);

// Seeds the generator for its lifetime and puts the earlier state back when it ends, also when an exception leaves
// its scope.
class TRandomSeedGuard {
public:
  explicit TRandomSeedGuard(uint32_t ASeed) : FSaved(GetRandomSeed()) { SetRandomSeed(ASeed); }
  ~TRandomSeedGuard() { SetRandomSeed(FSaved); }
  TRandomSeedGuard(const TRandomSeedGuard&) = delete;
  TRandomSeedGuard& operator=(const TRandomSeedGuard&) = delete;

private:
  uint32_t FSaved;
};
