/*
 * Owns the members singly on the heap, so references from Add and pointers in the visible list
 * survive growth of the vector.
 */
#include "reports/stock/allocation/allocation_mob_list.h"

TAllocationMob& TAllocationMobList::Add() {
  FList.push_back(std::make_unique<TAllocationMob>());
  return *FList.back();
}

void TAllocationMobList::Clear() {
  // Emptied first, as its pointers refer to the members freed next.
  FVisible.clear();
  while (!FList.empty()) FList.pop_back();
}

void TAllocationMobList::BuildVisibleList() {
  FVisible.clear();
  for (const auto& mob : FList)
    if (mob->Visible) FVisible.push_back(mob.get());
}
