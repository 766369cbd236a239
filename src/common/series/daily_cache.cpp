/*
 * Finds or makes the cell for a month code or a span of days. Coded cells sit in years searched
 * one by one; span cells are found through a hash table whose slots hold positions in FItems.
 * Look-ups clear FTouched, which lets the next Touch walk the cells again.
 */
#include "common/series/daily_cache.h"

#include <algorithm>

TDailyCacheItem& TDailyCache::CellOfOtherYear(int32_t ACode, int APart) {
  const int32_t year = ACode / 100;
  // Code 200103 gives year 2001 and month 3; code 3 gives year 0.
  const int month = ACode - year * 100;
  for (auto& y : FYears)
    if (y->GetYear() == year) {
      TDailyCacheItem& cell = y->GetCell(month, APart);
      FLastYear = y.get();
      return cell;
    }
  auto created = NewYear();
  created->SetYear(year);
  TDailyCacheItem& cell = created->GetCell(month, APart);  // raises before the year is kept
  FYears.push_back(std::move(created));
  FLastYear = FYears.back().get();
  return cell;
}

TDailyCacheItem& TDailyCache::GetCellByDate(int32_t ADay1, int32_t ADay2) {
  FTouched = false;
  const uint64_t key = SpanKey(ADay1, ADay2);
  if (!FSpanPositions.empty()) {
    const size_t mask = FSpanPositions.size() - 1;
    // At least half the slots stay empty, so the probe ends.
    for (size_t slot = SpanSlot(key, mask); FSpanPositions[slot] != 0; slot = (slot + 1) & mask)
      if (FSpanKeys[slot] == key) return *FItems[FSpanPositions[slot] - 1];
  }
  TDailyCacheItem& created = NewItem();
  created.SetDay1(ADay1);
  created.SetDay2(ADay2);
  FItems.push_back(&created);
  // AddSpan stores FItems.size() as the position, so the cell must already be in FItems.
  AddSpan(key);
  return created;
}

void TDailyCache::AddSpan(uint64_t AKey) {
  const auto enter = [this](uint64_t AEntry, uint32_t APosition) {
    const size_t mask = FSpanPositions.size() - 1;
    size_t slot = SpanSlot(AEntry, mask);
    while (FSpanPositions[slot] != 0) slot = (slot + 1) & mask;
    FSpanKeys[slot] = AEntry;
    FSpanPositions[slot] = APosition;
  };
  // The ninth span takes 16 slots to 32, since 18 exceeds 16.
  if (FItems.size() * 2 > FSpanPositions.size()) {
    // Every cell is entered again in a table twice the size.
    std::vector<uint64_t> keys(std::max<size_t>(16, FSpanPositions.size() * 2));
    std::vector<uint32_t> positions(keys.size());
    keys.swap(FSpanKeys);
    positions.swap(FSpanPositions);
    for (size_t i = 0; i < positions.size(); ++i)
      if (positions[i] != 0) enter(keys[i], positions[i]);
  }
  enter(AKey, static_cast<uint32_t>(FItems.size()));
}

void TDailyCache::Touch() {
  if (FTouched) return;
  FTouched = true;
  for (auto& y : FYears) y->Touch();
  for (auto& item : FItems) item->Touch();
}

void TDailyCache::Clear() {
  // Points into FYears, so it is reset before the years go.
  FLastYear = nullptr;
  FYears.clear();
  FItems.clear();
  FSpanKeys.clear();
  FSpanPositions.clear();
  FreeItems();
}
