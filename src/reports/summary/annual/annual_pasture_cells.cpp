// The pasture and feed tabs of the annual report: "PGR", "Supply", "Demand(Mth)" and "Demand".
#include "controls/grid/report_cell.h"
#include "model/core/plan.h"
#include "model/land/blocks.h"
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
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/periods/transaction_field.h"
#include "reports/summary/annual/annual_cell_kit.h"

namespace annual_kit {
namespace {

// Returns a reference into the given set, so it must not be kept longer than the set.
const TSimpleField& Growth(const TModelPeriodSet& ASet, TPGRType AType) {
  return ASet.GetData().GetPasture().GetGrowth().GetByType(AType);
}

// Two independent choices: which demand field to read, with or without the shed, and whether to
// take all feed or only the supplements in it. The result refers into the set. "Demand(Mth)" asks
// for the field without the shed, "Demand" for the one with it.
const TSimpleField& StdDM(const TStockPeriodSet& ASet, bool AInclShed, bool ASupplement = false) {
  const TStockSubData& onFarm = ASet.GetData().GetOnFarm();
  const TDietField& diet = AInclShed ? onFarm.GetDemandInclShed() : onFarm.GetDemandField();
  return ASupplement ? diet.GetSupplement().GetEaten().GetStdDM() : diet.GetTotal().GetEaten().GetStdDM();
}

// Turns a table row into its month code and gives 0 for a row outside the list, so the month
// lookups never index past the end.
int MonthCode(const TAnnualSource& ASource, int ARow) {
  return ARow >= 0 && ARow < static_cast<int>(ASource.MonthCodes.size()) ? ASource.MonthCodes[static_cast<size_t>(ARow)]
                                                                         : 0;
}

void MonthCaption(TReportCell& ACell, const TAnnualSource& ASource) {
  // A negative row would wrap to a huge unsigned number and fail the size test as well, giving an
  // empty caption.
  const auto row = static_cast<size_t>(ACell.Row());
  Caption(ACell, row < ASource.MonthCaptions.size() ? ASource.MonthCaptions[row] : std::string());
}

// The header of "Supply" and "Demand": an empty corner over both rows, the three areas over "Area".
void AreaHeader(TReportCell& ACell) {
  const int r = ACell.Row(), c = ACell.Col();
  if (c == 0 && r == 0) {
    ACell.SetRowSpan(2);
    ACell.SetColWidth(2);
  } else if (r == 0) {
    // The empty first entry lets the column index the list directly, though column 0 of this row
    // is handled above.
    static const char* const kAreas[] = {"", "Grazing", "Effective", "Total"};
    ACell.SetText(kAreas[c]);
  } else if (c > 0) {
    ACell.SetText("Area");
  }
  OuterSides(ACell, 2, 4, 1);
}

// "(excl. N)" or nothing over both rows, then "kgDM/ha/d" over the value columns and their captions in row 1.
void PerDayHeader(TReportCell& ACell, const char* ACorner, int ACols, const std::vector<const char*>& AColumns) {
  const int r = ACell.Row(), c = ACell.Col();
  if (c == 0 && r == 0) {
    ACell.SetRowSpan(2);
    ACell.SetBold(false);
    ACell.SetText(ACorner);
  } else if (r == 0 && c == 1) {
    // Spans the value columns only: one for "PGR" with 2 columns, four for "Demand(Mth)" with 5.
    ACell.SetColSpan(ACols - 1);
    // Value column c takes caption c - 1; a column without a caption is left empty.
    ACell.SetText("kgDM/ha/d");
  } else if (r == 1 && c >= 1 && c - 1 < static_cast<int>(AColumns.size())) {
    ACell.SetText(AColumns[static_cast<size_t>(c - 1)]);
  }
  OuterSides(ACell, 2, ACols, 1);
}

// Frames the two-row totals band, per day in row 0 and over the period in row 1, which closes the
// table below the month rows.
void TotalSides(TReportCell& ACell, int ACols) {
  if (ACell.Col() == 0) Side(ACell, 'L');
  if (ACell.Col() == ACols - 1) Side(ACell, 'R', 2);
  if (ACell.Row() == 0) Side(ACell, 'T');
  if (ACell.Row() == 1) Side(ACell, 'B', 2);
}

// Month rows read a set of their own, while the two total rows read the set of the display range.
// The totals are therefore not summed or averaged from the rows above them.
void PGRCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  const int r = ACell.Row(), c = ACell.Col();
  if (ABand == abHeader) {
    PerDayHeader(ACell, "(excl. N)", 2, {"Potential"});
    return;
  }
  TPlan* plan = ASource.Plan;
  if (ABand == abData) {
    OuterSides(ACell, static_cast<int>(ASource.MonthCodes.size()), 2, 0);
    if (c == 0) {
      MonthCaption(ACell, ASource);
    } else if (plan) {
      // A month without a set leaves its value empty and does not affect the other months.
      if (TModelPeriodSet* month = AnnualMonthModel(*plan, MonthCode(ASource, r)))
        Value(ACell, month->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2), 1);
    }
    return;
  }
  TotalSides(ACell, 2);
  if (c == 0) {
    Caption(ACell, r == 0 ? "Total/ha/d" : "Total/ha");
    return;
  }
  TModelPeriodSet* model = plan ? AnnualDisplayModel(*plan) : nullptr;
  if (!model) return;
  if (r == 0)
    Value(ACell, model->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2), 1);
  else
    Value(ACell, Growth(*model, pgrPot2).GetPerFarmHa(), 0);
}

// Rows 2 to 5 restate production per hectare of the column's area. Row 0 is that area itself, and
// row 1 is per farm hectare in all three columns.
void SupplyCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  if (ABand == abHeader) {
    AreaHeader(ACell);
    return;
  }
  const int r = ACell.Row(), c = ACell.Col();
  OuterSides(ACell, 6, 4, 2);
  if (c == 0) {
    static const char* const kCaptions[] = {
        "Area (ha)", "Potential Pasture Production (tDM/ha)", "Nitrogen Boost (tDM/ha)", "Pasture Losses (tDM/ha)",
        "Net Pasture Production (tDM/ha)", "Feed Conserved (tDM/ha)"};
    Caption(ACell, r < 6 ? kCaptions[r] : "", 2);
    return;
  }
  ACell.SetDecimals(2);
  if (!ASource.Plan) return;
  const float area = ASource.Areas.Get(c - 1);
  // Comes before the area check, so the area is passed on for display even when it is zero.
  if (r == 0) {
    Value(ACell, area, 0);
    return;
  }
  TModelPeriodSet* model = AnnualDisplayModel(*ASource.Plan);
  if (r == 1) {
    // Dividing by 1000 turns kg into tonnes: 9,500 kg/ha shows 9.50. The column's own area plays
    // no part.
    if (model && ASource.Areas.Total > 0) Value(ACell, Growth(*model, pgrPot2).GetPerFarmHa() / 1000, 2);
    return;
  }
  // Protects the division on the next line and the one in row 5.
  if (area <= 0) return;
  // Rescales a figure per grazed hectare to the column's area. With 200 ha grazed and 250 ha in
  // the column, d is 0.8 and 10,000 kg per grazed hectare becomes 8.00 tDM/ha.
  const double d = ASource.Areas.Grazing / area;
  switch (r) {
    case 2:
      if (model) Value(ACell, Growth(*model, pgrNBoost).GetPerGrazeHa() * d / 1000, 2);
      break;
    case 3:
      if (model)
        Value(ACell,
              (double{Growth(*model, pgrAdj2).GetPerGrazeHa()} + Growth(*model, pgrNBoost).GetPerGrazeHa() -
               Growth(*model, pgrNet2).GetPerGrazeHa()) * d / 1000,
              2);
      break;
    case 4:
      if (model) Value(ACell, Growth(*model, pgrNet2).GetPerGrazeHa() * d / 1000, 2);
      break;
    // Conserved feed is a total in kg, so it is divided by the area directly and needs no model
    // set: 50,000 kg over 250 ha shows 0.20.
    case 5: Value(ACell, ASource.Figures.FCons / (double{area} * 1000), 2); break;
    default: break;
  }
}

// The same demand field serves four area bases. Month rows and the first total row are daily
// rates; the second total row is the amount for the display range.
void DemandMthCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  const int r = ACell.Row(), c = ACell.Col();
  if (ABand == abHeader) {
    PerDayHeader(ACell, "", 5, {"Grazing", "Effective", "Whole", "Grazing (Test)"});
    return;
  }
  if (ABand == abData)
    OuterSides(ACell, static_cast<int>(ASource.MonthCodes.size()), 5, 0);
  else
    TotalSides(ACell, 5);
  if (c == 0) {
    if (ABand == abData)
      MonthCaption(ACell, ASource);
    else
      Caption(ACell, r == 0 ? "Total/ha/d" : "Total/ha");
    return;
  }
  TPlan* plan = ASource.Plan;
  if (!plan) return;
  // The band decides between the month's set and the display set. Stock and land must follow the
  // same choice, or an amount would be divided by the area of another period.
  TStockPeriodSet* stock = ABand == abData ? AnnualMonthStock(*plan, MonthCode(ASource, r)) : AnnualDisplayStock(*plan);
  TLandPeriodSet* land = ABand == abData ? AnnualMonthLand(*plan, MonthCode(ASource, r)) : AnnualDisplayLand(*plan);
  // Stock is required, land is optional: without it the cash crop and pasture areas below count as
  // 0.
  if (!stock) return;
  const TSimpleField& eaten = StdDM(*stock, false);
  // Keeps amount, per-hectare getter and decimals in step, so a daily rate is never mixed with a
  // period total.
  const bool daily = ABand == abData || r == 0;
  const int decimals = daily ? 1 : 0;
  const float amount = daily ? eaten.GetDaily() : eaten.GetTotal();
  const float cashCrop = land ? land->GetData().GetArea().GetCashCrop() : 0;
  const float pasture = land ? land->GetData().GetArea().GetPasture() : 0;
  switch (c) {
    case 1: Value(ACell, daily ? eaten.GetDailyPerGrazeHa() : eaten.GetPerGrazeHa(), decimals); break;
    // The effective area is the block total less cash crop: 6,000 kg a day over 320 - 20 = 300 ha
    // shows 20.0.
    case 2: Ratio(ACell, amount, double{plan->GetBlocks().GetAreaTotal(-1)} - cashCrop, decimals, true); break;
    case 3: Value(ACell, daily ? eaten.GetDailyPerFarmHa() : eaten.GetPerFarmHa(), decimals); break;
    case 4: Ratio(ACell, amount, pasture, decimals, true); break;
    default: break;
  }
}

// Relates demand and product of the display range to the column's area. Rows 1, 5 and 6 do not use
// the area, so they read the same in all three columns.
void DemandCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  if (ABand == abHeader) {
    AreaHeader(ACell);
    return;
  }
  const int r = ACell.Row(), c = ACell.Col();
  OuterSides(ACell, 7, 4, 2);
  if (c == 0) {
    static const char* const kCaptions[] = {"Total Feed Eaten (tDM/ha)", "Demand from Supplements (%)",
                                            "Standardised Stocking Rate (SU/ha)", "", "Net Product (kg/ha)",
                                            "Feed Conversion Efficiency", "Sheep:Beef:Deer Ratio"};
    // Row 3 names the mid-winter month and is built at run time; the empty entry in the list only
    // keeps the later captions at their row numbers.
    Caption(ACell, r == 3 ? WinteredCaption(ASource.MidWinterMonth) : r < 7 ? kCaptions[r] : "", 2);
    return;
  }
  ACell.SetDecimals(2);
  TPlan* plan = ASource.Plan;
  TStockPeriodSet* stock = plan ? AnnualDisplayStock(*plan) : nullptr;
  // Also covers a missing plan, since stock is then null; row 3 relies on this when it
  // dereferences the plan.
  if (!stock) return;
  const double area = ASource.Areas.Get(c - 1);
  const double days = ASource.DisplayDays;
  const double daily = StdDM(*stock, true).GetDaily();
  const TStockSubData& onFarm = stock->GetData().GetOnFarm();
  // Product adds carcass and wool weight change to shorn wool and velvet; rows 4 and 5 share it.
  const double product = double{onFarm.GetCarcassWtChange()} + onFarm.GetWoolWtChange() +
                         onFarm.GetWoolShorn().GetTotal() + onFarm.GetVelvet().GetTotal();
  switch (r) {
    // The daily rate times the days gives the total eaten, and 1000 turns kg into tonnes:
    // 1,650,000 kg over 300 ha shows 5.50.
    case 0: Ratio(ACell, daily * days, area * 1000, 2, true); break;
    case 1: Ratio(ACell, StdDM(*stock, true, true).GetDaily() * 100.0, daily, 1); break;
    // The same total with 550 in place of 1000: 1,650,000 / (300 * 550) = 10.0.
    case 2: Ratio(ACell, daily * days, area * 550, 1, true); break;
    case 3: {
      double wintered = 0;
      for (int code : ASource.MonthCodes)
        if (code % 100 == ASource.MidWinterMonth)
          if (TStockPeriodSet* month = AnnualMonthStock(*plan, code))
            wintered += month->GetData().GetOnFarm().GetInitial().GetTotLiveWt();
      Ratio(ACell, wintered, area, 0, true);
      break;
    }
    case 4: Ratio(ACell, product, area, 0, true); break;
    case 5: Ratio(ACell, daily * days, product, 1); break;
    case 6:
      ACell.SetText(SpeciesRatioText(onFarm.GetDMSheep().GetDM().GetDaily(), onFarm.GetDMBeef().GetDM().GetDaily(),
                                     onFarm.GetDMDeer().GetDM().GetDaily()));
      break;
    default: break;
  }
}

}  // namespace

// Each tab handles its own bands; a group outside these four leaves the cell untouched.
void PastureCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  switch (ACell.Group()) {
    case agPGR: PGRCell(ABand, ACell, ASource); break;
    case agSupply: SupplyCell(ABand, ACell, ASource); break;
    case agDemandMth: DemandMthCell(ABand, ACell, ASource); break;
    case agDemand: DemandCell(ABand, ACell, ASource); break;
    default: break;
  }
}

}  // namespace annual_kit
