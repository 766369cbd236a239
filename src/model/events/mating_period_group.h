#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/persist/undo_object.h"
#include "model/events/mating_period_list.h"

namespace mating_report {

// The mating period lists of an enterprise or of one species of a plan: every mating, hogget matings only and adult
// matings only. Never stored. The owner supplies the mobs (SetMobs) and whether mobs excluded from reproduction
// results are left out; each list then fills itself from them when read, and stays filled until Touch.
class TMatingPeriodGroup : public TUndoObject {
  UNDO_CLASS(TMatingPeriodGroup, TUndoObject)
public:
  using TMobSupplier = std::function<std::vector<TMobOwnerQuery*>()>;

  explicit TMatingPeriodGroup(TUndoObject* AParent);
  ~TMatingPeriodGroup() override;

  TMatingPeriodList& GetAll() const { return *FAll; }
  TMatingPeriodList& GetHogget() const { return *FHogget; }
  TMatingPeriodList& GetAdult() const { return *FAdult; }

  // Installs the fill of the three lists over the mobs ASupplier gives at each fill, in its order; the lists are
  // touched.
  void SetMobs(TMobSupplier ASupplier, bool AExcludeRepro);
  void RefreshSets();
  void Touch();

private:
  std::unique_ptr<TMatingPeriodList> FAll;
  std::unique_ptr<TMatingPeriodList> FHogget;
  std::unique_ptr<TMatingPeriodList> FAdult;
};

}  // namespace mating_report
