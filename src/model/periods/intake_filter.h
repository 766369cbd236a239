#pragma once

#include <string>

#include "model/periods/filter_types.h"
#include "model/periods/intake_types.h"

// What an intake report shows, packed into one integer Tag that the report stores: bits 0-1 Code, 4-5 Util, 6-7
// Factor, 8-9 Location, 10-11 Housing, 12-13 Milking. Writing Tag replaces any part out of range by its first value.
class TIntakeFilter {
public:
  TIntakeCode GetCode() const { return FCode; }
  void SetCode(TIntakeCode AValue) { FCode = AValue; }
  TIntakeUtil GetUtil() const { return FUtil; }
  void SetUtil(TIntakeUtil AValue) { FUtil = AValue; }
  TIntakeFactor GetFactor() const { return FFactor; }
  void SetFactor(TIntakeFactor AValue) { FFactor = AValue; }
  TIntakeLocation GetLocation() const { return FLocation; }
  void SetLocation(TIntakeLocation AValue) { FLocation = AValue; }
  TIntakeHousing GetHousing() const { return FHousing; }
  void SetHousing(TIntakeHousing AValue) { FHousing = AValue; }
  TIntakeMilking GetMilking() const { return FMilking; }
  void SetMilking(TIntakeMilking AValue) { FMilking = AValue; }

  int GetTag() const;
  void SetTag(int AValue);
  // The report's value axis: "Daily " (not for stock units), "Maintenance " when so, then the unit.
  std::string GetAxisLabel() const;

private:
  TIntakeCode FCode = icDM;
  TIntakeUtil FUtil = iuEaten;
  TIntakeFactor FFactor = ifAll;
  TIntakeLocation FLocation = ilAll;
  TIntakeHousing FHousing = ihAll;
  TIntakeMilking FMilking = imAll;
};
