/*
 * Draws one mob's body, conceptus and fleece weights against time and lets the user drag a month's
 * opening live weight. Refresh takes the mob, its calendar and its farm from the selection, sets
 * the axes and invalidates the panel, which PaintPlot then paints. PaintPlot rebuilds the drag
 * handles on every run, and each handle carries its month code, which tells DragMove, DragEnd and
 * DragClick which month to change. DragStart must come first: it creates the guard in FSuspended,
 * without which DragMove and DragEnd return at once. The grid's cells can draw the same plot on
 * another canvas, beside a legend.
 */
#include "frames/properties/planning/frame_live_weights1.h"

#include <algorithm>
#include <tuple>

#include "common/app/undo_log.h"
#include "common/persist/suspend_guard.h"
#include "common/series/monthly_string.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/month_plot.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/events/event_list.h"
#include "model/events/weight.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr int kLiveWeightPlotRows = 20;
constexpr int kLiveWeightPlotCols = 7;
constexpr int kLiveWeightLegendCol = 6;
constexpr TColour kLiveWeightWhite = 0xFFFFFF;
constexpr TColour kLiveWeightBlack = 0x000000;
// TColour keeps red in the lowest byte, so 0x0000FF is pure red and 0x00FFFF is red plus green,
// which gives yellow.
constexpr TColour kLiveWeightConceptus = 0x0000FF;  // red
constexpr TColour kLiveWeightWeighing = 0x00FFFF;   // yellow
constexpr float kLiveWeightHeadroom = 1.1f;         // the left axis reaches a tenth above the mature weight

// Gives nullptr without a mob, so one test serves the callers: a list that is not null also proves
// that FMob is set, and PaintPlot and DragMove rely on that.
TMobPeriodList* LiveWeightPeriods(TMob* AMob) { return AMob ? AMob->GetMobPeriods().GetByUnit(-1) : nullptr; }

}  // namespace

// The items are function statics, so the pointer stays valid between calls and must not be
// deleted. Conceptus takes the first row that Fleece leaves free: row 2 for sheep, row 1 for other
// species.
const TLiveWeightLegendItem* LiveWeightLegendItem(int ARow, bool AHasConceptus, bool ASheep) {
  static const TLiveWeightLegendItem kFleece{"Fleece", kLiveWeightWhite};
  static const TLiveWeightLegendItem kConceptus{"Conceptus", kLiveWeightConceptus};
  if (ARow == 1) return ASheep ? &kFleece : AHasConceptus ? &kConceptus : nullptr;
  if (ARow == 2) return ASheep && AHasConceptus ? &kConceptus : nullptr;
  return nullptr;
}

TFrameLiveWeights1::TFrameLiveWeights1(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Live Weights");
  Title().SetHelpPage("plotlwt");

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.GroupHeader().SetRowCount(0);
  grid.SetPaging(rpTab);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.Data().SetRowCount(kLiveWeightPlotRows);
  plot.Data().SetColCount(kLiveWeightPlotCols);
  plot.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };

  // The plot panel takes the frame's report area from the start.
  pltLwt = new TDragPanel(pnlDisplayBack);
  pltLwt->SetAlign(alClient);
  PanelFrame->hide();
  pltLwt->SetColor(kLiveWeightWhite);
  TPlotFrame& chart = pltLwt->Plot();
  chart.SetColorBackground(kLiveWeightWhite);
  chart.SetColorPlot(kPlotAreaColor);
  chart.SetMargin(1);
  chart.SetAspectRatio(1.618f);
  chart.AxisBottom().SetTrueMonths(true);
  TPlotAxis& left = chart.AxisLeft();
  left.SetCaption1("kg");
  left.SetAutoGrid(true);
  pltLwt->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PaintPlot(ACanvas); };
  pltLwt->OnDragStart = [this](TDragPanel* ASender) { DragStart(ASender); };
  pltLwt->OnDragMove = [this](TDragPanel* ASender) { DragMove(ASender); };
  pltLwt->OnDragEnd = [this](TDragPanel* ASender) { DragEnd(ASender); };
  pltLwt->OnDragClick = [this](TDragPanel* ASender) { DragClick(ASender); };
  // Loaded comes last, once the grid, the panel and its handlers are all in place.
  Loaded();
}

// Defined here because the header only forward-declares TSuspendGuard, and the unique_ptr needs
// the complete type to delete it. A frame destroyed during a drag releases its guard this way too.
TFrameLiveWeights1::~TFrameLiveWeights1() = default;

const TViewFrameClass& TFrameLiveWeights1::FrameLiveWeights1Class() {
  static const TViewFrameClass kClass{"TFrameLiveWeights1",
                                      [](QWidget* AOwner) { return new TFrameLiveWeights1(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameLiveWeights1::GetFrameClass() const { return FrameLiveWeights1Class(); }

void TFrameLiveWeights1::Refresh() {
  TFrameReport::Refresh();
  // An object of another kind, or none, gives null here, and the calendar and farm then become
  // null with it. PaintPlot draws no weights and no handles in that state.
  FMob = dynamic_cast<TMob*>(GetSelObject());
  FCal = FMob ? FMob->GetCal() : nullptr;
  FFarm = FMob ? dynamic_cast<TFarm*>(FMob->GetFarm()) : nullptr;
  show();
  EnableOutputs(false, false);
  Title().SetPageName("Live Weights");
  // The axes read FMob and FCal, so this must follow their assignment above.
  SetAxes();
  pltLwt->Invalidate();
  pltLwt->update();
  if (FMob) FMob->SaveSnapshot();
}

void TFrameLiveWeights1::SetSelObject(TUndoObject* AObject) {
  TFrameReport::SetSelObject(AObject);
  // FMob and FCal are assigned only in Refresh, so the loop below clears the marks of the mob that
  // the last Refresh picked.
  if (!FMob || !FCal) return;
  const TMonthList& months = FCal->GetRun().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) FMob->SetFixedStartLwt(months.GetMonth(i)->GetCode(), false);
}

void TFrameLiveWeights1::SetAxes() {
  TPlotFrame& chart = pltLwt->Plot();
  TPlotAxis& left = chart.AxisLeft();
  left.SetMinValue(0);
  // A mature weight of 600 kg gives an axis up to 660 kg; without a mob the axis ends at 100.
  left.SetMaxValue(FMob ? FMob->GetMatureLwt() * kLiveWeightHeadroom : 100);
  left.SetAutoGrid(true);
  left.SetCaption1("kg");
  // Without a calendar the bottom axis keeps the months it had.
  if (FCal) ShowDisplayMonths(chart.AxisBottom(), FCal->GetDisplay());
}

// The plot cells, kept for the grid, which the plot panel covers.

void TFrameLiveWeights1::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetOwnerDraw(true);
  ACell.SetColor(kLiveWeightWhite);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  if (ACell.Col() == 0) {
    // The span of 6 columns from column 0 covers columns 0 to 5 and leaves column 6 to the legend;
    // the row span takes in all 20 rows, so the plot is one merged cell.
    ACell.SetColSpan(kLiveWeightLegendCol);
    ACell.SetRowSpan(kLiveWeightPlotRows);
    ACell.Frame().Top().Show();
    ACell.Frame().Left().Show();
    ACell.Frame().Bottom().Shadow();
  } else if (ACell.Col() == kLiveWeightLegendCol) {
    ACell.SetColWidth(1.5);
    if (row == 0) ACell.Frame().Top().Show();
    if (row == kLiveWeightPlotRows - 1) ACell.Frame().Bottom().Shadow();
    if (!ACell.Preview()) ACell.Frame().Right().Shadow();
  }
}

void TFrameLiveWeights1::DrawPlotCell(TReportCellDraw& ACell) {
  ACell.SetText("");
  if (ACell.Col() == 0) {
    ACell.Draw();
    if (TQtCanvas* canvas = ACell.Canvas()) {
      // The chart is shared with the panel on screen, so the grid style is set again before each
      // drawing to suit the preview or the grid.
      pltLwt->Plot().SetSolidGrids(!ACell.Preview());
      pltLwt->DrawToExternalCanvas(*canvas, ACell.AsRect(), false);
    }
    return;
  }
  // Only the legend column of a frame with a mob looks up an item; any other cell falls through
  // and is drawn blank.
  const TLiveWeightLegendItem* item =
      FMob && ACell.Col() == kLiveWeightLegendCol
          ? LiveWeightLegendItem(ACell.Row(), FMob->HasConceptus(), FMob->GetSpecies() == spSheep)
          : nullptr;
  if (item) {
    ACell.SetText(item->Caption);
    ACell.DrawLegendItem(item->Colour);
  }
  ACell.Draw();
}

// Painting.

void TFrameLiveWeights1::PaintPlot(TQtCanvas& ACanvas) {
  TPlotFrame& chart = pltLwt->Plot();
  // Cleared before the early return, so that a frame without a mob keeps no handle from the mob
  // before it.
  pltLwt->Handles().Clear();
  TMobPeriodList* periods = LiveWeightPeriods(FMob);
  if (!periods || !FCal) return;
  const TPlotAxis& left = chart.AxisLeft();
  const TPlotAxis& bottom = chart.AxisBottom();
  const TMonthRange& display = FCal->GetDisplay();
  const int zero = left.Position(0);

  TMobPeriodSet& shown = periods->GetDisplay();
  // Counts days from the start of the display range. Both edges come from this running total:
  // periods of 10 and 20 days span 0 to 10 and 10 to 30, so neighbours share an edge without a gap
  // from rounding.
  float x = 0;
  for (int i = 0; i < shown.GetCount(); ++i) {
    TMobPeriod& period = *shown.GetPeriod(i);
    const int x0 = bottom.Position(x);
    x += static_cast<float>(period.GetDays());
    const int x1 = bottom.Position(x);
    const int body0 = left.Position(period.GetStartBodyWt());
    const int body1 = left.Position(period.GetEndBodyWt());
    const int preg0 = left.Position(period.GetStartPregBodyWt());
    const int preg1 = left.Position(period.GetEndPregBodyWt());
    const int live0 = left.Position(period.GetStartLiveWt());
    const int live1 = left.Position(period.GetEndLiveWt());
    // The heights at which the outlines end at x1. By default they equal the period's own end, so
    // the closing line has no length. If live weight ends at 500 kg and the next period starts at
    // 480 kg, a vertical step joins the two; before an empty period the step goes down to the zero
    // line.
    int bodyClose = body1;
    int pregClose = preg1;
    int liveClose = live1;
    if (i + 1 < shown.GetCount()) {
      TMobPeriod& next = *shown.GetPeriod(i + 1);
      if (next.GetAny()) {
        bodyClose = left.Position(next.GetStartBodyWt());
        pregClose = left.Position(next.GetStartPregBodyWt());
        liveClose = left.Position(next.GetStartLiveWt());
      } else {
        bodyClose = pregClose = liveClose = zero;
      }
    }
    // Skipped only after x has advanced, so an empty period still takes up its days and the later
    // ones keep their places.
    if (!period.GetAny()) continue;
    ACanvas.SetPenStyle(TPenStyle::psSolid);
    ACanvas.SetPenWidth(1);
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetPenColour(chart.ProcessColor(kLiveWeightConceptus));
    ACanvas.SetBrushColour(chart.ProcessColor(kLiveWeightConceptus));
    // The fill starts one pixel right of x0 because the closing line of the period before stands
    // at x0 and would be painted over.
    ACanvas.Polygon({{x0 + 1, body0}, {x0 + 1, preg0}, {x1, preg1}, {x1, body1}});
    ACanvas.SetPenColour(chart.ProcessColor(kLiveWeightWhite));
    ACanvas.SetBrushColour(chart.ProcessColor(kLiveWeightWhite));
    ACanvas.Polygon({{x0 + 1, preg0}, {x0 + 1, live0}, {x1, live1}, {x1, preg1}});
    ACanvas.SetPenColour(chart.ProcessColor(kLiveWeightBlack));
    // The outlines follow both fills, since a fill drawn later would cover them.
    for (const auto& [from, to, close] : {std::tuple{body0, body1, bodyClose}, std::tuple{preg0, preg1, pregClose},
                                          std::tuple{live0, live1, liveClose}}) {
      ACanvas.MoveTo(x0, from);
      ACanvas.LineTo(x1, to);
      ACanvas.LineTo(x1, close);
    }
  }

  const double start = display.GetStartDate();
  TEventList& events = FMob->GetEvents();
  for (int i = 0; i < events.GetCount(); ++i) {
    const auto* weighing = dynamic_cast<const TWeight*>(events.GetEvent(i));
    if (!weighing || weighing->GetEmpty() || weighing->GetIsNull()) continue;
    // The marker's position is in days from the display start, the same unit as x above: a
    // weighing 12 days after the start stands at 12.
    chart.DrawMarker(static_cast<float>(weighing->GetEventDate() - start), weighing->GetLiveWeight(), msBullsEye,
                     kLiveWeightWeighing);
  }

  const TMonthList& months = display.GetMonths();
  float day = 0;
  for (int i = 0; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    const int code = month.GetCode();
    const TMobPeriodSet* set = periods->GetMonthByCode(code, 0);
    const TMobPeriod* first = set && set->GetCount() > 0 ? set->GetPeriod(0) : nullptr;
    if (first && first->GetNumber() >= 1) {
      TDragHandle& handle = pltLwt->Handles().Add();
      handle.X = bottom.Position(day);
      handle.Y = left.Position(set->StartLiveWt());
      handle.Selected = FMob->GetFixedStartLwt(code);
      // The month code is the handle's only link to the model; the drag handlers read it back from
      // here.
      handle.Code = code;
      handle.Draw(ACanvas);
    }
    // Months without a handle count as well: after months of 31 and 30 days the third one starts
    // at day 61.
    day += static_cast<float>(month.GetDays());
  }
  // The filled bands lie over the grid, so its lines are drawn again on top of them.
  chart.RedrawGrid();

  const TMonthlyString& names = FMob->GetNames();
  // The count is tested first because GetFirst and GetLast are dereferenced right after it.
  if (months.GetCount() > 0 && names.GetHasMultipleValues(months.GetFirst()->GetCode(), months.GetLast()->GetCode())) {
    ACanvas.SetPenColour(kLiveWeightBlack);
    ACanvas.SetPenWidth(1);
    ACanvas.SetPenStyle(TPenStyle::psDash);
    // Each month is compared with the one before it, so the loop starts at 1 and a name that
    // begins in the first month shown gets no line.
    for (int i = 1; i < months.GetCount(); ++i) {
      const TMonth& month = *months.GetMonth(i);
      if (names.GetMostRecent(month.GetCode()) == names.GetMostRecent(months.GetMonth(i - 1)->GetCode())) continue;
      const int at = bottom.Position(static_cast<float>(month.GetStartDate() - start));
      ACanvas.MoveTo(at, left.Position(left.GetMinValue()));
      ACanvas.LineTo(at, left.Position(left.GetMaxValue()));
    }
    ACanvas.SetPenStyle(TPenStyle::psSolid);
  }
  chart.RedrawFrame();
}

// Dragging a month's opening weight.

void TFrameLiveWeights1::DragStart(TDragPanel* ASender) {
  // A guard that is already held means a drag is running, so a second start adds no further undo
  // entry.
  if (ASender != pltLwt || GetLocked() || !FMob || FSuspended) return;
  // The undo entry and the snapshot come before the first change of a target weight, so that they
  // belong to the state before the drag.
  if (TUndoLog* log = FindUndoLog()) log->Add("", "Weight Plot", FMob->GetName());
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  FMob->SaveBWGs();
  FXORLines.Clear();
  // From here on the guard also serves as the flag that a drag is running.
  FSuspended = std::make_unique<TSuspendGuard>(FFarm);
}

void TFrameLiveWeights1::DragMove(TDragPanel* ASender) {
  if (ASender != pltLwt || !FSuspended) return;
  const TDragHandle* handle = pltLwt->Handles().Current();
  TMobPeriodList* periods = LiveWeightPeriods(FMob);
  if (!handle || !periods) return;
  TPlotFrame& chart = pltLwt->Plot();
  const TPlotAxis& left = chart.AxisLeft();
  const TPlotAxis& bottom = chart.AxisBottom();
  // Value turns the pixel back into kilograms, the reverse of Position. A handle pulled below the
  // axis, say to -12 kg, sets a target of 0.
  FMob->SetTargetLwt(handle->Code, std::max(0.0f, left.Value(handle->NewY())));

  TXORLine& line = FXORLines.Current();
  line.Clear();
  TMobPeriodSet& shown = periods->GetDisplay();
  float x = 0;
  bool anyBefore = false;
  // The line is rebuilt over the whole display range, not just the dragged month, because a new
  // target can move the weights of other periods too. Empty periods get a segment as well, marked
  // by Any, and the first segment has no predecessor, so its AnyPrev is false.
  for (int i = 0; i < shown.GetCount(); ++i) {
    TMobPeriod& period = *shown.GetPeriod(i);
    TXORLineSegment& segment = line.Add();
    segment.X1 = bottom.Position(x);
    segment.Y1 = left.Position(period.GetStartLiveWt());
    x += static_cast<float>(period.GetDays());
    segment.X2 = bottom.Position(x);
    segment.Y2 = left.Position(period.GetEndLiveWt());
    segment.Any = period.GetAny();
    segment.AnyPrev = anyBefore;
    anyBefore = segment.Any;
  }
  FXORLines.Draw(pltLwt->Canvas());
  pltLwt->update();
}

void TFrameLiveWeights1::DragEnd(TDragPanel* ASender) {
  if (ASender != pltLwt || !FSuspended) return;
  // Erase needs the lines last drawn, so it goes before Clear.
  FXORLines.Erase(pltLwt->Canvas());
  FXORLines.Clear();
  // The handle is read before the repaint, because PaintPlot clears the list that holds it.
  if (const TDragHandle* handle = pltLwt->Handles().Current()) FMob->SetFixedStartLwt(handle->Code, true);
  // Each move's run corrected the gains behind the dragged month only after passing them, so the mob's results are
  // one move behind: marking them stale lets the run after the release show the weight where the handle was let go.
  // Releasing the notices then tells the views once.
  FMob->Change();
  FSuspended.reset();
  pltLwt->Invalidate();
  pltLwt->update();
}

void TFrameLiveWeights1::DragClick(TDragPanel* ASender) {
  if (ASender != pltLwt || GetLocked() || !FMob) return;
  const TDragHandle* handle = pltLwt->Handles().Current();
  if (!handle) return;
  // Flips the mark and leaves the target weight alone; the repaint shows the new state through the
  // handle's Selected.
  FMob->SetFixedStartLwt(handle->Code, !FMob->GetFixedStartLwt(handle->Code));
  pltLwt->Invalidate();
  pltLwt->update();
}
