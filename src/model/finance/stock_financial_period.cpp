/*
 * Keeps a period and its owned money record at the same length by passing every day count to both.
 */
#include "model/finance/stock_financial_period.h"

TStockFinancialPeriod::TStockFinancialPeriod(TPeriodList* AParent)
    : TPeriod(AParent), FData(std::make_unique<TStockFinancialData>(static_cast<TPeriod*>(this))) {}

TStockFinancialPeriod::~TStockFinancialPeriod() = default;

void TStockFinancialPeriod::SetDays(int ADays) {
  TPeriod::SetDays(ADays);
  FData->SetDays(static_cast<float>(ADays));
}
