#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/series/daily_cache_item.h"

// The coded cells of one year of a daily cache: 12 months × 4 parts, all created with the year and owned by it.
// Year 0 holds the cells of the month codes below 100 (a typical year).
class TDailyCacheYear {
public:
  virtual ~TDailyCacheYear() = default;

  int32_t GetYear() const { return FYear; }
  void SetYear(int32_t AYear) { FYear = AYear; }

  // Month 1-12, part 0-3; anything else is a programming error (std::out_of_range).
  TDailyCacheItem& GetCell(int AMonth, int APart);
  void Touch();

protected:
  template <class TCell>
  void CreateCells() {
    for (auto& cell : FMonths) cell = std::make_unique<TCell>();
  }

private:
  std::array<std::unique_ptr<TDailyCacheItem>, 48> FMonths;
  int32_t FYear = 0;
};

// A year whose cells are all of the kind TCell.
template <class TCell>
class TDailyCacheYearOf : public TDailyCacheYear {
public:
  TDailyCacheYearOf() { CreateCells<TCell>(); }
  TCell& GetMonth(int AMonth, int APart) { return static_cast<TCell&>(GetCell(AMonth, APart)); }
};

using TDailyBooleanCacheYear = TDailyCacheYearOf<TDailyBooleanCacheItem>;
using TDailySingleCacheYear = TDailyCacheYearOf<TDailySingleCacheItem>;
using TDailyByteCacheYear = TDailyCacheYearOf<TDailyByteCacheItem>;
