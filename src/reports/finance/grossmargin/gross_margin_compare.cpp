/*
 * Builds the gross margin columns shown side by side, either one per farm or one per farmlet of a
 * plan. Both fills clear the comparison, give each new column its calendar before FillFromPlan,
 * which throws without one, and drop empty rows only after the columns are filled. The total and
 * the difference come last, since they are worked out from the columns before them.
 */
#include "reports/finance/grossmargin/gross_margin_compare.h"

#include <memory>

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"

TGrossMarginFarm& TGrossMarginCompare::Add() {
  return static_cast<TGrossMarginFarm&>(AddReportFarm(std::make_unique<TGrossMarginFarm>()));
}

int TGrossMarginCompare::Enabledcount() const {
  int count = 0;
  for (int i = 0; i < Count(); ++i)
    if (GetReportFarm(i).GetEnabled()) ++count;
  return count;
}

void TGrossMarginCompare::FillWithFarms(TFarmData& AFarmData, char ADenomCode) {
  AFarmData.BuildCompareNames();
  Clear();
  TOpenFarmList& farms = AFarmData.GetFarms();
  for (int i = 0; i < farms.IncludedCount(); ++i) {
    TFarm* farm = farms.GetIncluded(i);
    if (!farm) continue;
    TGrossMarginFarm& column = Add();
    column.SetCal(&AFarmData.GetCal());
    column.FillFromPlan(*farm->GetPlan(), true, true, -1, ADenomCode);
  }
  RemoveEmptyRows();
  if (Count() == 2) FillDifference(Add());
}

void TGrossMarginCompare::FillWithUnits(TPlan& APlan, char ADenomCode) {
  Clear();
  float areaSum = 0;  // ha
  TFarmletData& farmlets = APlan.GetFarmlets();
  const int units = farmlets.Count();
  for (int u = 0; u < units; ++u) {
    TFarmlet& farmlet = *farmlets.GetUnit(u);
    TGrossMarginFarm& column = Add();
    column.SetCal(APlan.GetCal());
    column.FillFromPlan(APlan, true, false, u, ADenomCode);
    column.SetColor(farmlet.TreeColor());
    column.SetEnabled(farmlet.GetIncludeInReport() || units < 3);
    if (column.GetEnabled()) areaSum += APlan.GetArea(u, ADenomCode);
  }
  RemoveEmptyRows();
  TGrossMarginFarm& total = Add();
  // Counted from the end the rows are margin, spacer and margin per area, so Count() - 3 is the
  // margin however many rows were removed above. Margins of 6000 and 2000 over 100 ha give 80.
  FillTotal(total);
  // The total's margin per area: the whole margin over the whole enabled area, not a sum of the farmlets' ratios.
  if (Count() >= 2 && areaSum > 0 && total.Count() > 2)
    total.GetRow(total.Count() - 1).SetValue(total.GetRow(total.Count() - 3).GetValue() / areaSum);
  if (Count() == 3) FillDifference(Add());
}
