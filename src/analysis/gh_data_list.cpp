/*
 * Trees are held by pointer, so references from Add survive later additions; Clear frees the last
 * first.
 */
#include "analysis/gh_data_list.h"

TGHData* TGHDataList::GetData(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
}

TGHData& TGHDataList::Add() { return *FList.emplace_back(std::make_unique<TGHData>()); }

void TGHDataList::Clear() {
  while (!FList.empty()) FList.pop_back();
}
