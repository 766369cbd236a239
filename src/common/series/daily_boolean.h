#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_boolean.h"
#include "common/series/daily_cache.h"
#include "common/series/undo_daily.h"

// A step of a Boolean series; its text form is "true" or "false".
class TDailyBooleanItem : public TDailyItem {
  UNDO_CLASS(TDailyBooleanItem, TDailyItem)
public:
  explicit TDailyBooleanItem(TUndoObject* AParent);
  ~TDailyBooleanItem() override;

  bool GetValue() const { return FValue.GetValue(); }
  // Sets the leaf and tells the series, unless the value is unchanged.
  void SetValue(bool AValue);

  bool GetAny() const override { return GetValue(); }
  std::string GetValueAsString() const override { return GetValue() ? "true" : "false"; }
  // True exactly for "true" (case-sensitive).
  void SetValueAsString(std::string_view AText) override { SetValue(AText == "true"); }
  bool Equals(const TDailyItem& AOther) const override;

protected:
  void CopyValueFrom(const TDailyItem& ASource) override {
    FValue.SetValue(static_cast<const TDailyBooleanItem&>(ASource).GetValue());
  }

private:
  TUndoBoolean FValue;
};

// A Boolean per day. A span or month reads true when every day is true, or, with TrueIfAny, when any day is; an
// empty span reads false. Span and month results are cached; every change touches the cache.
class TDailyBoolean : public TUndoDaily {
  UNDO_CLASS(TDailyBoolean, TUndoDaily)
public:
  explicit TDailyBoolean(TUndoObject* AParent);
  ~TDailyBoolean() override;

  TDailyBooleanItem* GetItem(int AIndex) const {
    return static_cast<TDailyBooleanItem*>(TUndoDaily::GetItem(AIndex));
  }

  bool GetTrueIfAny() const { return FTrueIfAny; }
  // Cached results were read under the other rule, so a change of rule touches the cache.
  void SetTrueIfAny(bool AValue);

  bool GetValueAt(int32_t ADay) const { return ValueAt<TDailyBooleanItem, bool>(ADay); }
  void SetValueAt(int32_t ADay, bool AValue) { SetOneDay<TDailyBooleanItem, bool>(ADay, AValue); }
  bool GetValueBetween(int32_t ADay1, int32_t ADay2);
  void SetValueBetween(int32_t ADay1, int32_t ADay2, bool AValue);
  // Over the days of month code ACode and part APart; code 0 does nothing and reads false.
  bool GetByMonth(int32_t ACode, int APart);
  void SetByMonth(int32_t ACode, int APart, bool AValue);

  TDailyBooleanCache& GetCache() { return FCache; }

protected:
  void TouchCaches() override { FCache.Touch(); }

private:
  bool ReadBetween(int32_t ADay1, int32_t ADay2) const;

  bool FTrueIfAny = false;
  TDailyBooleanCache FCache;
};
