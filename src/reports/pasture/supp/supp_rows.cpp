/*
 * Stateless helpers that fill table rows and record edits for pages about supplements. The row
 * arithmetic starts from the calendar's display months: RowCount sizes a table, RowMonth turns a
 * row back into its month and part, and RowEra builds on RowMonth. The undo log and the farm set
 * are looked up afresh on each call.
 */
#include "reports/pasture/supp/supp_rows.h"

#include <cmath>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/undo_log.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"

namespace supp_rows {

TPlan* PlanOf(TUndoObject* ASelection) {
  if (!ASelection) return nullptr;
  if (ASelection->GetCode() == 'F') return static_cast<TFarm*>(ASelection)->GetPlan();
  return TPlan::GetOwnerPlan(ASelection);
}

int RowCount(const TCalendar& ACal, bool ATenDaily) {
  const int months = ACal.GetDisplay().GetMonths().GetCount();
  return ATenDaily ? months * 3 : months;
}

TRowMonth RowMonth(const TCalendar& ACal, bool ATenDaily, int ARow) {
  TRowMonth result;
  // Integer division truncates towards zero, so in ten-day mode row -1 would otherwise land on the
  // first month.
  if (ARow < 0) return result;
  // In ten-day mode row 7 gives month index 7 / 3 = 2 and part 7 % 3 + 1 = 2.
  result.Month = ACal.GetDisplay().GetMonths().GetMonth(ATenDaily ? ARow / 3 : ARow);
  result.SubCode = ATenDaily ? ARow % 3 + 1 : 0;
  return result;
}

TMonthEra RowEra(const TCalendar* ACal, bool ATenDaily, int ARow) {
  if (!ACal) return meNone;
  const TMonth* month = RowMonth(*ACal, ATenDaily, ARow).Month;
  return month ? month->GetEra() : meNone;
}

int AmountDecimals(double AValue) {
  const double size = std::fabs(AValue);
  return size > 0 && size < 100 ? 1 : 0;
}

float Shown(float AValue, int ADecimals) {
  // With one decimal the limit is 0.05, so -0.04 becomes 0 while 0.06 stays as it is.
  return std::fabs(AValue) < 0.5 * std::pow(10.0, -ADecimals) ? 0.0f : AValue;
}

void NameCell(TReportCell& ACell, const std::string& AWideName, const std::string& AName) {
  ACell.SetColWidth(2);
  ACell.SetAlignment(caCenterLeft);
  ACell.SetWideStr(AWideName);
  ACell.SetText(AName);
}

void LogEdit(const std::string& AAction, const std::string& AElement, const std::string& AOperand) {
  if (TUndoLog* log = FindUndoLog()) log->Add(AAction, AElement, AOperand);
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
}

bool DiagnosticOn() {
  const TFarmData* farms = FindFarmData();
  return farms && farms->GetFeatures().Diagnostic().GetActive();
}

}  // namespace supp_rows
