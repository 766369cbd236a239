#pragma once

#include <cstdint>

// The figures of one stock class or mob in one month of one compared item, summed over the mobs that reach it. Totals
// are single precision, as the report shows them; the derived means are 0 when their denominator is not positive.
struct TFarmSCMonth {
  int32_t FCode = 0;       // year × 100 + month
  int32_t FEndNumber = 0;  // head at the end of the month
  float FNumber = 0;       // average head over the month
  float FTotBWG = 0;       // Σ average head × body-weight gain, kg/head/day
  float FTotEndLwt = 0;    // Σ end head × end live weight, kg
  float FTotIntake = 0;    // Σ average head × daily DM demand, kg DM/head/day

  int32_t Code() const { return FCode; }
  int32_t EndNumber() const { return FEndNumber; }
  float Number() const { return FNumber; }
  float EndLwt() const { return FEndNumber > 0 ? FTotEndLwt / static_cast<float>(FEndNumber) : 0; }
  float BWG() const { return FNumber > 0 ? FTotBWG / FNumber : 0; }
  float Intake() const { return FNumber > 0 ? FTotIntake / FNumber : 0; }
  bool Any() const { return FNumber > 0 || FEndNumber > 0; }
};
