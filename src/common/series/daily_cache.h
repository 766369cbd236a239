#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/series/daily_cache_item.h"
#include "common/series/daily_cache_year.h"

// A memo of derived results of a daily series: cells addressed by month code and part (the 48 cells of a year are
// created together on the first look-up of that year), and cells addressed by a first and last day, created on first
// look-up and kept in order of creation. Touch marks every cell stale and never frees one; after a touch, further
// touches cost nothing until the next look-up, so a burst of edits walks the cells once. Never stored.
//
// The caller's protocol: get the cell; when intact use its value; otherwise compute it, store it and set Intact.
class TDailyCache {
public:
  virtual ~TDailyCache() = default;
  TDailyCache(const TDailyCache&) = delete;
  TDailyCache& operator=(const TDailyCache&) = delete;

  // The cell of month code ACode (year ACode / 100, month ACode % 100; codes below 100 fall in year 0) and part 0-3.
  // A month part outside 1-12 or a part outside 0-3 raises std::out_of_range.
  TDailyCacheItem& GetCellByCode(int32_t ACode, int APart) {
    FTouched = false;
    const int32_t year = ACode / 100;
    // Reads run month after month through one year: the year last found is asked first.
    if (FLastYear && FLastYear->GetYear() == year) return FLastYear->GetCell(ACode - year * 100, APart);
    return CellOfOtherYear(ACode, APart);
  }
  // The cell with Day1 = ADay1 and Day2 = ADay2.
  TDailyCacheItem& GetCellByDate(int32_t ADay1, int32_t ADay2);

  void Touch();
  void Clear();

  int GetCount() const { return static_cast<int>(FItems.size()); }
  int GetYearCount() const { return static_cast<int>(FYears.size()); }
  TDailyCacheItem& GetItem(int AIndex) { return *FItems.at(static_cast<size_t>(AIndex)); }
  TDailyCacheYear& GetYear(int AIndex) { return *FYears.at(static_cast<size_t>(AIndex)); }
  bool GetTouched() const { return FTouched; }

protected:
  TDailyCache() = default;
  virtual std::unique_ptr<TDailyCacheYear> NewYear() const = 0;
  // A new span cell, held by the kind until FreeItems.
  virtual TDailyCacheItem& NewItem() = 0;
  virtual void FreeItems() = 0;

private:
  static uint64_t SpanKey(int32_t ADay1, int32_t ADay2) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(ADay1)) << 32) | static_cast<uint32_t>(ADay2);
  }

  TDailyCacheItem& CellOfOtherYear(int32_t ACode, int APart);
  // The first slot AKey probes in a table of AMask + 1 slots.
  static size_t SpanSlot(uint64_t AKey, size_t AMask) {
    const uint64_t mixed = AKey * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed ^ (mixed >> 32)) & AMask;
  }
  // Enters the last of FItems, with key AKey, in the span table, doubling the table first when it is half full.
  void AddSpan(uint64_t AKey);

  std::vector<std::unique_ptr<TDailyCacheYear>> FYears;
  TDailyCacheYear* FLastYear = nullptr;  // one of FYears, or null
  std::vector<TDailyCacheItem*> FItems;  // in order of creation
  // The span cells by key, open addressed with linear probing in a power of two of slots: a run's period reads look
  // spans up by the thousand, and a node apiece in a hash map cost an allocation each.
  std::vector<uint64_t> FSpanKeys;        // the span key in each slot
  std::vector<uint32_t> FSpanPositions;   // position in FItems + 1 in each slot, 0 for an empty slot
  bool FTouched = false;
};

// A cache whose cells are all of the kind TCell.
template <class TCell>
class TDailyCacheOf : public TDailyCache {
public:
  TDailyCacheOf() = default;
  TCell& GetByCode(int32_t ACode, int APart) { return static_cast<TCell&>(GetCellByCode(ACode, APart)); }
  TCell& GetByDate(int32_t ADay1, int32_t ADay2) { return static_cast<TCell&>(GetCellByDate(ADay1, ADay2)); }

protected:
  std::unique_ptr<TDailyCacheYear> NewYear() const override {
    return std::make_unique<TDailyCacheYearOf<TCell>>();
  }
  TDailyCacheItem& NewItem() override {
    if (FSpanCount % kSpanBlock == 0) FSpanBlocks.push_back(std::make_unique<TCell[]>(kSpanBlock));
    return FSpanBlocks.back()[FSpanCount++ % kSpanBlock];
  }
  void FreeItems() override {
    FSpanBlocks.clear();
    FSpanCount = 0;
  }

private:
  // The span cells in blocks made when the last is full, which keep their places as cells are added: a run's
  // period reads make cells by the thousand, and a cell apiece cost an allocation each.
  static constexpr size_t kSpanBlock = 16;
  std::vector<std::unique_ptr<TCell[]>> FSpanBlocks;
  size_t FSpanCount = 0;
};

using TDailyBooleanCache = TDailyCacheOf<TDailyBooleanCacheItem>;
using TDailySingleCache = TDailyCacheOf<TDailySingleCacheItem>;
using TDailyByteCache = TDailyCacheOf<TDailyByteCacheItem>;
