/*
 * Holds the shared building blocks of pages that show a plot, a table or both in one report grid.
 * The setup functions run once and install the cell handlers; the refresh functions then adjust
 * foot notes, title and outputs. On a page with both, group 0 is the plot and group 1 the table. A
 * plot cell is drawn by calling PreparePlotCell, then ClipPlot, the page's own curves and
 * UnclipPlot. The legend functions work out how wide the column beside the plot must be for its
 * captions.
 */
#include "reports/pasture/frames/plot_table_page.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/plot_axis.h"
#include "controls/small/panel_frame.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/frame_plot_report.h"
#include "frames/base/month_plot.h"
#include "frames/title/frame_title.h"
#include "model/calendar/month_range.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

constexpr TColour kPageGrid = 0x808080;

TFont PageAxisFont() {
  TFont font;
  font.Name = "Arial";
  return font;
}

}  // namespace

// Prepares both groups but gives the table no columns or handlers; SetupTableGroup does that for
// group 1.
void SetupPlotTablePage(TFramePlotReport& AFrame, int ASelGroup) {
  TQuorReport& grid = *AFrame.QuorReport;
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  AFrame.pnlToolBar2->show();
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  grid.SetSelGroup(ASelGroup);
  grid.FootNote().SetColCount(1);
  // The frame is captured by reference, here and in the other setup functions, so it must outlive
  // the grid's handlers.
  grid.FootNote().Events().OnGetCell = [&AFrame](TQuorReport& ASender, TReportCell& ACell) {
    AFrame.GetCoverageFootNoteCell(ASender, ACell);
  };
  for (int g = 0; g < 2; ++g) {
    grid.GetGroups(g).FootNote().SetColCount(1);
    // The foot notes start without rows; PlotTableRefresh opens one in each group when there is a
    // range warning.
    grid.GetGroups(g).FootNote().SetRowCount(0);
  }
  grid.GetGroups(0).SetCaption("Plot");
  grid.GetGroups(1).SetCaption("Table");
  TQuorReportBand& layout = grid.GetGroups(0).Data();
  layout.SetColCount(kPlotLayoutCols);
  layout.SetRowCount(kPlotLayoutRows);
  layout.Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    // The basic look comes first, because PlotLayoutCell changes only what differs from it.
    TFrameReport::InitBasicCell(ACell);
    PlotLayoutCell(ACell);
  };
  SetupPlotLook(AFrame);
}

void SetupPlotLook(TFramePlotReport& AFrame) {
  TPlotFrame& chart = AFrame.Plot();
  chart.SetColorGrid(kPageGrid);
  chart.AxisTop().SetCaption1Font(PageAxisFont());
  TPlotAxis& left = chart.AxisLeft();
  left.SetCaption1Font(PageAxisFont());
  left.SetLabelFont(PageAxisFont());
  left.SetRotateCaptions(true);
  left.SetShowGrid(true);
  TPlotAxis& bottom = chart.AxisBottom();
  bottom.SetCaption1Font(PageAxisFont());
  bottom.SetLabelFont(PageAxisFont());
  bottom.SetShowGrid(true);
  bottom.SetTrueMonths(true);
  chart.SetAspectRatio(1.618f);
}

void SetupTableGroup(TFramePlotReport& AFrame, int ACols, int ARows, TCellEvent AHeader, TCellEvent AData) {
  SetupTableBands(AFrame, 1, ACols, ARows, std::move(AHeader), std::move(AData));
}

// The page has a single group, so the table is group 0 here instead of 1, and the buttons that
// switch between plot and table are hidden. The table always has 12 rows.
void SetupTableOnlyPage(TFramePlotReport& AFrame, int ACols, TCellEvent AHeader, TCellEvent AData) {
  TQuorReport& grid = *AFrame.QuorReport;
  grid.SetGroupCount(1);
  grid.SetSelGroup(0);
  grid.SetPaging(rpNone);
  AFrame.pnlToolBar2->show();
  AFrame.btnPlot->hide();
  AFrame.btnTable->hide();
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& table = grid.GetGroups(0);
  table.FootNote().SetColCount(1);
  table.FootNote().SetRowCount(0);
  SetupTableBands(AFrame, 0, ACols, 12, std::move(AHeader), std::move(AData));
}

void SetupTableBands(TFramePlotReport& AFrame, int AGroup, int ACols, int ARows, TCellEvent AHeader, TCellEvent AData) {
  TQuorReportGroup& table = AFrame.QuorReport->GetGroups(AGroup);
  // Two header rows, matching TableHeaderCellLook, which frames rows 0 and 1 as one block.
  table.ColHeader().SetRowCount(2);
  table.ColHeader().SetColCount(ACols);
  table.ColHeader().Events().OnGetCell = std::move(AHeader);
  table.ColHeader().Events().OnDrawCell = [&AFrame](TQuorReport& ASender, TReportCellDraw& ACell) {
    AFrame.DrawPeriodHeaderCell(ASender, ACell);
  };
  table.ColHeader().Events().OnClick = [&AFrame](TQuorReport& ASender, TReportCellID& ACell) {
    AFrame.PeriodHeaderClick(ASender, ACell);
  };
  table.Data().SetColCount(ACols);
  table.Data().SetRowCount(ARows);
  table.Data().Events().OnGetCell = std::move(AData);
}

void SetupTableTotal(TFramePlotReport& AFrame, int AGroup, int ACols, int ARows, TCellEvent ATotal) {
  TQuorReportGroup& table = AFrame.QuorReport->GetGroups(AGroup);
  table.Total().SetColCount(ACols);
  table.Total().SetRowCount(ARows);
  // Each total cell gets the body look before the page's handler runs, so the handler sets only
  // its content and exceptions. ATotal is called without a test and must not be empty.
  table.Total().Events().OnGetCell = [ATotal = std::move(ATotal)](TQuorReport& ASender, TReportCell& ACell) {
    InitTableBodyCell(ACell);
    ATotal(ASender, ACell);
  };
}

void InitTableBodyCell(TReportCell& ACell) { InitTableBodyCell(ACell, meNone); }

void InitTableBodyCell(TReportCell& ACell, TMonthEra AEra) {
  TFrameReport::InitBasicCell(ACell);
  // Column 0 holds the row labels and looks like a header; the era affects the data columns alone.
  if (ACell.Col() == 0)
    TFrameReport::InitHeader2Cell(ACell, rfParchment);
  else
    TFrameReport::InitDataCell(ACell, rfParchment, AEra);
}

// AMaxCol is the last column's index, not the count: a table of 13 columns passes 12.
void TableHeaderCellLook(TReportCell& ACell, int AMaxCol) {
  TFrameReport::InitHeader1Cell(ACell, rfParchment);
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  // All sides are hidden first, then row 0 gets its top and row 1 its bottom, so the two rows read
  // as one cell with no line between them.
  frame.SetVisible(false);
  if (ACell.Row() == 0) frame.Top().Show();
  if (ACell.Row() == 1) frame.Bottom().Show();
  if (ACell.Col() == AMaxCol) frame.Right().Shadow();
}

void GrowthPageRefreshStart(TFramePlotReport& AFrame) {
  AFrame.EnableOutputs(true, true);
  TQuorReport& grid = *AFrame.QuorReport;
  grid.FootNote().SetRowCount(0);
  // A miniature shows only the plot, whichever group was selected before.
  if (AFrame.GetMiniature()) {
    AFrame.Title().SetIncludeObject(false);
    grid.SetSelGroup(0);
  }
}

void PlotTableRefresh(TFramePlotReport& AFrame, bool ACombined, bool ARangeWarning) {
  AFrame.EnableOutputs(true, true);
  TQuorReport& grid = *AFrame.QuorReport;
  for (int g = 0; g < 2; ++g) grid.GetGroups(g).FootNote().SetRowCount(ARangeWarning ? 1 : 0);
  AFrame.Title().SetCombined(ACombined);
}

// Returns false when the cell has no canvas, and the caller must then draw nothing. A null
// ADisplay leaves the axis's months as they are.
bool PreparePlotCell(TFramePlotReport& AFrame, TReportCellDraw& ACell, const TMonthRange* ADisplay) {
  if (!ACell.Canvas()) return false;
  TPlotFrame& chart = AFrame.Plot();
  chart.SetColorBackground(0xFFFFFF);
  ACell.SetText("");
  // The empty cell is painted before the chart is placed, so its background lies under the plot.
  ACell.Draw();
  PlaceInCell(chart, ACell, !ACell.Preview());
  if (ADisplay) ShowDisplayMonths(chart.AxisBottom(), *ADisplay);
  return true;
}

void ClipPlot(TFramePlotReport& AFrame, TReportCellDraw& ACell) { AFrame.Plot().SetClippingRegion(*ACell.Canvas()); }

void UnclipPlot(TFramePlotReport& AFrame, TReportCellDraw& ACell) {
  // The clip that ClipPlot set is lifted before the grid is redrawn over the curves, so the two
  // functions must be called as a pair.
  AFrame.Plot().ClearClippingRegion(*ACell.Canvas());
  AFrame.Plot().RedrawGrid();
}

void DrawLegendCell(TReportCellDraw& ACell, const std::string& ACaption, TColour AColour, int ASwatch) {
  ACell.SetText(ACaption);
  // The swatch routines draw the cell with its text beside the swatch.
  if (ACaption.empty() || ASwatch < 0 || ASwatch > 2)
    ACell.Draw();
  else if (ASwatch == 0)
    ACell.DrawLegendItem(AColour);
  else if (ASwatch == 1)
    ACell.DrawLegendItem1(AColour);
  else
    ACell.DrawLegendItem2(AColour);
}

// Returns the pixels the widest caption needs, or 0 when all are empty, which LegendColWeight
// takes as no captions.
int LegendCaptionRoom(const std::vector<std::string>& ACaptions, int ARowHeight) {
  // Measuring text needs a painter, and no cell is being drawn at this point, so a one-pixel image
  // serves as its target.
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  canvas.SetFont(TFont{.Name = "Arial", .Size = TFrameDisplay::ScreenTextSize()});
  // The text's room starts right of the swatch, a row's height less the swatch's lower margin in, and must hold the
  // caption and a "0" (TReportCellDraw's placing); three pixels more keep it clear of the shadowed right side.
  const int swatchMargin = (ARowHeight - static_cast<int>(std::nearbyint(0.6 * ARowHeight))) / 2;
  // For a row height of 20 the swatch is 12 high and its margin (20 - 12) / 2 = 4, so a caption
  // needs 20 - 4 + 3 = 19 pixels besides its text and the "0".
  int need = 0;
  for (const std::string& caption : ACaptions)
    if (!caption.empty())
      need = std::max(need, ARowHeight - swatchMargin + canvas.TextWidth(caption + "0") + 3);
  return need;
}

// Turns the needed pixels into a column weight relative to the plot's columns, between
// kPatternWeight and kWidest. Without a usable width or any caption the pattern's weight is
// returned unchanged.
double LegendColWeight(const std::vector<std::string>& ACaptions, int AWidth, int ARowHeight, int AMaxColWidth) {
  constexpr double kPatternWeight = 1.5;
  constexpr double kPlotWeight = kPlotLayoutCols - 1;
  constexpr double kWidest = 1.5 * kPlotWeight;  // the plot keeps two fifths of the band
  if (AWidth <= 1) return kPatternWeight;
  const int need = LegendCaptionRoom(ACaptions, ARowHeight);
  if (need == 0) return kPatternWeight;
  const double band = AWidth - 1;
  // To get need out of band pixels, the weight w must meet w / (w + plot) = need / band. A need of
  // 100 in a band of 400 gives a third of the plot's weight, which is a quarter of the whole. A
  // band no wider than the need would divide by zero or turn negative, so it takes the widest
  // weight. The final rounding adds one to two hundredths: 1.5 becomes 1.51.
  double weight = kPatternWeight;
  // The columns share the band, weight for weight: the legend's share of it must hold the caption...
  weight = band > need ? std::max(weight, kPlotWeight * need / (band - need)) : kWidest;
  // ... and so must its weight in columns of the largest width, when that limit binds.
  if (AMaxColWidth > 0) weight = std::max(weight, static_cast<double>(need) / AMaxColWidth);
  // Column edges are whole pixels: a little over, so that the truncated edge still holds the caption.
  return std::min(kWidest, std::ceil(weight * 100 + 1) / 100);
}

TPanelButton* AddSmoothButton(TFramePlotReport& AFrame, QMenu* AMenu) {
  const int printWidth = AFrame.btnPrint11->width();
  constexpr int kWidth = 150;
  // The panel grows to hold both buttons with a pixel between them and one at the end: a print
  // button of 80 makes it 232 wide, with the new button from 81 to 231.
  AFrame.pnlButtons11->resize(printWidth + kWidth + 2, AFrame.pnlButtons11->height());
  // The panel is the button's parent and deletes it, so the caller must not.
  auto* button = new TPanelButton(AFrame.pnlButtons11);
  button->SetAlign(alLeft);
  button->setGeometry(printWidth + 1, 1, kWidth, 28);
  button->SetCaption("Smooth Minimum");
  button->SetArrow(true);
  button->SetArrowStyle(asMini);
  button->SetArrowDir(adDown);
  button->SetArrowPos(apRight);
  button->SetPopupMenu(AMenu);
  return button;
}
