/*
 * Keeps an array of period pointers that starts inside the set and moves to the heap when a fifth
 * period needs room. FItems points at whichever storage is current, so readers and Remove work
 * alike on both. The dates come from the first and last entries, so they span the selection only
 * if periods were added in date order.
 */
#include "model/periods/period_set.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "model/periods/period.h"

TPeriodSet::TPeriodSet(TPeriodList* AParentList) : FParentList(AParentList) {}

TPeriodSet::~TPeriodSet() = default;

void TPeriodSet::IndexOutOfRange() { throw std::out_of_range("Period set index out of range."); }

TPeriod* TPeriodSet::GetFirst() const {
  if (FCount == 0) throw std::out_of_range("An empty period set has no first period.");
  return FItems[0];
}

TPeriod* TPeriodSet::GetLast() const {
  if (FCount == 0) throw std::out_of_range("An empty period set has no last period.");
  return FItems[FCount - 1];
}

double TPeriodSet::GetStartDate() const { return GetFirst()->GetStartDate(); }
double TPeriodSet::GetEndDate() const { return GetLast()->GetEndDate(); }
double TPeriodSet::GetMidDate() const { return std::trunc((GetStartDate() + GetEndDate()) / 2); }
int TPeriodSet::GetStartDateInt() const { return GetFirst()->GetStartDateInt(); }
int TPeriodSet::GetEndDateInt() const { return GetLast()->GetEndDateInt(); }

void TPeriodSet::AddPointer(TPeriod* APeriod) {
  // Room doubles when full: the fifth period of a new set takes it from 4 to 8.
  if (FCount == FRoom) Grow(2 * FRoom);
  FItems[FCount++] = APeriod;
}

void TPeriodSet::Reserve(int ACount) {
  if (ACount > FRoom - FCount) Grow(FCount + ACount);
}

void TPeriodSet::Grow(int ARoom) {
  auto heap = std::make_unique<TPeriod*[]>(static_cast<size_t>(ARoom));
  std::copy(FItems, FItems + FCount, heap.get());
  // FItems may still point into the old heap block, which this assignment frees, so the copy has
  // to come first.
  FHeap = std::move(heap);
  FItems = FHeap.get();
  FRoom = ARoom;
}

void TPeriodSet::Remove(const TPeriod* APeriod) {
  FCount = static_cast<int>(std::remove(FItems, FItems + FCount, APeriod) - FItems);
}

void TPeriodSet::Clear() { FCount = 0; }

void TPeriodSet::Renew() {
  FCount = 0;
  FCode = 0;
  FSubCode = 0;
  // Set directly, so an override of SetDays does not run on a renewal.
  FDays = 0;
}

void TPeriodSet::UpdateDays() {
  // An empty set keeps its earlier day count, since reading its dates would throw.
  if (FCount == 0) return;
  // Both end days count: day numbers 100 to 109 give 10 days.
  SetDays(GetEndDateInt() - GetStartDateInt() + 1);
}

void TPeriodSet::SetDays(int ADays) { FDays = ADays; }

void TPeriodSet::WriteJSON(TMemoryStream& /*AStream*/, const std::string& /*ATag*/, const std::string& /*AIndent*/,
                           const std::string& /*AComma*/, const std::string& /*ACode*/) const {}
