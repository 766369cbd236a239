/*
 * Builds the monthly table of land use, nitrogen, growth and cover. Captions and boxes are placed
 * section by section on the grid from LayoutMonthly, then ForEachItemMonth writes the values. Land
 * figures and model figures come from separate period sets, so either group can be blank while the
 * other is shown.
 */
#include "reports/summary/farm/ps_block1.h"

#include "model/calendar/calendar.h"
#include "model/core/plan.h"
#include "model/periods/area_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "reports/summary/farm/summary_months.h"
#include "reports/summary/modules/report_items.h"

void TPSBlock1::Build(bool AIsOffset) {
  Clear();
  const TReportItems items(GetData());
  const int n = items.GetItemCount();
  const TCalendar* cal = items.GetCal();
  if (n == 0 || !cal) return;
  // Section q starts at row q * n + 1, and only the last one has an extra row for the target. With
  // n = 2 the titles are in rows 1, 3, 5, 7, 9 and 11, cover ends at row 13, and the table has 14
  // rows.
  LayoutMonthly(*this, *cal, 6 * n + 2, AIsOffset);
  const int lastCol = ColCount() - 1;

  static const char* const kTitles[6] = {"Graze Area", "Crop Area", "N. Area", "N. Rate", "Potential Growth", "Cover"};
  static const char* const kUnits[6] = {"ha", "ha", "ha", "kg N/ha", "kg DM/ha/d", "kg DM/ha"};
  for (int q = 0; q < 6; ++q) {
    Local(0, q * n + 1).Text = kTitles[q];
    Local(0, q * n + 1).Bold = true;
  }
  for (int q = 0; q < 5; ++q) {
    // For a single item, row q * n + 2 is the next section's title row, so the unit goes beside
    // the title instead.
    if (n > 1) {
      Local(0, q * n + 2).Text = kUnits[q];
      for (int i = 0; i < n; ++i) Local(5, q * n + 1 + i).Text = items.GetItemName(i);
    } else {
      Local(5, q + 1).Text = kUnits[q];
    }
    BoxSection(*this, q * n + 1, (q + 1) * n, 0, lastCol);
  }
  // The cover section's unit always stands in the label column, its item names always in the name column.
  Local(0, 5 * n + 2).Text = kUnits[5];
  Local(5, 5 * n + 1).Text = "Target";
  for (int i = 0; i < n; ++i) Local(5, 5 * n + 2 + i).Text = items.GetItemName(i);
  BoxSection(*this, 5 * n + 1, 6 * n + 1, 0, lastCol);

  ForEachItemMonth(items, AIsOffset, true,
                   [&](int i, int col, const TSummaryMonth& month, const std::string& target) {
    if (i == 0) Local(col, 5 * n + 1).Text = target;
    if (const TLandPeriodSet* landSet = month.Land()) {
      const TLandData& land = landSet->GetData();
      Local(col, 1 + i).Text = SummaryFormat(land.GetArea().GetPasture(), ",0");
      const float crop = land.GetArea().GetCrop();
      if (crop > 0) Local(col, n + 1 + i).Text = SummaryFormat(crop, ",0");
      const float nArea = land.GetNArea().GetTotal();
      // The check also guards the division below: 4600 kg on 40 ha gives a rate of 115. Without
      // nitrogen both cells stay blank, as the crop cell does without a crop.
      if (nArea > 0) {
        Local(col, 2 * n + 1 + i).Text = SummaryFormat(nArea, ",0");
        Local(col, 3 * n + 1 + i).Text = SummaryFormat(land.GetNAmount().GetTotal() / nArea, ",0");
      }
    }
    if (const TModelPeriodSet* model = month.Model()) {
      const TPastureData& pasture = model->GetData().GetPasture();
      Local(col, 4 * n + 1 + i).Text = SummaryFormat(pasture.GetGrowth().GetDailyPerFarmHa(pgrPot2), ",0.0");
      Local(col, 5 * n + 2 + i).Text = SummaryFormat(pasture.GetFinishCover(), ",0");
    }
  });
}
