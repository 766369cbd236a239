/*
 * Gathers the minimum cover figures of the selected object for a table and a step plot. Refresh
 * picks the stock periods and calendar for the selection, and the other methods read only what it
 * stored, so it has to run again whenever the selection, unit or ten-day setting changes. Table
 * cells and plot steps both get their values from MinCoverOf, the cells from the sets of months or
 * thirds and the steps from single display periods.
 */
#include "reports/pasture/min_cover_report.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "reports/pasture/plot_table_pattern.h"

float MinCoverOf(const TStockData& AData, bool AInclOffFarm) {
  const TStockSubData& data = AInclOffFarm ? AData.GetInclOffFarm() : AData.GetOnFarm();
  const double eaten = data.GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetTotal();
  // This also keeps the division below from a zero divisor. An accumulated 540000 over 300 eaten
  // gives 1800.
  if (eaten <= 0) return 0;
  return static_cast<float>(data.GetMinCovX().GetTotal() / eaten);
}

void TMinCoverReport::Refresh(TUndoObject* ASelection, int AUnit, bool ATenDaily) {
  FTenDaily = ATenDaily;
  FCode = ASelection ? ASelection->GetCode() : '?';
  // Everything is cleared first, so a selection that matches no branch below cannot leave pointers
  // to an earlier one.
  FStockPeriods = nullptr;
  FCal = nullptr;
  FMob = nullptr;
  FDynamicMobName = false;
  FRangeWarning = false;
  FIsOffset = false;
  // Each branch asks for both the class and the matching code. A farm without a current plan
  // matches none of them and ends with no periods and no calendar.
  if (auto* farms = dynamic_cast<TFarmData*>(ASelection); farms && FCode == 'A') {
    FStockPeriods = &farms->GetCombined().GetStockPeriods();
    FCal = &farms->GetCal();
    FRangeWarning = farms->RangeWarning();
    FIsOffset = farms->GetAlignYears();
  } else if (auto* enterprise = dynamic_cast<TEnterprise*>(ASelection); enterprise && FCode == 'E') {
    FStockPeriods = enterprise->GetStockPeriods().GetByUnit(AUnit);
    FCal = enterprise->GetCal();
  } else if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && FCode == 'F' && farm->GetPlan()) {
    FStockPeriods = farm->GetPlan()->GetStockPeriods()->GetAllUnits();
    FCal = farm->GetCal();
  } else if (auto* group = dynamic_cast<TSpeciesGroup*>(ASelection); group && FCode == 'G') {
    FStockPeriods = group->GetStockPeriods().GetByUnit(AUnit);
    FCal = group->GetCal();
  } else if (auto* mob = dynamic_cast<TMob*>(ASelection); mob && FCode == 'M') {
    // FMob does more than name the mob: a non-null value makes CellValue and Steps count intake
    // off the farm as well.
    FMob = mob;
    FStockPeriods = mob->GetStockPeriods().GetAllUnits();
    FCal = mob->GetCal();
    // Whether the name varies is judged over the display range, so it cannot be decided without a
    // calendar.
    if (FCal) FDynamicMobName = MobNameVaries(mob->GetNames(), FCal->GetDisplay());
  } else if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && FCode == 'P') {
    FStockPeriods = plan->GetStockPeriods()->GetByUnit(AUnit);
    FCal = plan->GetCal();
  }
  // The row count follows the display range and the ten-day setting; 11 is the fallback without a
  // calendar.
  FMaxRow = FCal ? TableMaxRow(FCal->GetDisplay().GetCount(), FTenDaily) : 11;
}

float TMinCoverReport::CellValue(int ARow) const {
  if (!FStockPeriods || !FCal) return 0;
  const TTableRowPeriod period = TableRowPeriod(ARow, FTenDaily);
  const TMonth* month = FCal->GetDisplay().GetMonths().GetMonth(period.MonthIndex);
  // A row past the last display month finds no month and so ends as 0, the same as a month without
  // a set.
  TStockPeriodSet* set = month ? FStockPeriods->GetMonthByCode(month->GetCode(), period.Part) : nullptr;
  return set ? MinCoverOf(set->GetData(), FMob != nullptr) : 0;
}

std::vector<TMinCoverStep> TMinCoverReport::Steps() const {
  std::vector<TMinCoverStep> steps;
  if (!FStockPeriods) return steps;
  TStockPeriodSet& shown = FStockPeriods->GetDisplay();
  steps.reserve(static_cast<size_t>(shown.GetCount()));
  // Days are counted from the start of the display range: periods of 10 and 11 days give steps 0
  // to 10 and 10 to 21.
  int day = 0;
  for (int i = 0; i < shown.GetCount(); ++i) {
    const TStockPeriod& period = *shown.GetPeriod(i);
    const float x0 = static_cast<float>(day);
    day += period.GetDays();
    steps.push_back({x0, static_cast<float>(day), MinCoverOf(period.GetData(), FMob != nullptr)});
  }
  return steps;
}

float TMinCoverReport::AxisDays() const { return FCal ? static_cast<float>(FCal->GetDisplay().GetDays()) : 0; }

TMobNameCell TMinCoverReport::NameCell(int ARow) const {
  if (!FMob || !FCal || !FDynamicMobName) return {};
  // The last argument is the number of table rows for each month, three thirds or one whole month.
  return MobNameCellAt(FMob->GetNames(), FCal->GetDisplay(), ARow, FTenDaily ? 3 : 1);
}

std::vector<TMobNameChange> TMinCoverReport::NameChanges() const {
  if (!FMob || !FCal || !FDynamicMobName) return {};
  return MobNameChanges(FMob->GetNames(), FCal->GetDisplay());
}
