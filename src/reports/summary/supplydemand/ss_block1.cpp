/*
 * Fills the supply table from the compared plans, month by month. The layout comes first and sets
 * the grid, then the captions, and last the figures, which each item writes into its own row of
 * the three groups. With two items, rows 1 and 2 hold pasture, 3 and 4 supplement, 5 and 6 the
 * total. The averages gather over an item's months and are written when its last month is done.
 */
#include "reports/summary/supplydemand/ss_block1.h"

#include <vector>

#include "common/month_code.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_set.h"
#include "model/periods/simple_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "reports/summary/farm/summary_months.h"
#include "reports/summary/modules/report_items.h"
#include "reports/summary/supplydemand/sd_summary_layout.h"

void TSSBlock1::Build(bool AIsOffset, const TFarmContext* AContext, char ADenom, const std::string& ADenomLabel) {
  Clear();
  const TReportItems items(GetData());
  const int n = items.GetItemCount();
  const TCalendar* cal = items.GetCal();
  if (n == 0 || !cal) return;
  // Sizes the grid, so it has to come before ColCount and before any cell is written.
  LayoutSDSummary(*this, *cal, 3 * n + 1, AIsOffset);
  const int lastCol = ColCount() - 1;
  const std::vector<int> codes = DisplayCodes(cal);
  const int avgCol = 8 + 2 * static_cast<int>(codes.size());

  Local(0, 0).Text = "Supply (kg DM" + ADenomLabel + "/d)";
  const auto label = [this](int ARow, std::string AText) {
    Local(0, ARow).Text = std::move(AText);
    Local(0, ARow).Bold = true;
  };
  label(1, "Pasture");
  // The second caption line needs a second row in the group; with one item, row 2 is already the
  // supplement's.
  if (n > 1) label(2, "(Net Growth)");
  label(n + 1, AContext ? AContext->GetLabelSupplement(false) : "Supplement");
  label(2 * n + 1, "Total");
  if (n > 1) label(2 * n + 2, "Supply");
  for (int j = 0; j < n; ++j)
    for (int c = 0; c <= lastCol; ++c) Local(c, 2 * n + 1 + j).Bold = true;
  for (int g = 0; g < 3; ++g) {
    for (int j = 0; j < n; ++j) Local(5, g * n + j + 1).Text = items.GetItemName(j);
    BoxSection(*this, g * n + 1, (g + 1) * n, 0, lastCol);
  }

  for (int j = 0; j < n; ++j) {
    TPlan* plan = items.GetPlan(j);
    // An item without a plan keeps its name in each group but gets no figures.
    if (!plan) continue;
    TSDAverage pastureAvg, suppAvg, totalAvg;
    for (size_t i = 0; i < codes.size(); ++i) {
      const TSummaryMonth month(*plan, codes[i], AIsOffset, true);
      // A month out of range adds neither value nor days, so it doesn't pull the averages down.
      if (!month.InRange()) continue;
      const int col = 8 + 2 * static_cast<int>(i);
      const int days = SubMonthDays(month.Code(), 0);
      double pasture = 0, supp = 0;
      if (const TModelPeriodSet* model = month.Model())
        pasture = model->GetData().GetFeed().GetNetGrowth1().GetDM().GetDailyByCode(ADenom);
      if (const TStockPeriodSet* stock = month.Stock())
        supp = stock->GetData().GetOnFarm().GetDemandInclShed().GetSupplement().GetEaten().GetDM().GetDailyByCode(
            ADenom);
      const double total = pasture + supp;
      // Only figures above zero are written, yet zeros still enter the averages below: 10.0 over
      // 31 days and 0 over 30 give 310 / 61, shown as 5.1.
      if (pasture > 0) Local(col, 1 + j).Text = SDFormat(pasture);
      if (supp > 0) Local(col, n + 1 + j).Text = SDFormat(supp);
      if (total > 0) Local(col, 2 * n + 1 + j).Text = SDFormat(total);
      pastureAvg.Add(pasture, days);
      suppAvg.Add(supp, days);
      totalAvg.Add(total, days);
    }
    Local(avgCol, 1 + j).Text = pastureAvg.Text();
    Local(avgCol, n + 1 + j).Text = suppAvg.Text();
    Local(avgCol, 2 * n + 1 + j).Text = totalAvg.Text();
  }
}
