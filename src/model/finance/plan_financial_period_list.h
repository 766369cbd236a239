#pragma once

#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/periods/typed_period_list.h"

class TUndoObject;

// The month periods of a plan's financial results for one unit (or all units), filled on demand by the plan's
// financial fill; its whole-run, display and month sets are plan financial period sets.
class TPlanFinancialPeriodList : public TTypedPeriodList<TPlanFinancialPeriod, TPlanFinancialPeriodSet> {
public:
  explicit TPlanFinancialPeriodList(TUndoObject* AParent) : TTypedPeriodList(AParent) {}
};
