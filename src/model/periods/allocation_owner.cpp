/*
 * Classifies a unit from its allocation facts; the all-units test must run first, because an empty
 * vector passes both tests.
 */
#include "model/periods/allocation_owner.h"

#include <algorithm>

TUnitUse UnitUseOf(const std::vector<TUnitFacts>& AFacts) {
  if (std::all_of(AFacts.begin(), AFacts.end(), [](const TUnitFacts& F) { return F.Includes && F.Exclusive; }))
    return uuAllUnits;
  if (std::none_of(AFacts.begin(), AFacts.end(), [](const TUnitFacts& F) { return F.Includes; })) return uuNone;
  return uuOwnList;
}
