#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "model/periods/date_cache.h"
#include "model/periods/stock_merge_memo.h"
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

// Adds up again the periods of AList that the renewed periods of its sources cover, where AList was laid out and
// summed by MergePeriodLists over the same sources, which have since made the periods at ARenewed[s] (positions in
// source s's list, ascending) afresh in their places with the same dates and kept every other period. Each period of
// AList within a renewed source period is made afresh in its place with its dates and takes, source by source in
// order, the period that holds it, as MergePeriodLists adds them; every other period of AList is left as it is.
// AList's sets are emptied, not rebuilt. Returns false, having changed nothing, when a renewed source period does not
// start on a period of AList or a position is outside its source; otherwise AMade gets the positions made afresh.
template <class TList, class TAdd>
bool RemergeRenewedPeriods(TList& AList, const std::vector<TList*>& ASources,
                           const std::vector<const std::vector<int>*>& ARenewed, TAdd AAdd, std::vector<int>& AMade) {
  const int count = AList.GetCount();
  std::vector<char> affected(static_cast<size_t>(count), 0);
  for (size_t s = 0; s < ASources.size(); ++s) {
    if (!ARenewed[s]) continue;
    for (const int index : *ARenewed[s]) {
      if (index < 0 || index >= ASources[s]->GetCount()) return false;
      const TPeriod& renewed = *ASources[s]->GetItem(index);
      const int first = renewed.GetStartDateInt();
      const int last = renewed.GetEndDateInt();
      int low = 0, high = count;
      while (low < high) {
        const int mid = low + (high - low) / 2;
        if (AList.GetItem(mid)->GetStartDateInt() < first)
          low = mid + 1;
        else
          high = mid;
      }
      if (low == count || AList.GetItem(low)->GetStartDateInt() != first) return false;
      for (int t = low; t < count && AList.GetItem(t)->GetEndDateInt() <= last; ++t)
        affected[static_cast<size_t>(t)] = 1;
    }
  }
  AMade.clear();
  for (int t = 0; t < count; ++t) {
    if (!affected[static_cast<size_t>(t)]) continue;
    const double start = AList.GetItem(t)->GetStartDate();
    const double end = AList.GetItem(t)->GetEndDate();
    auto& target = AList.Renew(t);
    target.SetStartDate(start);
    target.SetEndDate(end);
    for (size_t s = 0; s < ASources.size(); ++s)
      if (const auto* from = ASources[s]->GetByDate(start); from && from->GetEndDateInt() >= target.GetEndDateInt())
        AAdd(s, target, *from);
    AMade.push_back(t);
  }
  return true;
}

// Brings AList, a stock list summed from ALists (ASources: the same lists with their marks now), up to date from
// AMemo (null: no earlier fill) without laying it out again, when the run's first and last days and the source lists
// are the same as AMemo's and AList has not changed since: a source as it was adds nothing new; the periods of AList
// that cover the periods a source has made afresh (its RenewedSince AMemo's mark) are added up again by
// RemergeRenewedPeriods with AAdd. The periods kept forget the areas they worked out (the land may have changed
// since) and the sets are made again; AList is marked anew when any period was made again, and AMemo then holds what
// it sums. Returns false, with AList unchanged, when it must be laid out again.
template <class TList, class TAdd>
bool KeepMergedStockList(TList& AList, TStockMergeMemo* AMemo, int AFirstDay, int ALastDay,
                         std::vector<TStockMergeSource>& ASources, const std::vector<TList*>& ALists, TAdd AAdd) {
  if (!AMemo || AMemo->FirstDay != AFirstDay || AMemo->LastDay != ALastDay || AMemo->Stamp != AList.GetStamp() ||
      AMemo->Sources.size() != ASources.size() || ALists.size() != ASources.size())
    return false;
  static const std::vector<int> kNone;
  std::vector<const std::vector<int>*> renewed(ASources.size(), nullptr);
  bool kept = true;
  for (size_t s = 0; s < ASources.size(); ++s) {
    const TStockMergeSource& was = AMemo->Sources[s];
    if (was.List != ASources[s].List || was.OnFarm != ASources[s].OnFarm || ASources[s].List != ALists[s]) return false;
    if (was.Stamp == ASources[s].Stamp) {
      renewed[s] = &kNone;
      continue;
    }
    kept = false;
    renewed[s] = ALists[s]->RenewedSince(was.Stamp);
    if (!renewed[s]) return false;
  }
  std::vector<int> made;
  if (!kept && !RemergeRenewedPeriods(AList, ALists, renewed, AAdd, made)) return false;
  for (int i = 0, next = 0; i < AList.GetCount(); ++i) {
    if (next < static_cast<int>(made.size()) && made[static_cast<size_t>(next)] == i) {
      ++next;
      continue;
    }
    AList.GetPeriod(i)->GetData().ForgetAreas();
  }
  AList.RefreshSets();
  if (!kept) {
    AList.RestampRenewed(std::move(made));
    AMemo->Sources = ASources;
    AMemo->Stamp = AList.GetStamp();
  }
  return true;
}

// A summing stock fill without a run: AList empty and marked anew, its unit's memo in AMemos forgotten.
template <class TList>
void ForgetMergedStockList(TList& AList, std::map<int, TStockMergeMemo>& AMemos) {
  AMemos.erase(AList.GetUnitIndex());
  AList.Clear();
  AList.Restamp();
}

// A summing stock fill of AList over the run's days AFirstDay to ALastDay from ALists, already filled (ASources: the
// same lists with their marks now), with AMemos holding what each unit's last fill summed: kept and brought up to date
// by KeepMergedStockList when it can be, else laid out again by MergePeriodLists over the run's ten-day starts,
// marked anew and remembered.
template <class TList, class TAdd>
void FillMergedStockList(TList& AList, std::map<int, TStockMergeMemo>& AMemos, int AFirstDay, int ALastDay,
                         std::vector<TStockMergeSource>& ASources, const std::vector<TList*>& ALists, TAdd AAdd) {
  const int unit = AList.GetUnitIndex();
  const auto memo = AMemos.find(unit);
  if (KeepMergedStockList(AList, memo == AMemos.end() ? nullptr : &memo->second, AFirstDay, ALastDay, ASources, ALists,
                          AAdd))
    return;
  AMemos.erase(unit);
  TDateCache starts(AFirstDay, ALastDay);
  starts.BuildTenDailyPeriods();
  MergePeriodLists(AList, starts, ALists, AAdd);
  AList.Restamp();
  AMemos[unit] = {AFirstDay, ALastDay, std::move(ASources), AList.GetStamp()};
}
