/*
 * Sets the minimum cover beside the modelled cover through the display range. Row 0 reads the
 * start figures of the whole display period, and the rows below read each month's finish figures,
 * which is why there are 13 data rows for 12 months.
 */
#include "app/export/datadump/dd_pasture_cover.h"

#include "model/calendar/month.h"
#include "model/core/plan.h"
#include "model/periods/cover_field.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/month_cover.h"
#include "model/periods/pasture_data.h"

TDDCell TDDPastureCover::GetColHeaderCell(int ACol, int /*ARow*/) const {
  static const char* const kHeader[] = {"Month (end)", "Minimum", "Model"};
  return TDDCell::Of(ACol >= 0 && ACol < 3 ? kHeader[ACol] : "");
}

TDDCell TDDPastureCover::GetDataCell(int ACol, int ARow) const {
  TModelPeriodList& model = *FPlan->GetModelPeriods()->GetAllUnits();
  if (ARow == 0) {
    if (ACol == 0) return TDDCell::Of("Start");
    const TMonthCover cover = MonthCover(&model.GetDisplay());
    return TDDCell::Number(ACol == 1 ? cover.MinimumStart : cover.Start);
  }
  if (ACol == 0) return MonthCell(ARow - 1);
  // The "Start" row shifts the months down by one: row 1 is display month 0 and row 12 is month
  // 11. Without a month, MonthCover is handed a null period set.
  const TMonth* month = DisplayMonth(ARow - 1);
  const TMonthCover cover = MonthCover(month ? model.GetMonthByCode(month->GetCode(), 0) : nullptr);
  return TDDCell::Number(ACol == 1 ? cover.MinimumFinish : cover.Finish);
}

void TDDPastureCover::Refresh() {
  FColCount = 3;
  FDataRows = 13;
  FTotalRows = 0;
}
