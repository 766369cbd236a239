#pragma once

#include <memory>
#include <vector>

#include "analysis/prod_period.h"

class TProdData;

// The periods of a production tree in date order (its months, or the ten-day parts of its months), owned.
class TProdPeriodList {
public:
  explicit TProdPeriodList(TProdData* AData) : FData(AData) {}
  TProdPeriodList(const TProdPeriodList&) = delete;
  TProdPeriodList& operator=(const TProdPeriodList&) = delete;

  TProdData* GetData() const { return FData; }
  int GetCount() const { return static_cast<int>(FList.size()); }
  TProdPeriod* GetPeriod(int AIndex) const;  // none outside 0 .. Count - 1
  TProdPeriod& Add();
  void Clear();
  // Period AIndex (at most Count) with every amount 0, appended when the list is that short: a tree made again for
  // the same range keeps its periods.
  TProdPeriod& Renew(int AIndex);
  // Frees the periods from ACount on.
  void Truncate(int ACount);

  // The first period with both codes equal, or none.
  TProdPeriod* GetByCode(int AMonthCode, int ASubCode) const;
  // The first period whose days hold ADay, or none.
  TProdPeriod* GetByDate(int ADay) const;

private:
  TProdData* FData;
  std::vector<std::unique_ptr<TProdPeriod>> FList;
};
