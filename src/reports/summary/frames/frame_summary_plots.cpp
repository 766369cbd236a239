/*
 * Draws a summary page as a grid in which some cells hold plots and a legend, while the text cells
 * come from FPage. Refresh updates FPage first and then sizes the grid from it; painting later
 * reads the same FPage for the items, axis limits and start days. The cover and growth plots share
 * the one chart returned by Plot(), so each drawing sets it up through StartPlot, draws its own
 * lines on the cell's canvas and finishes with EndPlot. Item i has the colour IndexToColor(i) in
 * both plots and in the legend, which is what ties a line to its name.
 */
#include "reports/summary/frames/frame_summary_plots.h"

#include <algorithm>

#include "common/draw/color_utils.h"
#include "common/draw/draw_utils.h"
#include "common/number_format.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/month_plot.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/target.h"
#include "model/periods/cover_field.h"
#include "model/periods/growth_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/summary/farm/summary_page.h"
#include "reports/summary/frames/summary_frame_look.h"

namespace {

constexpr TColour kSummaryWhite = 0xFFFFFF;
constexpr TColour kSummaryTargetBand = 0xB9D7C5;  // red 197, green 215, blue 185
constexpr int kSummaryPlotRows = 15;

}  // namespace

// APage is held by reference and not owned, so it must outlive the painting and refreshing of this
// frame.
TFrameSummaryPlots::TFrameSummaryPlots(QWidget* AOwner, TSummaryPage& APage, bool AFillActualMonths)
    : TFramePlotReport(AOwner), FPage(APage), FFillActualMonths(AFillActualMonths) {
  TQuorReport& grid = *QuorReport;
  SetUpSummaryGrid(grid, 0, 13, 32);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { DataGetCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DataDrawCell(ACell); };
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  SetUpSummaryPlot(Plot());
}

const TViewFrameClass& TFrameSummaryPlots::FrameSummaryPlotsClass() {
  // The creator is null because a frame of this class needs a TSummaryPage, which a creator given
  // just an owner widget could not supply.
  static const TViewFrameClass kClass{"TFrameSummaryPlots", nullptr, &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameSummaryPlots::GetFrameClass() const { return FrameSummaryPlotsClass(); }

void TFrameSummaryPlots::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& group = grid.GetGroups(0);
  // The page must be refreshed before anything below reads its limits. An object that is not a
  // TStoreObject reaches it as null, the same as no selection.
  FPage.Refresh(GetSelObject() ? dynamic_cast<TStoreObject*>(GetSelObject()) : nullptr);
  Title().SetCompare(FPage.IsFarmSet());
  group.FootNote().SetRowCount(FPage.RangeWarning() ? 1 : 0);
  // FMaxCol and FMaxRow are the highest indexes, not counts, hence the + 1: a highest row of 31
  // makes 32 rows.
  group.Data().SetColCount(FPage.FMaxCol + 1);
  group.Data().SetRowCount(FPage.FMaxRow + 1);
  group.Data().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}

void TFrameSummaryPlots::AddToPrintQueue(bool ANewItem) {
  // The base class's queueing runs as a callback inside the helper, which gets the grid and the
  // chart to prepare for printing.
  PrintWithSmallHeader(*QuorReport, Plot(), [&] { TFramePlotReport::AddToPrintQueue(ANewItem); });
}

void TFrameSummaryPlots::DataGetCell(TReportCell& ACell) {
  // The basic look comes first so that whatever the page sets for the cell takes precedence.
  InitBasicCell(ACell);
  FPage.GetCell(ACell);
}

void TFrameSummaryPlots::DataDrawCell(TReportCellDraw& ACell) {
  // A cell that meets several tests is drawn for each: with no plot width the first cell takes all three, and the
  // legend, drawn last, leaves it blank.
  const int col = ACell.Col();
  // The columns are tested as multiples of FGraphW: with a width of 4, cover is drawn at column 0,
  // growth at 4 and the legend at 8. The legend stops at row 14; the plots have no row test.
  if (col == 0) DrawCoverPlot(ACell);
  if (col == FPage.FGraphW) DrawGrowthPlot(ACell);
  if (col == 2 * FPage.FGraphW && ACell.Row() < kSummaryPlotRows) DrawLegend(ACell);
}

// Half a millimetre in pixels, so lines look equally thick on screen and paper: 4 pixels per mm
// gives 2. The floor of 1 keeps a line visible where the rounding would give 0.
int TFrameSummaryPlots::LineWidth() { return std::max(1, RoundToInt32(Plot().PixelsPerMm() * 0.5)); }

// Prepares the cell and the shared chart for one plot. On false the cell has been painted blank
// but no clipping was set, so the caller must return without EndPlot. On true the axes are ready
// to convert values to pixels, and EndPlot must follow.
bool TFrameSummaryPlots::StartPlot(TReportCellDraw& ACell, bool AHideRight, const char* ACaption,
                                   const char* AValueCaption, float AMin, float AMax) {
  ACell.SetShaded(false);
  ACell.Frame().Bottom().Hide();
  if (AHideRight) ACell.Frame().Right().Hide();
  TPlotFrame& chart = Plot();
  ACell.SetColor(chart.GetColorBackground());
  ACell.SetText("");
  ACell.Draw();
  if (!ACell.Canvas() || !FPage.FCal) return false;
  // The font is copied, made bold and written back, since changing the copy alone would leave the
  // axis as it was.
  TFont top = chart.AxisTop().GetCaption1Font();
  top.Bold = true;
  chart.AxisTop().SetCaption1Font(top);
  chart.AxisTop().SetCaption1(ACaption);
  TPlotAxis& left = chart.AxisLeft();
  // Caption and limits are set on each call because the chart still carries those of the plot
  // drawn before it.
  left.SetCaption1(AValueCaption);
  left.SetMinValue(AMin);
  left.SetMaxValue(AMax);
  // Place, months and limits all have to be settled before Paint, and the callers' Position calls
  // rely on the same settings.
  PlaceInCell(chart, ACell, !ACell.Preview());
  const TMonthRange& display = FPage.FCal->GetDisplay();
  ShowDisplayMonths(chart.AxisBottom(), display);
  chart.Paint();
  // Set after Paint so the axes and captions are not cut off; from here on, what the caller draws
  // is held to the chart's clipping region.
  chart.SetClippingRegion(*ACell.Canvas());
  return true;
}

void TFrameSummaryPlots::EndPlot(TReportCellDraw& ACell) {
  // Clipping goes first, so that later drawing on this canvas is not cut to the plot. The grid is
  // then drawn again because filled areas may have covered it.
  Plot().ClearClippingRegion(*ACell.Canvas());
  Plot().RedrawGrid();
}

void TFrameSummaryPlots::DrawCoverPlot(TReportCellDraw& ACell) {
  if (!StartPlot(ACell, false, "Cover", "kgDM/ha", FPage.FMinCov, FPage.FMaxCov)) return;
  TPlotFrame& chart = Plot();
  TQtCanvas& canvas = *ACell.Canvas();
  TPlotAxis& x = chart.AxisBottom();
  TPlotAxis& y = chart.AxisLeft();
  const TReportItems items = FPage.Items();
  const int n = items.GetItemCount();
  if (n > 0) {
    // The target band belongs to the first item alone; further items add lines but no band.
    if (TPlan* plan = items.GetPlan(0)) {
      // No outline, or the edges between neighbouring periods would show as vertical lines in the
      // band. The pen is made solid again after the loop.
      canvas.SetPenStyle(TPenStyle::psClear);
      canvas.SetBrushStyle(TBrushStyle::bsSolid);
      canvas.SetBrushColour(kSummaryTargetBand);
      TLandPeriodList* land = plan->GetLandPeriods() ? plan->GetLandPeriods()->GetAllUnits() : nullptr;
      if (land) {
        TLandPeriodSet& all = land->GetAll();
        auto d = static_cast<float>(FPage.ItemStartDay(0));
        for (int k = 0; k < all.GetCount(); ++k) {
          const TLandData& data = all.GetPeriod(k)->GetData();
          const float end = d + static_cast<float>(all.GetPeriod(k)->GetDays());
          const TCoverField& low = data.GetTargetCoverMin();
          const TCoverField& high = data.GetTargetCoverMax();
          // One four-sided piece per period, its corners listed around the edge: low start, low
          // finish, high finish, high start. With periods of 30 and 28 days from day 0, the pieces
          // span 0 to 30 and 30 to 58, so they meet without a gap.
          canvas.Polygon({{x.Position(d), y.Position(low.GetStartPerGrazeHa())},
                          {x.Position(end), y.Position(low.GetFinishPerGrazeHa())},
                          {x.Position(end), y.Position(high.GetFinishPerGrazeHa())},
                          {x.Position(d), y.Position(high.GetStartPerGrazeHa())}});
          d = end;
        }
      }
      canvas.SetPenStyle(TPenStyle::psSolid);
    }
  }
  canvas.SetPenWidth(LineWidth());
  for (int i = 0; i < n; ++i) {
    TPlan* plan = items.GetPlan(i);
    TModelPeriodList* model = plan && plan->GetModelPeriods() ? plan->GetModelPeriods()->GetAllUnits() : nullptr;
    // An item without a plan or model periods is skipped, but i still counts it, so the later
    // items keep the colours the legend gives them.
    if (!model) continue;
    canvas.SetPenColour(IndexToColor(i));
    canvas.SetPenStyle(TPenStyle::psSolid);
    TModelPeriodSet& all = model->GetAll();
    auto d = static_cast<float>(FPage.ItemStartDay(i));
    float cover = 0;
    for (int k = 0; k < all.GetCount(); ++k) {
      // Each period adds a point at its first day. The value is kept outside the loop for the
      // closing stretch.
      cover = all.GetPeriod(k)->GetData().GetPasture().GetStartCover();
      if (k == 0)
        canvas.MoveTo(x.Position(d), y.Position(cover));
      else
        DashedLineTo(canvas, x.Position(d), y.Position(cover), false);
      d += static_cast<float>(all.GetPeriod(k)->GetDays());
    }
    // Carries the last period's start cover level to that period's end. Covers of 2000 and 2100
    // over two 30-day periods from day 0 give points at day 0, day 30 and, still at 2100, day 60.
    // With no periods there was no MoveTo, so nothing is drawn.
    if (all.GetCount() > 0) DashedLineTo(canvas, x.Position(d), y.Position(cover), false);
  }
  EndPlot(ACell);
}

void TFrameSummaryPlots::DrawGrowthPlot(TReportCellDraw& ACell) {
  if (!StartPlot(ACell, true, "Potential Pasture Growth", "kgDM/ha/d", 0, FPage.FMaxPGR)) return;
  TPlotFrame& chart = Plot();
  TQtCanvas& canvas = *ACell.Canvas();
  TPlotAxis& x = chart.AxisBottom();
  TPlotAxis& y = chart.AxisLeft();
  if (FFillActualMonths) {
    // Adds up the days of the months to shade: all displayed months for a farm set, otherwise
    // those not in the future. The shading is one block from day 0, so 31 and 28 days fill 0 to
    // 59. It is drawn before the lines, which would otherwise be hidden under it.
    int days = 0;
    const TMonthList& months = FPage.FCal->GetDisplay().GetMonths();
    for (int j = 0; j < months.GetCount(); ++j)
      if (FPage.IsFarmSet() || !months.GetMonth(j)->GetIsFuture()) days += months.GetMonth(j)->GetDays();
    if (days > 0) {
      canvas.SetPenStyle(TPenStyle::psClear);
      canvas.SetBrushStyle(TBrushStyle::bsSolid);
      canvas.SetBrushColour(chart.GetColorPlot());
      canvas.FillRect(TRect{x.Position(0), y.Position(y.GetMaxValue()), x.Position(static_cast<float>(days)),
                            y.Position(y.GetMinValue())});
    }
  }
  const TReportItems items = FPage.Items();
  canvas.SetPenWidth(LineWidth());
  for (int i = 0; i < items.GetItemCount(); ++i) {
    TPlan* plan = items.GetPlan(i);
    const TCalendar* cal = plan ? plan->GetCal() : nullptr;
    TModelPeriodList* model = plan && plan->GetModelPeriods() ? plan->GetModelPeriods()->GetAllUnits() : nullptr;
    if (!cal || !model) continue;
    canvas.SetPenColour(IndexToColor(i));
    canvas.SetPenStyle(TPenStyle::psSolid);
    auto d = static_cast<float>(FPage.ItemStartDay(i));
    // The line follows the months of the item's own run, placed from its start day, while the axis
    // shows the display months of the page's calendar; what falls outside is clipped.
    const TMonthList& months = cal->GetRun().GetMonths();
    for (int j = 0; j < months.GetCount(); ++j) {
      const TMonth& month = *months.GetMonth(j);
      const TModelPeriodSet* set = model->GetMonthByCode(month.GetCode(), 0);
      // A month the model has no periods for counts as zero growth, so the line drops to the axis
      // instead of breaking off.
      const float growth = set ? set->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2) : 0.0f;
      // The monthly figure is set near the middle of its month: from day 0, a 31-day month has its
      // point at day 15 and the next month at 31 + 15 = 46.
      const int px = x.Position(d + 15);
      if (j == 0)
        canvas.MoveTo(px, y.Position(growth));
      else
        canvas.LineTo(px, y.Position(growth));
      d += static_cast<float>(month.GetDays());
    }
  }
  EndPlot(ACell);
}

// Draws one legend row per call: row 0 stays blank, row 1 is the target band, and the items start
// at row 2.
void TFrameSummaryPlots::DrawLegend(TReportCellDraw& ACell) {
  ACell.SetColor(kSummaryWhite);
  ACell.Frame().Left().Hide();
  const TReportItems items = FPage.Items();
  const int row = ACell.Row();
  TPlan* first = items.GetPlan(0);
  TFarm* farm = first ? first->GetOwnerFarm() : nullptr;
  // Without a target on the first plan's farm, row 1 falls through to the blank cell at the end,
  // so the item names do not move up.
  if (row == 1 && farm && farm->GetTarget().GetAny()) {
    ACell.SetText("Target");
    ACell.DrawLegendItem(kSummaryTargetBand);
    return;
  }
  // Row 2 is item 0 and row 5 is item 3, the same index that chose the line's colour. Rows past
  // the last item are drawn blank.
  if (row >= 2 && row - 2 < items.GetItemCount()) {
    ACell.SetText(items.GetItemName(row - 2));
    ACell.DrawLegendItem(IndexToColor(row - 2));
    return;
  }
  ACell.SetText("");
  ACell.Draw();
}
