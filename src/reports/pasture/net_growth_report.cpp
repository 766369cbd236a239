/*
 * Supplies the table cells, legend, axis ranges, bar series and CSV text of a net growth page.
 * Refresh resolves the selection through ModelScopeOf and stores the period list, calendar, row
 * and column limits and axis top, which the other methods then read, so it must come first. Table
 * values pass through NetGrowthValue, which serves both the daily rates of the data rows and the
 * totals, while the bars are read directly from the display periods.
 */
#include "reports/pasture/net_growth_report.h"

#include <cmath>

#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field1.h"
#include "reports/pasture/band_text.h"
#include "reports/pasture/model_scope.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

// How a table cell reads a model record: daily rates per hectare, or for the totals period totals per hectare or
// plain kilograms.
enum TNetGrowthRead { nrDaily, nrPerHa, nrKg };

// AArea picks the hectares to divide by and has no effect on nrKg, which is a plain total.
float GrowthOf(const TModelData& AData, TPGRType AType, TNetGrowthRead ARead, char AArea) {
  const TGrowthData& growth = AData.GetPasture().GetGrowth();
  switch (ARead) {
    case nrDaily: return growth.GetDailyByCode(AType, AArea);
    case nrPerHa: return growth.GetByType(AType).GetByCode(AArea);
    case nrKg: return growth.GetTotal(AType);
  }
  return 0;
}

float FeedOf(const TSimpleField1& AField, TNetGrowthRead ARead) {
  switch (ARead) {
    case nrDaily: return AField.GetDailyPerGrazeHa();
    case nrPerHa: return AField.GetPerGrazeHa();
    case nrKg: return AField.GetTotal();
  }
  return 0;
}

// Column ACol (1-9) of a record; false for a column without a value.
bool NetGrowthValue(const TModelData& AData, int ACol, TNetGrowthRead ARead, float& AValue) {
  // Grazed growth is read per area 'G'; column 1 alone asks for 'F', so its per-hectare figures
  // rest on a different area from the columns beside it.
  const auto grazed = [&](TPGRType AType) { return GrowthOf(AData, AType, ARead, 'G'); };
  const TFeedData& feed = AData.GetFeed();
  // Adjusted growth plus nitrogen boost is the base of columns 4, 5 and 9, summed in double and
  // narrowed only when stored.
  const double adjusted = double{grazed(pgrAdj2)} + grazed(pgrNBoost);
  switch (ACol) {
    case 1: AValue = GrowthOf(AData, pgrPot2, ARead, 'F'); return true;
    case 2: AValue = grazed(pgrAdj2); return true;
    case 3: AValue = grazed(pgrNBoost); return true;
    case 4: AValue = static_cast<float>(adjusted); return true;
    // The loss of potential is what gross growth falls short of the adjusted sum: 50 against a
    // gross growth of 46 gives 4.
    case 5: AValue = static_cast<float>(adjusted - FeedOf(feed.GetGrossGrowth(), ARead)); return true;
    case 6: AValue = FeedOf(feed.GetDecay(), ARead); return true;
    case 7: AValue = grazed(pgrNet2); return true;
    case 8: AValue = grazed(pgrLAILoss2); return true;
    case 9:
      // The remainder once the named losses and net growth are taken off. An adjusted sum of 50
      // with decay 8, net growth 38 and LAI loss 1 leaves 3.
      AValue = static_cast<float>(adjusted - FeedOf(feed.GetDecay(), ARead) - grazed(pgrNet2) - grazed(pgrLAILoss2));
      return true;
    default: return false;
  }
}

}  // namespace

// An empty list gives 0, while a list with entries gives at least 20.
float NetGrowthYMax(const std::vector<float>& ARates) {
  if (ARates.empty()) return 0;
  float top = 0;
  for (const float rate : ARates)
    if (top < rate) top = rate * 1.1f;
  // Rounds to the ten above, and a top already on a ten still moves up one: 50 becomes 55 with
  // headroom and then 60.
  top = std::trunc(top / 10) * 10 + 10;
  return top < 20 ? 20 : top;
}

// FTenDaily, FDiagnostic and FDgnReports are read here, so they need their values before the call;
// changing them later leaves the row and column limits stale.
void TNetGrowthReport::Refresh(TUndoObject* ASelection, int AUnit) {
  // This is the last row index, not a count: 0 is the per-hectare total alone and 1 adds the
  // kilogram total.
  FMaxTotRow = FDgnReports ? 1 : 0;
  const TModelScope scope = ModelScopeOf(ASelection, AUnit);
  FCode = scope.Code;
  FModelPeriods = scope.ModelPeriods;
  FPlan = scope.Plan;
  FBlock = scope.Block;
  FCal = scope.Cal;
  FRangeWarning = scope.RangeWarning;
  FIsOffset = scope.IsOffset;
  std::vector<float> rates;
  if (FModelPeriods) {
    TModelPeriodSet& shown = FModelPeriods->GetDisplay();
    rates.reserve(static_cast<size_t>(shown.GetCount()));
    for (int i = 0; i < shown.GetCount(); ++i) {
      const TGrowthData& growth = shown.GetPeriod(i)->GetData().GetPasture().GetGrowth();
      // The axis top is fitted to growth including nitrogen, the tallest series of the first two
      // bar groups.
      rates.push_back(static_cast<float>(double{growth.GetDailyPerGrazeHa(pgrAdj2)} +
                                         growth.GetDailyPerGrazeHa(pgrNBoost)));
    }
  }
  FYMax = FModelPeriods ? NetGrowthYMax(rates) : 0;
  // Without a calendar the table is sized as for 12 months.
  FMaxRow = TableMaxRow(FCal ? FCal->GetDisplay().GetCount() : 12, FTenDaily);
  // Columns 8 and 9 exist only in diagnostic mode.
  FMaxCol = FDiagnostic ? 9 : 7;
}

void TNetGrowthReport::HeaderCell(TReportCell& ACell) const {
  static const char* const kHeads[10][2] = {
      {"kgDM/ha/d", ""}, {"Potential", "Growth"}, {"Adjusted for", "Crop Area"}, {"Nitrogen", "Boost"},
      {"Adjusted", "+ N"}, {"Loss of", "Potential"}, {"Decay", ""}, {"Net", "Growth"}, {"LAI", "Loss"},
      {"Other", "Loss"}};
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  if (row == 0) frame.Top().Show();
  if (row == 1) frame.Bottom().Show();
  if (col == 0) frame.Left().Show();
  if (col == FMaxCol) frame.Right().Shadow();
  // Guards the index into the ten heading pairs.
  if (col < 0 || col > 9) return;
  ACell.SetText(kHeads[col][row == 0 ? 0 : 1]);
  // These two headings have an empty second line, so the upper cell spans both rows and has to
  // show the bottom edge that row 1 would otherwise give.
  if ((col == 0 || col == 6) && row == 0) {
    ACell.SetRowSpan(2);
    frame.Bottom().Show();
    if (col == 0) ACell.SetOwnerDraw(true);
  }
}

TMonthEra TNetGrowthReport::RowEra(int ARow) const { return TableRowEra(FCal, ARow, FTenDaily); }

void TNetGrowthReport::DataCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (!FCal) return;
  const TMonthRange& display = FCal->GetDisplay();
  int part = 0;
  const TMonth* month = TableRowMonth(display, row, FTenDaily, part);
  // Rows beyond the display range are left untouched, without even the look of a data cell.
  if (!month) return;
  TableDataCellLook(ACell, FMaxCol, FMaxRow, FTenDaily, 0);
  if (col == 0) ACell.Frame().Left().Show();
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  ACell.SetDecimals(1);
  if (col == 0) {
    // The caption needs only the calendar, so the month column is filled even when there are no
    // periods.
    MonthCaptionCell(ACell, display, FMaxRow, FTenDaily, FIsOffset);
    return;
  }
  if (!FModelPeriods) return;
  // Comes before the set is fetched, as it does in TotalCell before the display totals are read;
  // keep that order.
  FModelPeriods->ForceRun(false);
  const TModelPeriodSet* set = FModelPeriods->GetMonthByCode(month->GetCode(), part);
  float value = 0;
  // With no set the cell stays empty and does not show 0.
  if (!set || !NetGrowthValue(set->GetData(), col, nrDaily, value)) return;
  ACell.SetAsFloat(value);
  // Marks the diagnostic columns, in the same colour as the kilogram total row.
  if (col >= 8) ACell.SetTextColor(kDiagnosticMagenta);
}

void TNetGrowthReport::TotalCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  if (row == 0) frame.Top().Show();
  if (row == FMaxTotRow) frame.Bottom().Shadow();
  if (col == 0) frame.Left().Show();
  if (col == FMaxCol) frame.Right().Shadow();
  ACell.SetColor(kDataRowColor);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  // The data rows do not make this call; in the totals a zero is a result to be shown.
  ACell.SetBlankZero(false);
  ACell.SetDecimals(0);
  if (row == 1) ACell.SetTextColor(kDiagnosticMagenta);
  if (col == 0) {
    ACell.SetText(row == 0 ? "Total (kg DM/ha)" : "Total (kg DM)");
    ACell.SetAlignment(caCenter);
    return;
  }
  // The loss columns are figures of the data rows: the totals leave them empty.
  if (!FModelPeriods || col > 7) return;
  FModelPeriods->ForceRun(false);
  float value = 0;
  // Row 0 reads period totals per hectare and row 1 kilograms, both from the record of the whole
  // display range.
  if (NetGrowthValue(FModelPeriods->GetDisplay().GetData(), col, row == 0 ? nrPerHa : nrKg, value))
    ACell.SetAsFloat(value);
}

std::vector<TNetGrowthLegendRow> TNetGrowthReport::LegendRows(int AGroup) {
  switch (AGroup) {
    case 0: return {{1, "Potential Growth", kNetGrowthGreen}, {2, "Nitrogen Boost", kNitrogenBoostOrange}};
    case 1:
      return {{1, "Loss of Potential", kLossOfPotentialBlue}, {2, "Decay", kDecayTan}, {3, "Net Growth", kNetGrowthGreen}};
    case 2: return {{1, "Net Growth", kNetGrowthGreen}};
    default: return {};
  }
}

TNetGrowthRange TNetGrowthReport::GroupRange(int AGroup) {
  // Without periods or for an unknown group the range falls back to the stored axis top, which is
  // 0 when there are no periods.
  if (!FModelPeriods || AGroup < 0 || AGroup > 2) return {0, FYMax};
  const TModelPeriodSet& shown = FModelPeriods->GetDisplay();
  // The extremes come from the highest and lowest series of the group: group 0 stays within
  // adjusted growth, group 1 runs from it down to net growth, and group 2 uses net growth for
  // both.
  const TPGRType top = AGroup == 2 ? pgrNet2 : pgrAdj2;
  const TPGRType bottom = AGroup == 0 ? pgrAdj2 : pgrNet2;
  const float max = shown.GetMaxGrowthRate(top);
  const float min = shown.GetMinGrowthRate(bottom);
  TNetGrowthRange range;
  // A tenth of the spread is added as margin, below only when the minimum is negative. A maximum
  // of 60 and a minimum of -10 give 67 and -17.
  range.Max = max + (max - min) * 0.1f;
  range.Min = min >= 0 ? 0 : min - (max - min) * 0.1f;
  // The stored top covers the nitrogen boost, which the maximum taken above does not include, and
  // lifts the range when it is higher.
  if (FYMax > range.Max) range.Max = FYMax;
  if (range.Min > 0) range.Min = 0;
  return range;
}

std::vector<std::vector<TNetGrowthBar>> TNetGrowthReport::GroupSeries(int AGroup) {
  std::vector<std::vector<TNetGrowthBar>> series;
  if (!FModelPeriods || AGroup < 0 || AGroup > 2) return series;
  TModelPeriodSet& shown = FModelPeriods->GetDisplay();
  // A series is a full pass over the periods: AValue gives the bar of a period and AColour its colour.
  const auto pass = [&](auto AValue, auto AColour) {
    std::vector<TNetGrowthBar> bars;
    bars.reserve(static_cast<size_t>(shown.GetCount()));
    // Bars lie end to end on a day scale starting at 0, each as wide as its period has days.
    float x0 = 0;
    for (int i = 0; i < shown.GetCount(); ++i) {
      const TModelPeriod& period = *shown.GetPeriod(i);
      const float value = AValue(period.GetData());
      const float x1 = x0 + static_cast<float>(period.GetDays());
      bars.push_back({x0, x1, value, AColour(value)});
      x0 = x1;
    }
    series.push_back(std::move(bars));
  };
  const auto daily = [](TPGRType AType) {
    // AType is captured by value because the returned function outlives the call that made it.
    return [AType](const TModelData& AData) { return AData.GetPasture().GetGrowth().GetDailyPerGrazeHa(AType); };
  };
  const auto adjusted = [](const TModelData& AData) {
    const TGrowthData& growth = AData.GetPasture().GetGrowth();
    return static_cast<float>(double{growth.GetDailyPerGrazeHa(pgrAdj2)} + growth.GetDailyPerGrazeHa(pgrNBoost));
  };
  const auto fixed = [](TColour AColour) { return [AColour](float) { return AColour; }; };
  switch (AGroup) {
    case 0:
      // The order matters when the series are drawn over each other: the sum comes first and
      // growth without nitrogen second, so with 50 and 42 the orange left showing is the boost of
      // 8.
      pass(adjusted, fixed(kNitrogenBoostOrange));
      pass(daily(pgrAdj2), fixed(kNetGrowthGreen));
      break;
    case 1:
      // The three series work the same way from the top down. Values of 50, 46 and 38 leave 4 in
      // blue for lost potential, 8 in tan for decay and 38 in green for net growth.
      pass(adjusted, fixed(kLossOfPotentialBlue));
      pass([](const TModelData& AData) { return AData.GetFeed().GetGrossGrowth().GetDailyPerGrazeHa(); },
           fixed(kDecayTan));
      // Negative net growth takes the decay colour, since there is no growth left to show in
      // green.
      pass(daily(pgrNet2), [](float AValue) { return AValue < 0 ? kDecayTan : kNetGrowthGreen; });
      break;
    default: pass(daily(pgrNet2), fixed(kNetGrowthGreen)); break;
  }
  return series;
}

// The text comes from the same cell methods as the table, so a change to a cell's content shows up
// here too. The header is optional, but data rows and totals are both included on each call.
std::string TNetGrowthReport::CsvText(bool AHeader) {
  std::string text;
  if (AHeader) text += BandCsvLines(ColCount(), 2, [this](TReportCell& ACell) { HeaderCell(ACell); });
  text += BandCsvLines(ColCount(), RowCount(), [this](TReportCell& ACell) { DataCell(ACell); });
  // FMaxTotRow is an index, hence the added 1 for the number of total rows.
  return text + BandCsvLines(ColCount(), FMaxTotRow + 1, [this](TReportCell& ACell) { TotalCell(ACell); });
}
