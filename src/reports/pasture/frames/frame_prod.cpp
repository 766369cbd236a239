/*
 * Shows one mob's live weight as a plot over a table and lets both be edited. Refresh finds the
 * mob with its plan, farm and calendar, then sets the axes and the table columns from FTable.
 * Painting the plot rebuilds the drag handles, whose Code and Tag1 the drag methods read later. A
 * drag runs DragStart, DragMove at its steps, then DragEnd or DragCancel, and FSuspended is set in
 * between to mark it as under way. Table edits and month clicks go through FTable, and a month
 * click also tells the page.
 */
#include "reports/pasture/frames/frame_prod.h"

#include <algorithm>
#include <cmath>

#include "common/app/undo_log.h"
#include "common/persist/suspend_guard.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/grid/report_cell_id.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/cursor/busy_cursor.h"
#include "reports/pasture/frames/cover_plot.h"
#include "reports/pasture/frames/frame_mob_intake.h"
#include "reports/pasture/frames/frame_performance.h"
#include "reports/stock/frames/live_weight_plot_drawer.h"

namespace {

constexpr TColour kProdWhite = 0xFFFFFF;
constexpr TColour kProdGrid = 0x808080;
constexpr TColour kProdConceptus = 0x0000FF;  // red
constexpr TColour kProdBody = 0xE0E0E0;       // light grey
constexpr TColour kProdWeighing = 0x00FFFF;   // yellow
constexpr int kStartHandleTag = 1;            // a handle of a month's opening live weight

}  // namespace

TFrameProd::TFrameProd(QWidget* AOwner)
    : TPlotRowReport(AOwner), FPage(dynamic_cast<TFramePerformance*>(AOwner)) {
  FHosted = true;
  FEditable = true;
  Title().SetPageName("Live Weight");
  Title().SetHelpPage("livewts");
  FPrintPlotScaler = 0.7f;

  SetupPlotRow(14, 14, 7);

  // The plot panel lies over the plot cell; drawing the cell places it.
  pltLwt = new TDragPanel(QuorReport);
  pltLwt->hide();
  TLiveWeightPlotDrawer::StyleRowPlot(*pltLwt, -1, false);
  pltLwt->Plot().AxisBottom().SetTrueMonths(false);
  pltLwt->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { pltProdPaint(ACanvas); };
  pltLwt->OnDragStart = [this](TDragPanel* ASender) { DragStart(ASender); };
  pltLwt->OnDragMove = [this](TDragPanel* ASender) { DragMove(ASender); };
  pltLwt->OnDragEnd = [this](TDragPanel* ASender) { DragEnd(ASender); };
  pltLwt->OnDragClick = [this](TDragPanel* ASender) { DragClick(ASender); };
  pltLwt->OnDragCancel = [this](TDragPanel* ASender) { DragCancel(ASender); };
  Loaded();
}

// A part freed during a drag gives the farm's notices and the cursor back through its guards.
TFrameProd::~TFrameProd() = default;

const TViewFrameClass& TFrameProd::FrameProdClass() {
  static const TViewFrameClass kClass{"TFrameProd", [](QWidget* AOwner) { return new TFrameProd(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameProd::GetFrameClass() const { return FrameProdClass(); }

void TFrameProd::Refresh() {
  TFrameReport::Refresh();
  // Any other kind of selection gives a null mob, and the plan, farm and calendar become null with
  // it; the paint and drag methods test for that.
  FMob = dynamic_cast<TMob*>(GetSelObject());
  FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
  FFarm = FMob ? FMob->GetAncestor<TFarm>() : nullptr;
  FCal = FMob ? FMob->GetCal() : nullptr;
  FTable.SetSource(FMob);
  show();
  EnableOutputs(true, true);
  // Mobs are compared by address. An empty selection leaves FLastMob alone, so going from a mob to
  // nothing and back to the same mob keeps its fixed start weights.
  if (FMob && FMob != FLastMob) {
    FMob->ClearLwtAnchors();
    FLastMob = FMob;
  }
  // The count test keeps later refreshes from adding the same partner again. The link is made here
  // and not in the constructor because the page's intake part may still be null then.
  if (FPage && pltLwt->Partners().Count() == 0 && FPage->FrameIntake())
    pltLwt->Partners().Add(FPage->FrameIntake()->pltIntake);

  TPlotFrame& chart = pltLwt->Plot();
  chart.SetColorPlot(kProdWhite);
  TPlotAxis& left = chart.AxisLeft();
  left.SetAutoGrid(true);
  left.SetRotateCaptions(false);
  left.SetShowGrid(true);
  left.SetShowTickMarks(true);
  left.SetShowLabels(true);
  left.SetCaption1("Live Weight");
  left.SetCaption2("(kg)");
  left.SetMinorTickSize(0);
  left.SetMinValue(0);
  left.SetMaxValue(FTable.GetAxisMax());
  TPlotAxis& bottom = chart.AxisBottom();
  bottom.SetMinValue(0);
  // The bottom axis covers four fifths of the table's total width: a width of 500 gives a maximum
  // of 400. The floor of 1 keeps the axis from having no length when the table has no width.
  bottom.SetMaxValue(std::max(FTable.GetTotWidth() * 4 / 5, 1.0f));

  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // Both bands take the same column count, which changes when a month is expanded or folded; the
  // plot row and the table below it would otherwise stop lining up.
  for (TQuorReportBand* band : {&group.Data(), &group.Total()}) {
    band->SetColCount(FTable.GetColCount());
    band->ResetSpanInfo();
  }
  group.Total().SetRowCount(TProdTable::kRows);
  QuorReport->Invalidate();
  QuorReport->update();
  pltLwt->Invalidate();
  pltLwt->update();
}

// The plot row.

void TFrameProd::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  const int col = ACell.Col();
  ACell.SetColWidth(FTable.GetColWidth(col));
  ACell.Frame().Right().Shadow();
  // Column 0 spans the whole row and carries the plot; the other columns only pass on their
  // widths.
  if (col != 0) return;
  ACell.SetText("(kg)");
  ACell.SetColor(kHeaderCellColor);
  ACell.SetColSpan(FTable.GetColCount());
  ACell.Frame().Bottom().Hide();
  ACell.SetOwnerDraw(true);
}

void TFrameProd::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() != 0) return;
  ACell.SetText("");
  ACell.SetColor(kHeaderCellColor);
  ACell.Draw();
  TPlotFrame& chart = pltLwt->Plot();
  const float totWidth = FTable.GetTotWidth();
  // Scales the table's margin from its own width units to the drawn cell's pixels: a cell 600
  // pixels wide, a margin of 50 and a total of 500 give 60 pixels. A total of 0 gives no margin
  // instead of a division by zero.
  const int margin =
      totWidth > 0 ? static_cast<int>(static_cast<float>(ACell.Width()) * FTable.GetMarginWidth() / totWidth) : 0;
  chart.SetColorBackground(kHeaderCellColor);
  PlacePlotOverCell(*pltLwt, ACell, margin);
  ACell.DrawFrame();
}

void TFrameProd::pltProdPaint(TQtCanvas& ACanvas) {
  TPlotFrame& chart = pltLwt->Plot();
  // pltLwtPaint returns before its own clearing when there is no mob or calendar, so this call is
  // what removes the handles of a mob shown earlier.
  pltLwt->Handles().Clear();
  pltLwtPaint(ACanvas);
  // The grid, month ends, name changes and frame are drawn after the weight bands, which would
  // otherwise paint over them.
  chart.RedrawGrid();
  if (FCal) TLiveWeightPlotDrawer::DrawMonthEnds(chart, ACanvas, *FCal);
  TLiveWeightPlotDrawer::DrawNameChanges(chart, ACanvas, FTable.NameChanges());
  chart.RedrawFrame();
}

void TFrameProd::pltLwtPaint(TQtCanvas& ACanvas) {
  if (!FMob || !FCal) return;
  TPlotFrame& chart = pltLwt->Plot();
  const bool pregnancy = FTable.GetShowPregnancy();
  // These three are declared outside the loop so that they last from one span to the next, with
  // first and last marking the ends of the run. The conceptus shape gets fresh variables and both
  // end flags set, which makes it a separate shape in each span.
  int high = 0;
  int low = 0;
  int previous = 0;
  const std::vector<TLiveWeightSpan> spans = FTable.Spans();
  for (size_t i = 0; i < spans.size(); ++i) {
    const TLiveWeightSpan& span = spans[i];
    const bool first = i == 0;
    const bool last = i + 1 == spans.size();
    const float x0 = static_cast<float>(span.X0);
    const float x1 = static_cast<float>(span.X1);
    const float z = span.Any ? 1.0f : 0.0f;  // a period without animals draws every edge at 0
    chart.DrawPolyShape(x0, span.Live0 * z, span.Preg0 * z, x1, span.Live1 * z, span.Preg1 * z, kProdWhite,
                        TBrushStyle::bsClear, first, last, high, low);
    if (pregnancy) {
      int pregHigh = 0;
      int pregLow = 0;
      chart.DrawPolyShape1(x0, span.Preg0 * z, span.Body0 * z, x1, span.Preg1 * z, span.Body1 * z, kProdConceptus,
                           kProdConceptus, TBrushStyle::bsClear, true, true, false, pregHigh, pregLow);
    }
    chart.DrawPolyBar(x0, span.Body0 * z, x1, span.Body1 * z, kProdBody, TBrushStyle::bsClear, first, last,
                      previous);
  }
  for (const TLiveWeightMarker& marker : FTable.Markers())
    chart.DrawMarker(static_cast<float>(marker.X), marker.Weight, msBullsEye, kProdWeighing);

  // Set while painting, so GetCanEditInitial() answers as of the last paint that had a mob and a
  // calendar.
  FCanEditInitial = FTable.GetCanEditInitial();
  const TPlotAxis& left = chart.AxisLeft();
  const TPlotAxis& bottom = chart.AxisBottom();
  pltLwt->Handles().Clear();
  for (const TLiveWeightHandle& at : FTable.Handles()) {
    TDragHandle& handle = pltLwt->Handles().Add();
    // Turns the month start and its weight into plot positions; DragMove goes the other way with
    // the left axis's Value.
    handle.X = bottom.Position(static_cast<float>(at.X));
    handle.Y = left.Position(at.Weight);
    handle.Selected = at.Fixed;
    // Code comes back unchanged in DragMove, DragEnd and DragClick, where it tells the mob which
    // start weight is meant.
    handle.Code = at.Code;
    handle.Tag1 = kStartHandleTag;
    handle.Draw(ACanvas);
  }
}

// The table.

void TFrameProd::GetTableCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  const TMonth* month = FTable.GetSubMonth(col);
  // The order of the tests matters: columns 0 and 1 keep the row-header look in row 0 too, and a
  // column without a month is drawn with no era and no shading.
  if (col <= 1)
    InitHeader2Cell(ACell, rfEdit);
  else if (row == 0)
    InitHeader1Cell(ACell, rfEdit);
  else {
    InitDataCell(ACell, rfEdit, month ? month->GetEra() : meNone);
    if (month) ACell.SetShaded(month->GetIsPast());
  }
  ACell.SetBold(false);
  ACell.SetColWidth(FTable.GetColWidth(col));
  if (row == 0) ACell.Frame().Top().Show();
  if (row == TProdTable::kRows - 1) ACell.Frame().Bottom().Shadow();
  if (col == FTable.GetColCount() - 1) ACell.Frame().Right().Shadow();
  const TProdCell cell = FTable.GetCell(row, col, GetLocked());
  ACell.SetText(cell.Text);
  if (row == 0 && col == 0) ACell.SetColor(kHeaderCellColor);
  // A month initial is finished here, so it never becomes selectable or editable; owner drawing
  // leaves its look to DrawTableCell.
  if (row == 0 && month) {
    ACell.SetAlignment(caCenter);
    ACell.SetColSpan(FTable.GetColSpan(col));
    ACell.SetOwnerDraw(true);
    return;
  }
  // Set before the early returns below, so a cell without animals or without a value can still be
  // selected.
  if (cell.Selectable) ACell.SetState(csSelectable);
  if (cell.NoAnimals) {
    ACell.SetColor(kHeaderCellColor);
    return;
  }
  if (!cell.HasValue) return;
  ACell.SetDecimals(cell.Decimals);
  ACell.SetAsFloat(cell.Value);
  if (cell.Editable) {
    ACell.SetState(csEditable);
    ACell.SetColor(kProdWhite);
  }
}

void TFrameProd::DrawTableCell(TReportCellDraw& ACell) {
  DrawMonthHeaderCell(ACell, ImageListExpand, !GetFaded());
}

void TFrameProd::TableAfterEdit(TReportCellEdit& ACell) {
  QuorReport->SetFocus();
  // Row 2 is the one row whose figures are written back.
  if (ACell.Row() != 2) return;
  // A gain that SetGain turns down changes nothing, so the grid is not redrawn for it.
  if (FTable.SetGain(ACell.Col(), static_cast<float>(ACell.AsFloat()), GetLocked())) {
    QuorReport->Invalidate();
    QuorReport->update();
  }
}

void TFrameProd::TableClick(TReportCellID& ACell) {
  if (ACell.Row() != 0 || !FTable.GetSubMonth(ACell.Col())) return;
  // An open editor is closed before the toggle, because expanding or folding a month changes which
  // column is which.
  QuorReport->FinishEditing();
  if (!FTable.ToggleExpanded(ACell.Col())) return;
  Refresh();
  if (FPage) FPage->MonthsChanged(this);
}

// Dragging a month's opening weight.

void TFrameProd::DragStart(TDragPanel* ASender) {
  // A relayed drag, a locked page, a missing mob or a drag already under way starts nothing.
  // DragEnd then finds FSuspended null and leaves the mob alone.
  if (!ASender || GetLocked() || !FMob || FSuspended) return;
  // The undo entry, the snapshot and the saved gains all come before the first move, which already
  // changes the mob.
  if (TUndoLog* log = FindUndoLog()) log->Add("", "Live Weight Plot", FMob->GetName());
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  FMob->SaveBWGs();
  FXORLines.Clear();
  FSuspended = std::make_unique<TSuspendGuard>(FFarm);
  FBusy = std::make_unique<TBusyCursorGuard>();
}

void TFrameProd::DragMove(TDragPanel* ASender) {
  const TDragHandle* handle = pltLwt->Handles().Current();
  // FSuspended proves that DragStart accepted this drag. A handle pulled below the axis would read
  // as a negative weight, so -12 becomes 0.
  if (ASender && FSuspended && FMob && handle && handle->Tag1 == kStartHandleTag)
    FMob->SetTargetLwt(handle->Code, std::max(0.0f, pltLwt->Plot().AxisLeft().Value(handle->NewY())));
  DrawXORLine();
}

void TFrameProd::DrawXORLine() {
  TLiveWeightPlotDrawer::BuildRubberLine(FXORLines.Current(), FTable.Spans(), pltLwt->Plot());
  FXORLines.Draw(pltLwt->Canvas());
  pltLwt->update();
}

void TFrameProd::DragEnd(TDragPanel* ASender) {
  // The rubber line goes before the sender is tested, because a relayed drag draws one too and
  // ends here as well.
  FXORLines.Erase(pltLwt->Canvas());
  FXORLines.Clear();
  if (!ASender || !FSuspended) return;
  if (const TDragHandle* handle = pltLwt->Handles().Current(); handle && handle->Tag1 == kStartHandleTag)
    FMob->SetFixedStartLwt(handle->Code, true);
  // Each move's run corrected the gains behind the dragged month only after passing them, so the mob's results are
  // one move behind: marking them stale lets the run after the release show the weight where the handle was let go.
  // Releasing the notices then tells the views once.
  FMob->Change();
  // The cursor comes back before the notices are released. FSuspended is already null when its
  // guard is destroyed, so a view told at that moment sees GetDragging() as false.
  FBusy.reset();
  FSuspended.reset();
  pltLwt->Invalidate();
  pltLwt->update();
}

void TFrameProd::DragClick(TDragPanel* ASender) {
  if (!ASender || GetLocked() || !FMob) return;
  const TDragHandle* handle = pltLwt->Handles().Current();
  if (!handle || handle->Tag1 != kStartHandleTag) return;
  FMob->SetFixedStartLwt(handle->Code, !FMob->GetFixedStartLwt(handle->Code));
  pltLwt->Invalidate();
  pltLwt->update();
}

void TFrameProd::DragCancel(TDragPanel* ASender) {
  if (!ASender) return;
  FXORLines.Erase(pltLwt->Canvas());
  FXORLines.Clear();
  // Gives back the guards in the same order as DragEnd, but leaves the month's fixed mark as it
  // was. Resetting a guard that is not held does nothing.
  FBusy.reset();
  FSuspended.reset();
}
