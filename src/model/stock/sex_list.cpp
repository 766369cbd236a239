/*
 * Builds one object for each sex and offers lookups over them by position, sex or species and
 * name. All lookups are linear scans that hand out pointers the list still owns.
 */
#include "model/stock/sex_list.h"

TSexList::TSexList() {
  FItems.reserve(kSexCount);
  // Casting the loop counter relies on the TSexType values running from 0 without gaps.
  for (int s = 0; s < kSexCount; ++s) FItems.push_back(std::make_unique<TSexObject>(nullptr, static_cast<TSexType>(s)));
}

TSexList::~TSexList() = default;

const TSexObject* TSexList::GetItem(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FItems[AIndex].get() : nullptr;
}

const TSexObject* TSexList::FindBySex(TSexType ASex) const {
  for (const auto& item : FItems)
    if (item->GetSex() == ASex) return item.get();
  return nullptr;
}

const TSexObject* TSexList::FindByName(TSpecies ASpecies, const std::string& AName) const {
  const TSexObject* found = nullptr;
  for (const auto& item : FItems)
    if (item->GetSpecies() == ASpecies && item->GetName() == AName) found = item.get();
  return found;
}

void TSexList::FillList(TSpecies ASpecies, std::vector<std::string>& AList) const {
  AList.clear();
  for (const auto& item : FItems)
    if (item->GetSpecies() == ASpecies) AList.push_back(item->GetName());
}

// The static local is built once, even when threads race to the first call.
const TSexList& GetSexList() {
  static const TSexList list;
  return list;
}
