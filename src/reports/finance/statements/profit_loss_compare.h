#pragma once

#include "reports/finance/statements/profit_loss_farm.h"
#include "reports/summary/rows/report_compare.h"

// The profit and loss statements of the compared farms side by side, each a TProfitLossFarm, then a difference set
// when two are compared.
class TProfitLossCompare : public TReportCompare {
public:
  // A new empty statement at the end.
  TProfitLossFarm& Add();
  // std::out_of_range outside the comparison; std::bad_cast for a set added as another kind.
  TProfitLossFarm& GetFarm(int AIndex) const { return dynamic_cast<TProfitLossFarm&>(GetReportFarm(AIndex)); }
};
