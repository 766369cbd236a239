/*
 * Hands out one event set for each pair of month code and sub-code, working out its first and last
 * day when it is first asked for. FSets owns the sets, while FByKey only points into them for
 * quick look-up.
 */
#include "model/events/event_sets.h"

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/events/event_set.h"

TEventSets::TEventSets(TEventList* AParent) : FParent(AParent) {}

TEventSets::~TEventSets() = default;

TEventSet* TEventSets::GetItem(int ACode, int ASubCode) {
  // Sub-codes stay below 8, so keys cannot collide: 202103 with sub-code 2 gives 1616826.
  const int64_t key = static_cast<int64_t>(ACode) * 8 + ASubCode;
  if (const auto it = FByKey.find(key); it != FByKey.end()) return it->second;
  double start = 0, end = 0;
  const int year = ACode / 100;
  const int month = ACode - 100 * year;
  const int days = DaysInMonth(year, month);
  // A code that is no real month keeps 0 for both dates.
  if (days > 0) {
    double first = 0;
    if (TryEncodeDate(year, month, 1, first)) {
      switch (ASubCode) {
        case 1:
          start = first;
          end = first + 9;
          break;
        case 2:
          start = first + 10;
          end = first + 19;
          break;
        case 3:
          // The last third takes up the varying month length: day 21 to 28 in a 28-day February.
          start = first + 20;
          end = first + days - 1;
          break;
        default:
          start = first;
          end = first + days - 1;
          break;
      }
    }
  }
  FSets.push_back(std::make_unique<TEventSet>(FParent, ACode, ASubCode, start, end));
  FByKey.emplace(key, FSets.back().get());
  return FSets.back().get();
}

void TEventSets::ClearContents() {
  // Pointers from GetItem stay valid here, unlike after Clear.
  for (const auto& set : FSets) set->Clear();
}

void TEventSets::Clear() {
  FByKey.clear();
  FSets.clear();
}

void TEventSets::SortByDate() {
  for (const auto& set : FSets) set->SortByDate();
}
