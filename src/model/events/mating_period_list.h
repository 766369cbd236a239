#pragma once

#include <vector>

#include "model/events/mating_period.h"
#include "model/events/mating_period_set.h"
#include "model/periods/typed_period_list.h"

class TMobOwnerQuery;
class TUndoObject;

namespace mating_report {

// Which matings a mating period list takes: every one, hogget matings only, or every other one.
enum class TMatingSelection { All, Hogget, Adult };

// The months of the run, one mating period each, holding the matings weaned in that month, with the mobs (not
// owned) whose matings were taken. Filled on demand by its owner's handler (see FillMatingPeriods); every reader
// fills it first when it is not intact.
class TMatingPeriodList : public TTypedPeriodList<TMatingPeriod, TMatingPeriodSet> {
public:
  explicit TMatingPeriodList(TUndoObject* AParent, TMatingSelection ASelection = TMatingSelection::All);

  TMatingSelection GetSelection() const { return FSelection; }
  bool Takes(const TMating& AMating) const;

  // Mob references, without a fill.
  void AddMob(TMobOwnerQuery* AMob) { FMobs.push_back(AMob); }
  TMobOwnerQuery* GetMob(int AIndex) const { return FMobs.at(static_cast<size_t>(AIndex)); }
  int MobCount() const { return static_cast<int>(FMobs.size()); }
  void ClearMobsAndBlocks() { FMobs.clear(); }

  // The first period of month code ACode; none when no period has it.
  TMatingPeriod* GetByCode(int ACode);

private:
  friend void FillMatingPeriods(TMatingPeriodList& AList, const std::vector<TMobOwnerQuery*>& AMobs,
                                bool AExcludeRepro);
  TMatingPeriod* FindByCode(int ACode) const;

  TMatingSelection FSelection;
  std::vector<TMobOwnerQuery*> FMobs;
};

// The fill of a mating period list over the mobs its owner supplies, in order: one period per run month, from its
// start to its end date, and each own mating of those mobs that the list takes added to the period of its weaning
// month (left out when the run has no such month). With AExcludeRepro a mob whose reproduction is excluded keeps its
// reference but gives no matings. The periods end sorted by date, with their sets rebuilt.
void FillMatingPeriods(TMatingPeriodList& AList, const std::vector<TMobOwnerQuery*>& AMobs, bool AExcludeRepro);

}  // namespace mating_report
