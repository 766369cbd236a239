#pragma once

#include <cstdint>

// One cell of a daily cache: a result over the days Day1..Day2 and whether it is still valid. The kinds below add
// the value itself. Cells are plain objects, never stored.
class TDailyCacheItem {
public:
  virtual ~TDailyCacheItem() = default;

  int32_t GetDay1() const { return FDay1; }
  void SetDay1(int32_t ADay) { FDay1 = ADay; }
  int32_t GetDay2() const { return FDay2; }
  void SetDay2(int32_t ADay) { FDay2 = ADay; }
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AIntact) { FIntact = AIntact; }
  int64_t GetDays() const { return static_cast<int64_t>(FDay2) - FDay1 + 1; }

  void Touch() { FIntact = false; }

private:
  int32_t FDay1 = 0;
  int32_t FDay2 = 0;
  bool FIntact = false;
};

class TDailyBooleanCacheItem : public TDailyCacheItem {
public:
  bool GetValue() const { return FValue; }
  void SetValue(bool AValue) { FValue = AValue; }

private:
  bool FValue = false;
};

class TDailySingleCacheItem : public TDailyCacheItem {
public:
  float GetTotal() const { return FTotal; }
  void SetTotal(float ATotal) { FTotal = ATotal; }
  // Total per day; a coded cell whose days were never set covers one day.
  double GetDaily() const { return static_cast<double>(FTotal) / static_cast<double>(GetDays()); }

private:
  float FTotal = 0;
};

class TDailyByteCacheItem : public TDailyCacheItem {
public:
  uint8_t GetValue() const { return FValue; }
  void SetValue(uint8_t AValue) { FValue = AValue; }

private:
  uint8_t FValue = 0;
};
