#pragma once

#include <array>
#include <cstdint>

#include "model/stock/livestock_species.h"

// The conceptus weight of a dam by days since mating, from three growth tables filled once (sheep, beef cattle, deer;
// percentages of birth weight in whole numbers). One program-wide instance, built on first use.
class TConceptusWt {
public:
  static const TConceptusWt& Instance();

  // kg of conceptus ADay days after mating for a young of ABirthWt kg; sheep scale it by the pregnancy percentage
  // APct. 0 before mating, after the table's last day and for dairy.
  float ConceptusWt(int32_t ADay, TSpecies ASpecies, float ABirthWt, float APct) const;

private:
  TConceptusWt();

  std::array<uint8_t, 148> FSheep;
  std::array<uint8_t, 280> FBeef;
  std::array<uint8_t, 230> FDeer;
};
