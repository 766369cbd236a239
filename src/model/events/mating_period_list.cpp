/*
 * Sorts the matings of a set of mobs into the months of the run by the month they are weaned in.
 * FillMatingPeriods first lays out the empty months, then passes each mating through Takes and
 * FindByCode to its month. Outside readers come in through GetByCode, which has the list filled
 * before it searches.
 */
#include "model/events/mating_period_list.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mob_owner_query.h"

namespace mating_report {

TMatingPeriodList::TMatingPeriodList(TUndoObject* AParent, TMatingSelection ASelection)
    : TTypedPeriodList(AParent), FSelection(ASelection) {}

bool TMatingPeriodList::Takes(const TMating& AMating) const {
  switch (FSelection) {
    case TMatingSelection::Hogget:
      return AMating.IsHoggetMating();
    case TMatingSelection::Adult:
      return !AMating.IsHoggetMating();
    case TMatingSelection::All:
      break;
  }
  return true;
}

// Searches without asking for a fill, because FillMatingPeriods calls it while the list is still
// being filled.
TMatingPeriod* TMatingPeriodList::FindByCode(int ACode) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i)->GetMonthCode() == ACode) return static_cast<TMatingPeriod*>(GetItem(i));
  return nullptr;
}

TMatingPeriod* TMatingPeriodList::GetByCode(int ACode) {
  RunIfNeeded();
  return FindByCode(ACode);
}

void FillMatingPeriods(TMatingPeriodList& AList, const std::vector<TMobOwnerQuery*>& AMobs, bool AExcludeRepro) {
  AList.Clear();
  AList.ClearMobsAndBlocks();
  // Null and excluded mobs are kept here too, so the mob indexes match the supplied order.
  for (TMobOwnerQuery* mob : AMobs) AList.AddMob(mob);
  const TMonthList& months = AList.FindCal().GetRun().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const TMonth* month = months.GetMonth(i);
    TMatingPeriod& period = AList.Add();
    period.SetStartDate(month->GetStartDate());
    period.SetEndDate(month->GetEndDate());
  }
  for (TMobOwnerQuery* mob : AMobs) {
    TMatingList* matings = mob ? mob->GetMatings() : nullptr;
    if (!matings || (AExcludeRepro && mob->GetExcludeRepro())) continue;
    for (int i = 0; i < matings->Count(); ++i) {
      TMating* mating = matings->GetMating(i);
      if (!AList.Takes(*mating)) continue;
      // The periods must all exist by now: a mating that finds no month here is dropped.
      if (TMatingPeriod* period = AList.FindByCode(mating->GetWean().GetMonthCode())) period->AddMating(mating);
    }
  }
  AList.SortByDate();
  // Comes last, when the months hold their matings and stand in date order.
  AList.RefreshSets();
}

}  // namespace mating_report
