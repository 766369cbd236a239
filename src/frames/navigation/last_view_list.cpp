/*
 * Finds the remembered view of a code by linear search, adding it when missing.
 */
#include "frames/navigation/last_view_list.h"

TLastView& TLastViewList::GetByCode(char ACode) {
  for (const auto& item : FItems)
    if (item->GetCode() == ACode) return *item;
  return *FItems.emplace_back(std::make_unique<TLastView>(ACode));
}
