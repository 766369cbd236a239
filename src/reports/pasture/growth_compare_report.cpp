/*
 * Sets a farm's modelled potential growth beside its pasture curves, as table cells, legend rows
 * and plot points. Refresh takes farm, plan, periods and calendar from the selection and sizes the
 * table; the other methods read those borrowed pointers, so it must run first, and again after a
 * change of selection, ten-day mode or curve list. The methods that read modelled values call
 * ForceRun before they do so. Deleting a curve through its close box refreshes the report by
 * itself.
 */
#include "reports/pasture/growth_compare_report.h"

#include <algorithm>
#include <cmath>

#include "common/app/undo_log.h"
#include "common/draw/color_utils.h"
#include "common/text/text_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_site_list.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "reports/pasture/band_text.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

constexpr int kTableMonths = 12;
constexpr int kYearMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Column 1 of the table and the plot's own line both take their rate from here, so the two agree.
float FarmPot2Daily(const TModelPeriodSet& ASet) {
  return ASet.GetData().GetPasture().GetGrowth().GetDailyByCode(pgrPot2, 'F');
}

}  // namespace

// Index 0 asks for the whole month. Months without a value add nothing: a curve with only January
// at 20 totals 20 × 31 = 620, and one with no values returns true with 0. ATotal is 0 when the
// result is false.
bool CurveAnnualTotal(const TPastureSite& ASite, double& ATotal) {
  ATotal = 0;
  if (ASite.GetStatus() == ssSpread) return false;
  for (int m = 1; m <= 12; ++m)
    if (ASite.GetHasValue(m, 0)) ATotal += double{ASite.GetByMonth(m, 0)} * kYearMonthDays[m - 1];
  return true;
}

void TGrowthCompareReport::Refresh(TUndoObject* ASelection) {
  // The selection is kept because CloseBoxClick refreshes with it. The pointers are cleared first,
  // so that a selection that is neither farm nor plan leaves none of the former ones behind.
  FSelection = ASelection;
  FPlan = nullptr;
  FFarm = nullptr;
  FModelPeriods = nullptr;
  FCal = nullptr;
  const char code = ASelection ? ASelection->GetCode() : '?';
  // Type and code must both match; otherwise the object counts as no selection.
  if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && code == 'F') {
    FFarm = farm;
    FPlan = farm->GetPlan();
  } else if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && code == 'P') {
    FPlan = plan;
    FFarm = plan->GetOwnerFarm();
  }
  // A farm without a plan keeps its curve columns but has no calendar, so its data rows stay
  // empty.
  if (FPlan) {
    FModelPeriods = FPlan->GetModelPeriods()->GetAllUnits();
    FCal = FPlan->GetCal();
  }
  // The table covers the first twelve months of the display range, fewer for a shorter range.
  const int months = FCal ? std::min(kTableMonths, FCal->GetDisplay().GetCount()) : kTableMonths;
  FMaxRow = TableMaxRow(months, FTenDaily);
  // FMaxRow and FMaxCol are last indexes, not counts. Three curves give FMaxCol 4, which is five
  // columns: the month, the farm's own and the three curves.
  FMaxCol = CurveCount() + 1;
}

int TGrowthCompareReport::CurveCount() const { return FFarm ? FFarm->GetPastureCurves().GetCount() : 0; }

// An index out of range gives null, so the cell methods can pass column - 2 unchecked.
TPastureSite* TGrowthCompareReport::Curve(int AIndex) const {
  if (AIndex < 0 || AIndex >= CurveCount()) return nullptr;
  return FFarm->GetPastureCurves().GetSite(AIndex);
}

void TGrowthCompareReport::HeaderCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  if (row == 0) frame.Top().Show();
  if (col == 0) frame.Left().Show();
  if (col == FMaxCol) frame.Right().Shadow();
  // Column 0 of the top row spans the whole table, so the other cells of that row get no text.
  if (row == 0) {
    if (col != 0) return;
    ACell.SetText("Potential Growth (kg DM/ha/d)");
    ACell.SetColSpan(FMaxCol + 1);
    frame.Right().Shadow();
    return;
  }
  if (col == 0) {
    // The month caption sits in row 1 and spans row 2, whose own cell is left alone.
    if (row != 1) return;
    ACell.SetText("Month");
    ACell.SetRowSpan(2);
    ACell.SetOwnerDraw(true);
    frame.Bottom().Show();
    return;
  }
  std::string caption;
  if (col == 1) {
    caption = kThisFileCaption;
  } else if (const TPastureSite* site = Curve(col - 2)) {
    caption = site->GetCaption();
  } else {
    return;
  }
  // A caption is spread over header rows 1 and 2. Each of the two cells splits the whole caption
  // again and takes its half.
  const auto lines = SplitInTwoLines(caption);
  ACell.SetText(row == 1 ? lines.first : lines.second);
}

TMonthEra TGrowthCompareReport::RowEra(int ARow) const { return TableRowEra(FCal, ARow, FTenDaily); }

void TGrowthCompareReport::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (!FCal) return;
  const TMonthRange& display = FCal->GetDisplay();
  int part = 0;
  // This call also fills part, which selects the whole month (0) or one of its ten-day thirds in
  // the lookups below.
  const TMonth* month = TableRowMonth(display, row, FTenDaily, part);
  if (!month) return;
  TableDataCellLook(ACell, FMaxCol, FMaxRow, FTenDaily, 0);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  ACell.SetDecimals(1);
  if (col == 0) {
    MonthCaptionCell(ACell, display, FMaxRow, FTenDaily, true);
    return;
  }
  if (col == 1) {
    if (!FModelPeriods) return;
    FModelPeriods->ForceRun(false);
    const TModelPeriodSet* set = FModelPeriods->GetMonthByCode(month->GetCode(), part);
    if (!set) return;
    const float value = FarmPot2Daily(*set);
    // Rates closer to zero than 0.05 become a plain 0 before the cell rounds to one decimal, so
    // -0.03 does not reach it as a negative number.
    ACell.SetAsFloat(std::fabs(value) < 0.05f ? 0.0f : value);
    return;
  }
  const TPastureSite* site = Curve(col - 2);
  if (!site) return;
  // Curves are looked up by calendar month, not by display position, so a January row reads the
  // curve's January value whatever its year.
  const int calendarMonth = month->GetMonth();
  // A range curve has no single number: its cell takes text, and a wider sample string to make
  // room for it. For other curves a month without a value stays blank instead of showing 0.
  if (site->GetStatus() == ssSpread) {
    ACell.SetWideStr("00.0 - 00.0");
    ACell.SetText(site->GetRange(calendarMonth, part));
  } else if (site->GetHasValue(calendarMonth, part)) {
    ACell.SetAsFloat(site->GetByMonth(calendarMonth, part));
  }
}

void TGrowthCompareReport::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (TotalRowCell(ACell, FMaxCol, "0000", "Total (kg DM/ha)")) return;
  if (col == 1) {
    if (!FModelPeriods) return;
    FModelPeriods->ForceRun(false);
    // The farm's total covers the display range, while a curve's total below covers a calendar
    // year whichever months are shown.
    ACell.SetAsFloat(FModelPeriods->GetDisplay().GetData().GetPasture().GetGrowth().GetByType(pgrPot2).GetByCode('F'));
    return;
  }
  const TPastureSite* site = Curve(col - 2);
  double total = 0;
  if (site && CurveAnnualTotal(*site, total)) ACell.SetAsFloat(static_cast<float>(total));
}

// Row numbers here must stay in step with CloseBoxClick, which turns a row back into a curve index
// by subtracting 2: curve 0 is on row 2.
std::vector<TGrowthCompareLegendRow> TGrowthCompareReport::LegendRows() const {
  std::vector<TGrowthCompareLegendRow> rows;
  rows.push_back({1, kThisFileCaption, kThisFileColour, -1});
  for (int i = 0; i < CurveCount(); ++i) {
    const TPastureSite& site = *Curve(i);
    const TColour colour = static_cast<TColour>(site.GetColor());
    // Range curves get a lightened swatch, which sets them apart from curves with single values.
    rows.push_back({i + 2, site.GetCaption(), site.GetStatus() == ssSpread ? LightenColor(colour, 70) : colour, i});
  }
  return rows;
}

bool TGrowthCompareReport::CloseBoxClick(int ARow) {
  const int index = ARow - 2;
  if (!FFarm || index < 0 || index >= CurveCount()) return false;
  // An entry of its own, so that the Undo command can bring the curve back.
  if (TUndoLog* log = FindUndoLog()) log->Add("Delete", "Growth Curve", Curve(index)->GetCaption());
  FFarm->SaveSnapshot();
  FFarm->GetPastureCurves().DeleteItem(index);
  // FMaxCol still counts the deleted curve until this refresh.
  Refresh(FSelection);
  return true;
}

float TGrowthCompareReport::PlotMax() const {
  if (!FModelPeriods) return 60;
  FModelPeriods->ForceRun(false);
  return FModelPeriods->GetDisplay().MaxGrowthRate1();
}

std::vector<TCoverStep> TGrowthCompareReport::FarmLine() const {
  std::vector<TCoverStep> steps;
  if (!FModelPeriods || !FCal) return steps;
  FModelPeriods->ForceRun(false);
  const TMonthRange& display = FCal->GetDisplay();
  float start = 0;
  for (int i = 0; i < display.GetCount(); ++i) {
    const TMonth* month = display.GetMonths().GetMonth(i);
    if (!month) continue;
    // Each point lies at the middle of its month, in days from the display start. A first month of
    // 31 days and a second of 28 give 15.5 and (31 + 59) / 2 = 45.
    const float end = start + static_cast<float>(month->GetDays());
    // A month without a model set adds no point, but its days still count, so later points keep
    // their place.
    if (const TModelPeriodSet* set = FModelPeriods->GetMonthByCode(month->GetCode(), 0))
      steps.push_back({(start + end) / 2, FarmPot2Daily(*set), steps.empty(), month->GetEra() == meFuture});
    start = end;
  }
  return steps;
}

// The export runs the same cell methods as the grid, so a change to a cell's text appears in both.
std::string TGrowthCompareReport::CsvText(bool AHeader) const {
  std::string text;
  if (AHeader) text += BandCsvLines(ColCount(), 3, [this](TReportCell& ACell) { HeaderCell(ACell); });
  text += BandCsvLines(ColCount(), RowCount(), [this](TReportCell& ACell) { DataCell(ACell); });
  return text + BandCsvLines(ColCount(), 1, [this](TReportCell& ACell) { TotalCell(ACell); });
}
