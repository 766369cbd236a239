/*
 * Turns the selected object into a list of compared items and a table size, then answers questions
 * about rows and columns from that state. FillItems has to run first, since the other methods read
 * the items and flags it sets. Column 0 holds the months, so table column c belongs to item c − 1.
 */
#include "reports/summary/compare/compare_table.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "reports/pasture/plot_table_pattern.h"

void TCompareTable::FillItems(TStoreObject* ASelObject, bool ATenDaily, bool AWithTotal, bool ATickBoxes) {
  FSelObject = ASelObject;
  FTenDaily = ATenDaily;
  FPlan = nullptr;
  FItems.Clear();
  // The code letter decides which class the pointer is cast to; a null object gets a zero code and
  // leaves the list empty.
  const char code = ASelObject ? ASelObject->GetCode() : '\0';
  if (code == 'A') {
    FItems.FillWithFarms(*static_cast<TFarmData*>(ASelObject));
  } else if (code == 'F' || code == 'P') {
    FPlan = code == 'F' ? static_cast<TFarm*>(ASelObject)->GetPlan() : static_cast<TPlan*>(ASelObject);
    if (FPlan) FItems.FillWithUnits(*FPlan, AWithTotal);
  }
  FIsFarms = code == 'A';
  // FPlan is null when farms are compared, so tick boxes can appear only for farmlets, and only
  // from three upwards.
  FShowTickBoxes = ATickBoxes && FPlan && FItems.DataCount() > 2;
  FColCount = FItems.Count() + 1;
  FMaxCol = FItems.Count();
  const int months = FItems.GetCal() ? FItems.GetCal()->GetDisplay().GetMonths().GetCount() : 0;
  FMaxRow = TableMaxRow(months, FTenDaily);
}

bool TCompareTable::RangeWarning() const {
  // FIsFarms is tested before the cast, because only code "A" makes the selected object a farm
  // set.
  return FIsFarms && FSelObject && static_cast<TFarmData*>(FSelObject)->RangeWarning();
}

TCompareTable::TRowMonth TCompareTable::RowMonth(int ARow) const {
  const TTableRowPeriod period = TableRowPeriod(ARow, FTenDaily);
  TRowMonth result{period.MonthIndex, period.Part, 0};
  // Code stays 0 when there is no calendar or no month for the row.
  if (const TCalendar* cal = FItems.GetCal())
    if (const TMonth* month = cal->GetDisplay().GetMonths().GetMonth(period.MonthIndex)) result.Code = month->GetCode();
  return result;
}

double TCompareTable::PrintColWidth(int ACol) const {
  // The month column and columns beyond the items keep width 1, and the test also keeps GetItem
  // within its range.
  if (ACol < 1 || ACol > FItems.Count()) return 1;
  return FItems.GetItem(ACol - 1).GetEnabled() ? 1 : 0;
}

bool TCompareTable::TickBoxColumn(int ACol) const {
  return FShowTickBoxes && ACol >= 1 && ACol <= FItems.Count() && FItems.GetItem(ACol - 1).GetIsUnit();
}
