#include "common/persist/undo_property.h"

#include "platform/clock/clock.h"

void TUndoProperty::AddRecord(std::unique_ptr<TUndoItem> AItem) {
  AItem->ToDate = GetClock().Now();
  if (!FList) FList = std::make_unique<std::vector<std::unique_ptr<TUndoItem>>>();
  FList->push_back(std::move(AItem));
  FSaveFlag = false;
}

void TUndoProperty::Purge(double ABefore) {
  if (!FList) return;
  std::erase_if(*FList, [ABefore](const std::unique_ptr<TUndoItem>& AItem) { return AItem->ToDate < ABefore; });
  if (FList->empty()) FList.reset();
}

void TUndoProperty::UndoRecords(double ABackTo, const std::function<void(const TUndoItem&)>& ARestore) {
  if (FList) {
    for (size_t i = FList->size(); i-- > 0;) {
      if ((*FList)[i]->ToDate < ABackTo) continue;
      const std::unique_ptr<TUndoItem> item = std::move((*FList)[i]);
      FList->erase(FList->begin() + static_cast<std::ptrdiff_t>(i));
      ARestore(*item);
    }
    if (FList->empty()) FList.reset();
  }
  FSaveFlag = true;
}
