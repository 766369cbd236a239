/*
 * Builds one breed object for each ordinal and answers look-ups by position, breed or name with
 * linear scans. Callers get const pointers into the list, which keeps ownership, so they must not
 * delete them.
 */
#include "model/stock/breed_list.h"

TBreedList::TBreedList() {
  FItems.reserve(kBreedCount);
  for (int b = 0; b < kBreedCount; ++b)
    FItems.push_back(std::make_unique<TBreedObject>(nullptr, static_cast<TBreedType>(b)));
}

TBreedList::~TBreedList() = default;

const TBreedObject* TBreedList::GetItem(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FItems[AIndex].get() : nullptr;
}

const TBreedObject* TBreedList::FindByBreed(TBreedType ABreed) const {
  for (const auto& item : FItems)
    if (item->GetBreed() == ABreed) return item.get();
  return nullptr;
}

const TBreedObject* TBreedList::FindByName(const std::string& AName, TSpecies ASpecies) const {
  const TBreedObject* found = nullptr;
  // The scan runs to the end instead of stopping at a match, so a later breed replaces an earlier
  // one.
  for (const auto& item : FItems)
    if (item->GetSpecies() == ASpecies && item->GetName() == AName) found = item.get();
  return found;
}

void TBreedList::FillList(TSpecies ASpecies, bool AUK, std::vector<std::string>& AList, TBreedType ASelected) const {
  AList.clear();
  for (const auto& item : FItems)
    if (item->GetSpecies() == ASpecies && item->UK() == AUK && (!item->Deprecated() || item->GetBreed() == ASelected))
      AList.push_back(item->GetName());
}

const TBreedList& GetBreedList() {
  // Being a function-local static, the list is built once, even when several threads make the
  // first call together.
  static const TBreedList list;
  return list;
}
