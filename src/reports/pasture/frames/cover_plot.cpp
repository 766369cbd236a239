/*
 * Sets up and paints pasture plots, both on their own and inside report grid cells. The drawing
 * helpers convert days and covers to pixels through the plot's bottom and left axes, so the axes
 * must already be scaled and laid out when they run. Plots inside cells take two passes: the first
 * lets the left axis settle its width, and the second draws with the plot shifted by that width.
 * The remaining helpers configure the chart, the grid and the smoothing menu.
 */
#include "reports/pasture/frames/cover_plot.h"

#include <algorithm>
#include <cmath>

#include <QMenu>

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/base/bitmap_image_list.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_legend.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

// Works on copies of the fonts, so only the size changes and name and style are kept.
void SetFontSizes(TPlotAxis& AAxis, int ASize) {
  TFont label = AAxis.GetLabelFont();
  label.Size = ASize;
  AAxis.SetLabelFont(label);
  TFont caption1 = AAxis.GetCaption1Font();
  caption1.Size = ASize;
  AAxis.SetCaption1Font(caption1);
  TFont caption2 = AAxis.GetCaption2Font();
  caption2.Size = ASize;
  AAxis.SetCaption2Font(caption2);
}

}  // namespace

void SetupCoverPlot(TPlotFrame& APlot, TColour AGrid) {
  APlot.SetColorPlot(0xFFFFFF);
  APlot.SetColorGrid(AGrid);
  TPlotAxis& bottom = APlot.AxisBottom();
  bottom.SetShowTickMarks(false);
  bottom.SetShowLabels(false);
  bottom.SetTrueMonths(true);
  bottom.SetAutoGrid(true);
  TFont font;
  font.Name = "Arial";
  font.Size = 8;
  TPlotAxis& left = APlot.AxisLeft();
  left.SetShowTickMarks(true);
  left.SetMinorTickSize(0);
  left.SetShowLabels(true);
  left.SetShowGrid(true);
  left.SetMinValue(0);
  // A starting range only, for a plot whose scale has not yet been set from data.
  left.SetMaxValue(4000);
  left.SetAutoGrid(true);
  left.SetLabelFont(font);
  left.SetCaption1Font(font);
  left.SetCaption2Font(font);
  TPlotAxis& right = APlot.AxisRight();
  right.SetShowCaptions(false);
  right.SetShowLabels(false);
  right.SetShowTickMarks(false);
  APlot.AxisTop().SetShowLabels(false);
  APlot.AxisTop().SetShowTickMarks(false);
}

// Runs the work with another font size on the axis and puts the old one back, also when the work
// throws. Only the label font's size is remembered, so labels and both captions must share one
// size beforehand; otherwise the captions come back with the label's size.
void WithAxisFontSize(TPlotAxis& AAxis, int ASize, const std::function<void()>& AWork) {
  const int screen = AAxis.GetLabelFont().Size;
  SetFontSizes(AAxis, ASize);
  try {
    AWork();
  } catch (...) {
    SetFontSizes(AAxis, screen);
    throw;
  }
  SetFontSizes(AAxis, screen);
}

// The cell must have a canvas, as it is dereferenced unchecked. ALeft is where the plot area
// starts, measured from the cell's left edge; the returned rectangle starts further left by the
// axis width, and the caller uses that edge to limit the legend.
TRect DrawPlotInCell(TDragPanel& APanel, TReportCellDraw& ACell, int ALeft, TRect ARect, TColour AFace) {
  TQtCanvas& canvas = *ACell.Canvas();
  TPlotFrame& plot = APanel.Plot();
  const bool printing = !ACell.Preview();
  plot.SetColorBackground(AFace);
  plot.AxisLeft().SetFrameTop(true);
  plot.SetPrinting(printing);
  plot.SetSolidGrids(!printing);
  ARect.Left = ACell.Left() + ALeft;
  APanel.DrawToExternalCanvas(canvas, ARect, true);
  // Read only after the first pass. With a cell at 10, ALeft of 120 and an axis 40 wide, the left
  // edge moves from 130 to 90, so the axis lies before the plot area.
  ARect.Left -= plot.AxisLeft().AxisSpace();
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(AFace);
  canvas.SetPenStyle(TPenStyle::psClear);
  // Wipes the cell between the passes; the inset of one pixel spares the cell's border.
  canvas.FillRect(TRect{ACell.Left() + 1, ACell.Top() + 1, ACell.Right() - 1, ACell.Bottom() - 1});
  APanel.DrawToExternalCanvas(canvas, ARect, false);
  // The panel is shared with the screen, so the printing state must not outlast this call.
  plot.SetPrinting(false);
  return ARect;
}

void DrawTargetBand(TQtCanvas& ACanvas, TPlotFrame& APlot, const std::vector<TTargetBandPiece>& APieces,
                    TColour AColour) {
  const TPlotAxis& left = APlot.AxisLeft();
  const TPlotAxis& bottom = APlot.AxisBottom();
  ACanvas.SetPenStyle(TPenStyle::psClear);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(APlot.ProcessColor(AColour));
  for (const TTargetBandPiece& piece : APieces)
    ACanvas.Polygon({{bottom.Position(piece.X0), left.Position(piece.Low0)},
                     {bottom.Position(piece.X1), left.Position(piece.Low1)},
                     {bottom.Position(piece.X1), left.Position(piece.High1)},
                     {bottom.Position(piece.X0), left.Position(piece.High0)}});
}

// Uses only the low edge of the pieces. They are joined into one line, so a target that changes
// between two pieces shows as a step at their common day.
void DrawTargetLine(TQtCanvas& ACanvas, TPlotFrame& APlot, const std::vector<TTargetBandPiece>& APieces,
                    TColour AColour, int AWidth) {
  const TPlotAxis& left = APlot.AxisLeft();
  const TPlotAxis& bottom = APlot.AxisBottom();
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(AWidth);
  ACanvas.SetPenColour(APlot.ProcessColor(AColour));
  bool first = true;
  for (const TTargetBandPiece& piece : APieces) {
    if (first)
      ACanvas.MoveTo(bottom.Position(piece.X0), left.Position(piece.Low0));
    else
      ACanvas.LineTo(bottom.Position(piece.X0), left.Position(piece.Low0));
    ACanvas.LineTo(bottom.Position(piece.X1), left.Position(piece.Low1));
    first = false;
  }
}

void DrawMonthEnds(TQtCanvas& ACanvas, TPlotFrame& APlot, const TMonthList& AMonths, TColour AColour) {
  const TPlotAxis& left = APlot.AxisLeft();
  const TPlotAxis& bottom = APlot.AxisBottom();
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenColour(APlot.ProcessColor(AColour));
  double x = 0;
  for (int i = 0; i < AMonths.GetCount(); ++i) {
    const TMonth& month = *AMonths.GetMonth(i);
    // Added before the skip below, because ten-day parts that get no line still take up width.
    // Parts 1 to 3 with widths 10, 10 and 11 give one line, at 31.
    x += month.GetWidth();
    if (month.GetSubCode() != 0 && month.GetSubCode() != 3) continue;
    const int at = bottom.Position(static_cast<float>(x));
    ACanvas.MoveTo(at, left.Position(left.GetMinValue()));
    ACanvas.LineTo(at, left.Position(left.GetMaxValue()));
  }
}

// AWidth must be above 0, since the loop advances by 5 * AWidth. Dashes are 3 widths long with
// gaps of 2: at width 2 a line of 25 pixels is drawn from 0 to 6, 10 to 16 and 20 to 25. Every
// call starts with a new dash.
void DashedLineTo(TQtCanvas& ACanvas, int AX0, int AY0, int AX, int AY, int AWidth) {
  const double dx = AX - AX0;
  const double dy = AY - AY0;
  const double length = std::hypot(dx, dy);
  // Identical end points would otherwise lead to a division by zero.
  if (length < 1) {
    ACanvas.MoveTo(AX, AY);
    return;
  }
  const double on = 3.0 * AWidth;
  const double period = 5.0 * AWidth;
  for (double at = 0; at < length; at += period) {
    const double end = std::min(length, at + on);
    ACanvas.MoveTo(static_cast<int>(std::lround(AX0 + dx * at / length)),
                   static_cast<int>(std::lround(AY0 + dy * at / length)));
    ACanvas.LineTo(static_cast<int>(std::lround(AX0 + dx * end / length)),
                   static_cast<int>(std::lround(AY0 + dy * end / length)));
  }
  // The line may end in a gap, so the pen is moved to the true end for a following LineTo.
  ACanvas.MoveTo(AX, AY);
}

void DrawPlotRowCell(TDragPanel& APanel, TPlotLegend& ALegend, TReportCellDraw& ACell, float ALeftShare, bool AFaded,
                     TColour AGrey, int ATextSize) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TPlotFrame& chart = APanel.Plot();
  ACell.SetText("");
  ACell.Draw();
  // ALeftShare is a fraction of the cell's width: 0.25 of 600 pixels reserves 150 for the legend
  // and the axis.
  const int margin = static_cast<int>(static_cast<float>(ACell.Width()) * ALeftShare);
  const TColour grey = AFaded ? chart.ProcessColor(AGrey) : AGrey;
  const TRect rect =
      DrawPlotInCell(APanel, ACell, margin, TRect{0, ACell.Top(), ACell.Right() - 2, ACell.Bottom() - 1}, grey);
  // The border goes on after the plot so that the plot cannot paint over it.
  ACell.DrawFrame();

  ALegend.SetFaded(AFaded);
  ALegend.SetColorBackground(grey);
  ALegend.SetColorFrame(grey);
  ALegend.SetMaxFontSize(ATextSize);
  ALegend.SetCanvas(canvas);
  // The legend comes last because its space is known only now: from the cell's edge to the left
  // axis, and down to the bottom of the plot area.
  ALegend.SetPaintRect(TRect{ACell.Left() + 1, ACell.Top() + 1, rect.Left, chart.PlotRect().Bottom});
  ALegend.Paint();
}

// On screen the live panel is laid over the cell so it can take mouse input; otherwise its picture
// is drawn onto the canvas. In both cases the plot area starts AMargin from the cell's left edge.
void PlacePlotOverCell(TDragPanel& APanel, TReportCellDraw& ACell, int AMargin) {
  TQtCanvas* canvas = ACell.Canvas();
  TPlotAxis& left = APanel.Plot().AxisLeft();
  TRect area = ACell.AsRect();
  if (ACell.Preview()) {
    if (canvas) {
      area.Left = ACell.Left() + AMargin;
      // Done only to settle the axis width used for x below. The trial state is then cleared, as
      // the same panel goes on to paint itself as a widget.
      APanel.DrawToExternalCanvas(*canvas, area, true);
      APanel.Plot().SetTrialRun(false);
      ACell.Draw();
    }
    const int x = ACell.Left() + AMargin - left.AxisSpace();
    // The size is kept at 1 or more, even when the cell is narrower than the margin.
    APanel.setGeometry(x, ACell.Top(), std::max(1, ACell.Right() - x - 1), std::max(1, ACell.Height() - 1));
    APanel.show();
    APanel.raise();
    return;
  }
  if (!canvas) return;
  area.Left = ACell.Left() + AMargin;
  APanel.DrawToExternalCanvas(*canvas, area, true);
  area.Left = ACell.Left() + AMargin - left.AxisSpace();
  APanel.DrawToExternalCanvas(*canvas, area, false);
}

void DrawMonthHeaderCell(TReportCellDraw& ACell, const TBitmapImageList& AImages, bool AGlyph) {
  ACell.Draw();
  // The glyph is a screen aid and is left out of printed output. It sits at the right edge, or at
  // the left edge when the cell is narrower than 16 pixels.
  if (AGlyph && ACell.Preview() && ACell.Canvas()) {
    const int glyph = ACell.ColSpan() > 1 ? 2 : 3;
    const int x = std::max(ACell.Right() - 16, ACell.Left());
    const int y = ACell.Top() + std::max(1, (ACell.Height() - 16) / 2 + 1);
    ACell.Canvas()->DrawImageListImage(AImages, glyph, x, y, true);
  }
  ACell.DrawFrame();
}

void SetupPlotRowChart(TPlotFrame& APlot, TColour AGrid, TColour ABackground, const std::string& ACaption) {
  SetupCoverPlot(APlot, AGrid);
  APlot.SetMargin(-1);
  APlot.SetColorBackground(ABackground);
  APlot.AxisBottom().SetShowGrid(false);
  TPlotAxis& left = APlot.AxisLeft();
  left.SetCaption1(ACaption);
  left.SetRotateCaptions(true);
}

// The group count is set before group 0 is fetched. The returned group belongs to AGrid, and
// callers add their own columns and rows to it.
TQuorReportGroup& SetupPlotRowGrid(TQuorReport& AGrid) {
  AGrid.SetBorder(false);
  AGrid.SetGroupCount(1);
  AGrid.SetPaging(rpNone);
  AGrid.SetMaxColWidth(60);
  AGrid.GroupHeader().SetRowCount(0);
  AGrid.SetReadOnly(false);
  TQuorReportGroup& group = AGrid.GetGroups(0);
  group.SetIsPlot(true);
  group.SetCaption("Table");
  return group;
}

// A step's colour applies to the segment that ends there, so the colour may change along the path.
// Pen style and width are left to the caller.
void DrawMinCoverPath(TQtCanvas& ACanvas, TPlotFrame& APlot, const std::vector<TLineStep>& ASteps) {
  const TPlotAxis& left = APlot.AxisLeft();
  const TPlotAxis& bottom = APlot.AxisBottom();
  for (const TLineStep& step : ASteps) {
    const int x = bottom.Position(step.X);
    const int y = left.Position(step.Y);
    if (step.Move) {
      ACanvas.MoveTo(x, y);
    } else {
      ACanvas.SetPenColour(APlot.ProcessColor(step.Colour));
      ACanvas.LineTo(x, y);
    }
  }
}

void DrawSteps(TQtCanvas& ACanvas, TPlotFrame& APlot, const std::vector<TCoverStep>& ASteps, int AWidth) {
  const TPlotAxis& left = APlot.AxisLeft();
  const TPlotAxis& bottom = APlot.AxisBottom();
  // The last pixel position is tracked here because DashedLineTo needs its start point passed in.
  // The first step should be a Move, or a dashed segment would start at (0, 0).
  int penX = 0, penY = 0;
  for (const TCoverStep& step : ASteps) {
    const int x = bottom.Position(step.X);
    const int y = left.Position(step.Y);
    if (step.Move)
      ACanvas.MoveTo(x, y);
    else if (step.Dashed)
      DashedLineTo(ACanvas, penX, penY, x, y, AWidth);
    else
      ACanvas.LineTo(x, y);
    penX = x;
    penY = y;
  }
}

// The menu is a Qt child of AOwner and is deleted with it. The entries are checkable, but none is
// checked here, and their tags let one handler tell them apart. Without AWithHide the Hide pointer
// keeps its default.
TSmoothMenu BuildSmoothMenu(QWidget& AOwner, bool AWithHide, const std::function<void(QAction&)>& AClick) {
  TSmoothMenu menu;
  menu.Menu = new QMenu(&AOwner);
  const auto item = [&menu, &AClick](const char* ACaption, int ATag) {
    QAction* action = menu.Menu->addAction(QString::fromUtf8(ACaption));
    action->setCheckable(true);
    action->setData(ATag);
    // Captures AClick by value, because the reference passed in may be gone when the user clicks.
    // The triggered signal is not sent by setChecked, so updating the ticks from code does not
    // call the handler.
    QObject::connect(action, &QAction::triggered, menu.Menu, [action, AClick] { AClick(*action); });
    return action;
  };
  menu.Daily = item("Daily", 0);
  menu.TenDaily = item("10-Daily", 1);
  menu.Monthly = item("Monthly", 2);
  if (AWithHide) {
    menu.Menu->addSeparator();
    menu.Hide = item("Hide", 3);
  }
  return menu;
}
