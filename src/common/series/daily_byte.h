#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_byte.h"
#include "common/series/daily_cache.h"
#include "common/series/undo_daily.h"

// A step of a byte series; its text form is the decimal value.
class TDailyByteItem : public TDailyItem {
  UNDO_CLASS(TDailyByteItem, TDailyItem)
public:
  explicit TDailyByteItem(TUndoObject* AParent);
  ~TDailyByteItem() override;

  uint8_t GetValue() const { return FValue.GetValue(); }
  // Only sets the leaf; its notice reaches the series through the list.
  void SetValue(uint8_t AValue) { FValue.SetValue(AValue); }

  bool GetAny() const override { return GetValue() != 0; }
  std::string GetValueAsString() const override { return std::to_string(GetValue()); }
  // A whole number; the low 8 bits are kept, as the byte leaf keeps them.
  void SetValueAsString(std::string_view AText) override;
  bool Equals(const TDailyItem& AOther) const override;

protected:
  void CopyValueFrom(const TDailyItem& ASource) override {
    FValue.SetValue(static_cast<const TDailyByteItem&>(ASource).GetValue());
  }

private:
  TUndoByte FValue;
};

// A small index or state code per day (the management unit of a mob or block, say). A span reads the mean rounded
// half to even; a month part reads the value on its first day. Span and month results and the uniformity test are
// cached; every change touches both caches.
class TDailyByte : public TUndoDaily {
  UNDO_CLASS(TDailyByte, TUndoDaily)
public:
  explicit TDailyByte(TUndoObject* AParent);
  ~TDailyByte() override;

  TDailyByteItem* GetItem(int AIndex) const { return static_cast<TDailyByteItem*>(TUndoDaily::GetItem(AIndex)); }

  uint8_t GetValueAt(int32_t ADay) const { return ValueAt<TDailyByteItem, uint8_t>(ADay); }
  void SetValueAt(int32_t ADay, uint8_t AValue) { SetOneDay<TDailyByteItem, uint8_t>(ADay, AValue); }
  // The mean of the daily values rounded half to even; 0 for an empty span.
  uint8_t GetValueBetween(int32_t ADay1, int32_t ADay2);
  void SetValueBetween(int32_t ADay1, int32_t ADay2, uint8_t AValue);
  // The value on the first day of the part; code 0 does nothing and reads 0.
  uint8_t GetByMonth(int32_t ACode, int APart);
  void SetByMonth(int32_t ACode, int APart, uint8_t AValue);

  // True when some day of the span holds AValue (the value in force on ADay1 counts).
  bool GetIncludes(uint8_t AValue, int32_t ADay1, int32_t ADay2) const;
  // True when every item in force from ADay1 to ADay2 holds AValue; false when none is in force on either day.
  bool GetOnlyIncludes(uint8_t AValue, int32_t ADay1, int32_t ADay2) const;
  // True when the value does not change within the span; code 0 reads false.
  bool GetUniformBetween(int32_t ADay1, int32_t ADay2);
  bool GetUniformByMonth(int32_t ACode, int APart);
  // After unit AValue is deleted: its days become 0 and every higher value drops by one.
  void RemoveIndex(uint8_t AValue);

  TDailyByteCache& GetCache() { return FCache; }
  TDailyBooleanCache& GetUniformCache() { return FUniformCache; }

protected:
  void TouchCaches() override {
    FCache.Touch();
    FUniformCache.Touch();
  }

private:
  uint8_t MeanBetween(int32_t ADay1, int32_t ADay2) const;
  bool UniformBetween(int32_t ADay1, int32_t ADay2) const;

  TDailyByteCache FCache;
  TDailyBooleanCache FUniformCache;
};
