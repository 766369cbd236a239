#pragma once

#include <memory>

#include "model/periods/period.h"
#include "model/periods/period_list.h"

// The matching step shared by the stock, land and model lists (their FindOrCreateToMatch): makes the boundaries of
// AList's periods (all of class TTyped, which has Split(day, into)) fall on AStart and AEnd + 1, splitting the period
// that holds either day, and calls AVisit(period) for each period lying wholly within AStart..AEnd, in date order.
// ACursor is the list's search position: the scan goes on after the previous match unless AFirstTime. True when a
// period was split (the caller then rebuilds the list's sets).
//
// When no period starts on or holds AStart (or ends on or holds AEnd) after the cursor, the first (last) index falls
// back to 0; only the periods wholly inside the range are visited in any case.
template <class TTyped, class F>
bool MatchPeriods(TPeriodList& AList, int& ACursor, int AStart, int AEnd, bool AFirstTime, F AVisit) {
  auto splitAfter = [&AList](int AIndex, int ADay) {
    auto* period = static_cast<TTyped*>(AList.GetItem(AIndex));
    auto fresh = std::make_unique<TTyped>(&AList);
    TTyped& into = *fresh;
    AList.AddAfter(period, std::move(fresh));
    period->Split(ADay, into);
  };
  if (AFirstTime) ACursor = -1;
  int first = 0, last = 0;
  bool split = false;
  for (int i = ACursor + 1; i < AList.GetCount(); ++i) {
    const TPeriod& period = *AList.GetItem(i);
    if (period.GetStartDateInt() == AStart) {
      first = i;
      break;
    }
    if (period.GetStartDateInt() < AStart && period.GetEndDateInt() >= AStart) {
      splitAfter(i, AStart);
      split = true;
      first = i + 1;
      break;
    }
  }
  ACursor = first;
  for (int i = ACursor; i < AList.GetCount(); ++i) {
    const TPeriod& period = *AList.GetItem(i);
    if (period.GetEndDateInt() == AEnd) {
      last = i;
      break;
    }
    if (period.GetStartDateInt() <= AEnd && period.GetEndDateInt() > AEnd) {
      // A period of at least two days ending after AEnd and starting on or before it: the cut lies inside.
      splitAfter(i, AEnd + 1);
      split = true;
      last = i;
      break;
    }
  }
  ACursor = last;
  for (int i = first; i <= last && i < AList.GetCount(); ++i) {
    auto* period = static_cast<TTyped*>(AList.GetItem(i));
    if (period->GetStartDateInt() >= AStart && period->GetEndDateInt() <= AEnd) AVisit(*period);
  }
  return split;
}

// The split shared by the period classes with one result node: APeriod keeps its days before ADay, AInto (a new
// period) takes ADay to APeriod's old end. AData and AIntoData are the periods' nodes. Totals are shared by days; the
// node classes carry start and finish values to the cut.
template <class TNode>
void SplitPeriodData(TPeriod& APeriod, TNode& AData, TPeriod& AInto, TNode& AIntoData, int ADay) {
  const int start = APeriod.GetStartDateInt();
  const int end = APeriod.GetEndDateInt();
  AInto.SetStartDate(start);
  AInto.SetEndDate(end);
  AData.SetDays(static_cast<float>(APeriod.GetDays()));
  AIntoData.SetDays(static_cast<float>(AInto.GetDays()));
  AIntoData.CopyFrom(AData);
  AData.KeepFirst(static_cast<float>(ADay - start));
  AIntoData.KeepLast(static_cast<float>(end - ADay + 1));
  AInto.SetStartDate(ADay);
  AInto.SetEndDate(end);
  AInto.SetDays(AInto.GetDays());
  APeriod.SetEndDate(ADay - 1);
  APeriod.SetDays(APeriod.GetDays());
}
