#pragma once

#include <map>

#include "common/cache_single.h"

// One lazily computed float per allocation unit (negative units all count as the whole farm, -1), each with its own
// validity flag, so that a value worked out for one unit is never handed to another. Touch marks every unit's value
// stale; the values stay where they are, so a reference to one remains valid. Never stored.
class TUnitCache {
public:
  TCacheSingle& GetByUnit(int AUnit) { return FUnits[AUnit < 0 ? -1 : AUnit]; }
  void Touch() {
    for (auto& [unit, cache] : FUnits) cache.Touch();
  }

private:
  std::map<int, TCacheSingle> FUnits;
};
