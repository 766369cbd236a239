/*
 * Computes stacked demand series, legend and table cells from a plan's demand periods. Refresh
 * selects the plan, calendar and period list; the other members read those pointers, so it must
 * run again before they are used on a changed selection. Days are counted from the start of the
 * display range in the plot, but passed as calendar dates when the table asks the period list for
 * a mean. Without periods the results shrink to empty series, zeros and the single fixed legend
 * entry.
 */
#include "reports/pasture/farm_demand_report.h"

#include "common/month_code.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/periods/demand_period.h"
#include "model/periods/demand_period_list.h"
#include "model/periods/demand_period_list_set.h"
#include "reports/pasture/plot_table_pattern.h"

void TFarmDemandReport::Refresh(TUndoObject* ASelection, int AUnit, bool ATenDaily) {
  FTenDaily = ATenDaily;
  FPlan = nullptr;
  FCal = nullptr;
  FDemandPeriods = nullptr;
  const char code = ASelection ? ASelection->GetCode() : '?';
  if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && code == 'F' && farm->FindPlan()) {
    FPlan = farm->FindPlan();
    FCal = &farm->GetCalendar();
  } else if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && code == 'P') {
    FPlan = plan;
    FCal = plan->GetCal();
  }
  // Any other selection keeps nothing of an earlier one: its farm may have been closed since.
  if (FPlan) FDemandPeriods = &FPlan->DemandPeriods().GetByUnit(AUnit);
  // Without a calendar the row count is worked out for 12 months, so the table keeps its usual
  // size.
  FMaxRow = TableMaxRow(FCal ? FCal->GetDisplay().GetCount() : 12, FTenDaily);
}

std::vector<TFarmDemandLegendEntry> TFarmDemandReport::Legend() const {
  std::vector<TFarmDemandLegendEntry> legend{{"Net Demand", kNetDemandGreen}};
  if (!FDemandPeriods) return legend;
  if (FDemandPeriods->AnyFarmSupp()) legend.push_back({"Farm Supp", kFarmSuppOrange});
  if (FDemandPeriods->AnyUnitSupp()) legend.push_back({"Unit Supp", kUnitSuppBlue});
  if (FDemandPeriods->AnyMobSupp()) legend.push_back({"Mob Supp", kMobSuppYellow});
  return legend;
}

TColour TFarmDemandReport::SeriesColour(int AIndex) {
  static constexpr TColour kColours[] = {kNetDemandGreen, kFarmSuppOrange, kUnitSuppBlue, kMobSuppYellow};
  // The order matches the series returned by Series, so an index means the same in both; an index
  // out of range gives 0.
  return AIndex >= 0 && AIndex < 4 ? kColours[AIndex] : 0;
}

std::vector<std::vector<TFarmDemandStep>> TFarmDemandReport::Series() const {
  std::vector<std::vector<TFarmDemandStep>> series(4);
  if (!FDemandPeriods || !FCal) return series;
  const int start = FCal->GetDisplay().GetStartDateInt();
  for (auto& steps : series) steps.reserve(static_cast<size_t>(FDemandPeriods->GetCount()));
  for (int i = 0; i < FDemandPeriods->GetCount(); ++i) {
    const TDemandPeriod& period = *FDemandPeriods->GetPeriod(i);
    const float x0 = static_cast<float>(period.GetStartDate() - start);
    // The end date is inclusive, so one day is added to make consecutive periods meet. With a
    // display start of 100, a period from 100 to 109 runs from x = 0 to 10, and the next one
    // begins at 10.
    const float x1 = static_cast<float>(period.GetEndDate() + 1 - start);
    const double mob = period.GetSuppMob().GetDailyME();
    const double unit = period.GetSuppUnit().GetDailyME();
    const double farm = period.GetSuppFarm().GetDailyME();
    series[0].push_back({x0, x1, period.GetDemand().GetDailyME()});
    // The series are running totals, not separate amounts. Mob 10, unit 20 and farm 30 give 60, 30
    // and 10; painted in order, each covers the lower part of the one before and leaves one
    // source's strip visible. Changing the order would hide the smaller series.
    series[1].push_back({x0, x1, static_cast<float>(unit + mob + farm)});
    series[2].push_back({x0, x1, static_cast<float>(unit + mob)});
    series[3].push_back({x0, x1, static_cast<float>(mob)});
  }
  return series;
}

float TFarmDemandReport::AxisMax() const { return FDemandPeriods ? 1.1f * FDemandPeriods->MaxDailyME() : 0; }

float TFarmDemandReport::Value(int ACol, int ARow, bool ATotal) const {
  // Indexed by column less one, so the order must follow the table's columns; the range test below
  // keeps the index within 0-4.
  static constexpr TDemandType kTypes[] = {dtSuppMob, dtSuppUnit, dtSuppFarm, dtNetDemand3, dtTotDemand};
  if (!FDemandPeriods || !FCal || ACol < 1 || ACol > kMaxCol) return 0;
  const TMonthRange& display = FCal->GetDisplay();
  int day1 = display.GetStartDateInt();
  int day2 = display.GetEndDateInt();
  // The total row asks for the whole display range directly instead of adding up or averaging the
  // rows, whose lengths differ.
  if (!ATotal) {
    int part = 0;
    const TMonth* month = TableRowMonth(display, ARow, FTenDaily, part);
    // A row beyond the display months has no days to average.
    if (!month) return 0;
    day1 = SubMonthStartDay(month->GetCode(), part);
    day2 = SubMonthEndDay(month->GetCode(), part);
  }
  return FDemandPeriods->GetDailyByType(kTypes[ACol - 1], day1, day2);
}

void TFarmDemandReport::HeaderCell(TReportCell& ACell) const {
  static const char* const kHeads[2][kMaxCol + 1] = {{"MJ ME/d", "Mob", "Unit", "Farm", "Net", "Total"},
                                                     {"", "Supp", "Supp", "Supp", "Demand", "Demand"}};
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  ACell.SetShrinkText(false);
  if (col <= 1) frame.Left().Show();
  if (col == 4) frame.Right().Show();
  // The border between the supplements and the total is set from both sides, as column 4's right
  // and column 5's left edge; change them together.
  if (col == 5) frame.Left().Show();
  // The frame edges above are set first, so they apply even to a cell without a caption.
  if (col < 0 || col > kMaxCol || row < 0 || row > 1) return;
  ACell.SetText(kHeads[row][col]);
  if (col == 0 && row == 0) {
    // The unit caption stands over both header rows, which is why its second-row text is empty.
    ACell.SetRowSpan(2);
    ACell.SetOwnerDraw(true);
    frame.Bottom().Show();
  }
}

void TFarmDemandReport::BodyCell(TReportCell& ACell, bool ATotal) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  // The total row stands alone: it passes 0 as its last row and never uses the ten-day look.
  TableDataCellLook(ACell, kMaxCol, ATotal ? 0 : FMaxRow, FTenDaily && !ATotal, 1);
  TCellFrame& frame = ACell.Frame();
  if (ATotal) {
    frame.Top().Show();
    frame.Bottom().Shadow();
    ACell.SetColor(kDataRowColor);
  }
  // These edges come after the shared cell look and repeat the header's column borders so the
  // lines run on through the body.
  if (col == 0) frame.Right().Show();
  if (col <= 1) frame.Left().Show();
  if (col == 4) frame.Right().Show();
  if (col == 5) frame.Left().Show();
  ACell.SetBlankZero(true);
  ACell.SetDecimals(0);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("00000");
  // Without a calendar the cell keeps its look but gets neither caption nor value.
  if (!FCal) return;
  if (col == 0) {
    if (ATotal) {
      ACell.SetText("Total");
      ACell.SetAlignment(caCenter);
    } else {
      MonthCaptionCell(ACell, FCal->GetDisplay(), FMaxRow, FTenDaily, false);
    }
    return;
  }
  ACell.SetAsFloat(Value(col, row, ATotal));
}
