#pragma once

#include <string>
#include <vector>

#include "controls/grid/grid_events.h"
#include "model/calendar/month_era.h"
#include "platform/canvas/bitmap.h"

class QMenu;
class TFramePlotReport;
class TMonthRange;
class TPanelButton;
class TReportCell;
class TReportCellDraw;

// The frame side of the plot-and-table pasture pages (plot_table_pattern.h): construction, the common refresh steps
// and the common steps of painting the plot into its cell.

// After the base constructor: two groups "Plot" and "Table", only the selected one drawn (ASelGroup, the tab of the
// last page of the class freed), the Plot/Table buttons shown, no group header, read-only, columns at most 100 pixels
// wide, the coverage foot note (no rows until a refresh asks for it), the plot group's data band of the layout cells
// and the plot's look: grey grid, Arial fonts, a rotated caption and grid on the left axis, grid and true month
// lengths on the bottom axis, aspect ratio 1.618.
void SetupPlotTablePage(TFramePlotReport& AFrame, int ASelGroup);
// The plot's look alone, as above.
void SetupPlotLook(TFramePlotReport& AFrame);

// The table group's bands: a column header of 2 rows and ACols columns whose cells come from AHeader and whose month
// header (up to FMonthHeaderCol) draws the period glyph and switches ten-day rows on a click, and a data band of ACols
// columns and ARows rows (until the first refresh) whose cells come from AData.
void SetupTableGroup(TFramePlotReport& AFrame, int ACols, int ARows, TCellEvent AHeader, TCellEvent AData);
// The same bands for group AGroup.
void SetupTableBands(TFramePlotReport& AFrame, int AGroup, int ACols, int ARows, TCellEvent AHeader, TCellEvent AData);
// The total band of group AGroup's table: ACols columns and ARows rows, each cell the body look (below) and then
// ATotal's.
void SetupTableTotal(TFramePlotReport& AFrame, int AGroup, int ACols, int ARows, TCellEvent ATotal);
// A page that shows a table alone: one group, the second tool bar shown without its Plot and Table buttons, no group
// header, no foot note of the group, read-only, columns at most 100 pixels wide, and the table's bands as above (12
// data rows until the first refresh).
void SetupTableOnlyPage(TFramePlotReport& AFrame, int ACols, TCellEvent AHeader, TCellEvent AData);

// A cell of a table's data or total band: the basic look, then the second-level header look in column 0 and the
// data look elsewhere, in the parchment format.
void InitTableBodyCell(TReportCell& ACell);
// The same for a month's row: the value cells in the month's era (TFrameReport::InitDataCell).
void InitTableBodyCell(TReportCell& ACell, TMonthEra AEra);

// A cell of the table's column header: the first-level header look on header grey, frame lines hidden but for the
// top of the first row and the bottom of the second, and the table's right side heavy in column AMaxCol.
void TableHeaderCellLook(TReportCell& ACell, int AMaxCol);

// The first refresh steps of the growth pages after the base refresh: outputs enabled, no coverage note, and in
// miniature a title without the object and the first group shown.
void GrowthPageRefreshStart(TFramePlotReport& AFrame);

// The common refresh steps after the base refresh: outputs enabled, the foot note shown with ARangeWarning only, the
// title combined for the farm set (ACombined).
void PlotTableRefresh(TFramePlotReport& AFrame, bool ACombined, bool ARangeWarning);

// The plot cell's common painting: white, the cell drawn, the plot placed in it (solid grid lines only in print), its
// bottom axis over ADisplay in true month lengths. The caller sets the left axis, paints and draws its series between
// ClipPlot and UnclipPlot. False without a canvas.
bool PreparePlotCell(TFramePlotReport& AFrame, TReportCellDraw& ACell, const TMonthRange* ADisplay);
void ClipPlot(TFramePlotReport& AFrame, TReportCellDraw& ACell);
// The clip removed and the grid drawn again over the series.
void UnclipPlot(TFramePlotReport& AFrame, TReportCellDraw& ACell);

// A legend cell of the plot group's legend column: the caption and a swatch (ASwatch: 0 square, 1 dashed line, 2
// disc, -1 none), or an empty cell for an empty caption.
void DrawLegendCell(TReportCellDraw& ACell, const std::string& ACaption, TColour AColour, int ASwatch);

// The width, pixels, a legend cell ARowHeight pixels high needs on screen to write the longest of ACaptions whole at
// the screen's text size beside its swatch (0 without captions).
int LegendCaptionRoom(const std::vector<std::string>& ACaptions, int ARowHeight);
// The legend column's relative width on screen (PlotLayoutCell's 1.5 beside the plot's six columns of 1) at which the
// longest of ACaptions shows whole at the screen's text size beside its swatch, in legend rows ARowHeight pixels high
// on a band AWidth pixels wide whose columns are at most AMaxColWidth pixels (0: no limit): 1.5 when that is room
// enough, and never more than 9, so that the plot keeps at least two fifths of the band.
double LegendColWeight(const std::vector<std::string>& ACaptions, int AWidth, int ARowHeight, int AMaxColWidth);

// The "Smooth Minimum" drop-down button on the first tool bar, 150 × 28, opening AMenu.
TPanelButton* AddSmoothButton(TFramePlotReport& AFrame, QMenu* AMenu);
