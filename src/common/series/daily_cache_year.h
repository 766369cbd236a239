#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/series/daily_cache_item.h"

// The coded cells of one year of a daily cache: 12 months × 4 parts, all created with the year and owned by it.
// Year 0 holds the cells of the month codes below 100 (a typical year).
class TDailyCacheYear {
public:
  virtual ~TDailyCacheYear() = default;
  TDailyCacheYear(const TDailyCacheYear&) = delete;
  TDailyCacheYear& operator=(const TDailyCacheYear&) = delete;

  int32_t GetYear() const { return FYear; }
  void SetYear(int32_t AYear) { FYear = AYear; }

  // Month 1-12, part 0-3; anything else is a programming error (std::out_of_range).
  TDailyCacheItem& GetCell(int AMonth, int APart) {
    if (AMonth < 1 || AMonth > 12 || APart < 0 || APart > 3) RaiseNoCell(AMonth, APart);
    return *FMonths[static_cast<size_t>((AMonth - 1) * 4 + APart)];
  }
  void Touch();

protected:
  TDailyCacheYear() = default;
  // The kind's cells, which it holds in place.
  void SetCell(size_t AIndex, TDailyCacheItem& ACell) { FMonths[AIndex] = &ACell; }

private:
  [[noreturn]] static void RaiseNoCell(int AMonth, int APart);

  std::array<TDailyCacheItem*, 48> FMonths{};
  int32_t FYear = 0;
};

// A year whose cells are all of the kind TCell, held in one block with the year: a run's series make years by the
// hundred, and a cell apiece cost an allocation each.
template <class TCell>
class TDailyCacheYearOf : public TDailyCacheYear {
public:
  TDailyCacheYearOf() {
    for (size_t i = 0; i < FCells.size(); ++i) SetCell(i, FCells[i]);
  }
  TCell& GetMonth(int AMonth, int APart) { return static_cast<TCell&>(GetCell(AMonth, APart)); }

private:
  std::array<TCell, 48> FCells;
};

using TDailyBooleanCacheYear = TDailyCacheYearOf<TDailyBooleanCacheItem>;
using TDailySingleCacheYear = TDailyCacheYearOf<TDailySingleCacheItem>;
using TDailyByteCacheYear = TDailyCacheYearOf<TDailyByteCacheItem>;
