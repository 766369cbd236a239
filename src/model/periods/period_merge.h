#pragma once

#include <cstddef>
#include <vector>

#include "model/periods/date_cache.h"
#include "model/periods/summed_period_set.h"

// The summed fill shared by the lists that add up other lists of their kind (an enterprise's stock periods from its
// mobs', a plan's stock, land and block-average model periods from its enterprises' and blocks'). AStarts spans the
// run and holds the caller's marks (the ten-day starts, and any the caller adds); the start of every period of every
// source is marked too (a start outside the run is ignored), then AList gets one period per mark, ending where the
// next starts or at its month's end. Each source period then finds the run of AList's periods that covers it exactly
// (FindOrCreateToMatch, restarting the search at each source's first period) and AAdd(source index, target period,
// source period) adds its results to each of them. Reading a source fills it first. AList's sets are rebuilt last.
namespace period_merge {

template <class TPeriodT, class F>
void ForEachMatched(const std::vector<TPeriodT*>& AMatched, F AVisit) {
  for (TPeriodT* period : AMatched) AVisit(*period);
}

template <class TPeriodT, class TDataT, class F>
void ForEachMatched(const TSummedPeriodSet<TPeriodT, TDataT>& AMatched, F AVisit) {
  for (int i = 0; i < AMatched.GetCount(); ++i) AVisit(*AMatched.GetPeriod(i));
}

}  // namespace period_merge

template <class TList, class TAdd>
void MergePeriodLists(TList& AList, TDateCache& AStarts, const std::vector<TList*>& ASources, TAdd AAdd) {
  AList.Clear();
  for (TList* source : ASources) {
    const auto& all = source->GetAll();
    for (int i = 0; i < all.GetCount(); ++i) AStarts.Add(all.GetPeriod(i)->GetStartDateInt());
  }
  for (int i = 0; i < AStarts.GetCount(); ++i)
    if (AStarts.GetValue(i)) AList.Add().SetStartDate(AStarts.GetDate(i));
  AList.UpdatePeriodLengths();
  for (size_t s = 0; s < ASources.size(); ++s) {
    const auto& all = ASources[s]->GetAll();
    for (int j = 0; j < all.GetCount(); ++j) {
      const auto& source = *all.GetPeriod(j);
      period_merge::ForEachMatched(
          AList.FindOrCreateToMatch(source.GetStartDateInt(), source.GetEndDateInt(), j == 0),
          [&](auto& ATarget) { AAdd(s, ATarget, source); });
    }
  }
  AList.RefreshSets();
}
