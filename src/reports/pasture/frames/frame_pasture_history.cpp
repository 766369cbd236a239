/*
 * Compares pasture growth curves with the farm's own line, as a plot with a legend on one tab and
 * as a table on the other. Refresh passes the ten-day choice and the selected object to FReport,
 * then sizes the table; the grid's callbacks take their cells, legend rows and curves from that
 * report. The library dialog and the close boxes lead back to Refresh when the curves change. The
 * chosen tab outlives the page in a file-level variable, written by the destructor and handed to
 * the set-up in the constructor.
 */
#include "reports/pasture/frames/frame_pasture_history.h"

#include <cmath>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/palette/report_colors.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/land/pasture_site.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/cover_plot.h"
#include "reports/pasture/frames/frame_pasture_growth2.h"
#include "reports/pasture/frames/frm_pasture_growth_library.h"
#include "reports/pasture/frames/plot_table_page.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

// The tab of the last page of the class freed, kept while the program runs.
int PastureHistorySelGroup = 0;

constexpr int kHistoryCols = 8;  // the plot (6), the legend and the close boxes
constexpr int kLegendCol = 6;
constexpr int kCloseCol = 7;

// Column 0 carries the plot over columns 0 to 5 and the full height, so columns 1 to 5 return
// early. The outline of the last two columns is pieced together from a top edge in the first row
// and a bottom shadow in the last.
void HistoryPlotCell(TReportCell& ACell) {
  ACell.SetOwnerDraw(true);
  ACell.SetColor(0xFFFFFF);
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  const int row = ACell.Row();
  if (ACell.Col() == 0) {
    ACell.SetColSpan(kLegendCol);
    ACell.SetRowSpan(kPlotLayoutRows);
    frame.Top().Show();
    frame.Left().Show();
    frame.Bottom().Shadow();
    return;
  }
  if (ACell.Col() < kLegendCol) return;
  ACell.SetColWidth(ACell.Col() == kLegendCol ? 1.5 : 0.3);
  if (row == 0) frame.Top().Show();
  if (row == kPlotLayoutRows - 1) frame.Bottom().Shadow();
  if (ACell.Col() == kCloseCol && ACell.Preview()) frame.Right().Shadow();
}

// A curve's band pieces filled in AFill, then its lines in the pen's colour.
void DrawSite(TQtCanvas& ACanvas, TPlotFrame& AChart, const TSitePlot& APlot, TColour AFill) {
  const TPlotAxis& left = AChart.AxisLeft();
  const TPlotAxis& bottom = AChart.AxisBottom();
  const auto at = [&](double AX, double AY) {
    return TPoint{bottom.Position(static_cast<float>(AX)), left.Position(static_cast<float>(AY))};
  };
  for (const TSiteBand& band : APlot.Bands) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(AChart.ProcessColor(AFill));
    // The corners run along the low edge and back along the high edge, so the outline goes round
    // the band without jumping across it.
    ACanvas.Polygon({at(band.X1, band.Low1), at(band.X2, band.Low2), at(band.X2, band.High2), at(band.X1, band.High1)});
  }
  for (const std::vector<TSitePoint>& line : APlot.Lines) {
    std::vector<TPoint> points;
    points.reserve(line.size());
    for (const TSitePoint& point : line) points.push_back(at(point.X, point.Y));
    if (points.size() > 1) ACanvas.Polyline(points);
  }
}

}  // namespace

TFramePastureHistory::TFramePastureHistory(QWidget* AOwner) : TFramePlotReport(AOwner) {
  FUnitAware = true;
  Title().SetHelpPage("pasturehistory");
  Title().SetPageName("Pasture Growth");
  Title().SetCompare(true);
  Title().UID = 339;

  const int printWidth = btnPrint11->width();
  pnlButtons11->resize(printWidth + 110 + 2, pnlButtons11->height());
  btnLibrary = new TPanelButton(pnlButtons11);
  btnLibrary->SetAlign(alLeft);
  btnLibrary->setGeometry(printWidth + 1, 1, 110, 28);
  btnLibrary->SetCaption("Add...");
  btnLibrary->setToolTip(QStringLiteral("Add pasture growth curves to display"));
  btnLibrary->SetOnClick([this](QWidget&) { btnLibraryClick(); });

  SetupPlotTablePage(*this, PastureHistorySelGroup);
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.Data().SetColCount(kHistoryCols);
  plot.Data().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    InitBasicCell(ACell);
    HistoryPlotCell(ACell);
  };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };
  plot.Data().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) {
    if (ACell.Col() == kCloseCol) CloseBoxClick(ACell.Row());
  };
  SetupTableGroup(
      *this, kHistoryCols, 12,
      [this](TQuorReport&, TReportCell& ACell) {
        InitHeader1Cell(ACell, rfParchment);
        ACell.SetColor(kHeaderCellColor);
        FReport.HeaderCell(ACell);
      },
      [this](TQuorReport&, TReportCell& ACell) {
        InitTableBodyCell(ACell, FReport.RowEra(ACell.Row()));
        FReport.DataCell(ACell);
      });
  TQuorReportGroup& table = grid.GetGroups(1);
  table.ColHeader().SetRowCount(3);
  SetupTableTotal(*this, 1, kHistoryCols, 1, [this](TQuorReport&, TReportCell& ACell) { FReport.TotalCell(ACell); });

  plot.SetIncludeWhenExporting(false);
  TPlotAxis& left = Plot().AxisLeft();
  left.SetMinValue(0);
  left.SetMaxValue(80);
  left.SetCaption1("kgDM/ha/d");
  left.SetCaption2("(grazing area)");
  Loaded();
}

// The tab can be read here because the grid still exists while this body runs.
TFramePastureHistory::~TFramePastureHistory() { PastureHistorySelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFramePastureHistory::FramePastureHistoryClass() {
  static const TViewFrameClass kClass{"TFramePastureHistory",
                                      [](QWidget* AOwner) { return new TFramePastureHistory(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFramePastureHistory::GetFrameClass() const { return FramePastureHistoryClass(); }

void TFramePastureHistory::RefreshColor() {
  TFramePlotReport::RefreshColor();
  if (btnLibrary) btnLibrary->SetColor(Palette().Button().Face());
}

void TFramePastureHistory::Refresh() {
  TFramePlotReport::Refresh();
  PlotTableRefresh(*this, false, false);
  btnPlot->SetDown(QuorReport->SelGroup() == 0);
  btnTable->SetDown(QuorReport->SelGroup() == 1);
  // Set before the report is refreshed, so that the report works with the current choice.
  FReport.FTenDaily = FTenDaily;
  FReport.Refresh(GetSelObject());
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& table = grid.GetGroups(1);
  // Header, body and total share one column count so that their columns line up. Their old spans
  // are cleared below, as they belong to the former layout.
  const int cols = FReport.ColCount();
  table.ColHeader().SetColCount(cols);
  table.Data().SetColCount(cols);
  table.Total().SetColCount(cols);
  table.Data().SetRowCount(FReport.RowCount());
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();
  table.Total().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}

// Unlike the growth page, this one opens the library as a report and sets no OnApply, so no curve
// is copied into a block from here. Changes arrive through OnRefresh while the dialog is open, and
// the last Refresh needs a selected object.
void TFramePastureHistory::btnLibraryClick() {
  TfrmPastureGrowthLibrary form(window());
  form.FIsReport = true;
  form.FCountry = LibraryCountry(FReport.FFarm);
  form.OnRefresh = [this] { Refresh(); };
  form.ShowModal();
  if (GetSelObject()) Refresh();
}

void TFramePastureHistory::CloseBoxClick(int ARow) {
  // The lock is tested first, so on a locked page the report's CloseBoxClick is not called at all.
  // The page refreshes only when that call returns true.
  if (GetLocked() || !FReport.CloseBoxClick(ARow)) return;
  Refresh();
}

void TFramePastureHistory::DrawPlotCell(TReportCellDraw& ACell) {
  const int col = ACell.Col();
  if (col == 0) {
    DrawPlot(ACell);
    return;
  }
  if (col == kLegendCol) {
    for (const TGrowthCompareLegendRow& row : FReport.LegendRows())
      if (row.Row == ACell.Row()) {
        DrawLegendCell(ACell, row.Caption, row.Colour, 0);
        return;
      }
  }
  // Close boxes start at row 2, one for each curve: with 3 curves they stand in rows 2, 3 and 4.
  // Other cells of the column fall through to the blank cell below.
  if (col == kCloseCol && ACell.Preview() && ACell.Row() >= 2 && ACell.Row() - 2 < FReport.CurveCount()) {
    ACell.DrawCloseBox();
    return;
  }
  DrawLegendCell(ACell, "", 0, -1);
}

void TFramePastureHistory::DrawPlot(TReportCellDraw& ACell) {
  const TMonthRange* display = FReport.FCal ? &FReport.FCal->GetDisplay() : nullptr;
  if (!PreparePlotCell(*this, ACell, display)) return;
  TPlotFrame& chart = Plot();
  TQtCanvas& canvas = *ACell.Canvas();
  // Set before Paint, so the axis is drawn to the scale the curves use. Without a calendar the
  // chart is still painted, but no curves follow.
  chart.AxisLeft().SetMaxValue(FReport.PlotMax());
  chart.Paint();
  if (!FReport.FCal) return;
  // Clipping stays on until UnclipPlot at the end. Nothing returns in between, and an early return
  // added there would have to unclip first.
  ClipPlot(*this, ACell);
  // Line widths of 0.5 and 0.7 mm in whole pixels, at least 1. At 4 pixels per mm they become 2
  // and 3 (2.8 rounded); at 0.8 the thin one rounds to 0 and is raised to 1.
  const int thin = std::max(1, static_cast<int>(std::lround(chart.PixelsPerMm() * 0.5f)));
  const int thick = std::max(1, static_cast<int>(std::lround(chart.PixelsPerMm() * 0.7f)));
  canvas.SetPenStyle(TPenStyle::psSolid);
  canvas.SetPenWidth(thin);
  // Bands first, then lines, each from the last curve to the first, so the first curve lies on top.
  for (int i = FReport.CurveCount() - 1; i >= 0; --i) {
    TPastureSite& site = *FReport.Curve(i);
    // The two loops split the curves by status: ssSpread here, the others below, so a band cannot
    // cover a plain line.
    if (site.GetStatus() != ssSpread) continue;
    canvas.SetPenColour(chart.ProcessColor(static_cast<TColour>(site.GetColor())));
    DrawSite(canvas, chart, site.DrawSpread2(*FReport.FCal, siMonthly, true),
             static_cast<TColour>(site.GetDrawColor()));
  }
  for (int i = FReport.CurveCount() - 1; i >= 0; --i) {
    const TPastureSite& site = *FReport.Curve(i);
    if (site.GetStatus() == ssSpread) continue;
    canvas.SetPenColour(chart.ProcessColor(static_cast<TColour>(site.GetColor())));
    DrawSite(canvas, chart, site.Draw2(*FReport.FCal, siMonthly, true), static_cast<TColour>(site.GetDrawColor()));
  }
  // The farm's line goes last and with the thicker pen, so it lies over the curves it is compared
  // with.
  canvas.SetPenWidth(thick);
  canvas.SetPenColour(chart.ProcessColor(kThisFileColour));
  DrawSteps(canvas, chart, FReport.FarmLine(), thick);
  canvas.SetPenWidth(1);
  UnclipPlot(*this, ACell);
}
