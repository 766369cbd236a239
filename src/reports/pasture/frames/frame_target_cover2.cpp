/*
 * Builds an editable page whose single grid group holds a plot in its data band and the target
 * table in its total band. The table and the plot both read FTable, which Refresh reloads from the
 * selected object before it sets the bottom axis and the column counts. Drawing the plot cell sets
 * the axis ranges, renders pltCover into the cell and then places the legend, while pltCover calls
 * back to PaintPlot for the shaded band and the target line. An edit that FTable accepts comes
 * back as another Refresh.
 */
#include "reports/pasture/frames/frame_target_cover2.h"

#include <QLabel>

#include <algorithm>

#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/legend_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/small/panel_frame.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "reports/pasture/cover_part_report.h"
#include "reports/pasture/frames/cover_plot.h"
#include "reports/pasture/frames/frame_cover2.h"

namespace {

// Shared by the plot's own grid and the month-end lines in PaintPlot, so the two match.
constexpr TColour kTargetGrid = 0x808080;
constexpr int kTargetPrintFontSize = 7;  // points

// Clears first because the constructor and every Refresh fill the same two legends; without that
// the entries would pile up.
void FillTargetLegend(TPlotLegend& ALegend) {
  ALegend.Clear();
  ALegend.Add("Target Cover", kCoverGreen).SetShape(lsLine);
  ALegend.Add("Target Range", kTargetGreen).SetShape(lsSquare);
}

}  // namespace

TFrameTargetCover2::TFrameTargetCover2(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Target Cover");
  Title().SetHelpPage("targetcover");
  Title().UID = 367;
  FPrintPlotScaler = 0.7f;

  Label1 = new QLabel("Use Ctrl-Arrow to copy values between cells.", pnlButtons11);
  Label1->move(110, 8);
  Label1->adjustSize();

  LegendPanel1 = new TLegendPanel(this);
  LegendPanel1->SetColor(kCoverHeaderGrey);
  LegendPanel1->hide();

  // The panel stays hidden as a widget. Its plot reaches the page by being drawn into the data
  // band's cell in DrawPlotCell.
  pltCover = new TDragPanel(this);
  pltCover->hide();
  TPlotFrame& chart = pltCover->Plot();
  SetupCoverPlot(chart, kTargetGrid);
  chart.SetMargin(0);
  pltCover->SetColor(kCoverHeaderGrey);
  chart.SetColorBackground(clBtnFace);
  chart.AxisBottom().SetShowGrid(true);
  chart.AxisLeft().SetCaption1("Cover");
  chart.AxisLeft().SetCaption2("(kgDM/ha)");
  pltCover->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PaintPlot(ACanvas); };

  TQuorReport& grid = *QuorReport;
  grid.SetBorder(false);
  grid.SetGroupCount(1);
  grid.SetPaging(rpNone);
  grid.SetMaxColWidth(60);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(false);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.SetIsPlot(true);
  group.SetMinPlotAspectRatio(2.0f);
  group.SetCaption("Table");
  // 13 columns are only a starting size; Refresh replaces them with FTable.GetColCount() in both
  // bands.
  group.Data().SetColCount(13);
  group.Data().SetRowCount(1);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };
  group.Total().SetColCount(13);
  // FMaxRow is the index of the last row, so the count is one more.
  group.Total().SetRowCount(FTable.FMaxRow + 1);
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); };
  group.Total().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { TableAfterEdit(ACell); };
  // Both legends get the same entries because DrawPlotCell shows one or the other, depending on
  // whether the page is a miniature.
  FillTargetLegend(FLegend);
  FillTargetLegend(LegendPanel1->Legend());
  Loaded();
}

TFrameTargetCover2::~TFrameTargetCover2() = default;

const TViewFrameClass& TFrameTargetCover2::FrameTargetCover2Class() {
  static const TViewFrameClass kClass{"TFrameTargetCover2",
                                      [](QWidget* AOwner) { return new TFrameTargetCover2(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameTargetCover2::GetFrameClass() const { return FrameTargetCover2Class(); }

void TFrameTargetCover2::Refresh() {
  TFrameReport::Refresh();
  FTable.Refresh(GetSelObject());
  show();
  EnableOutputs(true, true);
  TPlotAxis& bottom = pltCover->Plot().AxisBottom();
  // Without a calendar the axis keeps its earlier start and range. The day count set here lasts
  // until the next draw, when DrawPlotCell replaces the maximum with the table's plot width.
  if (FTable.FCal) {
    const TMonthRange& display = FTable.FCal->GetDisplay();
    bottom.SetStartMonth(display.GetStartMonth());
    bottom.SetStartYear(display.GetStart1Year());
    bottom.SetMinValue(0);
    bottom.SetMaxValue(static_cast<float>(display.GetDays()));
  }
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.Data().SetColCount(FTable.GetColCount());
  group.Total().SetColCount(FTable.GetColCount());
  // The column count may just have changed, so spans recorded for the old columns are dropped
  // before the cells are asked for again.
  group.Data().ResetSpanInfo();
  group.Total().ResetSpanInfo();
  FillTargetLegend(FLegend);
  FillTargetLegend(LegendPanel1->Legend());
  QuorReport->Invalidate();
  QuorReport->update();
  pltCover->Invalidate();
}

void TFrameTargetCover2::btnPrintClick() {
  WithAxisFontSize(pltCover->Plot().AxisLeft(), kTargetPrintFontSize, [this] { TFrameReport::btnPrintClick(); });
}

void TFrameTargetCover2::AddToPrintQueue(bool ANewItem) {
  WithAxisFontSize(pltCover->Plot().AxisLeft(), kTargetPrintFontSize,
                   [this, ANewItem] { TFrameReport::AddToPrintQueue(ANewItem); });
}

void TFrameTargetCover2::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Left().Show();
  if (ACell.Preview()) ACell.Frame().Right().Shadow();
  // Set for every column, not just the first, so that the merged plot cell comes out as wide as
  // the table columns below it.
  ACell.SetColWidth(FTable.GetColWidth(ACell.Col()));
  if (ACell.Col() == 0) {
    ACell.SetColor(kCoverHeaderGrey);
    ACell.SetOwnerDraw(true);
    // A fixed span, well above the 13 starting columns, that lets the first cell take the whole
    // row.
    ACell.SetColSpan(63);
    ACell.SetText("(kg)");
  }
}

void TFrameTargetCover2::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() != 0) return;
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  ACell.SetColor(kCoverHeaderGrey);
  // GetPlotCell gave this cell the text "(kg)"; blanking it before Draw keeps it from showing
  // behind the plot.
  ACell.SetText("");
  ACell.Draw();
  TPlotFrame& chart = pltCover->Plot();
  // The top of the cover scale is fixed rather than fitted to the targets, so plots of different
  // farms can be compared by eye.
  chart.AxisLeft().SetMaxValue(4000);
  // At least 1, so the axis never gets an empty range when the table has no plot width.
  chart.AxisBottom().SetMaxValue(std::max(FTable.GetPlotWidth(), 1.0f));
  // Scales the table's left margin to the cell's pixels so the left axis lines up with the end of
  // that margin. A cell 800 pixels wide with a margin of 60 out of a total width of 600 gives 800
  // * 60 / 600 = 80. With no total width the margin takes the whole cell, which also avoids a
  // division by zero.
  const int margin = FTable.FTotWidth > 0 ? static_cast<int>(std::nearbyint(
                                                static_cast<float>(ACell.Width()) * FTable.FLeftMarginWidth /
                                                FTable.FTotWidth))
                                          : ACell.Width();
  const TRect rect = DrawPlotInCell(*pltCover, ACell, margin - 1,
                                    TRect{0, ACell.Top() - 1, ACell.Right() + 1, ACell.Bottom()}, kCoverHeaderGrey);
  // Drawn after the plot, whose rectangle reaches one pixel past the cell's top and right and can
  // paint over the border.
  ACell.DrawFrame();

  if (GetMiniature()) {
    LegendPanel1->move(0, 0);
    // A miniature cell of 200 by 100 pixels gets a legend panel of 80 by 60.
    LegendPanel1->resize(ACell.Width() * 2 / 5, ACell.Height() * 3 / 5);
    LegendPanel1->show();
    LegendPanel1->raise();
    return;
  }
  // The panel may still be visible from an earlier draw as a miniature.
  LegendPanel1->hide();
  // The right strip has no width on screen: the legend takes the label margin beside the left axis.
  FLegend.SetColorBackground(kCoverHeaderGrey);
  FLegend.SetColorFrame(kCoverHeaderGrey);
  FLegend.SetMaxFontSize(ScreenTextSize());
  // The canvas belongs to the cell being drawn and can differ between draws, so it is handed over
  // each time before Paint.
  FLegend.SetCanvas(canvas);
  // Runs from just inside the cell to the plot's left edge and takes the top two fifths of the
  // height: 120 pixels in a cell 300 high.
  FLegend.SetPaintRect(TRect{ACell.Left() + 1, ACell.Top() + 1, rect.Left, ACell.Top() + 1 + ACell.Height() * 2 / 5});
  FLegend.Paint();
}

// The order matters: the band goes first so the target line lies on top of it, and the grid and
// month ends follow because the filled band covers the grid.
void TFrameTargetCover2::PaintPlot(TQtCanvas& ACanvas) {
  TPlotFrame& chart = pltCover->Plot();
  const TPlotAxis& left = chart.AxisLeft();
  const TPlotAxis& bottom = chart.AxisBottom();
  const int width = CoverLineWidth(chart.PixelsPerMm());
  const std::vector<TTargetBandPiece> band = FTable.GetTargetBand();
  DrawTargetBand(ACanvas, chart, band, kTargetGreen);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(width);
  ACanvas.SetPenColour(chart.ProcessColor(kCoverGreen));
  bool first = true;
  // Only the first piece moves the pen; later ones draw a line to their start. If one piece ends
  // at 2000 and the next starts at 2200 on the same day, an upright stroke joins them and the line
  // stays unbroken.
  for (const TTargetBandPiece& piece : band) {
    if (first)
      ACanvas.MoveTo(bottom.Position(piece.X0), left.Position(piece.Target0));
    else
      ACanvas.LineTo(bottom.Position(piece.X0), left.Position(piece.Target0));
    ACanvas.LineTo(bottom.Position(piece.X1), left.Position(piece.Target1));
    first = false;
  }
  // Back to one pixel so the thick pen of the target line does not carry over to what is drawn
  // next.
  ACanvas.SetPenWidth(1);
  chart.RedrawGrid();
  if (FTable.FCal) DrawMonthEnds(ACanvas, chart, FTable.FCal->GetDisplay().GetMonths(), kTargetGrid);
  LegendPanel1->update();
}

void TFrameTargetCover2::GetTableCell(TReportCell& ACell) {
  // The base style comes first so that FTable can override it cell by cell.
  InitBasicCell(ACell);
  FTable.TableCell(ACell, GetLocked());
}

void TFrameTargetCover2::TableAfterEdit(TReportCellEdit& ACell) {
  // Focus returns to the grid so the keyboard keeps working there once the cell editor closes.
  // Refresh follows only when FTable reports that it took the value.
  QuorReport->setFocus();
  if (FTable.Edit(ACell.Col(), ACell.Row(), static_cast<float>(ACell.AsFloat()), GetLocked())) Refresh();
}
