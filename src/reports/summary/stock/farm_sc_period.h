#pragma once

#include <cstdint>

// One stretch of days inside one month of a stock class or mob: head and the head-weighted live weights and intakes
// at the start and end of the mob periods that hold its middle day. Days are whole day numbers, both inclusive.
struct TFarmSCPeriod {
  int32_t FDay1 = 0;
  int32_t FDay2 = 0;
  int32_t FNumber = 0;     // head
  float FTotLwt1 = 0;      // Σ head × start live weight, kg
  float FTotLwt2 = 0;      // Σ head × end live weight, kg
  float FTotIntake1 = 0;   // Σ head × daily DM demand at the start, kg DM/head/day
  float FTotIntake2 = 0;   // Σ head × daily DM demand at the end
  int32_t FCode = 0;       // month code of the month holding the stretch

  int32_t Days() const { return FDay2 - FDay1 + 1; }
  int32_t DayMean() const { return (FDay1 + FDay2) / 2; }
  float Lwt1() const { return PerHead(FTotLwt1); }
  float Lwt2() const { return PerHead(FTotLwt2); }
  float Intake1() const { return PerHead(FTotIntake1); }
  float Intake2() const { return PerHead(FTotIntake2); }
  bool Any() const { return FNumber > 0; }
  // The month code, head count and totals of ASource; the days stay.
  void CopyDataFrom(const TFarmSCPeriod& ASource) {
    FCode = ASource.FCode;
    FNumber = ASource.FNumber;
    FTotLwt1 = ASource.FTotLwt1;
    FTotLwt2 = ASource.FTotLwt2;
    FTotIntake1 = ASource.FTotIntake1;
    FTotIntake2 = ASource.FTotIntake2;
  }

private:
  float PerHead(float ATotal) const { return FNumber > 0 ? ATotal / static_cast<float>(FNumber) : 0; }
};
