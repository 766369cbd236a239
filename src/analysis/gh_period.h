#pragma once

#include <cstdint>
#include <memory>

#include "analysis/gh_period_data.h"

class TGHData;
class TGHPeriodList;

// One period of a greenhouse-gas tree: a month (SubCode 0), a ten-day part of one (1-3), or the tree's display range.
// Dates are day numbers, both inclusive.
class TGHPeriod {
public:
  explicit TGHPeriod(TGHPeriodList* AList) : FList(AList) {}
  explicit TGHPeriod(TGHData* AData) : FOwner(AData) {}
  TGHPeriod(const TGHPeriod&) = delete;
  TGHPeriod& operator=(const TGHPeriod&) = delete;

  TGHPeriodData& GetData() const { return *FData; }
  // The tree the period belongs to.
  TGHData* GetOwner() const;
  int GetDays() const { return EndDate - StartDate + 1; }

  int32_t StartDate = 0;
  int32_t EndDate = 0;
  int32_t MonthCode = 0;
  int32_t SubCode = 0;

private:
  TGHPeriodList* FList = nullptr;
  TGHData* FOwner = nullptr;
  std::unique_ptr<TGHPeriodData> FData = std::make_unique<TGHPeriodData>(this);
};
