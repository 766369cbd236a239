/*
 * Packs a report's six choices into one integer and back, and words its axis label from two of
 * them. Each choice has its own bit field, so the shifts in GetTag and SetTag must change
 * together.
 */
#include "model/periods/intake_filter.h"

namespace {

int Bits(int AValue, int AShift, int AMask) { return (AValue >> AShift) & AMask; }

}  // namespace

int TIntakeFilter::GetTag() const {
  const int tag = FCode | FUtil << 4 | FFactor << 6 | FLocation << 8 | FHousing << 10 | FMilking << 12;
  return tag & 0xFFFF;
}

// Tag 18 reads as code 2 (icME) and util 1 (iuRemoved). Code needs no range check because its two
// bits cover exactly the four codes.
void TIntakeFilter::SetTag(int AValue) {
  FCode = static_cast<TIntakeCode>(Bits(AValue, 0, 3));
  const int util = Bits(AValue, 4, 3);
  // Field values 2 and 3 both have this bit set and fall back to 0.
  FUtil = static_cast<TIntakeUtil>(util & 2 ? 0 : util);
  const int factor = Bits(AValue, 6, 3);
  FFactor = static_cast<TIntakeFactor>(factor > 1 ? 0 : factor);
  const int location = Bits(AValue, 8, 3);
  FLocation = static_cast<TIntakeLocation>(location > 2 ? 0 : location);
  const int housing = Bits(AValue, 10, 3);
  FHousing = static_cast<TIntakeHousing>(housing > 2 ? 0 : housing);
  const int milking = Bits(AValue, 12, 3);
  FMilking = static_cast<TIntakeMilking>(milking > 2 ? 0 : milking);
}

std::string TIntakeFilter::GetAxisLabel() const {
  std::string label = FCode == icSU ? "" : "Daily ";
  if (FFactor == ifMaint) label += "Maintenance ";
  switch (FCode) {
    case icDM:
      return label + "kg DM";
    case icSM:
      return label + "kg Std DM";
    case icME:
      return label + "MJ ME";
    case icSU:
      return label + "SU";
  }
  return label;
}
