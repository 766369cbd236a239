/*
 * Gathers a plan's stock, land, pasture and financial results over the display range into one set
 * of annual figures. Small accessors go from the plan to its all-units list and on to a display or
 * month set, answering null when a link is absent. The main computation tests each source
 * separately, so what is absent leaves its figures at zero while the rest are still filled.
 * Derived figures come after their inputs: areas before adjusted growth, enterprise sums before
 * product, and stock capital before equity. Where the plan has a farm, computing also updates that
 * farm's accounts.
 */
#include "reports/summary/annual/annual_figures.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/finance/annual_financial.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/land/blocks.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/area_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/growth_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/livestock_species.h"

namespace {

// The plan may have no list set, and the set may have no all-units list; either way the answer is
// null. The land and model versions below follow the same rule.
TStockPeriodList* AnnualStockList(TPlan& APlan) {
  TStockPeriodListSet* set = APlan.GetStockPeriods();
  return set ? set->GetAllUnits() : nullptr;
}
TLandPeriodList* AnnualLandList(TPlan& APlan) {
  TLandPeriodListSet* set = APlan.GetLandPeriods();
  return set ? set->GetAllUnits() : nullptr;
}
TModelPeriodList* AnnualModelList(TPlan& APlan) {
  TModelPeriodListSet* set = APlan.GetModelPeriods();
  return set ? set->GetAllUnits() : nullptr;
}

// Takes the total over the set's period, so the result needs no multiplying by days, unlike a
// daily rate.
float AnnualStdDMEaten(const TStockSubData& AData) {
  return AData.GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetTotal();
}

}  // namespace

// Gives the address of the set that GetDisplay refers to, so the caller must not delete it.
TStockPeriodSet* AnnualDisplayStock(TPlan& APlan) {
  TStockPeriodList* list = AnnualStockList(APlan);
  return list ? &list->GetDisplay() : nullptr;
}
TLandPeriodSet* AnnualDisplayLand(TPlan& APlan) {
  TLandPeriodList* list = AnnualLandList(APlan);
  return list ? &list->GetDisplay() : nullptr;
}
TModelPeriodSet* AnnualDisplayModel(TPlan& APlan) {
  TModelPeriodList* list = AnnualModelList(APlan);
  return list ? &list->GetDisplay() : nullptr;
}
TPlanFinancialPeriodSet* AnnualDisplayFinancial(TPlan& APlan) {
  TPlanFinancialPeriodListSet* set = APlan.GetFinancialPeriods();
  TPlanFinancialPeriodList* list = set ? set->GetAllUnits() : nullptr;
  return list ? &list->GetDisplay() : nullptr;
}
// The month itself may also be absent from the list, so a caller has to test the result even when
// the display set exists.
TStockPeriodSet* AnnualMonthStock(TPlan& APlan, int ACode) {
  TStockPeriodList* list = AnnualStockList(APlan);
  return list ? list->GetMonthByCode(ACode, 0) : nullptr;
}
TLandPeriodSet* AnnualMonthLand(TPlan& APlan, int ACode) {
  TLandPeriodList* list = AnnualLandList(APlan);
  return list ? list->GetMonthByCode(ACode, 0) : nullptr;
}
TModelPeriodSet* AnnualMonthModel(TPlan& APlan, int ACode) {
  TModelPeriodList* list = AnnualModelList(APlan);
  return list ? list->GetMonthByCode(ACode, 0) : nullptr;
}

float TAnnualAreas::Get(int AIndex) const {
  switch (AIndex) {
    case 0: return Grazing;
    case 1: return Effective;
    case 2: return Total;
    default: return 0;
  }
}

// The total comes from the blocks and the other areas from the display land. With 500 ha in total
// and 40 ha of cash crop, Effective is 460 ha. Without display land, Grazing is 0 and Effective
// equals Total.
TAnnualAreas AnnualAreas(TPlan& APlan) {
  TAnnualAreas areas;
  areas.Total = APlan.GetBlocks().GetAreaTotal(-1);
  float cashCrop = 0;
  if (TLandPeriodSet* land = AnnualDisplayLand(APlan)) {
    const TAreaData& area = land->GetData().GetArea();
    areas.Grazing = area.GetPasture();
    cashCrop = area.GetCashCrop();
  }
  areas.Effective = areas.Total - cashCrop;
  return areas;
}

TAnnualFigures ComputeAnnualFigures(TPlan& APlan) {
  TAnnualFigures f;
  TStockPeriodSet* stock = AnnualDisplayStock(APlan);
  TLandPeriodSet* land = AnnualDisplayLand(APlan);
  TPlanFinancialPeriodSet* financial = AnnualDisplayFinancial(APlan);
  TModelPeriodSet* model = AnnualDisplayModel(APlan);

  // Conserved feed is asked for month by month and summed in double, then narrowed once at the end
  // to limit rounding. Without a calendar FCons stays 0.
  if (const TCalendar* cal = APlan.GetCal()) {
    const TMonthList& months = cal->GetDisplay().GetMonths();
    double cons = 0;
    for (int i = 0; i < months.GetCount(); ++i) cons += APlan.GetPastoralBlocks().GetConsDM(months.GetMonth(i)->GetCode());
    f.FCons = static_cast<float>(cons);
  }

  TFarm* farm = APlan.GetOwnerFarm();
  TAnnualFinancial* accounts = farm ? &farm->GetAnnualFinancial() : nullptr;
  // Has to run before the opening and closing grazing values are read further down, or the equity
  // and capital figures would use values from an earlier state of the plan.
  if (accounts) accounts->GetGrazings().UpdateCapitalValuesFromPlan(APlan);

  if (stock) f.FDays = static_cast<float>(stock->GetDays());
  if (land) {
    const TAreaData& area = land->GetData().GetArea();
    // With 300 ha of pasture, 20 of feed crop, 30 of conservation and 50 of cash crop, FArea is
    // 350 and FTotArea 400.
    f.FArea = area.GetPasture() + area.GetFeedCrop() + area.GetConservation();
    f.FTotArea = f.FArea + area.GetCashCrop();
  }
  if (model) {
    const TPastureData& pasture = model->GetData().GetPasture();
    f.FPGR = pasture.GetGrowth().GetTotal(pgrPot2);
    f.FCoverStart = pasture.GetStartCover();
    f.FCoverEnd = pasture.GetFinishCover();
  }
  f.FCoverChange = f.FCoverEnd - f.FCoverStart;
  // Cover is per hectare, so its change is multiplied by the area before it is taken off growth.
  // With growth of 3,000,000 kg, cover going from 2,000 to 2,200 and 350 ha, the result is
  // 3,000,000 - 70,000 = 2,930,000 kg. A fall in cover raises the figure. FArea must be set by
  // this point.
  f.FPGR2 = f.FPGR - f.FCoverChange * f.FArea;

  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    TEnterprise* enterprise = enterprises.GetEnterprise(i);
    TStockPeriodList* list = enterprise ? enterprise->GetStockPeriods().GetAllUnits() : nullptr;
    if (!list) continue;
    const TStockSubData& onFarm = list->GetDisplay().GetData().GetOnFarm();
    const float cwt = onFarm.GetCarcassWtChange();
    const float dm = AnnualStdDMEaten(onFarm);
    // Several enterprises of one species add up in the same fields. Species other than these three
    // are left out here, yet the plan-wide totals below come from the plan's own stock set, so the
    // three need not add up to them.
    switch (enterprise->GetSpecies()) {
      case spSheep: f.FCwtSheep += cwt; f.FDMSheep += dm; break;
      case spBeef: f.FCwtBeef += cwt; f.FDMBeef += dm; break;
      case spDeer: f.FCwtDeer += cwt; f.FDMDeer += dm; break;
      default: break;
    }
  }

  if (stock) {
    const TStockSubData& onFarm = stock->GetData().GetOnFarm();
    f.FDMAll = AnnualStdDMEaten(onFarm);
    f.FCwtAll = onFarm.GetCarcassWtChange();
    // Wool still on the animals counts as well as wool shorn: 5,000 kg shorn with 200 kg less
    // carried at the end gives 4,800 kg.
    f.FWool = onFarm.GetWoolWtChange() + onFarm.GetWoolShorn().GetTotal();
    f.FVelvet = onFarm.GetVelvet().GetTotal();
  }
  // All wool is credited to sheep and all velvet to deer. FProdAll starts from the plan-wide
  // carcass change rather than from these three sums.
  f.FProdSheep = f.FCwtSheep + f.FWool;
  f.FProdBeef = f.FCwtBeef;
  f.FProdDeer = f.FCwtDeer + f.FVelvet;
  f.FProdAll = f.FCwtAll + f.FWool + f.FVelvet;

  // Kept outside the block because the equity and income figures below need them; they stay 0
  // without financial data.
  float stockCapStart = 0;
  float stockCapEnd = 0;
  float stockRevenue = 0;
  if (financial) {
    const TPlanFinancialData& data = financial->GetData();
    const TFeedClassFinancialData& cashCrop = data.GetFeed().GetCashCrop();
    f.FGIAll = data.GetRevenue().GetDollars();
    f.FGISheep = data.GetSheep().GetRevenue().GetDollars();
    f.FGIBeef = data.GetBeef().GetRevenue().GetDollars();
    f.FGIDeer = data.GetDeer().GetRevenue().GetDollars();
    f.FGINoCashCrop = f.FGIAll - cashCrop.GetRevenue();
    f.FGMAll = data.GetMargin().GetDollars();
    f.FGMSheep = data.GetSheep().GetMargin().GetDollars();
    f.FGMBeef = data.GetBeef().GetMargin().GetDollars();
    f.FGMDeer = data.GetDeer().GetMargin().GetDollars();
    f.FGMNoCashCrop = f.FGMAll - cashCrop.GetMargin();
    stockCapStart = data.GetStock().GetCapValStart().GetDollars();
    stockCapEnd = data.GetStock().GetCapValEnd().GetDollars();
    stockRevenue = data.GetStock().GetRevenue().GetDollars();
  }

  // These stay 0 for a plan outside a farm, so the totals below then rest on the stock values
  // alone.
  float netAssetsChange = 0, grazingChange = 0, assetsClose = 0, netAssetsClose = 0, grazingClose = 0;
  float otherIncome = 0, working = 0;
  if (accounts) {
    netAssetsChange = accounts->GetCapitalClose().NetAssets() - accounts->GetCapitalOpen().NetAssets();
    grazingClose = accounts->GetGrazings().GetCapValClose();
    grazingChange = grazingClose - accounts->GetGrazings().GetCapValOpen();
    assetsClose = accounts->GetCapitalClose().Assets();
    netAssetsClose = accounts->GetCapitalClose().NetAssets();
    otherIncome = accounts->GetOtherIncome().Total();
    working = accounts->GetExpenditure().TotWorking();
  }
  // Adds three closing less opening changes. Stock up $50,000, net assets up $50,000 and grazing
  // down $5,000 give $95,000.
  f.FEquityChange = (stockCapEnd - stockCapStart) + netAssetsChange + grazingChange;
  // FCapital and FEquity differ in one term, assets against net assets, so the gap between them is
  // what the accounts deduct to reach net assets.
  f.FCapital = stockCapEnd + assetsClose + grazingClose;
  f.FEquity = stockCapEnd + netAssetsClose + grazingClose;
  f.FGFI = otherIncome + stockRevenue;
  // Equals FGFI less the working expenditure. Both start from stock revenue, not from FGIAll.
  f.FEFS = otherIncome + stockRevenue - working;
  return f;
}
