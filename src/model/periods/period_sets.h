#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "model/periods/period_set.h"

class TPeriodList;

// The month sets (sub-code 0) and ten-day-part sets (sub-codes 1 to 3) of one list, indexed by position from an origin
// month: (year − origin year) × 48 + (month − origin month) × 4 + sub-code. A set is created on first request and
// owned here until Clear. Only requested positions are held, so any month code costs one set at most.
class TPeriodSets {
public:
  TPeriodSets(TPeriodList* AParent, TPeriodSetClass AClass);
  ~TPeriodSets();
  TPeriodSets(const TPeriodSets&) = delete;
  TPeriodSets& operator=(const TPeriodSets&) = delete;

  // The set of that month code and sub-code, created on first use; null for a month before the origin.
  TPeriodSet* GetItem(int ACode, int ASubCode);
  // As GetItem, with the code moved on by the parent list's OffsetYears when AIsOffset; null when the moved code
  // leaves the 32-bit range.
  TPeriodSet* GetOffset(int ACode, int ASubCode, bool AIsOffset);
  void Clear();
  void UpdateDays();

  int GetStartYear() const { return FStartYear; }
  int GetStartMonth() const { return FStartMonth; }
  void SetOrigin(int AYear, int AMonth);

  // Visits every existing set in position order.
  template <class F>
  void ForEach(F AVisit) const {
    for (const auto& [position, set] : FList) AVisit(*set);
  }

private:
  TPeriodSetClass FClass;
  std::map<int64_t, std::unique_ptr<TPeriodSet>> FList;
  TPeriodList* FParent;
  int FStartYear = 0;
  int FStartMonth = 0;
};
