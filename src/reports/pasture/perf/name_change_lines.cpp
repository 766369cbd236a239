/*
 * Turns each name change of a mob within the display range into a horizontal plot position, by
 * passing its day through the display sub-months' day-to-width conversion.
 */
#include "reports/pasture/perf/name_change_lines.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/stock/mob.h"
#include "reports/stock/common/mob_name_column.h"

std::vector<double> NameChangeWidths(const TMob& AMob, const TCalendar& ACal) {
  std::vector<double> widths;
  const TMonthRange& display = ACal.GetDisplay();
  for (const TMobNameChange& change : MobNameChanges(AMob.GetNames(), display))
    widths.push_back(display.GetSubMonths().GetWidthByDay(static_cast<int>(change.Day)));
  return widths;
}
