/*
 * Reads the divisors from the plan's land results and its own stock unit figure. A missing list
 * set or unit list gives an area of 0, so a caller must test for 0 before dividing.
 */
#include "reports/finance/statements/statement_divisors.h"

#include "model/core/plan.h"
#include "model/periods/area_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"

float StatementArea(TPlan& APlan, char ACode) { return StatementUnitArea(APlan, -1, ACode); }

float StatementUnitArea(TPlan& APlan, int AUnit, char ACode) {
  TLandPeriodListSet* lists = APlan.GetLandPeriods();
  TLandPeriodList* land = lists ? lists->GetByUnit(AUnit) : nullptr;
  return land ? land->GetDisplay().GetData().GetArea().GetByCode(ACode) : 0.0f;
}

float StatementStockUnits(TPlan& APlan, int AMonthCode) { return APlan.GetDenomSU(AMonthCode); }
