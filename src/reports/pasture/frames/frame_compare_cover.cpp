/*
 * Builds the comparison page's two grid groups and keeps them in step with a single report object.
 * The constructor wires the cell callbacks once. Refresh then recalculates the report from the
 * selected object, sizes the table from it and scales the left axis. Drawing happens later, when
 * the grid asks for a cell, and reads the same report, so the report and the grid's counts have to
 * change together.
 */
#include "reports/pasture/frames/frame_compare_cover.h"

#include <cmath>

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/plot_table_page.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

int CompareCoverSelGroup = 0;  // the tab of the last comparison page freed

constexpr float kCompareAxisMax = 4200;  // kg DM/ha, until a refresh scales it

}  // namespace

TFrameCompareCover::TFrameCompareCover(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Cover");
  Title().SetHelpPage("comparecover");
  Title().SetCompare(true);
  Title().UID = 219;
  SetupPlotTablePage(*this, CompareCoverSelGroup);
  TQuorReport& grid = *QuorReport;
  // Group 0 holds the plot and group 1 the table; Refresh addresses the table by that index, so
  // the order must stay.
  grid.GetGroups(0).Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
    DrawPlotCell(ACell);
  };
  SetupTableGroup(
      *this, 3, 13,
      [this](TQuorReport&, TReportCell& ACell) {
        TableHeaderCellLook(ACell, FReport.FMaxCol);
        FReport.HeaderCell(ACell);
      },
      [this](TQuorReport&, TReportCell& ACell) {
        InitTableBodyCell(ACell);
        FReport.DataCell(ACell);
      });
  grid.GetGroups(1).ColHeader().SetRowCount(3);
  grid.GetGroups(1).Total().SetRowCount(0);

  TPlotFrame& chart = Plot();
  TFont bold;
  bold.Name = "Arial";
  bold.Bold = true;
  chart.AxisTop().SetCaption1("Pasture Cover");
  chart.AxisTop().SetCaption1Font(bold);
  TPlotAxis& left = chart.AxisLeft();
  left.SetMinValue(0);
  left.SetMaxValue(kCompareAxisMax);
  left.SetCaption1("kgDM/ha");
  Loaded();
}

// The base class is destroyed after this body, so its grid can still be asked for the selected tab
// here.
TFrameCompareCover::~TFrameCompareCover() { CompareCoverSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameCompareCover::FrameCompareCoverClass() {
  static const TViewFrameClass kClass{"TFrameCompareCover",
                                      [](QWidget* AOwner) { return new TFrameCompareCover(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareCover::GetFrameClass() const { return FrameCompareCoverClass(); }

void TFrameCompareCover::Refresh() {
  TFramePlotReport::Refresh();
  FReport.Refresh(GetSelObject(), FTenDaily);
  PlotTableRefresh(*this, FReport.FCode == 'A', FReport.FCode == 'A' && FReport.FRangeWarning);
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& table = grid.GetGroups(1);
  // FMaxCol and FMaxRow are last indexes, not counts: an FMaxCol of 4 gives 5 columns.
  const int cols = FReport.FMaxCol + 1;
  table.ColHeader().SetColCount(cols);
  table.ColHeader().SetRowCount(2);
  table.Data().SetColCount(cols);
  table.Total().SetColCount(cols);
  table.Data().SetRowCount(FReport.FMaxRow + 1);
  const TCompareCoverAxis axis = FReport.Axis();
  TPlotAxis& left = Plot().AxisLeft();
  left.SetMinValue(axis.Min);
  left.SetMaxValue(axis.Max);
  grid.Invalidate();
  // Spans are reset after the new counts are set, so that none from the former layout carries
  // over.
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();
  grid.update();
}

// The plot group.

void TFrameCompareCover::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  // Row 0 has no item, so row 3 shows item 2. A row past the last item, or an item without data,
  // falls through to the blank legend cell below.
  const int item = ACell.Row() - 1;
  if (ACell.Col() == kPlotLayoutCols - 1 && item >= 0 && item < FReport.ItemCount() &&
      FReport.FItems.GetItem(item).IsData()) {
    const TCompareItem& data = FReport.FItems.GetItem(item);
    DrawLegendCell(ACell, data.GetName(), data.GetLineColor(), 0);
    return;
  }
  DrawLegendCell(ACell, "", 0, -1);
}

void TFrameCompareCover::DrawPlot(TReportCellDraw& ACell) {
  const TMonthRange* display = FReport.FCal ? &FReport.FCal->GetDisplay() : nullptr;
  if (!PreparePlotCell(*this, ACell, display)) return;
  TPlotFrame& chart = Plot();
  // The chart is painted first because the cover lines go on top of it. Without items the empty
  // chart stays.
  chart.Paint();
  if (FReport.ItemCount() == 0) return;
  TQtCanvas& canvas = *ACell.Canvas();
  ClipPlot(*this, ACell);
  const TPlotAxis& left = chart.AxisLeft();
  const TPlotAxis& bottom = chart.AxisBottom();
  canvas.SetPenStyle(TPenStyle::psSolid);
  // Half a millimetre at the chart's current resolution: 4 pixels per mm give a 2-pixel pen.
  canvas.SetPenWidth(static_cast<int>(std::nearbyint(0.5f * chart.PixelsPerMm())));
  const std::vector<std::vector<TCompareCoverPoint>> lines = FReport.Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    // Line i belongs to item i, so an empty line is skipped rather than removed; front() must not
    // be called on it.
    if (lines[i].empty()) continue;
    canvas.SetPenColour(chart.ProcessColor(FReport.FItems.GetItem(static_cast<int>(i)).GetLineColor()));
    const TCompareCoverPoint& first = lines[i].front();
    canvas.MoveTo(bottom.Position(first.X), left.Position(first.Y));
    for (size_t p = 1; p < lines[i].size(); ++p)
      canvas.LineTo(bottom.Position(lines[i][p].X), left.Position(lines[i][p].Y));
  }
  // The early returns all come before ClipPlot, so the clip is undone on each normal path that set
  // it.
  UnclipPlot(*this, ACell);
}
