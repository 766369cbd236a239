/*
 * Provides the shared layout and yearly sums of the farm summary's small blocks. A derived block
 * calls Layout first, stops if it returns false, then takes Sums for each item and writes its
 * results with SetValue. Layout fixes the value column that SetValue uses, and both derive row
 * positions from the item count, so the module's data must not change between them.
 */
#include "reports/summary/farm/fs_annual_block.h"

#include "model/core/plan.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/periods/area_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/growth_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "reports/summary/farm/summary_months.h"
#include "reports/summary/modules/report_items.h"

int TFSAnnualBlock::ItemCount() const { return TReportItems(GetData()).GetItemCount(); }

bool TFSAnnualBlock::Layout(const TSection (&ASections)[3]) {
  Clear();
  const TReportItems items(GetData());
  const int n = items.GetItemCount();
  if (n == 0) return false;
  // The widths match the monthly table above: three blocks and two gap columns take 3 * 10 + 2 =
  // 32 columns, as 12 months do, and 3 * 18 + 2 = 56, as 24 months do.
  const bool wide = DisplayCodes(items.GetCal()).size() >= 24;
  const int cols = wide ? 18 : 10;
  const int nameCol = wide ? 8 : 4;
  FValueCol = wide ? 13 : 7;
  const int spans[3] = {wide ? 8 : 4, wide ? 5 : 3, wide ? 5 : 3};
  const int starts[3] = {0, nameCol, FValueCol};
  MakeCells(cols, 3 * n);
  for (int r = 0; r < 3 * n; ++r)
    for (int k = 0; k < 3; ++k) Local(starts[k], r).ColSpan = spans[k];
  for (int s = 0; s < 3; ++s) {
    const int first = s * n;
    const int last = first + n - 1;
    Local(0, first).Text = ASections[s].Title;
    Local(0, first).Bold = true;
    // With one item a section has a single row, already holding the title in the label column, so
    // the unit moves to the name column.
    if (n > 1) {
      Local(0, first + 1).Text = ASections[s].Unit;
      for (int i = 0; i < n; ++i) Local(nameCol, first + i).Text = items.GetItemName(i);
    } else {
      Local(nameCol, s).Text = ASections[s].SingleUnit;
    }
    for (int r = first; r <= last; ++r)
      for (int c = 0; c < cols; ++c) {
        if (c >= nameCol && c < FValueCol) continue;
        Local(c, r).FrameTop = r == first;
        Local(c, r).FrameBottom = r == last;
      }
  }
  return true;
}

// Rows run section by section: with 3 items, item 1 of section 2 is in row 2 * 3 + 1 = 7.
void TFSAnnualBlock::SetValue(int ASection, int AItem, const std::string& AText) {
  Local(FValueCol, ASection * ItemCount() + AItem).Text = AText;
}

// An item without a plan returns all zeros. Each period set is tested separately, so a month
// lacking one still adds its other figures.
TFSItemSums TFSAnnualBlock::Sums(int AItem, bool AIsOffset, bool AByOffset) const {
  TFSItemSums sums;
  const TReportItems items(GetData());
  TPlan* plan = items.GetPlan(AItem);
  if (!plan) return sums;
  for (int code : DisplayCodes(items.GetCal())) {
    const TSummaryMonth month(*plan, code, AIsOffset, AByOffset);
    if (!month.InRange()) continue;
    if (const TLandPeriodSet* land = month.Land()) {
      const auto days = static_cast<float>(land->GetDays());
      const TAreaData& area = land->GetData().GetArea();
      sums.D += days;
      // Areas are weighted by days so that months of unequal length count fairly; a caller divides
      // by D to get the mean area.
      sums.Aeff += area.GetEffective() * days;
      sums.Apast += area.GetPasture() * days;
    }
    if (const TModelPeriodSet* model = month.Model()) {
      const TGrowthData& growth = model->GetData().GetPasture().GetGrowth();
      sums.Gross += growth.GetTotal(pgrAdj2) + growth.GetTotal(pgrNBoost);
      sums.Net += growth.GetTotal(pgrNet2);
      sums.Pot += growth.GetTotal(pgrAdj2);
    }
    if (const TStockPeriodSet* stock = month.Stock()) {
      const TStockSubData& onFarm = stock->GetData().GetOnFarm();
      sums.Prod += onFarm.GetCarcassWtChange() + onFarm.GetWoolWtChange() + onFarm.GetWoolShorn().GetTotal() +
                   onFarm.GetVelvet().GetTotal();
      sums.Eaten += onFarm.GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetTotal();
    }
    if (const TPlanFinancialPeriodSet* financial = month.Financial()) {
      const TPlanFinancialData& money = financial->GetData();
      sums.Rev += money.GetRevenue().GetDollars();
      sums.GM += money.GetMargin().GetDollars();
    }
  }
  return sums;
}
