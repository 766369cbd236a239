/*
 * Shows a farm's daily feed demand as a step plot with a legend (grid group 0) and as a table with
 * a total row (group 1). The constructor connects the grid's callbacks to FReport, which fills the
 * header, body and total cells itself. Refresh recalculates the report and then brings the legend
 * copy, the row count and the span info into line with it. Drawing reads these results, so Refresh
 * has to come first for the page to show the current selection.
 */
#include "reports/pasture/frames/frame_farm_demand.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "reports/pasture/frames/plot_table_page.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

int FarmDemandSelGroup = 0;  // the tab of the last farm demand page freed

constexpr float kFarmDemandAxisMax = 3000;  // MJ ME/day, until the first paint

}  // namespace

TFrameFarmDemand::TFrameFarmDemand(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Farm Demand");
  Title().SetHelpPage("farmdemand");
  Title().UID = 263;
  FUnitAware = true;
  FMonthHeaderCol = 1;
  SetupPlotTablePage(*this, FarmDemandSelGroup);
  TQuorReport& grid = *QuorReport;
  grid.GetGroups(0).Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
    DrawPlotCell(ACell);
  };
  constexpr int kCols = TFarmDemandReport::kMaxCol + 1;
  SetupTableGroup(
      *this, kCols, 12,
      [this](TQuorReport&, TReportCell& ACell) {
        TableHeaderCellLook(ACell, TFarmDemandReport::kMaxCol);
        FReport.HeaderCell(ACell);
      },
      [this](TQuorReport&, TReportCell& ACell) {
        InitTableBodyCell(ACell);
        FReport.BodyCell(ACell, false);
      });
  // The total row uses the same BodyCell as the data rows, with true to mark it as the total, so
  // both share the column count.
  TQuorReportBand& total = grid.GetGroups(1).Total();
  total.SetColCount(kCols);
  total.SetRowCount(1);
  total.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitTableBodyCell(ACell);
    FReport.BodyCell(ACell, true);
  };

  TPlotFrame& chart = Plot();
  TFont arial;
  arial.Name = "Arial";
  chart.AxisTop().SetLabelFont(arial);
  TPlotAxis& left = chart.AxisLeft();
  left.SetMinValue(0);
  left.SetMaxValue(kFarmDemandAxisMax);
  left.SetCaption1("Daily MJ ME");
  Loaded();
}

TFrameFarmDemand::~TFrameFarmDemand() { FarmDemandSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameFarmDemand::FrameFarmDemandClass() {
  static const TViewFrameClass kClass{"TFrameFarmDemand", [](QWidget* AOwner) { return new TFrameFarmDemand(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameFarmDemand::GetFrameClass() const { return FrameFarmDemandClass(); }

void TFrameFarmDemand::Refresh() {
  TFramePlotReport::Refresh();
  FReport.Refresh(GetSelObject(), GetSelUnit(), FTenDaily);
  PlotTableRefresh(*this, false, false);
  // A copy for DrawPlotCell, which would show the captions of the former selection if this were
  // not renewed after each report refresh.
  FLegend = FReport.Legend();
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& table = grid.GetGroups(1);
  table.Data().SetRowCount(FReport.FMaxRow + 1);
  grid.Invalidate();
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();
  table.Total().ResetSpanInfo();
  grid.update();
}

// The plot group.

void TFrameFarmDemand::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  // The legend starts in row 1, so row 1 takes entry 0; row 0 and rows past the last entry are
  // drawn empty.
  const int entry = ACell.Row() - 1;
  if (ACell.Col() == kPlotLayoutCols - 1 && entry >= 0 && entry < static_cast<int>(FLegend.size())) {
    const TFarmDemandLegendEntry& legend = FLegend[static_cast<size_t>(entry)];
    DrawLegendCell(ACell, legend.Caption, legend.Colour, 0);
    return;
  }
  DrawLegendCell(ACell, "", 0, -1);
}

void TFrameFarmDemand::DrawPlot(TReportCellDraw& ACell) {
  const TMonthRange* display = FReport.FCal ? &FReport.FCal->GetDisplay() : nullptr;
  if (!PreparePlotCell(*this, ACell, display)) return;
  TPlotFrame& chart = Plot();
  const float top = FReport.AxisMax();
  // A maximum of 0 or less would leave the axis without height, so the starting scale of 3000 is
  // used instead.
  chart.AxisLeft().SetMaxValue(top > 0 ? top : kFarmDemandAxisMax);
  chart.Paint();
  // Without demand periods the page shows its axes alone. Leaving before ClipPlot means there is
  // no clipping to undo.
  if (!FReport.FDemandPeriods) return;
  ClipPlot(*this, ACell);
  const std::vector<std::vector<TFarmDemandStep>> series = FReport.Series();
  for (size_t s = 0; s < series.size(); ++s) {
    const std::vector<TFarmDemandStep>& steps = series[s];
    // The position in Series() picks the colour, so the order of the series must match
    // SeriesColour.
    const TColour colour = TFarmDemandReport::SeriesColour(static_cast<int>(s));
    // Carried along the steps of one series and set back to 0 for the next. The flags mark the
    // first and last step; a series with a single step has both set.
    int previous = 0;
    for (size_t i = 0; i < steps.size(); ++i)
      chart.DrawPolyBar(steps[i].X0, steps[i].Value, steps[i].X1, steps[i].Value, colour, TBrushStyle::bsClear,
                        i == 0, i + 1 == steps.size(), previous);
  }
  UnclipPlot(*this, ACell);
}
