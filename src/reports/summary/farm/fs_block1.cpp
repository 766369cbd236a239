/*
 * Builds the monthly cover, growth and demand table. The grid is laid out and captioned first,
 * then the sections are boxed, and last ForEachItemMonth fills in the values month by month. A
 * cell stays blank when its item has no plan, the month is outside the plan's run or the period
 * set is absent.
 */
#include "reports/summary/farm/fs_block1.h"

#include "model/calendar/calendar.h"
#include "model/core/plan.h"
#include "model/periods/diet_field.h"
#include "model/periods/growth_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "reports/summary/farm/summary_months.h"
#include "reports/summary/modules/report_items.h"

void TFSBlock1::Build(bool AIsOffset) {
  Clear();
  const TReportItems items(GetData());
  const int n = items.GetItemCount();
  const TCalendar* cal = items.GetCal();
  if (n == 0 || !cal) return;
  // Row 0 is the header and the cover section has an extra target row. With n = 2, cover takes
  // rows 1 to 3, growth 4 and 5, demand 6 and 7, which makes 8 rows.
  LayoutMonthly(*this, *cal, 3 * n + 2, AIsOffset);
  const int lastCol = ColCount() - 1;

  const char* kPerHa = "kg DM/ha";
  const char* kPerHaDay = "kg DM/ha/d";
  Local(0, 1).Text = "Cover";
  Local(0, n + 2).Text = "Potential Pasture Growth";
  Local(0, 2 * n + 2).Text = "Demand";
  for (int r : {1, n + 2, 2 * n + 2}) Local(0, r).Bold = true;
  Local(5, 1).Text = "Target";
  // The units fit under the titles only with several items: for n = 1, row n + 3 = 4 is already
  // the Demand title and row 2n + 3 = 5 is past the end.
  if (n > 1) {
    Local(0, 2).Text = kPerHa;
    Local(0, n + 3).Text = kPerHaDay;
    Local(0, 2 * n + 3).Text = kPerHaDay;
    for (int i = 0; i < n; ++i) {
      const std::string name = items.GetItemName(i);
      Local(5, 2 + i).Text = name;
      Local(5, n + 2 + i).Text = name;
      Local(5, 2 * n + 2 + i).Text = name;
    }
  } else {
    Local(5, 2).Text = kPerHa;
    Local(5, 3).Text = kPerHaDay;
    Local(5, 4).Text = kPerHaDay;
  }
  BoxSection(*this, 1, n + 1, 0, lastCol);
  BoxSection(*this, n + 2, 2 * n + 1, 0, lastCol);
  BoxSection(*this, 2 * n + 2, 3 * n + 1, 0, lastCol);

  ForEachItemMonth(items, AIsOffset, false,
                   [&](int i, int col, const TSummaryMonth& month, const std::string& target) {
    // The callback gets a target for every item, but the single target row shows the first item's
    // only.
    if (i == 0) Local(col, 1).Text = target;
    if (const TModelPeriodSet* model = month.Model()) {
      const TPastureData& pasture = model->GetData().GetPasture();
      Local(col, 2 + i).Text = SummaryFormat(pasture.GetFinishCover(), ",0");
      Local(col, n + 2 + i).Text = SummaryFormat(pasture.GetGrowth().GetDailyPerFarmHa(pgrPot2), ",0.0");
    }
    if (const TStockPeriodSet* stock = month.Stock()) {
      const TSimpleField& eaten =
          stock->GetData().GetOnFarm().GetDemandInclShed().GetTotal().GetEaten().GetStdDM();
      Local(col, 2 * n + 2 + i).Text = SummaryFormat(eaten.GetDailyPerGrazeHa(), ",0.0");
    }
  });
}
