#pragma once

#include <functional>

class TMonthRange;
class TPlotFrame;
class TQtCanvas;
class TQuorReport;
class TReportCellDraw;

// What the summary pages share of their look: a borderless read-only grid of one selected group, 30 points before
// it and columns at most 25 wide, its data band AColCount × ARowCount under AHeaderRows column-header rows and one
// footnote row; and a plot on white with grey grid lines, Arial captions and labels, rotated left captions, grid
// lines on the left and bottom axes and no aspect ratio ("kgDM/ha/d" up to 3000 until the first drawing).
void SetUpSummaryGrid(TQuorReport& AGrid, int AHeaderRows, int ARowCount, int AColCount);
void SetUpSummaryPlot(TPlotFrame& APlot);
// Runs APrint (the page's queueing for print) with the group header 9 points high and the plot free of its aspect
// ratio; afterwards, also when APrint fails, the header is 15 points high again and the aspect ratio 0.
void PrintWithSmallHeader(TQuorReport& AGrid, TPlotFrame& APlot, const std::function<void()>& APrint);
// Paints the plot into the owner-drawn cell (which has a canvas) over the display range's months, solid grid lines
// unless on screen, and clips the canvas to the plot area with the pen half the plot's pixels per millimetre wide.
TQtCanvas& StartSummaryPlot(TPlotFrame& APlot, TReportCellDraw& ACell, const TMonthRange& ADisplay);
