/*
 * Paints the cash forecast from three borrowed sources set by Update: the statement rows, the
 * calendar and the monthly financial list. The rows give captions, tags and totals, the calendar
 * decides how many month columns there are, and MonthValue joins a row's tag with a month's period
 * set. As months are read during painting, all three must stay alive until the next Update.
 */
#include "reports/finance/statements/cash_flow_cells.h"

#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_set.h"
#include "reports/finance/statements/statement_cells.h"
#include "reports/finance/statements/statement_lines.h"
#include "reports/summary/rows/report_farm.h"

void TCashFlowCells::Update(const TReportFarm* ARows, TCalendar* ACal, TPlanFinancialPeriodList* AList,
                            const std::string& ADollarSign) {
  FRows = ARows;
  FCal = ACal;
  FList = AList;
  FDollarSign = ADollarSign;
}

int TCashFlowCells::MonthCount() const { return FCal ? FCal->GetDisplay().GetCount() : 0; }
// Three caption columns and the total are always counted. With 12 display months there are 16
// columns: months in 3-14 and the total in 15.
int TCashFlowCells::ColCount() const { return MonthCount() + 4; }
int TCashFlowCells::RowCount() const { return FRows ? FRows->Count() : 0; }

bool TCashFlowCells::MonthValue(int ATag, int AMonth, float& AValue) const {
  // Set before any early return, so the caller gets 0 whenever the result is false.
  AValue = 0;
  const TMonth* month = FCal ? FCal->GetDisplay().GetMonths().GetMonth(AMonth) : nullptr;
  if (!month || !FList) return false;
  // The month is found by its code and not by its position, so the list need not start at the
  // first display month.
  TPlanFinancialPeriodSet* set = FList->GetMonthByCodeOffset(month->GetCode(), 0, false);
  if (!set || !set->GetAny()) return false;
  AValue = StatementLineValue(CashLines(), ATag, set->GetData());
  return true;
}

void TCashFlowCells::HeaderCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  const int last = ColCount() - 1;
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  frame.SetColor(statement_cells::kLineColor);
  frame.Top().Show();
  if (c == 0) frame.Left().Show();
  frame.Bottom().Show();
  if (c == last) frame.Right().Shadow();
  if (c == 0) {
    ACell.SetColWidth(1.6);
    // The first cell spans all three caption columns, yet columns 1 and 2 still set their own
    // widths below.
    ACell.SetColSpan(3);
    ACell.SetText(FDollarSign + " Total");
  } else if (c == 1) {
    ACell.SetColWidth(2.0);
  } else if (c == 2) {
    ACell.SetColWidth(3.0);
  } else if (c == last) {
    ACell.SetText("Total");
    ACell.SetColWidth(1.0);
    if (ACell.Preview()) frame.Right().SetColor(statement_cells::kLineColor);
  } else if (const TMonth* month = FCal ? FCal->GetDisplay().GetMonths().GetMonth(c - 3) : nullptr) {
    ACell.SetText(month->GetInitial());
  }
}

void TCashFlowCells::DataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  // Outside the rows the cell keeps the look it came with.
  if (!FRows || r < 0 || r >= FRows->Count()) return;
  const TReportRow& row = FRows->GetRow(r);
  const int c = ACell.Col();
  const int last = ColCount() - 1;
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  frame.SetColor(statement_cells::kLineColor);
  if (c == 0 || c == 1) frame.Left().Show();
  if (r == 0) frame.Top().Show();
  if (c == last) {
    frame.Right().Show();
    frame.Right().SetWidth(2);
  }
  // The thick line goes under the last row but one: row 8 of 10. When the surplus category fills
  // the last two rows, that is its first row, which spans both.
  if (r == FRows->Count() - 2) {
    frame.Bottom().Show();
    frame.Bottom().SetWidth(2);
  }
  ACell.SetColor(kDataRowColor);
  ACell.SetBlankZero(true);
  statement_cells::SetCategoryBorders(ACell, *FRows, r);
  const bool total = row.GetIsTotal();
  ACell.SetBold(total);
  // Only the first row of the surplus category spans two rows; without the look at the row before,
  // the second would start a span of its own.
  if (row.GetCategory() == statement_cells::kSurplusCategory &&
      (r == 0 || FRows->GetRow(r - 1).GetCategory() != statement_cells::kSurplusCategory))
    ACell.SetRowSpan(2);
  if (c <= 2) {
    static constexpr double kWidths[] = {1.6, 2.0, 3.0};
    ACell.SetColWidth(kWidths[c]);
    ACell.SetAlignment(c == 0 && !total ? caCenter : caLeft);
    // Caption levels count from 1, so column 0 takes level 1.
    statement_cells::SetCaption(ACell, row, c + 1, false);
    frame.Left().Show();
    frame.Right().Show();
  } else {
    ACell.SetAlignment(caCenterRight);
    if (c == 3) frame.Left().Show();
    if (c == last) {
      ACell.SetColWidth(1.0);
      if (ACell.Preview()) frame.Right().SetColor(statement_cells::kLineColor);
      // The total is the row's own value, not a sum of the month cells, so it appears even when
      // months are blank.
      ACell.SetAsFloat(row.GetValue());
    } else if (float value = 0; MonthValue(row.GetTag(), c - 3, value)) {
      ACell.SetAsFloat(value);
    }
  }
  statement_cells::SetShading(ACell, r % 2 == 1, c < 3);
}
