#include "common/series/daily_cache.h"

TDailyCacheItem& TDailyCache::CellOfOtherYear(int32_t ACode, int APart) {
  const int32_t year = ACode / 100;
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
  const auto found = FItemIndex.find(key);
  if (found != FItemIndex.end()) return *FItems[found->second];
  TDailyCacheItem& created = NewItem();
  created.SetDay1(ADay1);
  created.SetDay2(ADay2);
  FItemIndex.emplace(key, FItems.size());
  FItems.push_back(&created);
  return created;
}

void TDailyCache::Touch() {
  if (FTouched) return;
  FTouched = true;
  for (auto& y : FYears) y->Touch();
  for (auto& item : FItems) item->Touch();
}

void TDailyCache::Clear() {
  FLastYear = nullptr;
  FYears.clear();
  FItems.clear();
  FItemIndex.clear();
  FreeItems();
}
