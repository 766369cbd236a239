#pragma once

#include <memory>
#include <vector>

#include "analysis/gh_period.h"

class TGHData;

// The periods of a greenhouse-gas tree in date order (its months, or the ten-day parts of its months), owned.
class TGHPeriodList {
public:
  explicit TGHPeriodList(TGHData* AData) : FData(AData) {}
  TGHPeriodList(const TGHPeriodList&) = delete;
  TGHPeriodList& operator=(const TGHPeriodList&) = delete;

  TGHData* GetData() const { return FData; }
  int GetCount() const { return static_cast<int>(FList.size()); }
  TGHPeriod* GetPeriod(int AIndex) const;  // none outside 0 .. Count - 1
  TGHPeriod& Add();
  void Clear();
  // The first period with both codes equal, or none.
  TGHPeriod* GetByCode(int AMonthCode, int ASubCode) const;
  // The first period whose days hold ADay, or none.
  TGHPeriod* GetByDate(int ADay) const;

private:
  TGHData* FData;
  std::vector<std::unique_ptr<TGHPeriod>> FList;
};
