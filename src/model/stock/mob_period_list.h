#pragma once

#include "common/persist/owner_lookup.h"
#include "model/periods/typed_period_list.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_set.h"

class TUndoObject;

// One mob's periods for one unit: the all-units list (UnitIndex −1) that the mob run fills, an allocation unit's
// share of it (0 to 999) or a mob system's (1000 and above). The list's parent is the mob; its sets are mob period
// sets. Readers fill the list first (the typed readers); Add, BuildForUnit and the run marks do not.
class TMobPeriodList : public TTypedPeriodList<TMobPeriod, TMobPeriodSet> {
public:
  explicit TMobPeriodList(TUndoObject* AParent);

  TMob& GetMob() const;

  // A new period of the mob's species appended to the list (the species registry makes it; a species without a
  // period class is a programming error, std::logic_error).
  TMobPeriod& Add();
  // Rebuilds the list as unit AUnit's share of the all-units list: the same period boundaries, with stock only in the
  // periods the mob spent on the unit and each period opening as the one before it closed. Left empty for a unit the
  // mob never uses and for a mob system that does not hold the mob.
  void BuildForUnit(int AUnit);
  // The run holds the list: readers reached meanwhile read it as it stands and start no second fill.
  void MarkAsRunning();
  void MarkAsIntact();
  void EstablishWeanWeights() {}

private:
  TOwnerLookup<TMob> FMob;  // the parent as the mob, asked for every period made
};
