#pragma once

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
