/*
 * Packs five on/off choices into two-bit groups and reads them back with the same shifts; adult
 * exclusion and valued deaths alone give 4 + 256 = 260.
 */
#include "model/periods/production_filter2.h"

namespace {

// A group holding 2 or 3 reads as off, just like 0.
bool Group(int AValue, int AShift) { return ((AValue >> AShift) & 3) == 1; }

}  // namespace

int TProductionFilter2::GetTag() const {
  return int(FExclOffspring) | int(FExclAdults) << 2 | int(FUseModelWts) << 4 | int(FValueLostFound) << 6 |
         int(FValueDeaths) << 8;
}

void TProductionFilter2::SetTag(int AValue) {
  FExclOffspring = Group(AValue, 0);
  FExclAdults = Group(AValue, 2);
  FUseModelWts = Group(AValue, 4);
  FValueLostFound = Group(AValue, 6);
  FValueDeaths = Group(AValue, 8);
}
