/*
 * Orders a report view in two passes: a plain sort by date, class order and UID, then a shift of
 * single events by their sort index among neighbours of the same day.
 */
#include "model/events/event_display_set.h"

#include <algorithm>
#include <utility>

#include "model/events/mob_event.h"

TEventDisplaySet::TEventDisplaySet(TEventData* AParent, int ACode, int ASubCode, double AStartDate, double AEndDate)
    : TEventSequence(ACode, ASubCode, AStartDate, AEndDate), FParent(AParent) {}

void TEventDisplaySet::SortByDate() {
  std::sort(FEvents.begin(), FEvents.end(), [](const TMobEvent* A, const TMobEvent* B) {
    if (A->GetEventDate() != B->GetEventDate()) return A->GetEventDate() < B->GetEventDate();
    if (A->GetSortOrder1() != B->GetSortOrder1()) return A->GetSortOrder1() < B->GetSortOrder1();
    return A->GetUID() < B->GetUID();
  });
  const int count = GetCount();
  if (count == 1) return;
  // The moves below count SortTemp towards 0, so they work on a copy and leave the event's own
  // sort index unchanged.
  for (TMobEvent* e : FEvents) e->SortTemp = e->GetSortIndex();
  const auto at = [this](int AIndex) { return FEvents[static_cast<size_t>(AIndex)]; };
  const auto swapAt = [this](int A, int B) {
    std::swap(FEvents[static_cast<size_t>(A)], FEvents[static_cast<size_t>(B)]);
  };
  for (int p = 0; p < count; ++p) {
    // Each step spends one unit of the sort index whether or not the neighbour shares the day; in date order, once
    // one does not, none further does.
    TMobEvent* later = at(p);
    // With five events, the first with sort index 2 and the first three on one day, two swaps take
    // it from place 0 to place 2.
    for (int q = p; later->SortTemp > 0 && q < count - 2; ++q) {
      if (at(q + 1)->GetDateInt() == later->GetDateInt()) swapAt(q, q + 1);
      --later->SortTemp;
    }
    // The place is read again, because a move later has brought another event here.
    TMobEvent* earlier = at(p);
    for (int q = p; earlier->SortTemp < 0 && q > 0; --q) {
      if (at(q - 1)->GetDateInt() == earlier->GetDateInt()) swapAt(q, q - 1);
      ++earlier->SortTemp;
    }
  }
}
