#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "reports/pasture/cover_part_report.h"
#include "reports/pasture/target_band.h"

class QAction;
class QMenu;
class QWidget;
class TBitmapImageList;
class TDragPanel;
class TPlotLegend;
class TQuorReport;
class TQuorReportGroup;
class TMonthList;
class TPlotAxis;
class TPlotFrame;
class TQtCanvas;
class TReportCellDraw;

// What the pasture cover plots share: their axes, the plot drawn into the plot cell of their report, the target band
// and the month-end grid lines.

// White plot area, grid lines in AGrid, a bottom time axis in true month lengths without ticks or labels, a left axis
// from 0 to 4000 with labels, ticks, grid and Arial 8-point fonts, and no captions, labels or ticks at the right and
// the top.
void SetupCoverPlot(TPlotFrame& APlot, TColour AGrid);

// The size of a plot's left axis fonts (points) while the plot is printed or copied.
inline constexpr int kPrintAxisFontSize = 7;

// Runs AWork with the axis's label and caption fonts at ASize points, and gives them their size back afterwards, also
// when AWork fails.
void WithAxisFontSize(TPlotAxis& AAxis, int ASize, const std::function<void()>& AWork);

// The panel's plot drawn into the cell on AFace so that its plot area starts ALeft pixels into the cell: a first pass
// settles the left axis's space, the final one starts that far left of it. ARect gives the other edges. Printing when
// the cell is not a preview. Returns the rectangle of the final pass.
TRect DrawPlotInCell(TDragPanel& APanel, TReportCellDraw& ACell, int ALeft, TRect ARect, TColour AFace);

// The target range as filled quadrilaterals in AColour, without an outline.
void DrawTargetBand(TQtCanvas& ACanvas, TPlotFrame& APlot, const std::vector<TTargetBandPiece>& APieces,
                    TColour AColour);

// The target as a line in AColour, AWidth pixels wide, along the lower bound of the pieces, steps between them drawn
// upright.
void DrawTargetLine(TQtCanvas& ACanvas, TPlotFrame& APlot, const std::vector<TTargetBandPiece>& APieces,
                    TColour AColour, int AWidth);

// A vertical line in AColour at the end of every month of AMonths (whole months and the last thirds of expanded ones).
void DrawMonthEnds(TQtCanvas& ACanvas, TPlotFrame& APlot, const TMonthList& AMonths, TColour AColour);

// A line from (AX0, AY0) to (AX, AY) dashed AWidth × 3 pixels on and AWidth × 2 off, the pen left at the end.
void DashedLineTo(TQtCanvas& ACanvas, int AX0, int AY0, int AX, int AY, int AWidth);

// The plot row's one cell of a cover or growth page: the cell drawn, the panel's plot so that its area starts under
// the table's first month column (ALeftShare of the cell's width), the cell's frame, and the legend in the margin
// left of the plot area, in AGrey with fonts up to ATextSize.
void DrawPlotRowCell(TDragPanel& APanel, TPlotLegend& ALegend, TReportCellDraw& ACell, float ALeftShare, bool AFaded,
                     TColour AGrey, int ATextSize);

// The panel's plot over a plot row's cell so that its plot area starts AMargin pixels into the cell, above the
// table's first month column: on screen the panel is laid over the cell (a trial pass on the cell's canvas settles the
// left axis's space first, and the cell is drawn again over it); printed or copied, the plot is drawn into the cell
// in two passes.
void PlacePlotOverCell(TDragPanel& APanel, TReportCellDraw& ACell, int AMargin);

// A month header cell with the expand glyph of AImages at its right edge on screen (2 for an expanded month, 3 for a
// collapsed one), then its frame.
void DrawMonthHeaderCell(TReportCellDraw& ACell, const TBitmapImageList& AImages, bool AGlyph);

// The plot of a plot row: the cover plot's axes (SetupCoverPlot) with grid lines in AGrid, no margin, ABackground
// around the plot area, no grid on the time axis, and ACaption written up the left axis.
void SetupPlotRowChart(TPlotFrame& APlot, TColour AGrid, TColour ABackground, const std::string& ACaption);

// A page grid of one editable plot group captioned "Table", without border, paging or group header, columns at most
// 60 pixels wide; returns the group.
TQuorReportGroup& SetupPlotRowGrid(TQuorReport& AGrid);

// The minimum cover line's pen steps (min_cover_line.h), each line in its own colour at the pen's width.
void DrawMinCoverPath(TQtCanvas& ACanvas, TPlotFrame& APlot, const std::vector<TLineStep>& ASteps);

// A line of steps (cover_part_report.h) in the pen's colour, AWidth pixels wide: moves, lines, and dashed lines in
// future months.
void DrawSteps(TQtCanvas& ACanvas, TPlotFrame& APlot, const std::vector<TCoverStep>& ASteps, int AWidth);

// The smoothing menu of a pasture page, owned by AOwner: checkable "Daily", "10-Daily" and "Monthly" (tags 0 to 2)
// and, when AWithHide, "Hide" (tag 3) after a separator; choosing an item calls AClick with it.
struct TSmoothMenu {
  QMenu* Menu = nullptr;
  QAction* Daily = nullptr;
  QAction* TenDaily = nullptr;
  QAction* Monthly = nullptr;
  QAction* Hide = nullptr;  // none without AWithHide
};
TSmoothMenu BuildSmoothMenu(QWidget& AOwner, bool AWithHide, const std::function<void(QAction&)>& AClick);
