#pragma once

#include <string>

#include "model/periods/filter_types.h"

// What a production report shows, packed into one integer Tag: bits 0-2 Code, 3-5 Denom, 6-7 Location, 8-9 Housing,
// 10-11 Milking. Writing Tag replaces any part out of range by its first value (so idGrazeUW cannot be stored).
class TProductionFilter1 {
public:
  TProductionCode GetCode() const { return FCode; }
  void SetCode(TProductionCode AValue) { FCode = AValue; }
  TIntakeDenom GetDenom() const { return FDenom; }
  void SetDenom(TIntakeDenom AValue) { FDenom = AValue; }
  TIntakeLocation GetLocation() const { return FLocation; }
  void SetLocation(TIntakeLocation AValue) { FLocation = AValue; }
  TIntakeHousing GetHousing() const { return FHousing; }
  void SetHousing(TIntakeHousing AValue) { FHousing = AValue; }
  TIntakeMilking GetMilking() const { return FMilking; }
  void SetMilking(TIntakeMilking AValue) { FMilking = AValue; }

  int GetTag() const;
  void SetTag(int AValue);
  // "kg Product", "kg LW", "kg CW", "kg FW" or "kg Velvet".
  std::string GetAxisLabel() const;

private:
  TProductionCode FCode = pcPwt;
  TIntakeDenom FDenom = idGraze;
  TIntakeLocation FLocation = ilAll;
  TIntakeHousing FHousing = ihAll;
  TIntakeMilking FMilking = imAll;
};
