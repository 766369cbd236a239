#pragma once

#include <cstdint>
#include <string>

#include "model/periods/period_set.h"

namespace mating_report {

class TMatingPeriod;

// A set of mating periods (the whole run, the display range or one month) with the reproduction results of their
// matings: sums of the periods' counts, weighted weights, percentages, losses and efficiencies, each worked out on
// every read. A ratio whose divisor is not above 0 is 0.
class TMatingPeriodSet : public TPeriodSet {
public:
  using TPeriodSet::TPeriodSet;

  TMatingPeriod* GetPeriod(int AIndex) const;

  bool Any() const;  // anything mated, tailed or weaned
  int32_t MateNum() const;
  int32_t PregNum() const;
  int32_t TailNum() const;
  int32_t TailMatedNum() const;
  int32_t WeanNum() const;
  int32_t WeanMatedNum() const;
  int32_t WeanWinteredNum() const;
  int32_t WinterNum() const;
  float MateWt() const;  // kg
  float WeanStdWt() const;  // kg
  float WeanGrowth() const;  // kg/day
  float WeanDamWt() const;  // kg
  // Percentages: pregnant of mated, tailed and weaned of the dams mated at those stages.
  float PregPct() const;
  float TailPct() const;
  float WeanPct() const;
  float ScanningIndex() const;  // pregnancy percentage per kg of mating weight
  float Survival() const;  // weaning over pregnancy percentage, percent
  float LossesPregToTail() const;
  float LossesPregToWean() const;
  float LossesTailToWean() const;
  // Weight weaned per 100 kg of dams at weaning, and of dams at mating.
  float DamEfficiency() const;
  float EweEfficiency() const;
  // The mean birth date over the periods weighted by the numbers tailed, correct across the turn of a year; 0 when
  // nothing is tailed.
  double BirthDate() const;
  std::string BirthDateAsString() const;  // "dd mmm"; empty when there is no birth date
  std::string BirthDateYearAsString() const;  // "dd mmm yy"; empty when there is no birth date
  bool HasActualScan() const;  // every period's (true for an empty set)
  bool HasActualTail() const;
  bool HasActualWean() const;
};

}  // namespace mating_report
