/*
 * Keeps the month views of one event data object, owned by a vector and found through a map from a
 * combined code and sub-code key. A missing view is made with its dates on first request.
 */
#include "model/events/event_display_sets.h"

#include "common/month_code.h"
#include "model/events/event_display_set.h"

TEventDisplaySets::TEventDisplaySets(TEventData* AParent) : FParent(AParent) {}

TEventDisplaySets::~TEventDisplaySets() = default;

TEventDisplaySet* TEventDisplaySets::GetItem(int ACode, int ASubCode) {
  // The casts through 32 bits keep a negative sub-code from spreading its sign into the half that
  // holds the month code.
  const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(ACode)) << 32) | static_cast<uint32_t>(ASubCode);
  if (const auto it = FByKey.find(key); it != FByKey.end()) return it->second;
  double start = 0, end = 0;
  // Code 202403 splits into year 2024 and month 3; the date functions are called only once both
  // are in range.
  const int year = ACode / 100;
  const int month = ACode - 100 * year;
  if (ASubCode >= 0 && ASubCode <= 3 && month >= 1 && month <= 12 && year >= 1 && year <= 9999) {
    start = SubMonthStartDate(ACode, ASubCode);
    end = SubMonthEndDate(ACode, ASubCode);
  }
  FSets.push_back(std::make_unique<TEventDisplaySet>(FParent, ACode, ASubCode, start, end));
  TEventDisplaySet* set = FSets.back().get();
  FByKey.emplace(key, set);
  return set;
}

void TEventDisplaySets::ClearContents() {
  for (const auto& set : FSets) set->Clear();
}

void TEventDisplaySets::Clear() {
  // The map goes first, since it points at views the vector owns.
  FByKey.clear();
  FSets.clear();
}

void TEventDisplaySets::SortByDate() {
  for (const auto& set : FSets) set->SortByDate();
}
