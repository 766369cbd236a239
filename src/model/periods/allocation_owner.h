#pragma once

#include <vector>

// Which kind of unit lists an allocation question is about: stock lists follow the mobs' allocations, land lists the
// pastoral blocks' allocations.
enum TAllocationKind { akStock, akLand };

// What one allocation (of a mob or a pastoral block) says about one unit over the run range: whether the unit is used
// on some day, and whether fewer than two units are used at all.
struct TUnitFacts {
  bool Includes = false;
  bool Exclusive = false;
};

// An owner of stock or land period lists whose unit lists depend on allocations to management units: a mob, an
// enterprise or a plan (stock), a pastoral block or a plan (land). Owners that do not implement it, or answer false,
// are answered with their all-units list for every unit.
class TAllocationOwner {
public:
  virtual ~TAllocationOwner() = default;
  // Fills AFacts with one entry per allocation below the owner that counts for AKind and unit AUnit (the mob's own
  // for a mob, every mob's for an enterprise or a plan, every pastoral block's for a plan's land). False when the
  // owner's lists of that kind do not depend on allocations (a pastoral block's stock list).
  virtual bool GetUnitFacts(TAllocationKind AKind, int AUnit, std::vector<TUnitFacts>& AFacts) = 0;
};

// How a unit of 0 to 999 is answered from the facts of the allocations below the owner.
enum TUnitUse {
  uuNone,      // no allocation uses the unit: no list
  uuAllUnits,  // every allocation uses the unit and only it: the all-units list itself
  uuOwnList    // otherwise the unit's own list
};

// Every allocation includes the unit and is exclusive (also when there are none): uuAllUnits; none includes it: uuNone;
// else uuOwnList.
TUnitUse UnitUseOf(const std::vector<TUnitFacts>& AFacts);
