/*
 * Runs three mating period lists over one supply of mobs, the lists differing in which matings
 * they take. SetMobs hands each the same handler, which calls FillMatingPeriods when a fill is
 * due.
 */
#include "model/events/mating_period_group.h"

namespace mating_report {

TMatingPeriodGroup::TMatingPeriodGroup(TUndoObject* AParent)
    : TUndoObject(AParent),
      FAll(std::make_unique<TMatingPeriodList>(this, TMatingSelection::All)),
      FHogget(std::make_unique<TMatingPeriodList>(this, TMatingSelection::Hogget)),
      FAdult(std::make_unique<TMatingPeriodList>(this, TMatingSelection::Adult)) {}

TMatingPeriodGroup::~TMatingPeriodGroup() = default;

void TMatingPeriodGroup::SetMobs(TMobSupplier ASupplier, bool AExcludeRepro) {
  for (TMatingPeriodList* list : {FAll.get(), FHogget.get(), FAdult.get()}) {
    // Captured by value, so each list keeps its own supplier and asks it again at each fill. An
    // empty supplier still gives the run's months, without matings.
    list->SetOnFill([ASupplier, AExcludeRepro](TPeriodList& AList) {
      FillMatingPeriods(static_cast<TMatingPeriodList&>(AList), ASupplier ? ASupplier() : std::vector<TMobOwnerQuery*>(),
                        AExcludeRepro);
    });
    // A list already filled would otherwise keep the matings of the earlier supplier.
    list->Touch();
  }
}

void TMatingPeriodGroup::RefreshSets() {
  for (TMatingPeriodList* list : {FAll.get(), FHogget.get(), FAdult.get()}) list->RefreshSets();
}

void TMatingPeriodGroup::Touch() {
  for (TMatingPeriodList* list : {FAll.get(), FHogget.get(), FAdult.get()}) list->Touch();
}

}  // namespace mating_report
