#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_single.h"
#include "common/series/daily_cache.h"
#include "common/series/undo_daily.h"

// A step of a float series; its text form is the value with three decimals.
class TDailySingleItem : public TDailyItem {
  UNDO_CLASS(TDailySingleItem, TDailyItem)
public:
  explicit TDailySingleItem(TUndoObject* AParent);
  ~TDailySingleItem() override;

  float GetValue() const { return FValue.GetValue(); }
  // Sets the leaf and tells the series, unless the value is unchanged (a NaN always counts as a change).
  void SetValue(float AValue);

  bool GetAny() const override { return GetValue() != 0; }
  std::string GetValueAsString() const override;
  void SetValueAsString(std::string_view AText) override;
  bool Equals(const TDailyItem& AOther) const override;

protected:
  // A NaN is not read back from a stream, so it is not copied either.
  void CopyValueFrom(const TDailyItem& ASource) override {
    const float value = static_cast<const TDailySingleItem&>(ASource).GetValue();
    if (!std::isnan(value)) FValue.SetValue(value);
  }

private:
  TUndoSingle FValue;
};

// A float per day, read as a daily rate (mean over a span) or as a total. Month and span totals are cached; every
// change touches the cache. Sums are taken day by day in single precision.
class TDailySingle : public TUndoDaily {
  UNDO_CLASS(TDailySingle, TUndoDaily)
public:
  explicit TDailySingle(TUndoObject* AParent);
  ~TDailySingle() override;

  TDailySingleItem* GetItem(int AIndex) const { return static_cast<TDailySingleItem*>(TUndoDaily::GetItem(AIndex)); }

  float GetValueAt(int32_t ADay) const { return ValueAt<TDailySingleItem, float>(ADay); }
  void SetValueAt(int32_t ADay, float AValue) { SetOneDay<TDailySingleItem, float>(ADay, AValue); }

  // Mean daily value over ADay1..ADay2 (0 for an empty span) and the sum of the daily values.
  float GetDailyBetween(int32_t ADay1, int32_t ADay2);
  float GetTotalBetween(int32_t ADay1, int32_t ADay2);
  void SetDailyBetween(int32_t ADay1, int32_t ADay2, float AValue);
  // Every day gets AValue / (ADay2 - ADay1 + 1).
  void SetTotalBetween(int32_t ADay1, int32_t ADay2, float AValue);

  // The same over the days of month code ACode and part APart; code 0 does nothing and reads 0.
  float GetDailyByMonth(int32_t ACode, int APart);
  // GetDailyByMonth's value worked out afresh, without making or filling a cell of the cache: for a read made once of
  // many series (a save), which would otherwise leave a year of cells behind in each.
  float GetDailyByMonthUncached(int32_t ACode, int APart) const;
  float GetTotalByMonth(int32_t ACode, int APart);
  void SetDailyByMonth(int32_t ACode, int APart, float AValue);
  void SetTotalByMonth(int32_t ACode, int APart, float AValue);
  // The first (last) day of the part gets AValue, its other days 0.
  void SetFirstByMonth(int32_t ACode, int APart, float AValue);
  void SetLastByMonth(int32_t ACode, int APart, float AValue);
  // The value on day ADay of the month of ACode; 29 February reads 28 February in a year without it.
  float GetByMonthAndDay(int32_t ACode, int ADay) const;

  // Every day of the span times AScale; the day after keeps its value whatever CarryFwd says.
  void ScaleBetween(int32_t ADay1, int32_t ADay2, float AScale);
  // Adds ADelta / (ADay2 - ADay1) to every day of ADay1..ADay2 (the divisor counts the days between the two dates,
  // as the live-weight correction spreads its gap); nothing unless ADay1 < ADay2.
  void ApplyDeltaBetween(int32_t ADay1, int32_t ADay2, float ADelta);
  // Adds AStep to every day of ADay1..ADay2; the day after keeps its value.
  void AddBetween(int32_t ADay1, int32_t ADay2, float AStep);

  // ASource's steps in place of this series' own, as one change: a copy of a series made once.
  void CopyStepsFrom(const TDailySingle& ASource);

  TDailySingleCache& GetCache() { return FCache; }

protected:
  void TouchCaches() override { FCache.Touch(); }

private:
  float SumBetween(int32_t ADay1, int32_t ADay2) const;
  // AddBetween over the items instead of the days, for a series in strict date order holding no NaN and a step
  // that is not NaN; false, with nothing changed, for any other.
  bool AddBetweenByItems(int32_t ADay1, int32_t ADay2, float AStep);
  // The cache cell of a month part; a code CodeToDays refuses raises what it raises, before any cell is made.
  TDailySingleCacheItem& CachedMonth(int32_t ACode, int APart);

  TDailySingleCache FCache;
};
