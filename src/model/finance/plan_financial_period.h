#pragma once

#include <memory>

#include "model/finance/plan_financial_data.h"
#include "model/periods/period.h"

class TPeriodList;

// A month of a plan's financial period list with its record (Data, owned, which follows the period's days).
class TPlanFinancialPeriod : public TPeriod {
public:
  explicit TPlanFinancialPeriod(TPeriodList* AParent);
  ~TPlanFinancialPeriod() override;

  TPlanFinancialData& GetData() const { return *FData; }
  void SetDays(int ADays) override;

private:
  std::unique_ptr<TPlanFinancialData> FData;
};
