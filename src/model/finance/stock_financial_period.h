#pragma once

#include <memory>

#include "model/finance/stock_financial_data.h"
#include "model/periods/period.h"

class TPeriodList;

// A period of a stock financial period list with its record (Data, owned, which follows the period's days).
class TStockFinancialPeriod : public TPeriod {
public:
  explicit TStockFinancialPeriod(TPeriodList* AParent);
  ~TStockFinancialPeriod() override;

  TStockFinancialData& GetData() const { return *FData; }
  void SetDays(int ADays) override;

private:
  std::unique_ptr<TStockFinancialData> FData;
};
