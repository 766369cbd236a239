/*
 * Shows pasture cover as a plot with its legend (grid group 0) and as a table (group 1), both read
 * from the one FReport. The constructor loads the stored smoothing, connects the grid's cell
 * callbacks and ends with Loaded(). Refresh recalculates FReport first and only then sets the row
 * count and resets the span info, because the callbacks read their texts, values and widths from
 * it. The legend column is laid out in GetPlotCell and checked again in DrawPlotCell, which share
 * FLegendLaidOutFor and FLegendRowHeight. The two subclasses change only flags, the title's UID
 * and the class record.
 */
#include "reports/pasture/frames/frame_cover_report.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "controls/grid/paint_panel.h"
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
#include "platform/canvas/system_colors.h"
#include "reports/pasture/frames/cover_plot.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/plot_table_page.h"
#include "reports/pasture/plot_table_pattern.h"
#include "reports/pasture/smooth_choice.h"

namespace {

int CoverReportSelGroup = 0;  // the tab of the last cover report page freed

// Turns a legend shape into the swatch number that DrawLegendCell takes: 1 for dashed, 2 for a dot
// and 0 for any other shape. A cell without a legend entry does not come through here;
// DrawPlotCell passes -1 for it.
int SwatchOf(TLegendShape AShape) {
  if (AShape == lsDashed) return 1;
  if (AShape == lsDot) return 2;
  return 0;
}

}  // namespace

TFrameCoverReport::TFrameCoverReport(QWidget* AOwner) : TFramePlotReport(AOwner) {
  // The interval has to be in FReport before CheckSmooth runs below, since the ticked menu item is
  // worked out from it.
  FReport.FSmooth = SmoothIntervalFromStored(GetPersist().GetAsInt("smoothmincov"));
  Title().SetPageName("Pasture Cover");
  Title().SetHelpPage("coverrep");
  Title().UID = 241;
  SetupPlotTablePage(*this, CoverReportSelGroup);
  TQuorReport& grid = *QuorReport;
  grid.SetBorder(false);
  grid.SetPreGroupGap(0);

  const TSmoothMenu smooth = BuildSmoothMenu(*this, true, [this](QAction& AItem) { itmSmoothClick(AItem); });
  mnuSmooth = smooth.Menu;
  btnSmooth = AddSmoothButton(*this, mnuSmooth);
  CheckSmooth();

  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };

  // Columns are numbered from 0 to kMaxCol, hence the one added for the count.
  SetupTableGroup(
      *this, TCoverReport::kMaxCol + 1, 13, [this](TQuorReport&, TReportCell& ACell) { GetTableHeaderCell(ACell); },
      [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); });
  TQuorReportGroup& table = grid.GetGroups(1);
  table.Total().SetRowCount(0);

  // This is only a starting scale: DrawPlot takes the maximum from FReport.AxisMax() before it
  // paints.
  TPlotAxis& left = Plot().AxisLeft();
  left.SetMinValue(0);
  left.SetMaxValue(4200);
  left.SetCaption1("kgDM/ha");
  Plot().AxisTop().SetCaption1("");
  Loaded();
}

// The subclasses end here too, so all cover report views share one remembered tab.
TFrameCoverReport::~TFrameCoverReport() { CoverReportSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameCoverReport::FrameCoverReportClass() {
  // Built on the first call and kept, so every caller gets a reference to the same record. It
  // holds the factory for the page and the record of the parent class.
  static const TViewFrameClass kClass{"TFrameCoverReport",
                                      [](QWidget* AOwner) { return new TFrameCoverReport(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCoverReport::GetFrameClass() const { return FrameCoverReportClass(); }

// Converts the interval back to its stored number and ticks the item carrying that number,
// clearing the others. Items that cannot be checked are left alone.
void TFrameCoverReport::CheckSmooth() {
  const int tag = SmoothStoredFromInterval(FReport.FSmooth);
  for (QAction* item : mnuSmooth->actions())
    if (item->isCheckable()) item->setChecked(item->data().toInt() == tag);
}

void TFrameCoverReport::itmSmoothClick(QAction& AItem) {
  const int tag = AItem.data().toInt();
  FReport.FSmooth = SmoothIntervalFromStored(tag);
  // The menu item's number is stored, not the interval, because the constructor passes the setting
  // through SmoothIntervalFromStored again.
  GetPersist().SetAsInt("smoothmincov", tag);
  CheckSmooth();
  Refresh();
}

// With nothing selected this stops after the base refresh and FReport keeps its former contents,
// which is why DrawPlot has to test the selection for itself.
void TFrameCoverReport::Refresh() {
  TFramePlotReport::Refresh();
  TUndoObject* object = GetSelObject();
  if (!object) return;
  CheckSmooth();
  FReport.Refresh(object, GetSelUnit(), FTenDaily);
  PlotTableRefresh(*this, FReport.IsFarmSet(), FReport.IsFarmSet() && FReport.FRangeWarning);
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& table = grid.GetGroups(1);
  // FMaxRow is the index of the last row, so a value of 11 gives 12 rows.
  table.Data().SetRowCount(FReport.FMaxRow + 1);
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();
  // The legend's captions come from the report and decide its column's width, so the plot group
  // must be laid out again as well.
  grid.GetGroups(0).Data().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}

void TFrameCoverReport::FrameResize() {
  TFramePlotReport::FrameResize();
  // The legend's column follows the band's width.
  QuorReport->GetGroups(0).Data().ResetSpanInfo();
}

int TFrameCoverReport::GetReadableWidth() const {
  std::vector<std::string> captions;
  for (const TCoverLegendEntry& item : FReport.FLegend) captions.push_back(item.Caption);
  TQuorReport& grid = *QuorReport;
  // The same row height as in GetPlotCell, so that the width asked for here agrees with the width
  // the legend is later given.
  const int row = std::max(FLegendRowHeight, grid.GetGroups(0).Data().PixelsPerRow(grid.ScreenDest()));
  const int need = LegendCaptionRoom(captions, row);
  if (need == 0) return 0;
  // What the page keeps beside its band: its sides and the vertical scroll bar (nothing while it is not laid out).
  const int band = LegendBandWidth();
  const int sides = band > 0 && band <= width() ? width() - band : 0;
  // The band is one pixel wider than its columns, and the legend's weight is rounded up to whole pixels of column
  // edges: a few pixels more keep the plot at least as wide as the legend really gets.
  constexpr int kEdges = 6;  // pixels
  // For example, a legend needing 150 pixels on a page with 20 pixels of sides gives 2 * 150 + 1 +
  // 6 + 20 = 327.
  return 2 * need + 1 + kEdges + sides;
}

// The plot group.

// The paint panel's width now, less the vertical scroll bar the last layout left beside the band.
int TFrameCoverReport::LegendBandWidth() const {
  // A panel of 600 pixels with Width1 600 and Width2 583 gives a band of 583. The lower limit of 0
  // keeps a negative difference from widening the band.
  const TQuorReport& grid = *QuorReport;
  return grid.PaintPanel().width() - std::max(grid.Width1() - grid.Width2(), 0);
}

// PlotLayoutCell gives the cell its standard layout; only the last column on screen then has its
// width replaced.
void TFrameCoverReport::GetPlotCell(TReportCell& ACell) {
  TFrameReport::InitBasicCell(ACell);
  PlotLayoutCell(ACell);
  if (ACell.Col() != kPlotLayoutCols - 1 || !ACell.Preview()) return;
  // On screen the legend is laid out from its captions' widths, so that a narrow page (the planning view's cover
  // panel, a small screen at a large scale) shows them whole instead of shrunk or cut.
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& plot = grid.GetGroups(0);
  std::vector<std::string> captions;
  for (const TCoverLegendEntry& item : FReport.FLegend) captions.push_back(item.Caption);
  const int width = LegendBandWidth();
  // DrawPlotCell compares the current band with this value. If it were not recorded here, each
  // drawing of the legend would ask for another layout.
  FLegendLaidOutFor = width;
  const int row = std::max(FLegendRowHeight, plot.Data().PixelsPerRow(grid.ScreenDest()));
  ACell.SetColWidth(LegendColWeight(captions, width, row, plot.MaxColWidth()));
}

void TFrameCoverReport::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  // Row 0 lies above the legend: row 1 shows entry 0, while row 0 gives -1 and is drawn empty.
  const int entry = ACell.Row() - 1;
  // FLegendRowHeight starts at 0, so the first legend cell drawn on screen asks for one more
  // layout. After a row of 24 pixels has been recorded, only a higher one counts as taller.
  const bool taller = ACell.Height() > FLegendRowHeight;
  if (ACell.Col() == kPlotLayoutCols - 1 && ACell.Preview() && (LegendBandWidth() != FLegendLaidOutFor || taller)) {
    // The band's width changed since the legend was laid out (the panel was resized without the page), or the plot's
    // rows are taller than the legend was laid out for (its swatches are as wide as a row is high): lay it out again
    // for what it has now. Rows only ever grow the room, so this settles.
    FLegendRowHeight = std::max(FLegendRowHeight, ACell.Height());
    QuorReport->GetGroups(0).Data().ResetSpanInfo();
    QuorReport->Invalidate();
    QuorReport->PaintPanel().update();
  }
  // The cell is still drawn at its present width, even when a new layout has just been requested
  // above.
  if (ACell.Col() == kPlotLayoutCols - 1 && entry >= 0 && entry < static_cast<int>(FReport.FLegend.size())) {
    const TCoverLegendEntry& item = FReport.FLegend[static_cast<size_t>(entry)];
    DrawLegendCell(ACell, item.Caption, item.Colour, SwatchOf(item.Shape));
    return;
  }
  DrawLegendCell(ACell, "", 0, -1);
}

// Paints the axes first and then the series from back to front: target, minimum cover, cover line,
// measurements. The clipping set after the axes must be undone at the end, so an early return
// added between the two calls would have to undo it too.
void TFrameCoverReport::DrawPlot(TReportCellDraw& ACell) {
  const TMonthRange* display = FReport.FCal ? &FReport.FCal->GetDisplay() : nullptr;
  if (!PreparePlotCell(*this, ACell, display) || !GetSelObject()) return;
  TPlotFrame& chart = Plot();
  TQtCanvas& canvas = *ACell.Canvas();
  // Set before Paint, so that the axis and the series drawn after it use the same scale.
  chart.AxisLeft().SetMaxValue(FReport.AxisMax());
  chart.Paint();
  ClipPlot(*this, ACell);
  const int width = CoverLineWidth(chart.PixelsPerMm());
  if (FReport.DrawTargetRange()) DrawTargetBand(canvas, chart, FReport.GetTargetBand(), kTargetGreen);
  if (FReport.DrawTargetLine()) DrawTargetLine(canvas, chart, FReport.GetTargetBand(), kTargetGreen, width);
  // Pen style and width are set whether or not a target was drawn, so the minimum line starts from
  // the same state in both cases.
  canvas.SetPenStyle(TPenStyle::psSolid);
  canvas.SetPenWidth(width);
  DrawMinCoverPath(canvas, chart, FReport.GetMinCoverPath());
  canvas.SetPenColour(chart.ProcessColor(kCoverGreen));
  DrawSteps(canvas, chart, FReport.GetCoverLine(), width);
  canvas.SetPenWidth(1);
  // Drawn last so that the dots lie over the lines. The colour of a derived mark goes through
  // ColorToRGB first; other marks pass theirs unchanged.
  for (const TCoverMark& mark : FReport.GetMeasurements())
    chart.DrawMarker(mark.X, mark.Y, msDot, mark.Derived ? ColorToRGB(mark.Colour) : mark.Colour);
  UnclipPlot(*this, ACell);
}

// The table group.

void TFrameCoverReport::GetTableHeaderCell(TReportCell& ACell) { CoverTableHeaderCell(ACell, FReport); }

void TFrameCoverReport::GetTableCell(TReportCell& ACell) {
  if (CoverTableCellLook(ACell, FReport)) return;
  const int col = ACell.Col();
  // The target is a text made by the report, so it skips the number formatting below.
  if (col == 2) {
    ACell.SetText(FReport.TargetCellText(ACell.Row()));
    return;
  }
  // Column 6 keeps one decimal, so 12.34 shows as 12.3; the other value columns show whole
  // numbers.
  ACell.SetDecimals(col == 6 ? 1 : 0);
  ACell.SetAsFloat(FReport.CellValue(col, ACell.Row()));
}

void CoverTableHeaderCell(TReportCell& ACell, const TCoverReport& AReport) {
  TableHeaderCellLook(ACell, TCoverReport::kMaxCol);
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  if (col == 0) frame.Left().Show();
  if (col == 2) ACell.SetColWidth(AReport.TargetColWidth());
  ACell.SetText(AReport.HeaderText(col, row));
  // The first column's cell covers both header rows, so it needs the bottom edge itself. In column
  // 2 the edge between the two rows is hidden instead.
  if (row == 0 && col == 0) {
    ACell.SetRowSpan(2);
    ACell.SetOwnerDraw(true);
    frame.Bottom().Show();
  }
  if (row == 0 && col == 2) frame.Bottom().Hide();
}

bool CoverTableCellLook(TReportCell& ACell, const TCoverReport& AReport) {
  InitTableBodyCell(ACell);
  TableDataCellLook(ACell, TCoverReport::kMaxCol, AReport.FMaxRow, AReport.FTenDaily, 0);
  ACell.SetBlankZero(true);
  // Set before the test for a calendar, so the target column has its width even when nothing is
  // bound.
  if (ACell.Col() == 2) ACell.SetColWidth(AReport.TargetColWidth());
  if (!AReport.FCal) return true;
  if (ACell.Col() != 0) return false;
  MonthCaptionCell(ACell, AReport.FCal->GetDisplay(), AReport.FMaxRow, AReport.FTenDaily, AReport.FIsOffset);
  return true;
}

// The views.

TFrameCoverReportA::TFrameCoverReportA(QWidget* AOwner) : TFrameCoverReport(AOwner) {
  // The base constructor, Loaded() included, has finished by now. This UID therefore replaces the
  // 241 set there, and the flags count from the next Refresh.
  Title().UID = 242;
  FReport.FBlockMean = false;
  FUnitAware = true;
}

const TViewFrameClass& TFrameCoverReportA::FrameCoverReportAClass() {
  static const TViewFrameClass kClass{"TFrameCoverReportA",
                                      [](QWidget* AOwner) { return new TFrameCoverReportA(AOwner); },
                                      &TFrameCoverReport::FrameCoverReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCoverReportA::GetFrameClass() const { return FrameCoverReportAClass(); }

TFrameCoverReportB::TFrameCoverReportB(QWidget* AOwner) : TFrameCoverReport(AOwner) {
  Title().UID = 243;
  // Both flags are the reverse of those in TFrameCoverReportA; drawing and table are inherited
  // unchanged.
  FReport.FBlockMean = true;
  FUnitAware = false;
}

const TViewFrameClass& TFrameCoverReportB::FrameCoverReportBClass() {
  static const TViewFrameClass kClass{"TFrameCoverReportB",
                                      [](QWidget* AOwner) { return new TFrameCoverReportB(AOwner); },
                                      &TFrameCoverReport::FrameCoverReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCoverReportB::GetFrameClass() const { return FrameCoverReportBClass(); }
