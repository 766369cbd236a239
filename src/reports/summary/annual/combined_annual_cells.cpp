/*
 * Works out and draws the cells of the combined annual report's two tabs, one for pasture growth
 * and one for feed demand, each set against three areas. MakeCombinedAnnualSource runs first and
 * collects the month codes, captions, eras, days and farm area once. CombinedAnnualCell is then
 * given one cell at a time and sends it by band and group to Header, PGRValue or DemandValue.
 * Values are not kept in the source: SetsOf looks up the period sets again for each value cell
 * through the farm set's pointer, so that farm set has to outlive the source.
 */
#include "reports/summary/annual/combined_annual_cells.h"

#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm_data.h"
#include "model/periods/area_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "reports/summary/annual/annual_cell_kit.h"

namespace annual_kit {
namespace combined_cells {

// One label column and three area columns. The area captions and both divisor arrays are indexed
// by column less 1, so a change here has to change all three arrays as well.
constexpr int kCombinedCols = 4;

// The sets of a month (AMonthCode) or of the display range (0).
struct TCombinedSets {
  TStockPeriodSet* Stock = nullptr;
  TLandPeriodSet* Land = nullptr;
  TModelPeriodSet* Model = nullptr;
};

// Code 0 stands for the whole display range, so a month row must never pass 0 for a month it
// lacks. Without a farm set all three pointers stay null, and the value functions leave their cell
// empty when the set they need is null.
TCombinedSets SetsOf(const TCombinedAnnualSource& ASource, int AMonthCode) {
  TCombinedSets sets;
  if (!ASource.Farms) return sets;
  TAggregatePlan& plan = ASource.Farms->GetCombined();
  if (AMonthCode == 0) {
    sets.Stock = &plan.GetStockPeriods().GetDisplay();
    sets.Land = &plan.GetLandPeriods().GetDisplay();
    sets.Model = &plan.GetModelPeriods().GetDisplay();
  } else {
    sets.Stock = plan.GetStockPeriods().GetMonthByCode(AMonthCode, 0);
    sets.Land = plan.GetLandPeriods().GetMonthByCode(AMonthCode, 0);
    sets.Model = plan.GetModelPeriods().GetMonthByCode(AMonthCode, 0);
  }
  return sets;
}

void Header(TReportCell& ACell, int AGroup) {
  const int r = ACell.Row(), c = ACell.Col();
  if (c == 0 && r == 0) {
    // This cell covers both header rows, which is why no branch below gives text to row 1 of
    // column 0.
    ACell.SetRowSpan(2);
    ACell.SetBold(false);
    if (AGroup == cgPGR) ACell.SetText("(excl. N)");
  } else if (r == 0 && c == 1) {
    ACell.SetColSpan(3);
    ACell.SetText("kgDM/ha/d");
  } else if (r == 1 && c >= 1) {
    // The order has to match the divisors in PGRValue and DemandValue: column 1 pasture, column 2
    // effective, column 3 the whole farm.
    static const char* const kAreas[] = {"Grazing", "Effective", "Whole"};
    ACell.SetText(kAreas[c - 1]);
  }
  OuterSides(ACell, 2, kCombinedCols, 1);
}

// Fills one growth cell in one of two ways. The "Total/ha" row divides the period's total growth
// by the column's area. The other rows start from the daily rate and spread it over the wider
// areas. ADays is negative for a month row and the number of display days for the total rows. The
// column must be 1 to 3.
void PGRValue(TReportCell& ACell, const TCombinedSets& ASets, bool ATotalPerHa, float AFarmArea, int ADays) {
  if (!ASets.Model) return;
  const TGrowthData& growth = ASets.Model->GetData().GetPasture().GetGrowth();
  const double g = growth.GetDailyPerFarmHa(pgrAdj2);
  const double total = growth.GetTotal(pgrAdj2);
  const TAreaData* area = ASets.Land ? &ASets.Land->GetData().GetArea() : nullptr;
  // Without a land set both areas count as 0. A month row still shows its growth in column 1, but
  // the daily total row then leaves that cell empty.
  const double pasture = area ? area->GetPasture() : 0;
  const double effective = area ? area->GetEffective() : 0;
  const int c = ACell.Col();
  if (ATotalPerHa) {
    const double divisors[] = {pasture, effective, AFarmArea};
    Ratio(ACell, total, divisors[c - 1], 0, true);
    return;
  }
  switch (c) {
    case 1:
      // The month rows show the model's growth per farm hectare as it stands; the period total asks for pasture days.
      if (ADays < 0 || pasture * ADays > 0) Value(ACell, g, 1);
      break;
    // Rate times pasture area gives the growth of the whole pasture in a day, which is then shared
    // over the larger area: 40 on 90 ha of pasture is 3600, or 36.0 over 100 effective ha.
    case 2: Ratio(ACell, g * pasture, effective, 1, true); break;
    case 3: Ratio(ACell, g * pasture, AFarmArea, 1, true); break;
    default: break;
  }
}

// Adds up the dry matter demand of sheep, beef and deer on the farm and divides it by the column's
// area. Daily demands of 1200, 600 and 200 make 2000, or 20.0 over 100 ha. The "Total/ha" row
// takes the period totals instead and shows no decimals.
void DemandValue(TReportCell& ACell, const TCombinedSets& ASets, bool ATotalPerHa, float AFarmArea) {
  if (!ASets.Stock) return;
  const TStockSubData& onFarm = ASets.Stock->GetData().GetOnFarm();
  const double demand =
      ATotalPerHa ? double{onFarm.GetDMSheep().GetDM().GetTotal()} + onFarm.GetDMBeef().GetDM().GetTotal() +
                        onFarm.GetDMDeer().GetDM().GetTotal()
                  : double{onFarm.GetDMSheep().GetDM().GetDaily()} + onFarm.GetDMBeef().GetDM().GetDaily() +
                        onFarm.GetDMDeer().GetDM().GetDaily();
  const TAreaData* area = ASets.Land ? &ASets.Land->GetData().GetArea() : nullptr;
  // Only the first two divisors depend on the land set; the farm area comes from the source and is
  // the same in every row.
  const double divisors[] = {area ? area->GetPasture() : 0.0, area ? area->GetEffective() : 0.0, AFarmArea};
  Ratio(ACell, demand, divisors[ACell.Col() - 1], ATotalPerHa ? 0 : 1, true);
}

}  // namespace combined_cells
}  // namespace annual_kit

TCombinedAnnualSource MakeCombinedAnnualSource(TFarmData* AFarms) {
  TCombinedAnnualSource source;
  source.Farms = AFarms;
  if (!AFarms) return source;
  const TMonthRange& display = AFarms->GetCal().GetDisplay();
  const TMonthList& months = display.GetMonths();
  // The three vectors grow together, so one row index finds the code, caption and era of the same
  // month.
  for (int i = 0; i < months.GetCount(); ++i) {
    source.MonthCodes.push_back(months.GetMonth(i)->GetCode());
    source.MonthCaptions.push_back(months.GetMonth(i)->GetShortCaption());
    source.MonthEras.push_back(months.GetMonth(i)->GetEra());
  }
  source.DisplayDays = display.GetDays();
  TAggregatePlan& plan = AFarms->GetCombined();
  // The returned references are dropped because the calls are made for what they fill. The total
  // rows read the same display sets later, through code 0 in SetsOf.
  plan.GetStockPeriods().GetDisplay();
  plan.GetLandPeriods().GetDisplay();
  plan.GetModelPeriods().GetDisplay();
  source.FarmArea = plan.FarmArea();
  return source;
}

const char* CombinedAnnualCaption(int AGroup) {
  return AGroup == cgPGR ? "PGR" : AGroup == cgDemandMth ? "Demand(Mth)" : "";
}

TAnnualLook CombinedAnnualCellLook(TAnnualBand ABand, int ACol) {
  // The header band is tested first, so its column 0 takes the header look and not the label look.
  if (ABand == abHeader) return alHeader1;
  return ACol == 0 ? alHeader2 : alData;
}

void CombinedAnnualCell(TAnnualBand ABand, TReportCell& ACell, const TCombinedAnnualSource& ASource) {
  using namespace annual_kit;
  using namespace annual_kit::combined_cells;
  // Sides are cleared before any are drawn, since each branch below turns on only the ones it
  // needs.
  HideSides(ACell);
  const int group = ACell.Group();
  if (ABand == abHeader) {
    ACell.SetBold(true);
    Header(ACell, group);
    return;
  }
  const int r = ACell.Row(), c = ACell.Col();
  if (ABand == abData) {
    OuterSides(ACell, static_cast<int>(ASource.MonthCodes.size()), kCombinedCols, 0);
  } else {
    // The two total rows get their own box, side by side with the row and column tests: left at
    // column 0, right at column 3, top on row 0, bottom on row 1.
    if (c == 0) Side(ACell, 'L');
    if (c == kCombinedCols - 1) Side(ACell, 'R', 2);
    if (r == 0) Side(ACell, 'T');
    if (r == 1) Side(ACell, 'B', 2);
  }
  ShadeRow(ACell);
  if (c == 0) {
    if (ABand == abData)
      Caption(ACell, r < static_cast<int>(ASource.MonthCaptions.size()) ? ASource.MonthCaptions[static_cast<size_t>(r)]
                                                                        : std::string());
    else
      Caption(ACell, r == 0 ? "Total/ha/d" : "Total/ha");
    return;
  }
  ACell.SetDecimals(1);
  // Both total rows get code 0, and so does a data row past the last month; the next test tells
  // them apart.
  const int code = ABand == abData && r < static_cast<int>(ASource.MonthCodes.size())
                       ? ASource.MonthCodes[static_cast<size_t>(r)]
                       : 0;
  // Without this return, SetsOf would take the 0 for the display range and a surplus month row
  // would show the whole period's figures.
  if (ABand == abData && code == 0) return;
  const TCombinedSets sets = SetsOf(ASource, code);
  // Total row 0 is the daily average over the display range, and row 1 is the sum over it.
  const bool totalPerHa = ABand == abTotal && r == 1;
  if (group == cgPGR)
    PGRValue(ACell, sets, totalPerHa, ASource.FarmArea, ABand == abData ? -1 : ASource.DisplayDays);
  else
    DemandValue(ACell, sets, totalPerHa, ASource.FarmArea);
}
