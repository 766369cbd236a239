#pragma once

#include <cstdint>
#include <vector>

#include "model/periods/period.h"

class TMating;

namespace mating_report {

// One month of a mating period list for the reproduction reports: the matings whose weaning falls in the month (not
// owned; a refill of the list starts again from empty). Every value is worked out from the matings on each read, in
// their order, each mating seen from its own year. Head counts are summed as integers, weights and growth in 32-bit
// floats, the weighted birth date as dates are held. (The stage record of a mating's numbers has the same name in another
// namespace.)
class TMatingPeriod : public TPeriod {
public:
  explicit TMatingPeriod(TPeriodList* AParent);

  void AddMating(TMating* AMating) { FMatings.push_back(AMating); }
  int MatingCount() const { return static_cast<int>(FMatings.size()); }
  // The mating at AIndex with its YearsBack set to 0, so that its dates are its own.
  TMating* GetMating(int AIndex) const;

  int32_t MateNum() const;
  float MateWt() const;  // kg, weighted by the mated numbers; 0 when none are mated
  int32_t PregNum() const;
  int32_t TailMatedNum() const;
  int32_t TailNum() const;
  int32_t WeanMatedNum() const;
  int32_t WeanWinteredNum() const;
  int32_t WeanNum() const;
  float WeanStdWt() const;  // kg, weighted by the numbers weaned
  float WeanDamWt() const;  // kg, weighted by the dams mated at weaning
  float WeanGrowth() const;  // kg/day, weighted by the numbers weaned
  int32_t WinterNum() const;
  // The birth date weighted by the numbers tailed; 0 when none are tailed.
  double BirthDate() const;
  // Whether every mating has a scan, a tailing number and a weaning number recorded (true with no mating).
  bool HasActualScan() const;
  bool HasActualTail() const;
  bool HasActualWean() const;

private:
  std::vector<TMating*> FMatings;
};

}  // namespace mating_report
