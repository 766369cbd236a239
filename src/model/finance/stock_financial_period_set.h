#pragma once

#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_period.h"
#include "model/periods/summed_period_set.h"

// A set of stock financial periods with their records summed on the first read after the set was cleared: money,
// dry matter, transaction counts and kilograms add, head present is the largest of any period, and the capital values
// run from the first period's opening value to the last one's closing value. A set without periods sums to zeros.
class TStockFinancialPeriodSet : public TSummedPeriodSet<TStockFinancialPeriod, TStockFinancialData> {
public:
  using TSummedPeriodSet::TSummedPeriodSet;
};
