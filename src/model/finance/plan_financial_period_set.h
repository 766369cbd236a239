#pragma once

#include <memory>

#include "model/finance/plan_financial_data.h"
#include "model/periods/period_set.h"

class TPeriodList;
class TPlanFinancialPeriod;

// A set of a plan's financial periods (a month, the whole run or the display range) with their records summed on the
// first read after the set was cleared, and kept: the flows add, while the opening capital values of the five stock
// nodes and the four feed groups (not NonCashCrop) are the first period's and the closing ones the last period's. A
// set without periods sums to zeros.
class TPlanFinancialPeriodSet : public TPeriodSet {
public:
  explicit TPlanFinancialPeriodSet(TPeriodList* AParentList);
  ~TPlanFinancialPeriodSet() override;

  TPlanFinancialData& GetData() const;
  TPlanFinancialPeriod* GetPeriod(int AIndex) const;

  // The sum is worked out again on the next read: the periods' results changed, the set holds the same periods.
  void TouchData() {
    if (FData) FData->SetIntact(false);
  }
  // Forgets the periods and the sum.
  void Clear() override;
  // A new set has no record until it is read, and no days given.
  void Renew() override;
  void SetDays(int ADays) override;

private:
  // Made on the first read: a list's sets are made again whenever its periods change, and most are never read.
  mutable std::unique_ptr<TPlanFinancialData> FData;
  bool FDaysSet = false;  // SetDays was called: the record is made with the set's days
};
