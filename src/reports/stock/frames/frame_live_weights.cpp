/*
 * Shows one mob's live weights as an editable month table, a draggable plot and an event list, fed
 * from the mob that Refresh takes from the current selection. The constructor builds the controls
 * and wires the grid and drag callbacks once; Refresh then points FTable, FDrawer and the event
 * list at the mob and sizes the axes and rows. After that the grid pulls its cells from FTable,
 * and typed values go back through FTable.SetCell. Two plots are kept to the same range: Plot() is
 * painted inside a grid cell, pltLwt is the live panel beside the table, and FDrawer draws the
 * curves on both.
 */
#include "reports/stock/frames/frame_live_weights.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/number_format.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/month_plot.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "reports/stock/frames/frame_target_lwt2.h"
#include "reports/stock/frames/live_weight_plot_drawer.h"
#include "reports/stock/lwt/live_weight_plot_model.h"

namespace {

// Splitter1Moved saves the events panel under this key and Refresh loads it again, so changing the
// text drops what users have stored.
constexpr const char* kOldLiveWeightsPanelKey = "LiveWeights";
constexpr int kOldLiveWeightsEventsHeight = 310;  // pixels
constexpr int kOldLiveWeightsSplitterSize = 4;
// Positions in the grid's group list; SetGroupCount in the constructor must cover the highest of
// them.
constexpr int kPlotGroup = 0;
constexpr int kTableGroup = 1;
// One column per legend entry under the plot. A model with two captions leaves the third cell
// blank, and a fourth caption would not appear.
constexpr int kLegendCells = 3;
constexpr TColour kOldLwtWhite = 0xFFFFFF;
constexpr TColour kOldLwtConceptus = 0x0000FF;  // red
constexpr TColour kOldLwtGrid = 0xC0C0C0;
constexpr float kOldLwtAspect = 1.618f;

}  // namespace

TFrameLiveWeights::TFrameLiveWeights(QWidget* AOwner) : TFramePlotReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Live Weights");
  Title().SetHelpPage("livewts");
  Title().UID = 284;

  btnTargets = new TPanelButton(pnlToolBar1);
  btnTargets->SetCaption("Target Range...");
  btnTargets->setGeometry(200, 1, 150, 28);
  btnTargets->SetOnClick([this](QWidget&) { btnTargetsClick(); });
  btnTargets->hide();

  pnlEvents = new TCustomPanel(pnlDisplayBack);
  pnlEvents->SetAlign(alBottom);
  pnlEvents->SetBevelOuter(bvNone);
  pnlEvents->resize(pnlEvents->width(), kOldLiveWeightsEventsHeight);
  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alBottom);
  Splitter1->SetMinSize(10);
  Splitter1->resize(Splitter1->width(), kOldLiveWeightsSplitterSize);
  Splitter1->OnMoved = [this](TSplitterControl&) { Splitter1Moved(); };
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);
  pnlRight = new TCustomPanel(pnlDisplayBack);
  pnlRight->SetAlign(alRight);
  pnlRight->SetBevelOuter(bvNone);
  pnlRight->resize(334, pnlRight->height());
  pltLwt = new TDragPanel(pnlRight);
  pltLwt->SetAlign(alClient);
  pnlRight->AlignLayout().addWidget(pltLwt);

  FFrame = new TFrameAllEventsDisplay(pnlEvents);
  TAlignLayout::SetAlign(*FFrame, alClient);
  FFrame->pnlHeader->hide();
  // The filter holds one bit per event type, so two kinds are joined with "or". The 1 is widened
  // to 64 bits before the shift because shifting a 32-bit value by 32 or more places is undefined.
  FFrame->SetFilter((uint64_t{1} << etShear) | (uint64_t{1} << etWeight));
  pnlEvents->AlignLayout().addWidget(FFrame);

  TPlotFrame& report = Plot();
  report.AxisLeft().SetShowGrid(true);
  report.AxisBottom().SetShowGrid(true);
  // Refresh replaces this background and the grid colour below, so a change made here alone lasts
  // only until the first refresh.
  report.SetColorBackground(0xE8E8E8);
  report.SetColorGrid(0x000000);
  // Printed at the printer's resolution, one-pixel grid lines would be hairlines lost on paper.
  report.SetScaledGrids(true);
  report.AxisBottom().SetTrueMonths(true);
  TPlotFrame& chart = pltLwt->Plot();
  chart.SetMargin(13);
  chart.AxisBottom().SetTrueMonths(true);
  chart.AxisLeft().SetShowGrid(false);
  chart.AxisRight().SetShowGrid(false);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  TQuorReportGroup& table = grid.GetGroups(kTableGroup);
  table.SetCaption("Table");
  for (TQuorReportBand* band : {&table.GroupHeader(), &table.Total(), &table.FootNote()}) band->SetRowCount(0);
  table.ColHeader().SetColCount(TLiveWeightMonthTable::kCols);
  table.ColHeader().SetRowCount(TLiveWeightMonthTable::kHeaderRows);
  table.Data().SetColCount(TLiveWeightMonthTable::kCols);
  // A starting count; Refresh sets the real one from FTable once a mob is known.
  table.Data().SetRowCount(12);
  table.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
  table.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  table.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { DataAfterEdit(ACell); };
  TQuorReportGroup& plot = grid.GetGroups(kPlotGroup);
  plot.SetCaption("Plot");
  plot.SetIsPlot(true);
  for (TQuorReportBand* band : {&plot.GroupHeader(), &plot.ColHeader(), &plot.FootNote()}) band->SetRowCount(0);
  plot.Data().SetColCount(1);
  plot.Data().SetRowCount(1);
  // The plot group uses its total band as the legend row, which keeps the legend directly below
  // the plot cell in the same group.
  plot.Total().SetColCount(kLegendCells);
  plot.Total().SetRowCount(1);
  for (TQuorReportBand* band : {&plot.Data(), &plot.Total()})
    band->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };
  plot.Total().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawLegendCell(ACell); };
  grid.SetSelGroup(kTableGroup);

  // The paint and drag handlers below use FDrawer without testing it, so it has to exist before
  // the panel can paint or be dragged.
  FDrawer = std::make_unique<TLiveWeightPlotDrawer>(*pltLwt, true);
  pltLwt->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) {
    // The second flag is on here and off in DrawPlotCell, where the same drawer paints the curves
    // into a report cell.
    FDrawer->Paint(pltLwt->Plot(), ACanvas, {true, true, false, false});
  };
  // The lock is read at each drag event, so a page that becomes locked after construction needs no
  // rewiring.
  pltLwt->OnDragStart = [this](TDragPanel* ASender) { FDrawer->DragStart(ASender, GetLocked()); };
  pltLwt->OnDragMove = [this](TDragPanel* ASender) { FDrawer->DragMove(ASender, GetLocked()); };
  pltLwt->OnDragEnd = [this](TDragPanel* ASender) { FDrawer->DragEnd(ASender, GetLocked()); };
  pltLwt->OnDragClick = [this](TDragPanel* ASender) { FDrawer->DragClick(ASender, GetLocked()); };
  Loaded();
}

// Defined here, where the drawer's type is complete; the header only declares it, and a unique_ptr
// cannot delete an incomplete type.
TFrameLiveWeights::~TFrameLiveWeights() = default;

const TViewFrameClass& TFrameLiveWeights::FrameLiveWeightsClass() {
  static const TViewFrameClass kClass{"TFrameLiveWeights",
                                      [](QWidget* AOwner) { return new TFrameLiveWeights(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameLiveWeights::GetFrameClass() const { return FrameLiveWeightsClass(); }

void TFrameLiveWeights::Refresh() {
  TFramePlotReport::Refresh();
  // A selection that is not a mob gives null, and the calendar and farm follow it to null. The
  // steps below therefore test for a mob or calendar where they use one directly.
  FMob = dynamic_cast<TMob*>(GetSelObject());
  FCal = FMob ? FMob->GetCal() : nullptr;
  FFarm = FMob ? FMob->GetAncestor<TFarm>() : nullptr;
  // The table and the drawer must get the same mob and calendar together, and before the row count
  // and axis range are worked out, or the table and the plot would show different mobs.
  FTable.SetSource(FMob, FCal);
  FDrawer->SetSource(FMob, FCal, FFarm);
  show();
  EnableOutputs(true, true);
  if (TTovrelPersist* persist = FindPersist()) persist->LoadPanel(*pnlEvents, kOldLiveWeightsPanelKey);

  TPlotFrame& report = Plot();
  TPlotFrame& chart = pltLwt->Plot();
  for (TPlotFrame* plot : {&report, &chart}) {
    plot->SetColorPlot(kOldLwtWhite);
    plot->SetAspectRatio(kOldLwtAspect);
  }
  report.AxisTop().SetCaption1("Live Weight");
  report.AxisLeft().SetCaption1("kg");
  report.AxisLeft().SetRotateCaptions(true);
  report.SetColorBackground(kOldLwtWhite);
  report.SetColorGrid(kOldLwtGrid);
  report.SetSolidGrids(true);

  const TLiveWeightPlotModel model(FMob, FCal, true);
  // Both plots run from 0 to the same maximum, so a curve has the same proportions on screen and
  // on paper. Without a calendar the bottom axis keeps the months it had.
  for (TPlotFrame* plot : {&report, &chart}) {
    plot->AxisLeft().SetMinValue(0);
    plot->AxisLeft().SetMaxValue(model.GetMaxLwt());
    if (FCal) ShowDisplayMonths(plot->AxisBottom(), FCal->GetDisplay());
  }

  TQuorReportGroup& table = QuorReport->GetGroups(kTableGroup);
  // The row count is valid only after SetSource. The merged cells are dropped because GetDataCell
  // sets name spans that depend on the mob, and old ones would stay merged over the new rows.
  table.Data().SetRowCount(FTable.GetRowCount());
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();

  if (FMob) {
    if (TUndoLog* log = FindUndoLog()) log->Add("", "Weights", FMob->GetName());
    // The snapshot holds the mob as this refresh found it, before further typing or dragging. It
    // is taken even when there is no undo log.
    FMob->SaveSnapshot();
  }
  // The list gets a null mob too, so it does not go on showing the events of the previous
  // selection. Its settings come before its own Refresh, which draws from them.
  FFrame->SetSelObject(FMob);
  FFrame->SetMonthCode(0);
  FFrame->SetLocked(GetLocked());
  FFrame->Refresh();
  pnlEvents->setVisible(!GetMiniature());
  Splitter1->setVisible(!GetMiniature());
  if (FMob && FMob->GetEvents().GetDisplay().ProblemWeightCount() > 0)
    Warn("Some weight events could not be calibrated", "warnlwtcal", false);
  // The width of the right-hand panel is worked out here as well, since a refresh need not come
  // with a resize event.
  FrameResize();
  QuorReport->Invalidate();
  QuorReport->update();
  pltLwt->Invalidate();
  pltLwt->update();
}

void TFrameLiveWeights::FrameResize() {
  TFramePlotReport::FrameResize();
  // The multiplication comes first in whole numbers: a width of 1000 gives 2000 / 3 = 666, while 2
  // / 3 on its own would give 0.
  pnlRight->resize(width() * 2 / 3, pnlRight->height());
}

void TFrameLiveWeights::Splitter1Moved() {
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlEvents, kOldLiveWeightsPanelKey);
}

void TFrameLiveWeights::btnTargetsClick() {
  if (FMob) TFrameTargetLwt2::Open(*FMob, this, GetLocked());
}

// The table group.

void TFrameLiveWeights::GetHeaderCell(TReportCell& ACell) {
  InitHeader1Cell(ACell, rfEdit);
  const int col = ACell.Col();
  const int row = ACell.Row();
  const bool names = FTable.GetShowNames();
  ACell.SetColWidth(FTable.GetColWidth(col));
  ACell.SetText(FTable.GetHeader(row, col));
  ACell.SetAlignment(caCenter);
  // The name heading covers columns 0 and 1 and the full header height. Without names, column 1
  // carries its own tall heading. In the month columns the inner borders are hidden so stacked
  // captions read as one cell: with three rows, the first loses its bottom line, the second both,
  // the third its top.
  if (col == 0 && names) {
    ACell.SetColSpan(2);
    ACell.SetRowSpan(TLiveWeightMonthTable::kHeaderRows);
  } else if (col == 1) {
    ACell.SetRowSpan(TLiveWeightMonthTable::kHeaderRows);
  } else if (col >= 2) {
    if (row > 0) ACell.Frame().Top().Hide();
    if (row < TLiveWeightMonthTable::kHeaderRows - 1) ACell.Frame().Bottom().Hide();
  }
}

void TFrameLiveWeights::GetDataCell(TReportCell& ACell) {
  const int col = ACell.Col();
  const int row = ACell.Row();
  // The width is set before the early returns below, so a row without a month still reports it.
  ACell.SetColWidth(FTable.GetColWidth(col));
  const TMonth* month = FTable.GetMonth(row);
  if (col <= 1)
    InitHeader2Cell(ACell, rfEdit);
  else
    InitDataCell(ACell, rfEdit, month ? month->GetEra() : meNone);
  // A row past the last month keeps its style but stays empty.
  if (!month) return;
  const TLiveWeightCell cell = FTable.GetCell(row, col, GetLocked());
  if (col <= 1) {
    ACell.SetText(cell.Text);
    if (col == 0) {
      ACell.SetRotateText(true);
      ACell.SetShrinkText(false);
      // The name is turned on its side and runs down the rows it applies to, so shrinking is
      // switched off and the span comes from the table.
      ACell.SetRowSpan(FTable.GetNameSpan(row));
    }
    return;
  }
  // Two kinds of shading meet here: a past month is shaded but still shows its number, while a
  // cell the table marks as shaded shows none.
  ACell.SetShaded(month->GetIsPast());
  if (cell.Shaded) {
    ACell.SetShaded(true);
    return;
  }
  // Leaving here keeps a missing value blank, so it cannot be mistaken for a weight of zero.
  if (!cell.HasValue) return;
  ACell.SetAlignment(caCenterRight);
  ACell.SetDecimals(cell.Decimals);
  ACell.SetAsFloat(cell.Value);
  if (cell.Editable) {
    ACell.SetColor(kOldLwtWhite);
    ACell.SetState(csEditable);
  }
}

void TFrameLiveWeights::DataAfterEdit(TReportCellEdit& ACell) {
  // Focus goes back to the grid from the cell's editor. SetCell returns whether the value was
  // taken; the whole grid is then redrawn, since one weight can alter the gain beside it.
  QuorReport->SetFocus();
  if (FTable.SetCell(ACell.Row(), ACell.Col(), static_cast<float>(ACell.AsFloat()), GetLocked())) {
    QuorReport->Invalidate();
    QuorReport->update();
  }
}

// The plot group: the report's own plot and its legend, for print, export and copies.

void TFrameLiveWeights::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  // Owner drawing passes the painting of these cells to DrawPlotCell and DrawLegendCell.
  ACell.SetOwnerDraw(true);
  ACell.SetShaded(ACell.Preview());
}

void TFrameLiveWeights::DrawPlotCell(TReportCellDraw& ACell) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TPlotFrame& chart = Plot();
  // The plot must be placed before it paints, and its frame painted before the curves, or the
  // white plot area would cover them.
  PlaceInCell(chart, ACell, true);
  chart.Paint();
  FDrawer->Paint(chart, *canvas, {true, false, false, false});
}

void TFrameLiveWeights::DrawLegendCell(TReportCellDraw& ACell) {
  const std::vector<std::string> captions = TLiveWeightPlotModel(FMob, FCal, true).LegendCaptions();
  ACell.SetColor(kOldLwtWhite);
  ACell.Frame().SetVisible(false);
  const auto at = static_cast<size_t>(ACell.Col());
  if (at < captions.size()) {
    ACell.SetText(captions[at]);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetShrinkText(false);
    // The swatch colour hangs on the exact caption text from the model: "Fleece" gets white, other
    // captions red. Renaming the caption there would turn the swatch red.
    const bool fleece = captions[at] == "Fleece";
    const TRect swatch = ACell.DrawLegendItem(fleece ? kOldLwtWhite : kOldLwtConceptus);
    // The white fleece swatch is only its box: on a printer's canvas the box takes the plot's scale (one unscaled
    // pixel wide), as a one-pixel frame there would vanish.
    if (fleece && ACell.Canvas()) {
      TQtCanvas& canvas = *ACell.Canvas();
      canvas.SetBrushColour(clBlack);
      // At a scale of 4 the loop adds three frames, each one pixel further in, which thickens the
      // box inwards. At a scale of 1 it does not run.
      const int width = std::max(1, RoundToInt32(Plot().GetPixelScale()));
      for (int i = 1; i < width; ++i)
        canvas.FrameRect(TRect{swatch.Left + i, swatch.Top + i, swatch.Right - i, swatch.Bottom - i});
    }
  } else {
    ACell.SetText("");
  }
  ACell.Draw();
}
