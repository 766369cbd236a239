/*
 * Shows one mob's head count and the part of it in the shed, as a plot laid over the grid's data
 * band and a table in the total band, above a list of shed moves. Refresh takes the selection,
 * copies the mob's periods into FData and points FTable at the mob; bars, step line and handles
 * are painted from FData. DragStart has to come before DragMove and DragEnd: it sets FSuspended,
 * without which those two leave copy and mob alone. A move alters FData, a release writes it to
 * the mob and a cancel refills it from the mob. A typed figure goes through FTable instead.
 */
#include "reports/stock/frames/frame_housing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/persist/suspend_guard.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/legend_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/events/mob_event_type.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/cursor/busy_cursor.h"
#include "reports/stock/frames/live_weight_plot_drawer.h"
#include "reports/stock/frames/mob_events_panel.h"
#include "reports/stock/lwt/live_weight_plot_model.h"

namespace {

constexpr const char* kHousingPanelKey = "Location";
constexpr int kHousingEventsHeight = 292;  // pixels
constexpr int kHousingSplitterSize = 3;
constexpr int kHousingCols = 13;
constexpr int kHousingPlotSpan = 62;
constexpr int kHousingExpandGlyph = 16;  // pixels
constexpr float kHousingHeadroom = 1.1f;
constexpr float kHousingAxisMax = 500;  // head, until the paint knows the mob's largest count
constexpr TColour kHousingBar = 0xE3D2C1;
constexpr TColour kHousingHatch = 0x808080;
constexpr TColour kHousingLine = 0x000000;
constexpr TColour kHousingWhite = 0xFFFFFF;
constexpr TColour kHousingYellow = 0xE0FFFF;  // light yellow

}  // namespace

TFrameHousing::TFrameHousing(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Housing");
  Title().SetHelpPage("housing");
  Title().UID = 278;

  auto* lowered = AddAlignedPanel(*pnlToolBar1, alLeft, 218, 30);
  lowered->SetBevelOuter(bvLowered);
  Panel1 = new TCustomPanel(lowered);
  Panel1->setGeometry(1, 1, 216, 28);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetCaption("Drag nodes up to move stock into shed.");

  const TMobEventsPanel events =
      AddMobEventsPanel(*pnlDisplayBack, kHousingEventsHeight, kHousingSplitterSize, [this] { Splitter1Moved(); });
  pnlEvents = events.Panel;
  Splitter1 = events.Splitter;
  FFrame = events.Events;
  // The filter is a bit mask with one bit per event type, so this single bit limits the list to
  // shed moves.
  FFrame->SetFilter(uint64_t{1} << etShedMove);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpNone);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.SetIsPlot(true);
  group.SetCaption("Table");
  // With these bands at zero rows, the group is just the plot row (data band) and the table under
  // it (total band).
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.ColHeader(), &group.FootNote()}) band->SetRowCount(0);
  group.Data().SetColCount(kHousingCols);
  group.Data().SetRowCount(1);
  group.Total().SetColCount(kHousingCols);
  group.Total().SetRowCount(TLocationTable::kRows);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); };
  group.Total().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawTableCell(ACell); };
  group.Total().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { TableAfterEdit(ACell); };
  group.Total().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { TableClick(ACell); };
  FPrintPlotScaler = 0.7f;

  // The plot panel and legend lie over the plot cell; the paint of the cell places them.
  pltLocation = new TDragPanel(QuorReport);
  TLiveWeightPlotDrawer::StyleRowPlot(*pltLocation, -1, false);
  pltLocation->Plot().AxisLeft().SetMaxValue(kHousingAxisMax);
  pltLocation->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { pltLocationPaint(ACanvas); };
  pltLocation->OnDragStart = [this](TDragPanel* ASender) { DragStart(ASender); };
  pltLocation->OnDragMove = [this](TDragPanel* ASender) { DragMove(ASender); };
  pltLocation->OnDragEnd = [this](TDragPanel* ASender) { DragEnd(ASender); };
  pltLocation->OnDragCancel = [this](TDragPanel* ASender) { DragCancel(ASender); };
  // A click on a node without a drag changes nothing.
  pltLocation->OnDragClick = [](TDragPanel*) {};
  LegendPanel1 = new TLegendPanel(QuorReport);
  LegendPanel1->SetColor(kHeaderCellColor);
  Loaded();
}

// Ends a drag still open when the page closes, so the farm's notices are released while the page's
// members still exist.
TFrameHousing::~TFrameHousing() {
  FSuspended.reset();
  FXORLines.Clear();
}

// The record is built on the first call and kept for the rest of the run, so the returned
// reference stays valid. It ties the class name to a factory and to the base page's record.
const TViewFrameClass& TFrameHousing::FrameHousingClass() {
  static const TViewFrameClass kClass{"TFrameHousing", [](QWidget* AOwner) { return new TFrameHousing(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameHousing::GetFrameClass() const { return FrameHousingClass(); }

// Builds a temporary plot model on each call, so the result follows the current FMob and FCal and
// nothing has to be reset when either changes.
float TFrameHousing::XOfDay(int ADay) const {
  return static_cast<float>(TLiveWeightPlotModel(FMob, FCal, false).XOfDay(ADay));
}

// A largest count of 200 head gives an axis up to 220. Without a mob, without a period list, or
// with a largest count of 0 the result is 500, so the axis never has zero height.
float TFrameHousing::AxisMax() const {
  TMobPeriodList* periods = FMob ? FMob->GetMobPeriods().GetByUnit(-1) : nullptr;
  const float largest = periods ? periods->GetDisplay().MaxNumber() : 0;
  return largest > 0 ? largest * kHousingHeadroom : kHousingAxisMax;
}

void TFrameHousing::Refresh() {
  TFrameReport::Refresh();
  FMob = dynamic_cast<TMob*>(GetSelObject());
  if (FMob)
    FData.FillFromMob(*FMob);
  else
    FData.Clear();
  FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
  // The farm is looked up through the plan when the mob has one, otherwise directly from the mob.
  // It stays null if neither leads to one, and the calendar then comes from the mob itself.
  FFarm = FPlan ? FPlan->GetAncestor<TFarm>() : FMob ? FMob->GetAncestor<TFarm>() : nullptr;
  FCal = FFarm ? &FFarm->GetCalendar() : FMob ? FMob->GetCal() : nullptr;
  FTable.SetSource(FMob, FCal);
  show();
  EnableOutputs(true, true);
  if (!GetIsFloating()) Title().SetPageName("Location");

  // Without a mob, or with one grazed off, the parts are hidden and Refresh stops here. The code
  // after the return relies on this and uses FMob without testing it.
  const bool shown = FMob && FMob->GetOwnership() != osGrazedOff;
  for (QWidget* part : std::vector<QWidget*>{QuorReport, pnlEvents, Splitter1, LegendPanel1, pltLocation})
    part->setVisible(shown);
  if (!shown) return;
  if (TTovrelPersist* persist = FindPersist()) persist->LoadPanel(*pnlEvents, kHousingPanelKey);
  // Anchors are cleared only when another mob is selected; a repeated refresh of the same mob,
  // such as after a click on a month heading, keeps them.
  if (FMob != FLastMob) {
    FMob->ClearLwtAnchors();
    FLastMob = FMob;
  }

  TPlotFrame& chart = pltLocation->Plot();
  chart.SetColorPlot(kHousingWhite);
  TPlotAxis& left = chart.AxisLeft();
  left.SetAutoGrid(true);
  left.SetShowGrid(true);
  left.SetShowTickMarks(true);
  left.SetShowLabels(true);
  left.SetCaption1("Numbers");
  left.SetMinorTickSize(0);
  left.SetMinValue(0);
  // Set here as well as at the paint: the axis labels are drawn before the paint's handler runs.
  left.SetMaxValue(AxisMax());
  TPlotAxis& bottom = chart.AxisBottom();
  bottom.SetTrueMonths(false);
  bottom.SetStartMonth(0);
  bottom.SetMinValue(0);
  bottom.SetMaxValue(static_cast<float>(TLiveWeightPlotModel(FMob, FCal, false).GetMaxX()));

  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // Both bands take the same column count, so the plot cell lies over the table's columns. Spans
  // are reset because opening or closing a month changes how many columns there are.
  for (TQuorReportBand* band : {&group.Data(), &group.Total()}) {
    band->SetColCount(FTable.GetColCount());
    band->ResetSpanInfo();
  }
  FTotWidth = FTable.GetTotWidth();
  FMarginWidth = FTable.GetMarginWidth();

  // The log entry is added before the snapshot is taken, the same order DragStart keeps.
  if (TUndoLog* log = FindUndoLog()) log->Add("Edit", "Weights", FMob->GetName());
  FMob->SaveSnapshot();
  FFrame->SetFilter(uint64_t{1} << etShedMove);
  FFrame->SetSelObject(FMob);
  FFrame->SetMonthCode(0);
  FFrame->SetLocked(GetLocked());
  FFrame->Refresh();
  // The loop near the top has just made both visible; a miniature page takes them away again.
  pnlEvents->setVisible(!GetMiniature());
  Splitter1->setVisible(!GetMiniature());

  TPlotLegend& legend = LegendPanel1->Legend();
  legend.Clear();
  // Both items share the bar colour and differ only in the hatch, matching the paint, where the
  // hatch is laid over the bars.
  legend.Add("On Pasture", kHousingBar).SetShape(lsSquare);
  TPlotLegendItem& housed = legend.Add("In Shed", kHousingBar);
  housed.SetShape(lsSquare);
  housed.SetStyle(TBrushStyle::bsBDiagonal);

  QuorReport->Invalidate();
  QuorReport->update();
  pltLocation->Invalidate();
  pltLocation->update();
}

// Saves under the same key that Refresh loads from, so the height set by hand survives the next
// refresh.
void TFrameHousing::Splitter1Moved() {
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlEvents, kHousingPanelKey);
}

// The plot.

void TFrameHousing::pltLocationPaint(TQtCanvas& ACanvas) {
  TPlotFrame& chart = pltLocation->Plot();
  // Handles are rebuilt only by an ordinary screen paint. During a drag DragMove still reads the
  // current handle, so clearing the list would lose it; when printing, the positions would belong
  // to another canvas.
  const bool handles = !FPrinting && !GetDragging();
  // Cleared before the test for a mob, so a page that has lost its mob keeps no old handles to
  // grab.
  if (handles) pltLocation->Handles().Clear();
  if (!FMob || !FCal) return;
  TPlotAxis& left = chart.AxisLeft();
  const TPlotAxis& bottom = chart.AxisBottom();
  // Set before the first Position call, since bars, step line and handles all take their height
  // from this scale.
  left.SetMaxValue(AxisMax());
  chart.SetClippingRegion(ACanvas);

  int yPrev = 0;
  const int count = FData.Count();
  // Periods carry only a length, so their start is the running sum: lengths of 10 and 20 days give
  // bars from day 0 to 10 and from 10 to 30.
  int day = 0;
  for (int i = 0; i < count; ++i) {
    const TLocationPeriod& period = FData.GetPeriod(i);
    const float x0 = XOfDay(day);
    const float x1 = XOfDay(day + period.Days);
    chart.DrawPolyBar(x0, static_cast<float>(period.NumTot), x1, static_cast<float>(period.NumTot), kHousingBar,
                      TBrushStyle::bsClear, i == 0, i == count - 1, yPrev);
    day += period.Days;
  }

  const int zero = left.Position(0);
  day = 0;
  int lineBefore = zero;
  for (int i = 0; i < count; ++i) {
    const TLocationPeriod& period = FData.GetPeriod(i);
    const int x0 = bottom.Position(XOfDay(day));
    const int x1 = bottom.Position(XOfDay(day + period.Days));
    const int y = left.Position(static_cast<float>(period.NumShed));
    // Periods with nobody housed get no hatch, though the step line below is still drawn for them
    // at zero.
    if (period.NumShed > 0) {
      ACanvas.SetPenStyle(TPenStyle::psClear);
      ACanvas.SetBrushStyle(TBrushStyle::bsBDiagonal);
      ACanvas.SetBrushColour(chart.ProcessColor(kHousingHatch));
      // A transparent background lets the bar's colour show between the hatch lines instead of
      // being filled in.
      ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
      ACanvas.Polygon({{x0, zero}, {x0, y}, {x1, y}, {x1, zero}});
    }
    // The polygon was drawn with a cleared pen, so the pen has to be made solid again or the step
    // line would not show.
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetPenStyle(TPenStyle::psSolid);
    ACanvas.SetPenWidth(1);
    ACanvas.SetPenColour(chart.ProcessColor(kHousingLine));
    // Each period after the first begins with a riser from the previous height: with 50 head then
    // 80, the line climbs from 50 to 80 at the boundary. The first one starts at its own height,
    // so no riser comes up from zero.
    ACanvas.MoveTo(x0, i == 0 ? y : lineBefore);
    ACanvas.LineTo(x0, y);
    ACanvas.LineTo(x1, y);
    lineBefore = y;
    day += period.Days;
  }

  // The grid is drawn again because the filled bars have covered it.
  chart.RedrawGrid();
  TLiveWeightPlotDrawer::DrawMonthEnds(chart, ACanvas, *FCal);
  TLiveWeightPlotDrawer::DrawNameChanges(chart, ACanvas, TLiveWeightPlotModel(FMob, FCal, false).NameChanges());

  if (handles) {
    for (const TLocationHandle& at : FData.Handles()) {
      TDragHandle& handle = pltLocation->Handles().Add();
      handle.X = bottom.Position(XOfDay(at.Day));
      handle.Y = left.Position(static_cast<float>(at.NumShed));
      handle.Selected = false;
      // The code is the link back to the data: DragMove passes it to FData.SetEvent to say which
      // node has moved.
      handle.Code = at.Index;
      handle.Draw(ACanvas);
    }
  }
  chart.RedrawFrame();
  chart.ClearClippingRegion(ACanvas);
}

void TFrameHousing::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  // Only column 0 is set up; it spans the band's columns and is drawn by DrawPlotCell. The others
  // stay basic cells.
  if (ACell.Col() != 0) return;
  ACell.SetColWidth(FMarginWidth);
  ACell.SetColSpan(kHousingPlotSpan);
  ACell.SetRowSpan(1);
  ACell.SetColor(kHeaderCellColor);
  ACell.SetOwnerDraw(true);
  ACell.Frame().Right().Hide();
  ACell.Frame().Bottom().Hide();
}

void TFrameHousing::DrawPlotCell(TReportCellDraw& ACell) {
  // The cell's own caption is not painted: the plot covers it, in header grey.
  ACell.SetText("");
  ACell.SetColor(kHeaderCellColor);
  ACell.Draw();
  TPlotFrame& chart = pltLocation->Plot();
  // Turns the label column's share of the table into pixels: with a cell 1000 wide, FTotWidth 125
  // and FMarginWidth 25, the margin is 200. The plot then starts one axis width to the left of
  // that, so its value labels fall over the label column and its first day lines up with the first
  // month column.
  const int margin =
      FTotWidth > 0 ? static_cast<int>(static_cast<float>(ACell.Width()) * FMarginWidth / FTotWidth) : ACell.Width();
  const int left = ACell.Left() + margin - chart.AxisLeft().AxisSpace();
  // The legend takes what is left of the label column beside the axis and 40% of the height, so
  // 120 of 300 pixels. The lower limit of 1 keeps a narrow cell from giving it a zero or negative
  // size.
  const int legendWidth = std::max(1, left - ACell.Left() - 2);
  const int legendHeight = std::max(1, static_cast<int>(std::lround(0.4 * ACell.Height())));
  ACell.DrawFrame();
  // In preview the live panels are moved over the cell and paint themselves; otherwise plot and
  // legend are drawn into the cell's own canvas.
  if (ACell.Preview()) {
    pltLocation->setGeometry(left, ACell.Top(), std::max(1, ACell.Right() - left), std::max(1, ACell.Height()));
    pltLocation->show();
    pltLocation->raise();
    LegendPanel1->setGeometry(ACell.Left() + 1, ACell.Top() + 1, legendWidth, legendHeight);
    LegendPanel1->show();
    LegendPanel1->raise();
  } else if (TQtCanvas* canvas = ACell.Canvas()) {
    // The flag is up only while the plot is drawn to the other canvas, so that pltLocationPaint
    // leaves the screen's handles as they are.
    FPrinting = true;
    TRect area = ACell.AsRect();
    area.Left = left;
    pltLocation->DrawToExternalCanvas(*canvas, area, true);
    pltLocation->DrawToExternalCanvas(*canvas, area, false);
    FPrinting = false;
    LegendPanel1->Print(*canvas, TRect{ACell.Left() + 1, ACell.Top() + 1, ACell.Left() + 1 + legendWidth,
                                       ACell.Top() + 1 + legendHeight});
  }
}

// The table.

void TFrameHousing::GetTableCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.SetColWidth(FTable.GetColWidth(col));
  // The lock is passed in, so the table itself decides whether the cell may be typed in; the code
  // below only reflects cell.Editable.
  const TLiveWeightCell cell = FTable.GetCell(row, col, GetLocked());
  if (col == 0) {
    InitHeader1Cell(ACell, rfEdit);
    ACell.SetText(cell.Text);
    ACell.SetAlignment(caCenterLeft);
    if (row == 0) {
      ACell.SetBold(false);
      ACell.SetItalic(true);
    }
    return;
  }
  const TMonth* month = FTable.GetSubMonth(col);
  // A column without a sub-month gets a plain blank cell, and the code below can use month freely.
  if (!month) {
    InitBasicCell(ACell);
    return;
  }
  if (row == 0) {
    InitHeader2Cell(ACell, rfEdit);
    ACell.SetOwnerDraw(true);
    ACell.SetAlignment(caCenter);
    ACell.SetText(cell.Text);
    ACell.SetColSpan(FTable.GetColSpan(col));
    return;
  }
  InitDataCell(ACell, rfEdit, month->GetEra());
  ACell.SetShaded(month->GetIsPast());
  ACell.SetBold(false);
  ACell.SetAlignment(caCenterRight);
  if (!cell.HasValue) return;
  ACell.SetDecimals(0);
  ACell.SetAsFloat(cell.Value);
  // The order matters: an editable cell is coloured last, so white wins over the yellow of the
  // result rows.
  if (row >= 2) ACell.SetColor(kHousingYellow);
  if (cell.Editable) {
    ACell.SetColor(kHousingWhite);
    ACell.SetState(csEditable);
  }
}

void TFrameHousing::DrawTableCell(TReportCellDraw& ACell) {
  ACell.Draw();
  if (ACell.Row() == 0 && ACell.Canvas() && FTable.GetSubMonth(ACell.Col())) {
    const int glyph = FTable.GetColSpan(ACell.Col()) == 1 ? 3 : 2;
    // The glyph sits at the right edge, but in a column narrower than 16 pixels it starts at the
    // left edge and does not run into the column before.
    const int x = std::max(ACell.Right() - kHousingExpandGlyph, ACell.Left());
    // Centres the glyph and lowers it by one pixel: a height of 30 gives 8. A height of 14 gives
    // 0, which is raised to 1 to stay off the top line.
    int offset = (ACell.Height() - kHousingExpandGlyph) / 2 + 1;
    if (offset == 0) offset = 1;
    ACell.Canvas()->DrawImageListImage(ImageListExpand, glyph, x, ACell.Top() + offset, true);
  }
  ACell.DrawFrame();
}

void TFrameHousing::TableAfterEdit(TReportCellEdit& ACell) {
  QuorReport->SetFocus();
  // Only row 1 accepts typing, and the grid is repainted only when the table reports that it took
  // the value.
  if (ACell.Row() == 1 && FTable.SetInShed(ACell.Col(), static_cast<float>(ACell.AsFloat()), GetLocked())) {
    QuorReport->Invalidate();
    QuorReport->update();
  }
}

void TFrameHousing::TableClick(TReportCellID& ACell) {
  if (ACell.Row() != 0 || !FTable.GetSubMonth(ACell.Col())) return;
  // An open editor is closed before the columns change, as toggling a month shifts the column
  // numbers to its right.
  QuorReport->FinishEditing();
  FTable.ToggleExpanded(ACell.Col());
  Refresh();
}

// Dragging a node of the in-shed line.

void TFrameHousing::DragStart(TDragPanel* ASender) {
  // A start while FSuspended is set is ignored, so one drag makes one undo entry and one snapshot.
  // Both are made before the guard and before any change.
  if (!ASender || GetLocked() || !FMob || FSuspended) return;
  if (TUndoLog* log = FindUndoLog()) log->Add("", "Housing", FMob->GetName());
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  FXORLines.Clear();
  FSuspended = std::make_unique<TSuspendGuard>(FFarm);
}

void TFrameHousing::DragMove(TDragPanel* ASender) {
  const TDragHandle* handle = pltLocation->Handles().Current();
  if (ASender && !GetLocked() && FSuspended && handle) {
    const TPlotAxis& left = pltLocation->Plot().AxisLeft();
    // A pointer outside the plot is held to the axis: above the top of a 0 to 220 axis it gives
    // 220, below the bottom 0. The value is then rounded to whole head, as animals cannot be
    // split.
    const float value = std::clamp(left.Value(handle->NewY()), 0.0f, left.GetMaxValue());
    FData.SetEvent(handle->Code, static_cast<int>(std::nearbyint(value)));
  }
  DrawXORLine();
}

// Rebuilds the drag line from the edited copy, with one level segment per period; AnyPrev marks
// those that have a segment before them. The model is not consulted for the numbers, as it still
// holds the state from before the drag.
void TFrameHousing::DrawXORLine() {
  const TPlotAxis& left = pltLocation->Plot().AxisLeft();
  const TPlotAxis& bottom = pltLocation->Plot().AxisBottom();
  TXORLine& line = FXORLines.Current();
  line.Clear();
  int day = 0;
  for (int i = 0; i < FData.Count(); ++i) {
    const TLocationPeriod& period = FData.GetPeriod(i);
    TXORLineSegment& segment = line.Add();
    segment.X1 = bottom.Position(XOfDay(day));
    day += period.Days;
    segment.X2 = bottom.Position(XOfDay(day));
    segment.Y1 = segment.Y2 = left.Position(static_cast<float>(period.NumShed));
    segment.Any = true;
    segment.AnyPrev = i > 0;
  }
  FXORLines.Draw(pltLocation->Canvas());
  pltLocation->update();
}

void TFrameHousing::DragEnd(TDragPanel* ASender) {
  // Erased while the lines are still held, since after Clear there would be nothing left to erase.
  FXORLines.Erase(pltLocation->Canvas());
  FXORLines.Clear();
  // A drag that DragStart turned down has no guard, and its release writes nothing.
  if (!ASender || !FSuspended) return;
  {
    const TBusyCursorGuard busy;
    if (FMob && !GetLocked()) {
      // Moves without effect are dropped from the copy first, so that they are not written to the
      // mob.
      FData.DeleteDeadEvents();
      FData.UpdateMobEvents(*FMob);
    }
    // The notices are let go only after all moves are written, and still inside this block, so the
    // busy cursor also covers the work they set off.
    FSuspended.reset();
  }
  // GetDragging is false again by now, so this paint builds the handles anew at their final
  // places.
  pltLocation->Invalidate();
  pltLocation->update();
}

void TFrameHousing::DragCancel(TDragPanel* ASender) {
  FXORLines.Erase(pltLocation->Canvas());
  FXORLines.Clear();
  if (!ASender) return;
  FSuspended.reset();
  // The copy went its own way during the drag; the model never heard of it.
  if (FMob) FData.FillFromMob(*FMob);
  pltLocation->Invalidate();
  pltLocation->update();
}
