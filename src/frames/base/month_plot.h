#pragma once

class TMonthRange;
class TPlotAxis;
class TPlotFrame;
class TReportCellDraw;

// The month plots of the report pages and planning frames: a time axis over the display range, and a plot painted
// into a report cell.

// The axis runs over the display range in true month lengths: from day 0 of the range's first month to its length in
// days.
void ShowDisplayMonths(TPlotAxis& AAxis, const TMonthRange& ADisplay);

// The plot paints onto the cell's canvas, inside the cell's rectangle, at the canvas's resolution, with solid grid
// lines or dotted ones. The cell must have a canvas.
void PlaceInCell(TPlotFrame& APlot, const TReportCellDraw& ACell, bool ASolidGrids);
