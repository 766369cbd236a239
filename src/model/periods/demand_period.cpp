/*
 * Derives the net demands and layer values of a period from its four stored daily figures, in
 * double until one final rounding to float. Each net demand starts again from the full demand: 100
 * with mob 30, unit 20 and farm 60 gives 70, 50 and 0.
 */
#include "model/periods/demand_period.h"

#include <algorithm>

namespace {

// A NaN also becomes 0, because std::max keeps its first argument when the comparison fails.
float NotNegative(double AValue) { return static_cast<float>(std::max(0.0, AValue)); }

}  // namespace

float TDemandPeriod::GetNetDemand1() const {
  return NotNegative(static_cast<double>(FDemand.GetDailyME()) - FSuppMob.GetDailyME());
}

float TDemandPeriod::GetNetDemand2() const {
  return NotNegative(static_cast<double>(FDemand.GetDailyME()) - FSuppMob.GetDailyME() - FSuppUnit.GetDailyME());
}

float TDemandPeriod::GetNetDemand3() const {
  return NotNegative(static_cast<double>(FDemand.GetDailyME()) - FSuppMob.GetDailyME() - FSuppUnit.GetDailyME() -
                     FSuppFarm.GetDailyME());
}

float TDemandPeriod::GetByType(TDemandType AType) const {
  switch (AType) {
    case dtSuppMob: return NotNegative(FSuppMob.GetDailyME());
    case dtSuppUnit: return NotNegative(FSuppUnit.GetDailyME());
    case dtSuppFarm: return NotNegative(FSuppFarm.GetDailyME());
    case dtSupp:
      return NotNegative(static_cast<double>(FSuppMob.GetDailyME()) + FSuppUnit.GetDailyME() + FSuppFarm.GetDailyME());
    case dtTotDemand: return NotNegative(FDemand.GetDailyME());
    case dtNetDemand1: return GetNetDemand1();
    case dtNetDemand2: return GetNetDemand2();
    case dtNetDemand3: return GetNetDemand3();
  }
  // Reached only by a value outside the enumeration.
  return 0;
}
