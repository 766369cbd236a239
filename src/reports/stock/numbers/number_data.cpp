/*
 * Rebuilds the table's row list from the mob's calendar; the cell rules later find their event and
 * period sets by the codes stored in each row.
 */
#include "reports/stock/numbers/number_data.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/events/event_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"

void TNumberData::Build(TMob& AMob, bool ATenDaily) {
  Clear();
  const TCalendar* cal = AMob.GetCal();
  if (!cal) return;
  TMobPeriodList* periods = AMob.GetMobPeriods().GetByUnit(-1);
  const TMonthList& months = cal->GetDisplay().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const int code = months.GetMonth(i)->GetCode();
    // Runs once with sub-code 0 for a whole month, or over 1 to 3 in ten-day mode, so two display
    // months give 2 or 6 rows.
    for (int sub = ATenDaily ? 1 : 0; sub <= (ATenDaily ? 3 : 0); ++sub) {
      TNumberRow& row = Add();
      row.MonthCode = code;
      row.SubCode = sub;
      row.RowType = FViewState == vsOffspring ? 1 : 0;
      if (periods) periods->GetMonthByCode(code, sub);
      AMob.GetEvents().GetMonthByCode(code, sub);
    }
  }
}
