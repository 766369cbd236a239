/*
 * Prepares a plot for a report page in two independent steps: one gives its time axis the months
 * and length of a display range, the other ties it to a report cell's canvas and rectangle.
 */
#include "frames/base/month_plot.h"

#include "controls/grid/report_cell_draw.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/calendar/month_range.h"
#include "platform/canvas/qt/qt_canvas.h"

void ShowDisplayMonths(TPlotAxis& AAxis, const TMonthRange& ADisplay) {
  AAxis.SetStartMonth(ADisplay.GetStartMonth());
  AAxis.SetStartYear(ADisplay.GetStart1Year());
  AAxis.SetTrueMonths(true);
  AAxis.SetMinValue(0);
  AAxis.SetMaxValue(static_cast<float>(ADisplay.GetDays()));
}

void PlaceInCell(TPlotFrame& APlot, const TReportCellDraw& ACell, bool ASolidGrids) {
  TQtCanvas* canvas = ACell.Canvas();
  APlot.SetCanvas(canvas);
  // Scale 1 means 96 pixels per inch, so a canvas at 300 gives 3.125.
  APlot.SetPixelScale(static_cast<float>(canvas->GetPixelsPerInch()) / 96.0f);
  APlot.SetPaintRect(ACell.AsRect());
  APlot.SetSourceRect(ACell.AsRect());
  APlot.SetSolidGrids(ASolidGrids);
}
