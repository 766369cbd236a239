#pragma once

#include <vector>

#include "model/finance/stock_financial_period.h"
#include "model/finance/stock_financial_period_set.h"
#include "model/periods/typed_period_list.h"

class TUndoObject;

// A list of stock financial periods of one owner and unit, filled on demand by its owner's handler; its whole-list,
// display and month sets are stock financial period sets.
class TStockFinancialPeriodList : public TTypedPeriodList<TStockFinancialPeriod, TStockFinancialPeriodSet> {
public:
  explicit TStockFinancialPeriodList(TUndoObject* AParent) : TTypedPeriodList(AParent) {}
};

// The monthly summing fill shared by the owners of several stock financial lists (enterprise, species group): clears
// AList, adds one period per month from month code AFirstCode for AMonths months (first to last day), adds into each
// the month set of every source list that has any period, and rebuilds AList's sets.
void SumStockFinancialByMonth(TStockFinancialPeriodList& AList, int AFirstCode, int AMonths,
                              const std::vector<TStockFinancialPeriodList*>& ASources);
