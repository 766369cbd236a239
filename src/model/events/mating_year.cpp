/*
 * Stamps the view's YearsBack on the shared mating at each read.
 */
#include "model/events/mating_year.h"

#include "model/events/mating.h"

TMating* TMatingYear::GetMating() const {
  if (FMating) FMating->YearsBack = YearsBack;
  return FMating;
}
