/*
 * Gives plot-and-table pages their cell styling and the arithmetic that ties table rows to months.
 * TableRowPeriod is the base: it splits a row into a month index and a part, and the month, era,
 * look and caption functions build on it. No state is kept between calls, so a page has to pass
 * the same ten-day mode and last row index to each function for one table; TableMaxRow supplies
 * that index.
 */
#include "reports/pasture/plot_table_pattern.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"

void PlotLayoutCell(TReportCell& ACell) {
  ACell.SetOwnerDraw(true);
  ACell.SetColor(0xFFFFFF);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  // The columns between 0 and the legend lie under the plot cell's span, so they get the plain
  // look alone.
  if (ACell.Col() == 0) {
    ACell.SetColSpan(kPlotLayoutCols - 1);
    ACell.SetRowSpan(kPlotLayoutRows);
    ACell.Frame().Top().Show();
    ACell.Frame().Left().Show();
    ACell.Frame().Bottom().Shadow();
  } else if (ACell.Col() == kPlotLayoutCols - 1) {
    ACell.SetColWidth(1.5);
    if (row == 0) ACell.Frame().Top().Show();
    if (row == kPlotLayoutRows - 1) ACell.Frame().Bottom().Shadow();
    if (ACell.Preview()) ACell.Frame().Right().Shadow();
  }
}

// In ten-day mode row 7 gives month index 2 and part 2, the middle third of the third month;
// otherwise it gives month index 7 and part 0.
TTableRowPeriod TableRowPeriod(int ARow, bool ATenDaily) {
  if (!ATenDaily) return {ARow, 0};
  return {ARow / 3, ARow % 3 + 1};
}

const TMonth* TableRowMonth(const TMonthRange& ADisplay, int ARow, bool ATenDaily, int& APart) {
  const TTableRowPeriod period = TableRowPeriod(ARow, ATenDaily);
  // Set before the range check, so the caller gets a part even when the answer is null.
  APart = period.Part;
  if (period.MonthIndex < 0 || period.MonthIndex >= ADisplay.GetCount()) return nullptr;
  return ADisplay.GetMonths().GetMonth(period.MonthIndex);
}

TMonthEra TableRowEra(const TCalendar* ACal, int ARow, bool ATenDaily) {
  if (!ACal) return meNone;
  int part = 0;
  const TMonth* month = TableRowMonth(ACal->GetDisplay(), ARow, ATenDaily, part);
  return month ? month->GetEra() : meNone;
}

// Twelve months give 11, or 35 in ten-day mode; no months give -1, which matches no row.
int TableMaxRow(int AMonthCount, bool ATenDaily) { return (ATenDaily ? AMonthCount * 3 : AMonthCount) - 1; }

void TableDataCellLook(TReportCell& ACell, int AMaxCol, int AMaxRow, bool ATenDaily, int AMonthCol) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  if (ATenDaily) {
    const int part = TableRowPeriod(row, true).Part;
    if (part == 1) {
      frame.Top().Show();
      frame.Top().SetColor(kTenDayRuleGrey);
    }
    if (part == 3) {
      frame.Bottom().Show();
      frame.Bottom().SetColor(kTenDayRuleGrey);
    }
    if (col == AMonthCol) frame.Right().Show();
    if (col == AMonthCol + 1) frame.Left().Show();
  }
  // The outer edges follow the grey rules so that the last row, itself the last third of a month,
  // still ends in the heavy line.
  if (row == 0) frame.Top().Show();
  if (col == 0) frame.Left().Show();
  if (col == AMaxCol) frame.Right().Shadow();
  if (row == AMaxRow) frame.Bottom().Shadow();
  // Shading alternates by row and not by month, so in ten-day mode rows 1, 3 and 5 are shaded: the
  // middle third of the first month and the outer thirds of the second.
  const bool shaded = row % 2 == 1 && !(ATenDaily && col <= AMonthCol);
  ACell.SetColor(shaded ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
}

void MonthCaptionCell(TReportCell& ACell, const TMonthRange& ADisplay, int AMaxRow, bool ATenDaily, bool AIsOffset) {
  const int row = ACell.Row();
  const TTableRowPeriod period = TableRowPeriod(row, ATenDaily);
  ACell.SetAlignment(caCenter);
  if (period.Part > 1) return;
  const TMonth* month = ADisplay.GetMonths().GetMonth(period.MonthIndex);
  if (!month) return;
  ACell.SetText(month->GetShortCaption1(AIsOffset));
  if (period.Part == 1) {
    ACell.SetRowSpan(3);
    // The spanning cell begins two rows above the table's end and has to close it itself: with
    // AMaxRow 35 that is row 33.
    if (row + 2 == AMaxRow) ACell.Frame().Bottom().Shadow();
  }
}

bool TotalRowCell(TReportCell& ACell, int AMaxCol, const char* AWideStr, const char* ACaption) {
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  frame.Top().Show();
  frame.Bottom().Shadow();
  if (col == 0) frame.Left().Show();
  if (col == AMaxCol) frame.Right().Shadow();
  ACell.SetColor(kDataRowColor);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr(AWideStr);
  ACell.SetBlankZero(false);
  ACell.SetDecimals(0);
  // False tells the caller that the cell still needs its figure, for which the number format is
  // already set.
  if (col != 0) return false;
  ACell.SetText(ACaption);
  ACell.SetAlignment(caCenter);
  return true;
}
