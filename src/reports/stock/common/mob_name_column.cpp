/*
 * Works out where a mob's name changes within the display months, for merged table cells and for
 * plot lines. Both uses compare the name in force in one month with that of the month before.
 */
#include "reports/stock/common/mob_name_column.h"

#include "common/month_code.h"
#include "common/series/monthly_string.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"

bool MobNameVaries(const TMonthlyString& ANames, const TMonthRange& ADisplay) {
  const TMonthList& months = ADisplay.GetMonths();
  // Guards GetFirst and GetLast, which are dereferenced below.
  if (months.GetCount() == 0) return false;
  return ANames.GetHasMultipleValues(months.GetFirst()->GetCode(), months.GetLast()->GetCode());
}

TMobNameCell MobNameCellAt(const TMonthlyString& ANames, const TMonthRange& ADisplay, int ARow, int ARowsPerMonth) {
  TMobNameCell cell;
  const TMonthList& months = ADisplay.GetMonths();
  const int perMonth = ARowsPerMonth > 1 ? ARowsPerMonth : 1;
  // Negative rows are caught before dividing, since -1 / 3 is 0 in C++ and would pass for the
  // first month.
  const int index = ARow >= 0 ? ARow / perMonth : -1;
  if (index < 0 || index >= months.GetCount()) return cell;
  const int code = months.GetMonth(index)->GetCode();
  cell.Name = ANames.GetMostRecent(code);
  // The name is already filled in here, so rows inside a span still report it. With three rows a
  // month, row 7 is month 2 and 7 % 3 is 1, so no cell starts.
  if (ARow % perMonth != 0) return cell;
  if (index > 0 && ANames.GetMostRecent(months.GetMonth(index - 1)->GetCode()) == cell.Name) return cell;
  cell.Starts = true;
  // A name lasting 4 months at three rows a month spans 12 rows.
  cell.RowSpan = ANames.GetDuration(code, months.GetLast()->GetCode()) * perMonth;
  return cell;
}

std::vector<TMobNameChange> MobNameChanges(const TMonthlyString& ANames, const TMonthRange& ADisplay) {
  std::vector<TMobNameChange> changes;
  if (!MobNameVaries(ANames, ADisplay)) return changes;
  const TMonthList& months = ADisplay.GetMonths();
  const double start = ADisplay.GetStartDate();
  for (int i = 1; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    const int code = month.GetCode();
    // For a range from 1 July, a name new in September gives Day 62, from 31 + 31.
    if (ANames.GetMostRecent(code) != ANames.GetMostRecent(PrevMonthCode(code)))
      changes.push_back({code, static_cast<float>(month.GetStartDate() - start)});
  }
  return changes;
}
