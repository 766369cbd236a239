/*
 * Allocates each bar separately, so the reference that Add returns stays valid while later bars
 * are appended, until Clear or destruction.
 */
#include "reports/stock/production/production_bar_list.h"

TProductionBar& TProductionBarList::Add() {
  FList.push_back(std::make_unique<TProductionBar>());
  return *FList.back();
}

void TProductionBarList::Clear() {
  while (!FList.empty()) FList.pop_back();
}

TProductionBar* TProductionBarList::GetBar(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
}
