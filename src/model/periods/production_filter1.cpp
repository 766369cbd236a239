/*
 * Packs five report choices into the bit groups of one integer and unpacks them again, and names
 * the unit for the chosen product code. GetTag and SetTag must use the same shifts.
 */
#include "model/periods/production_filter1.h"

namespace {

// The bits of AValue from AShift on under AMask; 0 when above AMax.
int Part(int AValue, int AShift, int AMask, int AMax) {
  const int part = (AValue >> AShift) & AMask;
  // Three bits can hold 5 to 7 and two bits can hold 3, which are past the limits SetTag passes.
  return part > AMax ? 0 : part;
}

}  // namespace

int TProductionFilter1::GetTag() const {
  // Each value must fit its group or it would spill into the next. Code 2, denominator 1 and
  // housing 1 give 2 + 8 + 256 = 266.
  const int tag = FCode | FDenom << 3 | FLocation << 6 | FHousing << 8 | FMilking << 10;
  return tag & 0xFFFF;
}

void TProductionFilter1::SetTag(int AValue) {
  FCode = static_cast<TProductionCode>(Part(AValue, 0, 7, 4));
  FDenom = static_cast<TIntakeDenom>(Part(AValue, 3, 7, 4));
  FLocation = static_cast<TIntakeLocation>(Part(AValue, 6, 3, 2));
  FHousing = static_cast<TIntakeHousing>(Part(AValue, 8, 3, 2));
  FMilking = static_cast<TIntakeMilking>(Part(AValue, 10, 3, 2));
}

std::string TProductionFilter1::GetAxisLabel() const {
  switch (FCode) {
    case pcPwt:
      return "kg Product";
    case pcLwt:
      return "kg LW";
    case pcCwt:
      return "kg CW";
    case pcFwt:
      return "kg FW";
    case pcVwt:
      return "kg Velvet";
  }
  return std::string();
}
