/*
 * Gives the summary pages their common grid and plot look and wraps the two moments when it is
 * used, drawing and printing. The two set-up functions fix the lasting options once, while
 * StartSummaryPlot runs for each drawing and hands back a canvas already clipped for the caller's
 * curves. PrintWithSmallHeader changes the header height just for the duration of the caller's
 * print function.
 */
#include "reports/summary/frames/summary_frame_look.h"

#include <algorithm>

#include "common/number_format.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/plot/plot_axis.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/month_plot.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr TColour kSummaryLookWhite = 0xFFFFFF;
constexpr TColour kSummaryLookGrid = 0x808080;

TFont SummaryLookFont() {
  TFont font;
  font.Name = "Arial";
  return font;
}

}  // namespace

void SetUpSummaryGrid(TQuorReport& AGrid, int AHeaderRows, int ARowCount, int AColCount) {
  AGrid.SetBorder(false);
  AGrid.SetPreGroupGap(30);
  AGrid.SetSelGroup(0);
  AGrid.SetReadOnly(true);
  AGrid.SetMaxColWidth(25);
  TQuorReportGroup& group = AGrid.GetGroups(0);
  group.ColHeader().SetRowCount(AHeaderRows);
  // Without header rows the header band's column count stays as it was.
  if (AHeaderRows > 0) group.ColHeader().SetColCount(AColCount);
  group.Data().SetRowCount(ARowCount);
  group.Data().SetColCount(AColCount);
  AGrid.FootNote().SetColCount(1);
  group.FootNote().SetColCount(1);
  group.FootNote().SetRowCount(1);
}

void SetUpSummaryPlot(TPlotFrame& APlot) {
  APlot.SetColorBackground(kSummaryLookWhite);
  APlot.SetColorPlot(kSummaryLookWhite);
  APlot.SetColorGrid(kSummaryLookGrid);
  APlot.AxisTop().SetCaption1Font(SummaryLookFont());
  TPlotAxis& left = APlot.AxisLeft();
  left.SetMaxValue(3000);
  left.SetCaption1("kgDM/ha/d");
  left.SetCaption1Font(SummaryLookFont());
  left.SetLabelFont(SummaryLookFont());
  left.SetRotateCaptions(true);
  left.SetShowGrid(true);
  TPlotAxis& bottom = APlot.AxisBottom();
  bottom.SetCaption1Font(SummaryLookFont());
  bottom.SetLabelFont(SummaryLookFont());
  bottom.SetShowGrid(true);
  APlot.SetAspectRatio(0);
}

void PrintWithSmallHeader(TQuorReport& AGrid, TPlotFrame& APlot, const std::function<void()>& APrint) {
  TQuorReportBand& header = AGrid.GroupHeader();
  header.SetRowHeight(9);
  APlot.SetAspectRatio(0);
  // Both ways out set the header height and aspect ratio, and the catch rethrows so the caller
  // still learns of the failure. The 15 is a fixed value, not the height found on entry.
  try {
    APrint();
  } catch (...) {
    header.SetRowHeight(15);
    APlot.SetAspectRatio(0);
    throw;
  }
  header.SetRowHeight(15);
  APlot.SetAspectRatio(0);
}

TQtCanvas& StartSummaryPlot(TPlotFrame& APlot, TReportCellDraw& ACell, const TMonthRange& ADisplay) {
  // Place and months come before Paint because it draws from them; clipping comes after, or the
  // captions outside the plot area would be cut off.
  PlaceInCell(APlot, ACell, !ACell.Preview());
  ShowDisplayMonths(APlot.AxisBottom(), ADisplay);
  APlot.Paint();
  TQtCanvas& canvas = *ACell.Canvas();
  APlot.SetClippingRegion(canvas);
  // At 12 pixels per millimetre the pen is 6 wide; at 0.5 the product 0.25 rounds to 0 and the
  // lower limit makes it 1.
  canvas.SetPenWidth(std::max(1, RoundToInt32(APlot.PixelsPerMm() * 0.5)));
  return canvas;
}
