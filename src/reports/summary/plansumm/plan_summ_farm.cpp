/*
 * Computes the physical summary of a plan or one farmlet and turns it into report rows. Fill first
 * takes the production total, then walks the months of the display range and sums areas, feed,
 * nitrogen boost and margin from the financial, land and stock lists. Those sums are next turned
 * into means, per-area figures and percentages, and only then are the old rows replaced. Rows are
 * added in category order, since the cell drawing groups neighbouring rows of equal category.
 */
#include "reports/summary/plansumm/plan_summ_farm.h"

#include "analysis/prod_data.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/financial_parameter.h"
#include "model/periods/area_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/simple_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"

namespace {

// The eaten total of one intake sub-field in the feed measure; nothing for another code.
float Eaten(const TIntakeSubField& AField, char ADMCode) {
  switch (ADMCode) {
    case 'D': return AField.GetDM().GetTotal();
    case 'M': return AField.GetME().GetTotal();
    case 'S': return AField.GetStdDM().GetTotal();
    default: return 0;
  }
}

// Without farm data the diagnostic rows are simply off.
bool DiagnosticOn() {
  const TFarmData* farms = FindFarmData();
  return farms && farms->GetFeatures().Diagnostic().GetActive();
}

// The setting is read again at every Fill, and without stored settings the row stays out.
bool ShowEffectiveArea() {
  TTovrelPersist* persist = FindPersist();
  return persist && persist->GetAsBool("ShowEffectiveArea");
}

}  // namespace

std::string TPlanSummFarm::CategoryCaption(int ACategory) {
  switch (ACategory) {
    case 1: return "Area";
    case 2: return "Feeding";
    case 3: return "Performance";
    case 4: return "Species Ratio";
    case 5: return "Diagnostic";
    default: return {};
  }
}

// The steps depend on their order: the sums are collected in one pass, the divisions then
// overwrite several of them in place, and the rows are written last. A missing list leaves its
// figures at 0 rather than stopping the report.
void TPlanSummFarm::Fill(TPlan& APlan, int AUnit, bool AIsOffset, char ADMCode, char ADenomCode,
                         const std::string& ADMCaption, const std::string& ADenomCaption) {
  NameAfter(APlan, AUnit);

  // Carcass, wool and velvet produced over the display range, mobs grazed off the farm left out.
  float product = 0;  // kg
  {
    TProdData production;
    production.FillFromPlan(APlan, AUnit, false);
    const TProdPeriod& display = production.GetDisplay();
    product = display.GetCarcWt().GetGain() + display.GetWoolWt().GetGain() + display.GetVelvWt().GetGain();
  }

  double days = 0;
  double totalArea = 0, farmArea = 0, effectiveArea = 0, grazeArea = 0;  // ha × days, then ha
  double pasture = 0, supplement = 0;                                     // kg in the feed measure
  double eaten = 0;                                                       // t in the feed measure
  double nBoost = 0;                                                      // t DM
  double margin = 0;                                                      // $
  double sheep = 0, beef = 0, deer = 0;                                   // kg DM, then %

  TPlanFinancialPeriodListSet* financialLists = APlan.GetFinancialPeriods();
  TPlanFinancialPeriodList* financial = financialLists ? financialLists->GetByUnit(AUnit) : nullptr;
  // The financial list is run before the loop because its months decide which months count at all.
  if (financial) financial->ForceRun(false);
  TStockPeriodListSet* stockLists = APlan.GetStockPeriods();
  TStockPeriodList* stock = stockLists ? stockLists->GetByUnit(AUnit) : nullptr;
  TLandPeriodListSet* landLists = APlan.GetLandPeriods();
  TLandPeriodList* land = landLists ? landLists->GetByUnit(AUnit) : nullptr;
  // The pasture quality reads no month: brought up to date once for the whole range.
  if (TModelPeriodListSet* modelLists = APlan.GetModelPeriods())
    if (TModelPeriodList* model = modelLists->GetByUnit(AUnit)) model->UpdatePastureQuality(stock);

  // Without a financial list or a calendar the loop is skipped. The rows are still added below,
  // with every figure that comes from the months at 0.
  if (financial && GetCal()) {
    const TMonthList& months = GetCal()->GetDisplay().GetMonths();
    for (int m = 0; m < months.GetCount(); ++m) {
      const int code = months.GetMonth(m)->GetCode();
      TPlanFinancialPeriodSet* money = financial->GetMonthByCodeOffset(code, 0, AIsOffset);
      // A skipped month adds neither amounts nor days, so the mean areas cover only the counted
      // months.
      if (!money || !money->GetAny()) continue;
      TStockPeriodSet* stockSet = stock ? stock->GetMonthByCodeOffset(code, 0, AIsOffset) : nullptr;
      TLandPeriodSet* landSet = land ? land->GetMonthByCodeOffset(code, 0, AIsOffset) : nullptr;
      const double monthDays = SubMonthDays(code, 0);
      days += monthDays;
      // Areas are weighted by days because they may differ between months. For example, 100 ha
      // over 31 days and 130 ha over 30 days sum to 7000, and 7000 / 61 gives a mean of about
      // 114.8 ha.
      totalArea += APlan.GetArea(AUnit, 'A') * monthDays;
      farmArea += APlan.GetArea(AUnit, 'F') * monthDays;
      if (landSet) {
        const TLandData& data = landSet->GetData();
        // The land period's own day count is the weight here, while the later division uses the
        // days summed from the calendar months. A counted month without a land period adds days
        // but no area.
        effectiveArea += data.GetArea().GetEffective() * landSet->GetDays();
        grazeArea += data.GetArea().GetPasture() * landSet->GetDays();
        nBoost += data.GetNGrowth().GetTotal() / 1000.0;
      }
      if (stockSet) {
        const TStockSubData& onFarm = stockSet->GetData().GetOnFarm();
        TDietField& diet = onFarm.GetDemandInclShed();
        pasture += Eaten(diet.GetPasture().GetEaten(), ADMCode);
        supplement += Eaten(diet.GetSupplement().GetEaten(), ADMCode);
        // Kept in tonnes, unlike pasture and supplement, which stay in kg; the formulas below
        // scale each accordingly.
        eaten += Eaten(diet.GetTotal().GetEaten(), ADMCode) / 1000.0;
        // The species figures take dry matter whatever ADMCode says, so the split does not change
        // with the chosen feed measure.
        sheep += onFarm.GetDMSheep().GetDM().GetTotal();
        beef += onFarm.GetDMBeef().GetDM().GetTotal();
        deer += onFarm.GetDMDeer().GetDM().GetTotal();
      }
      // Added even when the month has no stock or land period.
      margin += money->GetData().GetMargin().GetDollars();
    }
  }

  // From here the four area sums hold hectares instead of hectare-days. With no counted month they
  // stay 0, which also avoids dividing by zero.
  if (days > 0) {
    totalArea /= days;
    farmArea /= days;
    effectiveArea /= days;
    grazeArea /= days;
  }
  double area = 0;  // ha
  // An unknown code leaves the area at 0, so the block below is skipped: the per-area figures stay
  // 0 and the margin remains the undivided total.
  switch (ADenomCode) {
    case 'A': area = totalArea; break;
    case 'E': area = effectiveArea; break;
    case 'F': area = farmArea; break;
    case 'G': area = grazeArea; break;
    default: break;
  }
  double pasturePerArea = 0, supplementPerArea = 0, nBoostPerArea = 0, stockingRate = 0;
  if (area > 0) {
    // The factor 1000 turns kg into tonnes: 2,000,000 kg of pasture over 200 ha gives 10 t/ha.
    pasturePerArea = pasture / (area * 1000);
    supplementPerArea = supplement / (area * 1000);
    nBoostPerArea = nBoost / area;
    // The tonnes go back to kg first: 2200 t over 200 ha is 2,200,000 / 110,000 = 20 stock units a
    // hectare.
    stockingRate = eaten * 1000 / (area * 550);  // 550 kg eaten a stock unit
    // Divided in place, so the variable holds dollars a hectare only when an area was found.
    margin /= area;
  }
  // With 2200 t eaten and 100,000 kg of product this gives 22. No product gives 0 rather than a
  // division by zero.
  const double efficiency = product > 0 ? eaten * 1000 / product : 0;  // kg eaten a kg of product
  // The sum is fixed before the three values are overwritten, so each is divided by the same
  // total: 600, 300 and 100 kg become 60, 30 and 10 %. With nothing eaten all three stay 0.
  if (const double species = sheep + beef + deer; species > 0) {
    sheep = sheep * 100 / species;
    beef = beef * 100 / species;
    deer = deer * 100 / species;
  }

  // Clearing first lets Fill be called again on the same object without doubling the rows.
  Clear();
  // AHeader is passed as true for the first row of each category and false for the rest, so a row
  // put in front of a category must take the flag over.
  const auto add = [this](int ACategory, const std::string& ACaption, double AValue, int ADecimals, bool AHeader) {
    TReportRow& row = AddRow(ACategory, ACaption, static_cast<float>(AValue), ADecimals, false);
    row.SetIsHeader(AHeader);
    row.SetCanDelete(false);
  };
  add(1, "Total Area (ha)", totalArea, 0, true);
  add(1, "Farm Area (ha)", farmArea, 0, false);
  // This optional row moves every later row down by one. The comparison matches sets by row index,
  // so sets shown side by side must be filled under the same setting.
  if (ShowEffectiveArea()) add(1, "Effective Area (ha)", effectiveArea, 0, false);
  add(1, "Grazing Area (ha)", grazeArea, 0, false);
  // With the captions "DM" and "/Total ha" the first feeding row reads "Pasture Eaten (t DM/Total
  // ha)"; the opening bracket comes from the row texts below.
  const std::string perArea = ADMCaption + ADenomCaption + ")";
  add(2, "Pasture Eaten (t " + perArea, pasturePerArea, 2, true);
  add(2, "Supplements Eaten (t " + perArea, supplementPerArea, 2, false);
  // The sum of the two rows above, whereas stocking rate and conversion efficiency work from the
  // separately summed total eaten.
  add(2, "Total Eaten (t " + perArea, pasturePerArea + supplementPerArea, 2, false);
  add(3, "Nitrogen Boost (tDM" + ADenomCaption + ")", nBoostPerArea, 2, true);
  add(3, "Stocking Rate (SU" + ADenomCaption + ")", stockingRate, 1, false);
  add(3, "Feed Conversion Efficiency (kg " + ADMCaption + "/ kg Product)", efficiency, 1, false);
  add(3, "Gross Margin ($" + ADenomCaption + ")", margin, 0, false);
  add(4, "Sheep (%)", sheep, 0, true);
  add(4, "Beef (%)", beef, 0, false);
  add(4, "Deer (%)", deer, 0, false);
  // These rows give the two sides of the feed conversion efficiency, undivided by area. They come
  // last because the category 5 caption cell closes the table.
  if (DiagnosticOn()) {
    add(5, "kg " + ADMCaption, eaten * 1000, 0, true);
    add(5, "kg Product", product, 0, false);
  }
}
