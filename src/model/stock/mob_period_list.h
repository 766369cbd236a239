#pragma once

#include <memory>
#include <vector>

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

  // A new period of the mob's species appended to the list (the species registry makes it, in a spare's storage when
  // the list holds one; a species without a period class is a programming error, std::logic_error).
  TMobPeriod& Add();
  // Empties the list for the mob run, which makes its periods again on each pass: the periods become spares.
  void ClearForRun();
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
  // The periods of the last run, left by ClearForRun and taken by Add from the back (in list order); at most as many
  // as a run made, freed with the list.
  std::vector<std::unique_ptr<TPeriod>> FSpare;
};
