#pragma once

#include "reports/summary/plansumm/plan_summ_farm.h"
#include "reports/summary/rows/report_compare.h"

// Physical summaries side by side (each a TPlanSummFarm, owned), one per compared farm or farmlet, and the
// "Difference" column a view adds with exactly two.
class TPlanSummCompare : public TReportCompare {
public:
  // A new empty column at the end.
  TPlanSummFarm& Add();
  // std::out_of_range outside the comparison.
  TPlanSummFarm& GetFarm(int AIndex) const { return static_cast<TPlanSummFarm&>(GetReportFarm(AIndex)); }
};
