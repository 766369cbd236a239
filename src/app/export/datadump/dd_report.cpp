/*
 * Holds what the tables share: the text of a number cell and the way to the display months of the
 * plan's calendar.
 */
#include "app/export/datadump/dd_report.h"

#include <stdexcept>

#include "common/number_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"

std::string TDDCell::Shown() const {
  if (!IsNumber) return Text;
  // Two decimals give the pattern ",0.00", none gives ",0".
  return FormatPattern(Value, Decimals > 0 ? ",0." + std::string(static_cast<size_t>(Decimals), '0') : ",0");
}

const TCalendar& TDDReport::Calendar() const {
  // A missing plan and a plan without a calendar end in the same exception, so callers can use the
  // reference unchecked.
  const TCalendar* cal = FPlan ? FPlan->GetCal() : nullptr;
  if (!cal) throw std::logic_error("A data dump table needs a plan of a farm.");
  return *cal;
}

const TMonth* TDDReport::DisplayMonth(int AIndex) const { return Calendar().GetDisplay().GetMonths().GetMonth(AIndex); }

TDDCell TDDReport::MonthCell(int AIndex) const {
  const TMonth* month = DisplayMonth(AIndex);
  return TDDCell::Of(month ? month->GetAsExcelString() : "");
}
