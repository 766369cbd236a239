/*
 * Tabulates what the stock eat in two passes over the compared plans. The first gathers the
 * enterprise names, which fix the number of rows; the second writes each enterprise's months and
 * average, then the plan's total from the plan's own stock list. Group e and item j share row e *
 * n + 1 + j, with the total as the last group. The plan's model periods are updated with an
 * enterprise's stock list before its demand is read, so the order of these steps matters.
 */
#include "reports/summary/supplydemand/ds_block1.h"

#include <algorithm>
#include <vector>

#include "common/month_code.h"
#include "model/core/plan.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/simple_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "reports/summary/farm/summary_months.h"
#include "reports/summary/modules/report_items.h"
#include "reports/summary/supplydemand/sd_summary_layout.h"

namespace {

// What the stock of a set eat on the farm, housing included, a day per the denominator.
double Eaten(const TStockPeriodSet& ASet, char ADenom) {
  return ASet.GetData().GetOnFarm().GetDemandInclShed().GetTotal().GetEaten().GetDM().GetDailyByCode(ADenom);
}

// Does nothing for a plan that lacks model periods or their list for all units.
void UpdateQuality(TPlan& APlan, TStockPeriodList* AStock) {
  if (TModelPeriodListSet* models = APlan.GetModelPeriods())
    if (TModelPeriodList* list = models->GetAllUnits()) list->UpdatePastureQuality(AStock);
}

}  // namespace

void TDSBlock1::Build(bool AIsOffset, char ADenom, const std::string& ADenomLabel) {
  const TReportItems items(GetData());
  const int n = items.GetItemCount();
  // The enterprises' lists are filled first, and their names gathered in order of first appearance.
  std::vector<std::string> names;
  for (int j = 0; j < n; ++j) {
    TPlan* plan = items.GetPlan(j);
    if (!plan) continue;
    TEnterpriseList& enterprises = plan->GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      TEnterprise& ent = *enterprises.GetEnterprise(e);
      ent.GetStockPeriods().GetAllUnits()->GetAll();
      if (std::find(names.begin(), names.end(), ent.GetName()) == names.end()) names.push_back(ent.GetName());
    }
  }
  // Cleared before the early return, so that without items or a calendar no earlier table remains.
  Clear();
  const TCalendar* cal = items.GetCal();
  if (n == 0 || !cal) return;
  const int entCount = static_cast<int>(names.size());
  LayoutSDSummary(*this, *cal, (entCount + 1) * n + 1, AIsOffset);
  const int lastCol = ColCount() - 1;
  const std::vector<int> codes = DisplayCodes(cal);
  const int avgCol = 8 + 2 * static_cast<int>(codes.size());
  // With 2 enterprises and 3 items the table has (2 + 1) * 3 + 1 = 10 rows, and the total group
  // starts at row 7.
  const int totalRow = entCount * n + 1;

  Local(0, 0).Text = "Demand (kg DM" + ADenomLabel + "/d)";
  const auto label = [this](int ARow, std::string AText) {
    Local(0, ARow).Text = std::move(AText);
    Local(0, ARow).Bold = true;
  };
  for (int e = 0; e < entCount; ++e) label(e * n + 1, names[static_cast<size_t>(e)]);
  label(totalRow, "Total");
  // With one item the total has a single row, and the row after it would lie outside the table.
  if (n > 1) label(totalRow + 1, "Demand");
  for (int j = 0; j < n; ++j)
    for (int c = 0; c <= lastCol; ++c) Local(c, totalRow + j).Bold = true;
  // Runs up to and including entCount, as the total group gets item names and a box like the
  // others.
  for (int g = 0; g <= entCount; ++g) {
    for (int j = 0; j < n; ++j) Local(5, g * n + j + 1).Text = items.GetItemName(j);
    BoxSection(*this, g * n + 1, (g + 1) * n, 0, lastCol);
  }

  for (int j = 0; j < n; ++j) {
    TPlan* plan = items.GetPlan(j);
    if (!plan) continue;
    TStockPeriodList* planStock = plan->GetStockPeriods()->GetAllUnits();
    for (int e = 0; e < entCount; ++e) {
      // Enterprises are matched across plans by name; where a plan has none of that name, its row
      // keeps just the labels.
      TEnterprise* ent = plan->GetEnterprises().FindByName(names[static_cast<size_t>(e)]);
      if (!ent) continue;
      TStockPeriodList* entStock = ent->GetStockPeriods().GetAllUnits();
      // The enterprise's list must take over the plan's offset years before GetMonthByCodeOffset
      // reads it below, or its months would not line up with the plan's.
      entStock->SetOffsetYears(planStock->GetOffsetYears());
      TSDAverage avg;
      for (size_t i = 0; i < codes.size(); ++i) {
        const TSummaryMonth month(*plan, codes[i], AIsOffset, true);
        // A month out of range for this plan gets no cell and does not enter the average either.
        if (!month.InRange()) continue;
        UpdateQuality(*plan, entStock);
        const TStockPeriodSet* set = entStock->GetMonthByCodeOffset(codes[i], 0, AIsOffset);
        const double value = set ? Eaten(*set, ADenom) : 0;
        if (value > 0) Local(8 + 2 * static_cast<int>(i), e * n + 1 + j).Text = SDFormat(value);
        // Added even when the value is 0 and the cell stays blank, so months without demand still
        // count in the average with their days.
        avg.Add(value, SubMonthDays(month.Code(), 0));
      }
      Local(avgCol, e * n + 1 + j).Text = avg.Text();
    }
    for (size_t i = 0; i < codes.size(); ++i) {
      const TSummaryMonth month(*plan, codes[i], AIsOffset, true);
      if (!month.InRange()) continue;
      const TStockPeriodSet* set = month.Stock();
      // Unlike an enterprise's cell, a total of 0 is passed on to be formatted and not skipped.
      Local(8 + 2 * static_cast<int>(i), totalRow + j).Text = SDFormat(set ? Eaten(*set, ADenom) : 0);
    }
    // The plan's own list last, whatever enterprises it lacks, so its model periods are left as its stock makes them.
    UpdateQuality(*plan, planStock);
    // Read from the set of the whole display range, not averaged from the month cells, so it has
    // to follow the update above.
    Local(avgCol, totalRow + j).Text = SDFormat(Eaten(planStock->GetDisplay(), ADenom));
  }
}
