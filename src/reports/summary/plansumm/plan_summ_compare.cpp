/*
 * Appends an empty summary to the inherited list and returns it under its own type, ready to be
 * filled.
 */
#include "reports/summary/plansumm/plan_summ_compare.h"

#include <memory>

TPlanSummFarm& TPlanSummCompare::Add() {
  return static_cast<TPlanSummFarm&>(AddReportFarm(std::make_unique<TPlanSummFarm>()));
}
