/*
 * Tabulates the growth rates of one selection by month or ten-day third, with a total row. Refresh
 * takes the periods and calendar from ModelScopeOf and must run before cells are read. Data and
 * total cells force a model run, pick the figure with DiagnosticGrowth and pass it through
 * DiagnosticShown. FDenom is read as each cell is filled, so a new denominator takes effect
 * without a Refresh.
 */
#include "reports/pasture/growth_diagnostic_report.h"

#include <cmath>

#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field1.h"
#include "reports/pasture/model_scope.h"
#include "reports/pasture/plot_table_pattern.h"

std::string DiagnosticDenomCaption(int ADenom, const std::string& APrevious) {
  switch (ADenom) {
    case 0: return "Total";
    case 1: return "/Graze ha";
    case 2: return "/ha (unw.)";
    case 3: return "/Total ha";
    default: return APrevious;
  }
}

float DiagnosticGrowth(const TGrowthData& AGrowth, int ACol, int ADenom, bool ADaily) {
  if (ACol < 1 || ACol > TGrowthDiagnosticReport::kMaxCol) return 0;
  // Column 1 becomes enum value 0, so the order of TPGRType, of this table's columns and of kHeads
  // must stay the same.
  const auto type = static_cast<TPGRType>(ACol - 1);  // Pot1 to Pot2 in column order
  const TSimpleField1& field = AGrowth.GetByType(type);
  if (ADenom == kDiagnosticDefaultDenom) {
    // With the default denominator the code depends on the column: column 2 (Adj1) reads 'G',
    // column 6 (Pot2) reads 'F'.
    const char code = type == pgrPot1 || type == pgrPot2 ? 'F' : 'G';
    return ADaily ? field.GetDailyByCode(code) : field.GetByCode(code);
  }
  return ADaily ? field.GetDailyByDenom(ADenom) : field.GetByDenom(ADenom);
}

// Works on the magnitude, so -0.04 and 0.04 both give 0, while 0.05 itself is kept.
float DiagnosticShown(float AValue) { return std::fabs(AValue) < 0.05f ? 0.0f : AValue; }

void TGrowthDiagnosticReport::Refresh(TUndoObject* ASelection, int AUnit, bool ATenDaily) {
  FTenDaily = ATenDaily;
  const TModelScope scope = ModelScopeOf(ASelection, AUnit);
  FCode = scope.Code;
  FModelPeriods = scope.ModelPeriods;
  FPlan = scope.Plan;
  FBlock = scope.Block;
  FCal = scope.Cal;
  FRangeWarning = scope.RangeWarning;
  FIsOffset = scope.IsOffset;
  // The whole display range gets rows, with no cap at twelve months. Without a calendar the 12
  // only gives FMaxRow a value, as RowCount is then 0.
  FMaxRow = TableMaxRow(FCal ? FCal->GetDisplay().GetCount() : 12, FTenDaily);
}

void TGrowthDiagnosticReport::HeaderCell(TReportCell& ACell) const {
  static const char* const kHeads[kMaxCol] = {"Pot1", "Adj1", "Net1", "Net2", "Adj2", "Pot2"};
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  // Its look, the top of the first row and the bottom of the second come from the page (TableHeaderCellLook).
  if (col == 0) frame.Left().Show();
  if (col < 0 || col > kMaxCol) return;
  if (row == 0) {
    if (col == 0) {
      ACell.SetText("Month");
      ACell.SetRowSpan(2);
      ACell.SetOwnerDraw(true);
      frame.Bottom().Show();
    } else if (col == 1) {
      ACell.SetText("kg DM");
      ACell.SetColSpan(kMaxCol);
      frame.Right().Shadow();
    }
    return;
  }
  if (col >= 1) ACell.SetText(kHeads[col - 1]);
}

TMonthEra TGrowthDiagnosticReport::RowEra(int ARow) const { return TableRowEra(FCal, ARow, FTenDaily); }

void TGrowthDiagnosticReport::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  TableDataCellLook(ACell, kMaxCol, FMaxRow, FTenDaily, 0);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("1,000,000");
  // Undivided totals are shown in whole kilograms, per-hectare figures with one decimal.
  ACell.SetDecimals(FDenom == 0 ? 0 : 1);
  // Zeros stay visible, so that no growth can be told from a month without a model set, whose cell
  // is left empty.
  ACell.SetBlankZero(false);
  if (!FCal) return;
  int part = 0;
  const TMonth* month = TableRowMonth(FCal->GetDisplay(), row, FTenDaily, part);
  if (!month) return;
  if (col == 0) {
    MonthCaptionCell(ACell, FCal->GetDisplay(), FMaxRow, FTenDaily, FCode == 'A' && FIsOffset);
    return;
  }
  if (!FModelPeriods) return;
  FModelPeriods->ForceRun(false);
  const TModelPeriodSet* set = FModelPeriods->GetMonthByCode(month->GetCode(), part);
  if (!set) return;
  ACell.SetAsFloat(DiagnosticShown(DiagnosticGrowth(set->GetData().GetPasture().GetGrowth(), col, FDenom, true)));
}

void TGrowthDiagnosticReport::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (TotalRowCell(ACell, kMaxCol, "1,000,000", "Total")) return;
  if (!FModelPeriods) return;
  FModelPeriods->ForceRun(false);
  const TGrowthData& growth = FModelPeriods->GetDisplay().GetData().GetPasture().GetGrowth();
  // The rows hold daily rates and this cell a total over the range, so it is not the sum of the
  // rows: 30 days at 10 show 10 in the row but add 300 here.
  ACell.SetAsFloat(DiagnosticShown(DiagnosticGrowth(growth, col, FDenom, false)));
}
