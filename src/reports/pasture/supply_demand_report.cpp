/*
 * Turns a selection's stock and model period lists into the supply and demand table, its CSV text
 * and the plot's lines. Refresh must run first: it picks the lists and the calendar, brings them
 * up to date and sets the row count. The cell methods and BuildLines then share one working
 * record, FData, which they refill from a diet and a feed record and read at once, so its figures
 * last only until the next fill. The deficit polygons are cut from the smoothed lines that
 * BuildLines prepares.
 */
#include "reports/pasture/supply_demand_report.h"

#include <algorithm>

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "frames/plot/smooth_line_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "reports/pasture/band_text.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

// The supply side's and the demand side's first and last columns, and the difference column: grey rules part them.
void GreyRules(TCellFrame& AFrame, int ACol) {
  // Each rule is set on both cells that share the edge: left of column 1 and right of column 0,
  // and likewise for 6 and 5 and for 10 and 9. A rule that moves has to be changed in both tests.
  if (ACol == 1 || ACol == 6 || ACol == 10) {
    AFrame.Left().Show();
    AFrame.Left().SetColor(kTenDayRuleGrey);
  }
  if (ACol == 0 || ACol == 5 || ACol == 9) {
    AFrame.Right().Show();
    AFrame.Right().SetColor(kTenDayRuleGrey);
  }
}

}  // namespace

// The value is worked out before the cell is touched, so a column without a figure returns with
// the cell's earlier text and look unchanged.
void SDValueCell(TReportCell& ACell, const TSDData& AData, int ACol, float ABoughtPct, int ADecimals, bool ABlankZero) {
  const TSDSubData& supply = AData.GetSupply();
  const TSDSubData& demand = AData.GetDemand();
  float value = 0;
  switch (ACol) {
    case 1: value = supply.GetPast(); break;
    case 2: value = supply.GetCrop(); break;
    case 3: value = supply.GetSupp(); break;
    case 4: value = supply.GetWaste(); break;
    case 5: value = supply.Total(); break;
    case 6: value = demand.GetPast(); break;
    case 7: value = demand.GetSupp(); break;
    case 8: value = demand.GetDeficit(); break;
    case 9: value = demand.Total(); break;
    // Supply 40 against demand 45 gives -5. The subtraction is done in double and narrowed to
    // float once.
    case 10: value = static_cast<float>(double{supply.Total()} - demand.Total()); break;
    case 11:
      // A share of 0 is still a figure and is written as 0; only a negative share means there is
      // none. The share is applied as a plain factor, so supplement demand 8 at 0.25 gives 2.
      if (ABoughtPct < 0) return;
      value = demand.GetSupp() * ABoughtPct;
      break;
    default: return;
  }
  ACell.SetDecimals(ADecimals);
  ACell.SetBlankZero(ABlankZero);
  ACell.SetAsFloat(value);
  // The sign is tested on the unrounded value, so -0.3 shown without decimals still takes the
  // negative colour.
  if (ACol == 10 && value < 0) ACell.SetTextColor(kNegativeTextColour);
}

void TSupplyDemandReport::Refresh(TUndoObject* ASelection, int AUnit) {
  // The table and the plot look up the stock's demand by FData's housing, so it is set before any
  // of them reads it.
  FData.SetHousing(ihField);
  // Only the farm set branch below fills these two flags, so they are cleared for every other
  // selection.
  FRangeWarning = false;
  FIsOffset = false;
  const char code = ASelection ? ASelection->GetCode() : '?';
  FCode = code;
  // A branch is taken only when both the object's type and its code letter match. A farm without a
  // current plan fails its test and ends in the last branch, which clears everything.
  if (auto* farms = dynamic_cast<TFarmData*>(ASelection); farms && code == 'A') {
    TAggregatePlan& combined = farms->GetCombined();
    FStockPeriods = &combined.GetStockPeriods();
    FLandPeriods = &combined.GetLandPeriods();
    FModelPeriods = &combined.GetModelPeriods();
    FRangeWarning = farms->RangeWarning();
    FIsOffset = farms->GetAlignYears();
    FCal = &farms->GetCal();
    FContext = &farms->GetContext();
  } else if (auto* block = dynamic_cast<TPastoralBlock*>(ASelection); block && code == 'B') {
    FStockPeriods = &block->GetStockPeriods();
    FModelPeriods = &block->GetModelPeriods();
    // AUnit narrows only the land periods here; the stock and model lists are the block's own.
    FLandPeriods = block->GetLandPeriods().GetByUnit(AUnit);
    FCal = block->GetCal();
    const TPlan* plan = TPlan::GetOwnerPlan(block);
    // Without an owning plan there is no context, and HeaderCell then uses the plain word
    // "Supplements".
    FContext = plan ? plan->GetContext() : nullptr;
  } else if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && code == 'F' && farm->GetPlan()) {
    TPlan& plan = *farm->GetPlan();
    FStockPeriods = plan.GetStockPeriods()->GetAllUnits();
    FLandPeriods = plan.GetLandPeriods()->GetAllUnits();
    FModelPeriods = plan.GetModelPeriods()->GetAllUnits();
    FCal = plan.GetCal();
    FContext = plan.GetContext();
  } else if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && code == 'P') {
    FStockPeriods = plan->GetStockPeriods()->GetByUnit(AUnit);
    FLandPeriods = plan->GetLandPeriods()->GetByUnit(AUnit);
    // A negative AUnit picks the model list for all units here, while the stock and land sets are
    // handed the number as it is.
    FModelPeriods = AUnit < 0 ? plan->GetModelPeriods()->GetAllUnits() : plan->GetModelPeriods()->GetByUnit(AUnit);
    FCal = plan->GetCal();
    FContext = plan->GetContext();
  } else {
    // Nothing of an earlier selection is kept: its farm may have been closed since.
    FStockPeriods = nullptr;
    FLandPeriods = nullptr;
    FModelPeriods = nullptr;
    FCal = nullptr;
    FContext = nullptr;
  }
  // The typed readers fill a stale list first; the sets are rebuilt from what the lists hold.
  if (FStockPeriods) {
    FStockPeriods->RunIfNeeded1();
    FStockPeriods->RefreshSets();
  }
  if (FLandPeriods) {
    FLandPeriods->RunIfNeeded1();
    FLandPeriods->RefreshSets();
  }
  if (FModelPeriods) {
    FModelPeriods->RunIfNeeded1();
    FModelPeriods->RefreshSets();
  }
  // The stock list is the input of this step, so it has to follow the refresh of both lists.
  if (FModelPeriods && FStockPeriods) FModelPeriods->UpdatePastureQuality(FStockPeriods);
  // Without a calendar the table still has 12 rows, or 36 in ten-day mode, and DataCell leaves
  // them empty.
  const int months = FCal ? FCal->GetDisplay().GetCount() : 12;
  FRowCount = FTenDaily ? months * 3 : months;
}

std::string TSupplyDemandReport::UnitsLabel() const {
  static const char* const kUnits[] = {"kg DM", "kg StdDM", "MJ ME", "Stock Units"};
  const TIntakeCode code = FData.GetCode();
  // The code is used as an index, so kUnits must keep the order of TIntakeCode up to icSU. With
  // the caption " Total" the label for dry matter reads "kg DM Daily Total".
  std::string label = code <= icSU ? kUnits[code] : "";
  if (code != icSU) label += " Daily";
  return label + FDenomCaption;
}

// The three header rows are built from spans: the cell that opens a span carries the text, and the
// cells it covers fall through to the default cases and stay empty. Names without a row span are
// split over rows 1 and 2, as "Pasture" above "Net Growth".
void TSupplyDemandReport::HeaderCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  if (row == 0) frame.Top().Show();
  if (row == 2) frame.Bottom().Show();
  if (col == 0) frame.Left().Show();
  // The last column is 11 with the bought column and 10 without it, so the shadowed edge moves
  // with FBought.
  if (col == MaxCol()) frame.Right().Shadow();
  const std::string supplements = FContext ? FContext->GetLabelSupplement(true) : "Supplements";
  const auto span = [&](const std::string& AText, int AColSpan, int ARowSpan) {
    ACell.SetText(AText);
    if (AColSpan > 1) ACell.SetColSpan(AColSpan);
    if (ARowSpan > 1) ACell.SetRowSpan(ARowSpan);
  };
  if (row == 0) {
    switch (col) {
      case 0:
        span("Month", 1, 3);
        ACell.SetOwnerDraw(true);
        // The bottom edge set above is only for cells that start in row 2. A cell that reaches
        // down there from a higher row has to show its lower edge itself.
        frame.Bottom().Show();
        frame.Right().Show();
        break;
      case 1:
        span("Supply " + UnitsLabel(), 5, 1);
        frame.Left().Show();
        frame.Right().Show();
        break;
      case 6:
        span("Demand " + UnitsLabel(), 4, 1);
        frame.Left().Show();
        frame.Right().Show();
        break;
      case 10:
        span("Difference", 1, 3);
        frame.Bottom().Show();
        frame.Left().Show();
        break;
      case 11: ACell.SetText("Bought"); break;
      default: break;
    }
    return;
  }
  if (row == 1) {
    switch (col) {
      case 1:
        ACell.SetText("Pasture");
        frame.Left().Show();
        break;
      case 2: ACell.SetText("Crop"); break;
      case 3:
      case 7:
        span(supplements, 1, 2);
        frame.Bottom().Show();
        break;
      case 4: ACell.SetText("Utilisation"); break;
      case 5:
      case 9:
        span("Total", 1, 2);
        frame.Bottom().Show();
        frame.Right().Show();
        break;
      case 6:
        span("Pasture", 1, 2);
        frame.Bottom().Show();
        break;
      case 8:
        span("Deficit", 1, 2);
        frame.Bottom().Show();
        break;
      case 11:
        // Its right side is the table's shadowed edge.
        span("Supp", 1, 2);
        frame.Bottom().Show();
        break;
      default: break;
    }
    return;
  }
  switch (col) {
    case 1:
      ACell.SetText("Net Growth");
      frame.Left().Show();
      break;
    case 2: ACell.SetText("Adjustment"); break;
    case 4: ACell.SetText("Waste"); break;
    default: break;
  }
}

void TSupplyDemandReport::DataLook(TReportCell& ACell, int AMaxRow) const {
  const int col = ACell.Col();
  // The shared table look goes first, so that the grey rules, the outer edges and the alignment
  // below are laid over it.
  TableDataCellLook(ACell, MaxCol(), AMaxRow, FTenDaily, 0);
  TCellFrame& frame = ACell.Frame();
  GreyRules(frame, col);
  if (col == 0) frame.Left().Show();
  if (col == MaxCol()) frame.Right().Shadow();
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("00000");
}

TMonthEra TSupplyDemandReport::RowEra(int ARow) const { return TableRowEra(FCal, ARow, FTenDaily); }

void TSupplyDemandReport::DataCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (!FCal) return;
  const TMonthRange& display = FCal->GetDisplay();
  int part = 0;
  // Sets part as well, which together with the month's code picks the matching set from both
  // period lists.
  const TMonth* month = TableRowMonth(display, row, FTenDaily, part);
  if (!month) return;
  DataLook(ACell, FRowCount - 1);
  if (col == 0) {
    MonthCaptionCell(ACell, display, FRowCount - 1, FTenDaily, FIsOffset);
    return;
  }
  if (!FModelPeriods || !FStockPeriods) return;
  TModelPeriodSet* model = FModelPeriods->GetMonthByCode(month->GetCode(), part);
  TStockPeriodSet* stock = FStockPeriods->GetMonthByCode(month->GetCode(), part);
  // The month column is finished by now, so a month that either list lacks keeps its caption and
  // only its figures stay empty.
  if (!model || !stock) return;
  const TDietField& diet = stock->GetData().GetOnFarm().GetDemandByHousing(FData.GetHousing());
  // The false asks for the same kind of figure as the "Average" row; TotalCell passes true for its
  // "Total" row alone.
  FData.Fill(diet, model->GetData().GetFeed(), false, FDenomCode);
  SDValueCell(ACell, FData, col, diet.GetBoughtPct(), Decimals(), true);
}

void TSupplyDemandReport::TotalCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  if (row == 0) frame.Top().Show();
  if (row == 1) frame.Bottom().Shadow();
  if (col == 0) frame.Left().Show();
  if (col == MaxCol()) frame.Right().Shadow();
  GreyRules(frame, col);
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("00000");
  if (col == 0) {
    ACell.SetText(row == 0 ? "Average" : "Total");
    ACell.SetAlignment(caCenter);
    return;
  }
  if (!FModelPeriods || !FStockPeriods) return;
  // The totals come from one fill with the sets of the whole display range; the rows above are not
  // added up.
  const TDietField& diet = FStockPeriods->GetDisplay().GetData().GetOnFarm().GetDemandByHousing(FData.GetHousing());
  FData.Fill(diet, FModelPeriods->GetDisplay().GetData().GetFeed(), row == 1, FDenomCode);
  // The bought share is a figure of the data rows: the totals leave its column empty.
  SDValueCell(ACell, FData, col, -1, row == 0 ? Decimals() : 0, false);
}

// Each day of a stock period adds one point to all three lines, so the lines have equal point
// counts and the same dates.
void TSupplyDemandReport::BuildLines(TSmoothLineList& ALines) {
  ALines.Clear();
  ALines.SetInterval(FSmooth);
  // The order of these calls fixes the line numbers that DeficitPolygons relies on. The lines are
  // added before the lists are tested, so a caller finds three lines, though empty, when there is
  // no data. The references are held across the later calls, so adding a line must not move the
  // earlier ones.
  TSmoothLine& demand = ALines.Add();
  TSmoothLine& met = ALines.Add();
  TSmoothLine& supply = ALines.Add();
  if (!FStockPeriods || !FModelPeriods) return;
  FStockPeriods->RefreshSets();
  TStockPeriodSet& all = FStockPeriods->GetAll();
  for (int i = 0; i < all.GetCount(); ++i) {
    const TStockPeriod& period = *all.GetPeriod(i);
    const TDietField& diet = period.GetData().GetOnFarm().GetDemandByHousing(FData.GetHousing());
    // Starts as null for each stock period because the diet changes with it: the first day then
    // always refills FData, even when the model period is the same as the day before.
    const TModelPeriod* filled = nullptr;
    float demandTotal = 0;
    float metTotal = 0;
    float supplyTotal = 0;
    const int start = period.GetStartDateInt();
    // The end is exclusive: a period of 10 days from day 100 gives points for days 100 to 109.
    for (int d = start; d < start + period.GetDays(); ++d) {
      const TModelPeriod* model = FModelPeriods->GetByDate(d);
      // Consecutive days in one model period give the same sums.
      if (model != filled || !filled) {
        if (model) {
          FData.Fill(diet, model->GetData().GetFeed(), false, FDenomCode);
        } else {
          // A day outside the model periods takes the totals of an emptied record; without this it
          // would repeat the figures of the last fill.
          FData.Clear();
        }
        demandTotal = FData.GetDemand().Total();
        // A demand of 50 with a deficit of 8 gives 42 met; the gap between the two lines is what
        // the plot shades.
        metTotal = static_cast<float>(double{demandTotal} - FData.GetDemand().GetDeficit());
        supplyTotal = FData.GetSupply().Total();
        filled = model;
      }
      TSmoothLine* const lines[] = {&demand, &met, &supply};
      // Must stay in the same order as lines, since the loop pairs them by index.
      const float values[] = {demandTotal, metTotal, supplyTotal};
      for (int k = 0; k < 3; ++k) {
        TSmoothDay& day = lines[k]->Days().Add();
        day.DateInt = d;
        day.Value = values[k];
      }
    }
  }
  // Comes after the last point, because the points were added straight to the day lists and the
  // smoothed output has to be made from all of them.
  for (int i = 0; i < ALines.Count(); ++i) ALines.GetLine(i).MarkStale();
}

float TSupplyDemandReport::AxisMax(const TSmoothLineList& ALines) const {
  // A largest value of 60 gives 66, which leaves headroom above the highest line.
  return FCal ? 1.1f * ALines.MaxValue1(*FCal) : 0.0f;
}

float TSupplyDemandReport::DayPosition(int ADate) const {
  return FCal ? static_cast<float>(ADate - FCal->GetDisplay().GetStartDateInt()) : 0.0f;
}

std::vector<TSDDeficitPolygon> TSupplyDemandReport::DeficitPolygons(TSmoothLineList& ALines) const {
  std::vector<TSDDeficitPolygon> polygons;
  if (ALines.Count() < 2) return polygons;
  const TSmoothPeriodList* demand = ALines.GetLine(0).Output();
  const TSmoothPeriodList* met = ALines.GetLine(1).Output();
  if (!demand || !met) return polygons;
  // The two outputs are paired by index, so the shorter one sets the limit.
  const int count = std::min(demand->Count(), met->Count());
  // The test keeps count - 1 from being -1, which as a size_t would ask for an enormous block.
  if (count > 1) polygons.reserve(static_cast<size_t>(count - 1));
  for (int i = 1; i < count; ++i) {
    const TSmoothPeriod& before = demand->GetPeriod(i - 1);
    const TSmoothPeriod& here = demand->GetPeriod(i);
    // A smoothed value is held flat across its own day, from x0 to x0 + 1, and the stretch from
    // the end of the earlier day is joined by a slope. Periods dated on days 4 and 7 give 5, 7 and
    // 8 here.
    const float x1Before = DayPosition(before.DateInt()) + 1;
    const float x0 = DayPosition(here.DateInt());
    const float x1 = x0 + 1;
    const float y0Before = before.Value();
    const float y0 = here.Value();
    const float y1Before = met->GetPeriod(i - 1).Value();
    const float y1 = met->GetPeriod(i).Value();
    // The outline runs forward along demand and back along demand met, which closes it without
    // crossing where demand is the higher: days 4 and 7 give X = 5, 7, 8, 8, 7, 5.
    polygons.push_back({{x1Before, x0, x1, x1, x0, x1Before}, {y0Before, y0, y0, y1, y1, y1Before}});
  }
  return polygons;
}

bool TSupplyDemandReport::ShowDeficit() {
  if (!FModelPeriods) return false;
  // Measured in dry matter per grazed hectare whatever unit and denominator the table uses, so
  // changing those does not make the legend entry come or go.
  return FModelPeriods->GetDisplay().GetData().GetFeed().GetDeficitPastureDM().GetPerGrazeHa() > 1.0f;
}

std::vector<TSDLegendRow> TSupplyDemandReport::LegendRows() {
  // The plot has three lines but demand met gets no entry of its own; it shows as the lower edge
  // of the deficit.
  std::vector<TSDLegendRow> rows{{1, "Supply", kSupplyLineColour}, {2, "Demand", kDemandLineColour}};
  if (ShowDeficit()) rows.push_back({3, "Deficit", kDeficitShadeColour});
  return rows;
}

// Runs the grid's own cell methods over each band, so the text follows the table. The 3 and the 2
// are the row counts that HeaderCell and TotalCell are written for and must change with them.
// FData is refilled on the way.
std::string TSupplyDemandReport::CsvText(bool AHeader) {
  std::string text;
  if (AHeader) text += BandCsvLines(ColCount(), 3, [this](TReportCell& ACell) { HeaderCell(ACell); });
  text += BandCsvLines(ColCount(), FRowCount, [this](TReportCell& ACell) { DataCell(ACell); });
  return text + BandCsvLines(ColCount(), 2, [this](TReportCell& ACell) { TotalCell(ACell); });
}
