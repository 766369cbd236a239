/*
 * Draws a mob's live weight through the year on a plot and lets the user drag the opening weights.
 * Paint builds a plot model from the mob and layers unit colours, weight bands, markers, handles
 * and grid lines in that order. A drag runs DragStart, DragMove and DragEnd: the start saves the
 * state and suspends the farm, a move sets a target weight and redraws a rubber line, and the end
 * fixes the weight and runs the periods again. The handle's Code links a painted handle to the
 * month it changes.
 */
#include "reports/stock/frames/live_weight_plot_drawer.h"

#include <algorithm>
#include <cmath>

#include "common/app/undo_log.h"
#include "common/persist/suspend_guard.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/allocation.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/periods/period_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/stock/lwt/live_weight_plot_model.h"

namespace {

constexpr TColour kLwtPlotWhite = 0xFFFFFF;
constexpr TColour kLwtPlotBlack = 0x000000;
constexpr TColour kLwtPlotGrid = 0x808080;
constexpr TColour kLwtPlotConceptus = 0x0000FF;  // red
constexpr TColour kLwtPlotWeighing = 0x00FFFF;   // yellow

}  // namespace

// The panel is held by reference and must outlive the drawer.
TLiveWeightPlotDrawer::TLiveWeightPlotDrawer(TDragPanel& APanel, bool AByDay) : FPanel(APanel), FByDay(AByDay) {}

TLiveWeightPlotDrawer::~TLiveWeightPlotDrawer() = default;

// Sets the look alone and needs no mob. The weight axis starts out from 0 to 4000.
void TLiveWeightPlotDrawer::StyleRowPlot(TDragPanel& APanel, int AMargin, bool ABottomGrid) {
  APanel.SetColor(kHeaderCellColor);
  TPlotFrame& chart = APanel.Plot();
  chart.SetMargin(AMargin);
  chart.SetColorBackground(kHeaderCellColor);
  chart.SetColorPlot(kLwtPlotWhite);
  chart.SetColorGrid(kLwtPlotGrid);
  TPlotAxis& bottom = chart.AxisBottom();
  bottom.SetShowTickMarks(false);
  bottom.SetShowLabels(false);
  bottom.SetShowGrid(ABottomGrid);
  bottom.SetAutoGrid(true);
  TPlotAxis& left = chart.AxisLeft();
  left.SetShowTickMarks(true);
  left.SetMinorTickSize(0);
  left.SetShowLabels(true);
  left.SetShowGrid(true);
  left.SetMinValue(0);
  left.SetMaxValue(4000);
  left.SetAutoGrid(true);
}

// The three pointers are kept but not owned. The caller has to set them again when the selection
// changes.
void TLiveWeightPlotDrawer::SetSource(TMob* AMob, TCalendar* ACal, TFarm* AFarm) {
  FMob = AMob;
  FCal = ACal;
  FFarm = AFarm;
}

void TLiveWeightPlotDrawer::Paint(TPlotFrame& APlot, TQtCanvas& ACanvas, const TOptions& AOptions) {
  const TLiveWeightPlotModel model(FMob, FCal, FByDay);
  const bool handles = AOptions.Handles;
  const TPlotAxis& left = APlot.AxisLeft();
  const TPlotAxis& bottom = APlot.AxisBottom();
  // Cleared before the test for a mob, so that an empty plot keeps no handles from the mob shown
  // before.
  if (handles) FPanel.Handles().Clear();
  if (!FMob || !FCal) return;
  const int top = left.Position(left.GetMaxValue());
  const int zero = left.Position(left.GetMinValue());

  if (AOptions.UnitColors && FFarm && FFarm->GetShowFarmlets()) {
    const TMonthList& months = FCal->GetDisplay().GetMonths();
    // Counts the days from the start of the display. Months of 31 and 28 days are filled from day
    // 0 to 31 and from day 31 to 59, so each starts where the last one ended.
    int day = 0;
    for (int i = 0; i < months.GetCount(); ++i) {
      const TMonth& month = *months.GetMonth(i);
      const int x0 = bottom.Position(static_cast<float>(model.XOfDay(day)));
      day += month.GetDays();
      const int x1 = bottom.Position(static_cast<float>(model.XOfDay(day)));
      FMob->GetAllocation().FillWithColors(ACanvas, TRect{x0, top, x1 + 1, zero + 1}, month.GetStartDateInt(),
                                           month.GetEndDateInt(), false, true);
    }
  }

  const auto y = [&left](float AWeight) { return left.Position(AWeight); };
  // One screen pixel wide: a printed plot draws at the printer's resolution, where a 1-pixel pen is a hairline.
  const int penWidth = std::max(1, static_cast<int>(std::lround(APlot.GetPixelScale())));
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  // A scale of 4.2 gives a pen of 4 pixels; a scale of 0.3 rounds to 0 and is raised to 1.
  ACanvas.SetPenWidth(penWidth);
  for (const TLiveWeightSpan& span : model.Spans()) {
    // A span without animals or weights to show is skipped, which leaves a gap in the bands and
    // lines.
    if (!span.Any) continue;
    const int x0 = bottom.Position(static_cast<float>(span.X0));
    const int x1 = bottom.Position(static_cast<float>(span.X1));
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetPenColour(APlot.ProcessColor(kLwtPlotConceptus));
    ACanvas.SetBrushColour(APlot.ProcessColor(kLwtPlotConceptus));
    // The red area lies between the body and the Preg weights, the white one between the Preg and
    // the live weights. Both begin one pixel right of x0, to spare the vertical step line that the
    // span before draws there. The black lines come last, since the fills would cover them.
    ACanvas.Polygon({{x0 + 1, y(span.Body0)}, {x0 + 1, y(span.Preg0)}, {x1, y(span.Preg1)}, {x1, y(span.Body1)}});
    ACanvas.SetPenColour(APlot.ProcessColor(kLwtPlotWhite));
    ACanvas.SetBrushColour(APlot.ProcessColor(kLwtPlotWhite));
    ACanvas.Polygon({{x0 + 1, y(span.Preg0)}, {x0 + 1, y(span.Live0)}, {x1, y(span.Live1)}, {x1, y(span.Preg1)}});
    ACanvas.SetPenColour(APlot.ProcessColor(kLwtPlotBlack));
    // Each row holds a start, an end and a step. A live weight going from 500 to 520 with a step
    // of 515 is drawn as a slope up to 520, then straight down to 515 at the same x.
    const float lines[3][3] = {{span.Body0, span.Body1, span.StepBody},
                               {span.Preg0, span.Preg1, span.StepPreg},
                               {span.Live0, span.Live1, span.StepLive}};
    for (const auto& line : lines) {
      ACanvas.MoveTo(x0, y(line[0]));
      ACanvas.LineTo(x1, y(line[1]));
      ACanvas.LineTo(x1, y(line[2]));
    }
  }

  for (const TLiveWeightMarker& marker : model.Markers())
    APlot.DrawMarker(static_cast<float>(marker.X), marker.Weight, msBullsEye, kLwtPlotWeighing);

  // The handles are made again at each paint, so their positions follow the current axes. Selected
  // shows whether the weight is fixed, and Code is what the drag methods later pass to the mob.
  if (handles) {
    for (const TLiveWeightHandle& at : model.Handles()) {
      TDragHandle& handle = FPanel.Handles().Add();
      handle.X = bottom.Position(static_cast<float>(at.X));
      handle.Y = left.Position(at.Weight);
      handle.Selected = at.Fixed;
      handle.Code = at.Code;
      handle.Draw(ACanvas);
    }
  }
  // The filled areas have covered the grid, so it is drawn again on top.
  APlot.RedrawGrid();

  DrawNameChanges(APlot, ACanvas, model.NameChanges());
  if (!AOptions.MonthEnds) {
    APlot.RedrawFrame();
    return;
  }
  APlot.RedrawGrid();
  DrawMonthEnds(APlot, ACanvas, *FCal);
}

void TLiveWeightPlotDrawer::DrawNameChanges(TPlotFrame& APlot, TQtCanvas& ACanvas, const std::vector<double>& AAt) {
  // Returns before the pen is touched when there are no changes to draw.
  if (AAt.empty()) return;
  const TPlotAxis& left = APlot.AxisLeft();
  const int top = left.Position(left.GetMaxValue());
  const int zero = left.Position(left.GetMinValue());
  ACanvas.SetPenColour(kLwtPlotBlack);
  // One screen pixel wide at the plot's scale, so the line does not shrink to a hairline on paper.
  ACanvas.SetPenWidth(std::max(1, static_cast<int>(std::lround(APlot.GetPixelScale()))));
  ACanvas.SetPenStyle(TPenStyle::psDash);
  for (double at : AAt) {
    const int x = APlot.AxisBottom().Position(static_cast<float>(at));
    ACanvas.MoveTo(x, top);
    ACanvas.LineTo(x, zero);
  }
  // The pen goes back to solid so that lines drawn later are not dashed.
  ACanvas.SetPenStyle(TPenStyle::psSolid);
}

void TLiveWeightPlotDrawer::DrawMonthEnds(TPlotFrame& APlot, TQtCanvas& ACanvas, const TCalendar& ACal) {
  // A grid line at every month's end, whether the month shows whole or in parts.
  const TPlotAxis& left = APlot.AxisLeft();
  const int top = left.Position(left.GetMaxValue());
  const int zero = left.Position(left.GetMinValue());
  const TMonthList& subMonths = ACal.GetDisplay().GetSubMonths();
  ACanvas.SetPenColour(APlot.ProcessColor(kLwtPlotGrid));
  double width = 0;
  for (int i = 0; i < subMonths.GetCount(); ++i) {
    const TMonth& month = *subMonths.GetMonth(i);
    // The width is added before the test, so a part that gets no line still moves the later ones
    // to the right. Widths of 1, 0.5 and 0.5, with codes 0, 1 and 3, give lines at 1 and 2.
    width += month.GetWidth();
    if (month.GetSubCode() != 0 && month.GetSubCode() != 3) continue;
    const int x = APlot.AxisBottom().Position(static_cast<float>(width));
    ACanvas.MoveTo(x, top);
    ACanvas.LineTo(x, zero);
  }
}

// Dragging a month's opening weight.

void TLiveWeightPlotDrawer::DragStart(TDragPanel* ASender, bool ALocked) {
  // A guard still held means a drag is already under way, and a second start must not save the
  // half-changed state.
  if (!ASender || ALocked || !FMob || FSuspended) return;
  if (TUndoLog* log = FindUndoLog()) log->Add("", "Weight Plot", FMob->GetName());
  // The log entry, the snapshot and the mob's own saved values all come before the first move,
  // while the weights are still unchanged.
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  FMob->SaveBWGs();
  FXORLines.Clear();
  FSuspended = std::make_unique<TSuspendGuard>(FFarm);
}

void TLiveWeightPlotDrawer::DragMove(TDragPanel* ASender, bool ALocked) {
  const TDragHandle* handle = FPanel.Handles().Current();
  // Turns the handle's new pixel height back into a weight on the left axis and sets it for the
  // month in Code. The line is redrawn even when locked.
  if (ASender && !ALocked && FMob && handle)
    FMob->SetTargetLwt(handle->Code, FPanel.Plot().AxisLeft().Value(handle->NewY()));
  DrawXORLine();
}

void TLiveWeightPlotDrawer::DrawXORLine() {
  // The model is built again from the mob, so the line shows the weights that follow from the
  // target just set.
  BuildRubberLine(FXORLines.Current(), TLiveWeightPlotModel(FMob, FCal, FByDay).Spans(), FPanel.Plot());
  FXORLines.Draw(FPanel.Canvas());
  FPanel.update();
}

// Follows the live weight alone, without the body and Preg lines. Each span gets a segment, also
// an empty one; Any and AnyPrev carry over which segments have data and which had it before.
void TLiveWeightPlotDrawer::BuildRubberLine(TXORLine& ALine, const std::vector<TLiveWeightSpan>& ASpans,
                                            TPlotFrame& APlot) {
  const TPlotAxis& left = APlot.AxisLeft();
  const TPlotAxis& bottom = APlot.AxisBottom();
  ALine.Clear();
  for (const TLiveWeightSpan& span : ASpans) {
    TXORLineSegment& segment = ALine.Add();
    segment.X1 = bottom.Position(static_cast<float>(span.X0));
    segment.Y1 = left.Position(span.Live0);
    segment.X2 = bottom.Position(static_cast<float>(span.X1));
    segment.Y2 = left.Position(span.Live1);
    segment.Any = span.Any;
    segment.AnyPrev = span.AnyPrev;
  }
}

void TLiveWeightPlotDrawer::DragEnd(TDragPanel* ASender, bool ALocked) {
  // The rubber line is taken off the canvas before any test, so a locked drag leaves none behind.
  FXORLines.Erase(FPanel.Canvas());
  FXORLines.Clear();
  if (!ASender || !FMob) return;
  const TDragHandle* handle = FPanel.Handles().Current();
  // A weight set by dragging becomes fixed, as if its handle had then been clicked.
  if (!ALocked && handle) FMob->SetFixedStartLwt(handle->Code, true);
  // The guard is released first, so the runs below take place with the farm no longer suspended by
  // this drag.
  FSuspended.reset();
  // Each move's run settled the gains only up to the dragged month; two more runs bring every later month in line.
  if (TMobPeriodList* periods = FMob->GetMobPeriods().GetByUnit(-1)) {
    periods->ForceRun(true);
    periods->ForceRun(true);
  }
  FPanel.Invalidate();
  FPanel.update();
}

// Switches the month's opening weight between fixed and free. The repaint then shows the new
// state, because Paint reads it into the handle.
void TLiveWeightPlotDrawer::DragClick(TDragPanel* ASender, bool ALocked) {
  if (!ASender || ALocked || !FMob) return;
  const TDragHandle* handle = FPanel.Handles().Current();
  if (!handle) return;
  FMob->SetFixedStartLwt(handle->Code, !FMob->GetFixedStartLwt(handle->Code));
  FPanel.Invalidate();
  FPanel.update();
}
