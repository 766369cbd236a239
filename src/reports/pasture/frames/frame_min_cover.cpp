/*
 * Shows the minimum cover of the selected object in a grid of two groups, 0 for the plot and 1 for
 * the table. The constructor hangs the cell handlers on the grid; Refresh then loads FReport from
 * the selected object and unit, sizes the table by it and asks for a repaint. The handlers keep no
 * figures of their own but read FReport as the grid calls them. The selected tab outlives the page
 * in a file-level number, which the destructor writes and the constructor reads.
 */
#include "reports/pasture/frames/frame_min_cover.h"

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
#include "reports/pasture/cover_part_report.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

int MinCoverSelGroup = 0;  // the tab of the last minimum cover page freed

}  // namespace

TFrameMinCover::TFrameMinCover(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Minimum Cover");
  Title().SetHelpPage("mincover");
  Title().UID = 297;
  FMonthHeaderCol = 1;
  FUnitAware = true;
  SetupPlotTablePage(*this, MinCoverSelGroup);
  TQuorReport& grid = *QuorReport;
  grid.SetPreGroupGap(0);

  grid.GetGroups(0).Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
    DrawPlotCell(ACell);
  };
  SetupTableGroup(
      *this, TMinCoverReport::kMaxCol + 1, 12, [this](TQuorReport&, TReportCell& ACell) { GetTableHeaderCell(ACell); },
      [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); });

  TPlotFrame& chart = Plot();
  TPlotAxis& left = chart.AxisLeft();
  left.SetMinValue(0);
  left.SetMaxValue(kMinCoverAxisMax);
  left.SetCaption1("kgDM/ha");
  Loaded();
}

// The body runs before the base class is torn down, so the grid can still be asked for its tab
// here.
TFrameMinCover::~TFrameMinCover() { MinCoverSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameMinCover::FrameMinCoverClass() {
  static const TViewFrameClass kClass{"TFrameMinCover", [](QWidget* AOwner) { return new TFrameMinCover(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameMinCover::GetFrameClass() const { return FrameMinCoverClass(); }

void TFrameMinCover::Refresh() {
  TFramePlotReport::Refresh();
  FReport.Refresh(GetSelObject(), GetSelUnit(), FTenDaily);
  // Both flags are false unless the report's code is 'A', so FRangeWarning has no effect with
  // another code.
  PlotTableRefresh(*this, FReport.FCode == 'A', FReport.FCode == 'A' && FReport.FRangeWarning);
  // FUnitAware starts as true, so the first report that is not unit aware comes through here once;
  // later refreshes of the same kind skip the title and the colours.
  if (FUnitAware != FReport.UnitAware()) {
    FUnitAware = FReport.UnitAware();
    RefreshTitle();
    RefreshColor();
  }
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& table = grid.GetGroups(1);
  table.Data().SetRowCount(FReport.FMaxRow + 1);
  grid.Invalidate();
  // Spans follow the report: the date header and the name runs change with FDynamicMobName and the
  // display range. Those kept from the last content are dropped before the repaint.
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();
  grid.update();
}

// The plot group.

void TFrameMinCover::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  if (ACell.Col() == kPlotLayoutCols - 1 && ACell.Row() == 1)
    DrawLegendCell(ACell, "Minimum Cover", kTargetGreen, 0);
  else if (ACell.Col() == kPlotLayoutCols - 1 && ACell.Row() == 2)
    DrawLegendCell(ACell, "(at standard quality)", 0, -1);
  else
    DrawLegendCell(ACell, "", 0, -1);
}

void TFrameMinCover::DrawPlot(TReportCellDraw& ACell) {
  const TMonthRange* display = FReport.FCal ? &FReport.FCal->GetDisplay() : nullptr;
  if (!PreparePlotCell(*this, ACell, display)) return;
  TPlotFrame& chart = Plot();
  TQtCanvas& canvas = *ACell.Canvas();
  chart.Paint();
  if (FReport.FStockPeriods) {
    ClipPlot(*this, ACell);
    const std::vector<TMinCoverStep> steps = FReport.Steps();
    // Declared outside the loop so that the calls share it. With 12 steps, i = 0 passes the first
    // flag and i = 11 the last; a single step passes both.
    int previous = 0;
    for (size_t i = 0; i < steps.size(); ++i)
      chart.DrawPolyBar(steps[i].X0, steps[i].Value, steps[i].X1, steps[i].Value, kTargetGreen,
                        TBrushStyle::bsClear, i == 0, i + 1 == steps.size(), previous);
    UnclipPlot(*this, ACell);
  }
  const std::vector<TMobNameChange> changes = FReport.NameChanges();
  if (changes.empty()) return;
  const TPlotAxis& left = chart.AxisLeft();
  const TPlotAxis& bottom = chart.AxisBottom();
  canvas.SetPenWidth(1);
  canvas.SetPenColour(chart.ProcessColor(0x000000));
  canvas.SetPenStyle(TPenStyle::psDash);
  for (const TMobNameChange& change : changes) {
    const int x = bottom.Position(change.Day);
    canvas.MoveTo(x, left.Position(left.GetMinValue()));
    canvas.LineTo(x, left.Position(left.GetMaxValue()));
  }
  // Back to solid, so that the dashes do not carry over to what is drawn next on this canvas.
  canvas.SetPenStyle(TPenStyle::psSolid);
}

// The table group.

void TFrameMinCover::GetTableHeaderCell(TReportCell& ACell) {
  TableHeaderCellLook(ACell, TMinCoverReport::kMaxCol);
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  if (col <= 1) frame.Left().Show();
  if (col == 0) {
    // Column 0 has no width while the mob keeps one name. "Date" is therefore written twice: from
    // column 0 across both columns when names show, otherwise from column 1 alone.
    ACell.SetColWidth(FReport.FDynamicMobName ? 0.5 : 0);
    if (row == 0 && FReport.FDynamicMobName) {
      ACell.SetText("Date");
      ACell.SetColSpan(2);
      ACell.SetRowSpan(2);
      frame.Bottom().Show();
    }
  } else if (col == 1 && row == 0) {
    ACell.SetText("Date");
    ACell.SetRowSpan(2);
    ACell.SetOwnerDraw(true);
    frame.Bottom().Show();
  } else if (col == 2) {
    ACell.SetText(row == 0 ? "Minimum Cover" : "kgDM/ha");
    // The line between the two header rows belongs to both cells, so it is hidden from both sides
    // and the caption and its unit read as one cell.
    if (row == 0) frame.Bottom().Hide();
    if (row == 1) frame.Top().Hide();
  }
}

void TFrameMinCover::GetTableCell(TReportCell& ACell) {
  const int col = ACell.Col();
  const int row = ACell.Row();
  InitBasicCell(ACell);
  if (col == 2)
    InitDataCell(ACell, rfParchment);
  else
    InitHeader2Cell(ACell, rfParchment);
  TableDataCellLook(ACell, TMinCoverReport::kMaxCol, FReport.FMaxRow, FTenDaily, 1);
  TCellFrame& frame = ACell.Frame();
  if (col <= 1) frame.Left().Show();
  if (FTenDaily && col == 0) frame.Right().Show();
  if (FTenDaily && col == 2) frame.Left().Show();
  ACell.SetAlignment(caCenterRight);
  ACell.SetBlankZero(true);
  if (col == 0) {
    ACell.SetColWidth(FReport.FDynamicMobName ? 0.5 : 0);
    if (!FReport.FDynamicMobName) return;
    // Only the row where a name starts carries text. A name starting at row 0 with a RowSpan of 5
    // fills rows 0 to 4, and rows 1 to 4 return without text.
    const TMobNameCell name = FReport.NameCell(row);
    if (!name.Starts) return;
    ACell.SetText(name.Name);
    ACell.SetRotateText(true);
    ACell.SetShrinkText(false);
    ACell.SetRowSpan(name.RowSpan);
    return;
  }
  // Without stock periods or a calendar the cells keep the look set above and stay empty.
  if (!FReport.FStockPeriods || !FReport.FCal) return;
  if (col == 1) {
    MonthCaptionCell(ACell, FReport.FCal->GetDisplay(), FReport.FMaxRow, FTenDaily, FReport.FIsOffset);
    return;
  }
  ACell.SetDecimals(0);
  ACell.SetWideStr("0000");
  ACell.SetAsFloat(FReport.CellValue(row));
}
