#pragma once

#include "model/calendar/month_era.h"
#include "platform/canvas/bitmap.h"

class TCalendar;
class TMonth;
class TMonthRange;
class TReportCell;

// What the plot-and-table pasture pages (cover report, minimum cover, land use) share: a "Plot" group whose data band
// is one plot cell beside a legend column, and a "Table" group with a row per display month, or three per month in
// ten-day mode (days 1-10, 11-20 and 21 to the month's end). The frames give each cell its basic look first and then
// hand it here.

// The plot group's data band: 20 rows × 7 columns.
inline constexpr int kPlotLayoutRows = 20;
inline constexpr int kPlotLayoutCols = 7;

// A cell of the plot group's data band: white, no frame lines, owner-drawn; column 0 spans 6 columns and every row and
// carries the plot (top and left thin, bottom heavy); column 6 is the legend column, half as wide again, closed at
// the top of row 0, the bottom of the last row and, on screen only, its right side.
void PlotLayoutCell(TReportCell& ACell);

// The month (index into the display months) and part (0 a whole month, 1-3 a ten-day third) of a table row.
struct TTableRowPeriod {
  int MonthIndex = 0;
  int Part = 0;
};
TTableRowPeriod TableRowPeriod(int ARow, bool ATenDaily);

// The display month of table row ARow and its part; null for a row past the display months.
const TMonth* TableRowMonth(const TMonthRange& ADisplay, int ARow, bool ATenDaily, int& APart);

// The era of table row ARow's display month (a ten-day third takes its month's); meNone without a calendar or past
// the display months.
TMonthEra TableRowEra(const TCalendar* ACal, int ARow, bool ATenDaily);

// The index of the last table row over AMonthCount display months.
int TableMaxRow(int AMonthCount, bool ATenDaily);

// The frame lines and colour of a data cell of a table with AMaxCol + 1 columns and AMaxRow + 1 rows: the table
// closed thin at its top and left and heavy at its right and bottom; in ten-day mode thin grey lines above the first
// and below the last third of a month, and a line right of the month column AMonthCol and left of the column after
// it. Odd rows take the row shading of the screen or of print (APreview), even rows white; in ten-day mode the
// columns up to the month column stay white, as their cells span the month's three rows.
void TableDataCellLook(TReportCell& ACell, int AMaxCol, int AMaxRow, bool ATenDaily, int AMonthCol);

// The month column's text of a data row: the month's short caption ("mmm yy", "mmm" with AIsOffset) on every row, or
// in ten-day mode on the first third, spanning the month's three rows (the last month then closes the table heavy).
void MonthCaptionCell(TReportCell& ACell, const TMonthRange& ADisplay, int AMaxRow, bool ATenDaily, bool AIsOffset);

// The look of the one total row under a table with AMaxCol + 1 columns: a thin line above, heavy below and at the
// right, unshaded, whole numbers right-aligned at AWideStr's width with zeros shown. Column 0 takes ACaption, centred;
// answers whether the cell was that caption.
bool TotalRowCell(TReportCell& ACell, int AMaxCol, const char* AWideStr, const char* ACaption);

// The thin grey of the month bounds in ten-day mode.
inline constexpr TColour kTenDayRuleGrey = 0x808080;
