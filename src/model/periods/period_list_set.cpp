/*
 * Hands out period lists by unit number and routes their fills to one handler. A lookup that finds
 * no list for a unit makes one, whose callback leads back through RelayFill to FOnFill. The
 * allocation lookup settles first whether a unit shares the all-units list, gets its own or has
 * none.
 */
#include "model/periods/period_list_set.h"

#include <stdexcept>
#include <vector>

#include "common/persist/undo_object.h"

TPeriodListSet::TPeriodListSet(TUndoObject* AParent, TPeriodListClass AClass)
    : FClass(AClass), FParent(AParent), FAllUnits(AClass(AParent)) {
  FAllUnits->SetUnitIndex(-1);
  FAllUnits->SetOnFill([this](TPeriodList& AList) { RelayFill(AList); });
}

TPeriodListSet::~TPeriodListSet() {
  Clear();
  FAllUnits.reset();
}

TPeriodList* TPeriodListSet::GetItem(int AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) throw std::out_of_range("Period list set index out of range.");
  return FList[static_cast<size_t>(AIndex)].get();
}

// FOnFill is read at each fill, so a handler set or replaced later also serves lists already made.
void TPeriodListSet::RelayFill(TPeriodList& AList) {
  if (FOnFill) FOnFill(AList);
}

TPeriodList* TPeriodListSet::GetUnitList(int AUnit) {
  if (AUnit < 0) return FAllUnits.get();
  for (const auto& list : FList)
    if (list->GetUnitIndex() == AUnit) return list.get();
  std::unique_ptr<TPeriodList> list = FClass(FParent);
  list->SetUnitIndex(AUnit);
  list->SetOnFill([this](TPeriodList& AList) { RelayFill(AList); });
  // Growth of the vector moves only the owning pointers, so list pointers returned earlier stay
  // valid until Clear.
  FList.push_back(std::move(list));
  return FList.back().get();
}

TPeriodList* TPeriodListSet::GetByAllocation(TAllocationKind AKind, int AUnit) {
  if (AUnit < 0) return FAllUnits.get();
  if (AUnit > 999) return GetUnitList(AUnit);
  TAllocationOwner* owner = FAllocationOwner.Get([this] { return dynamic_cast<TAllocationOwner*>(FParent); });
  std::vector<TUnitFacts> facts;
  if (!owner || !owner->GetUnitFacts(AKind, AUnit, facts)) return FAllUnits.get();
  switch (UnitUseOf(facts)) {
    // Callers must be ready for null here; the other paths return a list.
    case uuNone: return nullptr;
    case uuAllUnits: return FAllUnits.get();
    case uuOwnList: break;
  }
  return GetUnitList(AUnit);
}

void TPeriodListSet::Touch() {
  FAllUnits->Touch();
  for (const auto& list : FList) list->Touch();
}

void TPeriodListSet::RefreshSets() {
  FAllUnits->RefreshSets();
  for (const auto& list : FList) list->RefreshSets();
}

void TPeriodListSet::RefreshSetsWhenRead() {
  FAllUnits->RefreshSetsWhenRead();
  for (const auto& list : FList) list->RefreshSetsWhenRead();
}

// Pointers from GetUnitList dangle after this, and an all-units list that was intact stays empty
// until touched.
void TPeriodListSet::Clear() {
  FAllUnits->Clear();
  while (!FList.empty()) FList.pop_back();
}

void TPeriodListSet::CleanUp() {
  FAllUnits->Clear();
  // Marking the emptied list stale makes the next RunIfNeeded fill it again.
  FAllUnits->SetIntact(false);
  for (auto it = FList.rbegin(); it != FList.rend(); ++it) {
    (*it)->Clear();
    (*it)->SetIntact(false);
  }
}

void TPeriodListSet::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                               const std::string& AComma, const std::string& ACode) const {
  FAllUnits->WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}
