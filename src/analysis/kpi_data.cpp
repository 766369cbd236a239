/*
 * Rebuilds a plan's indicators from its period lists. Fill checks its arguments, switches to tax
 * values, sets the display range, runs the stock, land, financial and model lists, and only then
 * replaces the old indicators through six steps. Record gives the indicator and its period record
 * in one call, making whichever does not exist yet.
 */
#include "analysis/kpi_data.h"

#include <stdexcept>

#include "analysis/tax_value_guard.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"

TKPIData::~TKPIData() { Clear(); }

void TKPIData::Clear() {
  while (!FItems.empty()) FItems.pop_back();
}

TKPI* TKPIData::FindByName(std::string_view AName) const {
  for (const auto& item : FItems)
    if (item->GetName() == AName) return item.get();
  return nullptr;
}

TKPI& TKPIData::FindOrCreateByName(std::string_view AName, std::string_view AUnits, int32_t ADecimals,
                                   bool AMeanOnly) {
  // The name alone decides a match, so the first caller fixes the units, decimals and mean-only
  // flag.
  if (TKPI* found = FindByName(AName)) return *found;
  return *FItems.emplace_back(
      std::make_unique<TKPI>(this, std::string(AName), std::string(AUnits), ADecimals, AMeanOnly));
}

TKPIField& TKPIData::Record(std::string_view AName, std::string_view AUnits, int32_t ADecimals, bool AMeanOnly,
                            int ACode, int ASubCode) {
  return FindOrCreateByName(AName, AUnits, ADecimals, AMeanOnly).FindOrCreateByPeriod(ACode, ASubCode);
}

void TKPIData::Fill(TPlan& APlan, TKPIInterval AInterval) {
  // Rejects every value other than the two supported intervals before the plan is touched.
  if (AInterval != kpTenDay && AInterval != kpMonth)
    throw std::logic_error("The indicators are filled by ten-day parts or by months only.");
  TFarm* farm = APlan.GetOwnerFarm();
  if (!farm) throw std::runtime_error("The plan belongs to no farm: its indicators cannot be worked out.");
  // Must precede the runs below, which work with its tax values, and stays in force until Fill
  // returns or throws.
  TTaxValueGuard taxValues(APlan);
  // The readers of the set count their rows from the display range: it stays on the run range.
  TCalendar& cal = farm->GetCalendar();
  cal.GetDisplay().SetStart1Code(cal.GetRun().GetStart1Code());
  cal.GetDisplay().SetCount(cal.GetRun().GetCount());
  TStockPeriodList* stock = APlan.GetStockPeriods()->GetAllUnits();
  stock->ForceRun(false);
  APlan.GetLandPeriods()->GetAllUnits()->ForceRun(false);
  APlan.GetFinancialPeriods()->GetAllUnits()->ForceRun(false);
  TModelPeriodList* model = APlan.GetModelPeriods()->GetAllUnits();
  model->ForceRun(false);
  // Comes after both the stock and the model lists have run, as it works on the two together.
  model->UpdatePastureQuality(stock);
  // Cleared only now, so an exception from the runs above leaves the previous indicators in place.
  Clear();
  // The order of these steps sets the order in which new indicators are created, and so the order
  // readers list them in.
  FillLand(APlan, AInterval);
  FillFinancial(APlan, AInterval);
  FillCapValues(APlan, AInterval);
  FillProduction(APlan, AInterval);
  FillFeedBudget(APlan, AInterval);
  FillSupplementShares(APlan, AInterval);
}
