/*
 * Lets the user change month-end covers by dragging a handle on the plot or by editing a table
 * cell, once the checklist allows it. The grid drives the plot: drawing its plot cell sets the
 * axes and lays out pltCover, whose paint callback then draws the lines and rebuilds the handles
 * from FReport. Both ways of editing hand the new value to FReport, which owns the calibration
 * logic, and then repaint. During a drag FSuspended holds a guard on the farm, and its being set
 * also marks that a drag is running. OK and Cancel record the outcome in FOK and then call
 * OnClose.
 */
#include "reports/pasture/frames/frame_pasture_calibration.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "common/persist/suspend_guard.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_legend.h"
#include "frames/base/month_plot.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/cover_plot.h"
#include "reports/pasture/smooth_choice.h"

namespace {

constexpr int kCalibrationActivity = 103;
constexpr int kTopHeight = 170;
constexpr int kStatusHeight = 15;
constexpr int kBottomHeight = 50;
constexpr TColour kCalibrationGrid = 0x808080;
constexpr int kCoverPenWidth = 3;
constexpr int kMinCoverPenWidth = 2;

const char* const kChecklist[6] = {"Stock Numbers",        "Live Weight Gains", "Supplementary Feeding",
                                   "Block Growth Rates",   "Milk Production",   "Condition Score Profiles"};

QString Qs(const char* AText) { return QString::fromUtf8(AText); }

}  // namespace

TFramePastureCalibration::TFramePastureCalibration(QWidget* AOwner) : TFramePlotReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Calibrate Pasture");
  Title().SetHelpPage("calibratepasture");
  Title().UID = 337;
  FReport.FSmooth = SmoothIntervalFromStored(GetPersist().GetAsInt("smoothmincov"));

  pnlTop = AddAlignedPanel(*this, alTop, width(), kTopHeight);
  pnlHelpBlock = new TCustomPanel(pnlTop);
  pnlHelpBlock->setGeometry(8, 4, 600, kTopHeight - 8);
  lblHelp = new QLabel(Qs("Pasture covers should only be calibrated when the following are as accurate as possible:"),
                       pnlHelpBlock);
  lblHelp->setGeometry(8, 4, 590, 18);
  Label2 = new QLabel(Qs("(select the tickboxes when you are happy with each property)"), pnlHelpBlock);
  Label2->setGeometry(8, 22, 590, 18);
  for (int i = 0; i < 6; ++i) {
    CheckBox[i] = new QCheckBox(Qs(kChecklist[i]), pnlHelpBlock);
    // Four boxes to a column: box 3 lands at (24, 104), and box 4 starts the second column at
    // (244, 44).
    CheckBox[i]->setGeometry(24 + (i / 4) * 220, 44 + (i % 4) * 20, 210, 18);
    connect(CheckBox[i], &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
  }
  // The last two items are not offered. CheckBoxClick passes them on as not shown, so their state
  // is told apart from a box the user left unticked.
  CheckBox[4]->hide();
  CheckBox[5]->hide();
  Label1 = new QLabel(Qs("You can now drag or edit the pasture covers, and the pasture growth rate will be adjusted "
                         "to fit."),
                      pnlHelpBlock);
  Label1->setGeometry(8, pnlHelpBlock->height() - 30, 590, 18);
  pnlStatusBack = AddAlignedPanel(*this, alTop, width(), kStatusHeight);
  // The status sits at the strip's right end, the buttons at the bottom panel's.
  pnlStatusRight = AddAlignedPanel(*pnlStatusBack, alRight, 100, kStatusHeight);
  pnlStatus = new QLabel(pnlStatusRight);
  pnlStatus->setAlignment(Qt::AlignCenter);
  pnlStatus->setGeometry(0, 0, 100, kStatusHeight);

  pnlBottom = AddAlignedPanel(*this, alBottom, width(), kBottomHeight);
  // Two buttons of 98 with gaps of 8 before, between and after them make 220; Cancel starts at 114
  // and ends at 212.
  pnlButtons = AddAlignedPanel(*pnlBottom, alRight, 2 * 98 + 3 * 8, kBottomHeight);
  btnOK = new QPushButton(Qs("OK"), pnlButtons);
  btnCancel = new QPushButton(Qs("Cancel"), pnlButtons);
  btnOK->setGeometry(8, 10, 98, 30);
  btnCancel->setGeometry(2 * 8 + 98, 10, 98, 30);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

  pltCover = new TDragPanel(this);
  pltCover->hide();
  pltCover->SetColor(kCoverHeaderGrey);
  SetupPlotRowChart(pltCover->Plot(), kCalibrationGrid, kCoverHeaderGrey, "Pasture Cover");
  TPlotAxis& left = pltCover->Plot().AxisLeft();
  left.SetMinValue(0);
  // Only a starting range: DrawPlotCell sets the maximum from the report each time the cell is
  // drawn.
  left.SetMaxValue(4000);
  left.SetCaption1("Pasture Cover");
  left.SetCaption2("(kgDM/ha)");
  pltCover->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PaintPlot(ACanvas); };
  pltCover->OnDragStart = [this](TDragPanel* ASender) { DragStart(ASender); };
  pltCover->OnDragMove = [this](TDragPanel* ASender) { DragMove(ASender); };
  pltCover->OnDragEnd = [this](TDragPanel* ASender) { DragEnd(ASender); };
  pltCover->OnDragClick = [this](TDragPanel* ASender) { DragClick(ASender); };

  TQuorReportGroup& group = SetupPlotRowGrid(*QuorReport);
  // A starting column count for both parts of the group; Refresh replaces it with the report's
  // own.
  group.Data().SetColCount(13);
  group.Data().SetRowCount(1);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };
  // The table sits in the total rows of the same group as the plot row, so the two share their
  // columns and must be given the same column count.
  group.Total().SetColCount(13);
  group.Total().SetRowCount(3);
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); };
  group.Total().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { TableAfterEdit(ACell); };
  Loaded();
  // Gives the OK button and the hint their first state; it needs the grid and the plot to exist,
  // as it may repaint them.
  CheckBoxClick();
}

TFramePastureCalibration::~TFramePastureCalibration() = default;

const TViewFrameClass& TFramePastureCalibration::FramePastureCalibrationClass() {
  static const TViewFrameClass kClass{"TFramePastureCalibration",
                                      [](QWidget* AOwner) { return new TFramePastureCalibration(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFramePastureCalibration::GetFrameClass() const { return FramePastureCalibrationClass(); }

void TFramePastureCalibration::RefreshColor() {
  TFramePlotReport::RefreshColor();
  if (!pnlBottom) return;  // the base constructor's colouring, before the panels exist
  for (TCustomPanel* panel : {pnlBottom, pnlButtons, pnlStatusBack, pnlStatusRight})
    panel->SetColor(Palette().Background().Face());
  pnlHelpBlock->SetColor(Palette().Button().Face());
}

void TFramePastureCalibration::Refresh() {
  TFramePlotReport::Refresh();
  // The column count, the display months and the status below are read from the report, so it is
  // recomputed first.
  FReport.Refresh(GetSelObject());
  show();
  EnableOutputs(true, true);
  const int cols = FReport.ColCount();
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.Data().SetColCount(cols);
  group.Total().SetColCount(cols);
  group.Data().ResetSpanInfo();
  group.Total().ResetSpanInfo();
  // Without a calibration there are no months to show, and the axis keeps what it had.
  if (FReport.FCal) ShowDisplayMonths(pltCover->Plot().AxisBottom(), FReport.FCal->GetDisplay());
  const TColour status = FReport.StatusColour();
  pnlStatus->setText(QString::fromStdString(FReport.StatusText()));
  // A TColour holds blue in its high byte, so 0xFF0000 is blue and becomes rgb(0, 0, 255). Any
  // other status colour is shown as red.
  pnlStatus->setStyleSheet(status == 0xFF0000 ? QStringLiteral("color: rgb(0, 0, 255);")
                                              : QStringLiteral("color: rgb(255, 0, 0);"));
  CheckBoxClick();
  QuorReport->Invalidate();
  QuorReport->update();
  pltCover->Invalidate();
  pltCover->update();
}

void TFramePastureCalibration::CheckBoxClick() {
  std::array<TCalibrationCheck, 6> checks;
  // isHidden tells whether a box itself was hidden. isVisible would be false for every box while
  // the page is not yet on screen, as during construction.
  for (int i = 0; i < 6; ++i) checks[i] = {!CheckBox[i]->isHidden(), CheckBox[i]->isChecked()};
  const bool done = CalibrationChecklistDone(checks);
  btnOK->setEnabled(done);
  Label1->setVisible(done);
  // The button and the hint are set before this test, so they are right even when FEnabled already
  // matches. Only a real change is worth a repaint of the grid and plot.
  if (done == FReport.FEnabled) return;
  FReport.FEnabled = done;
  QuorReport->Invalidate();
  QuorReport->update();
  pltCover->Invalidate();
  pltCover->update();
}

void TFramePastureCalibration::btnOKClick() {
  FOK = true;
  // Stripping the actuals and logging happen on the first OK only; pressing it again just closes.
  if (!FStripped) {
    FStripped = true;
    FReport.StripActuals();
    if (FReport.FFarm && FarmCloudHasModel(*FReport.FFarm)) FarmCloudLogActivity(*FReport.FFarm, kCalibrationActivity);
  }
  if (OnClose) OnClose();
}

void TFramePastureCalibration::btnCancelClick() {
  // Undoes no edit itself; it hands on the outcome as false through OnClose.
  FOK = false;
  if (OnClose) OnClose();
}

// The plot row.

void TFramePastureCalibration::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  frame.Left().Show();
  frame.Top().Show();
  frame.Bottom().Show();
  frame.Right().Shadow();
  // The width is set for every column, before the return below, because the cells under the span
  // still define the columns.
  ACell.SetColWidth(FReport.ColWidth(ACell.Col()));
  if (ACell.Col() != 0) return;
  ACell.SetColor(kCoverHeaderGrey);
  ACell.SetOwnerDraw(true);
  // The first cell spans the whole row, so the plot is drawn once across all columns: a last index
  // of 12 gives a span of 13.
  ACell.SetColSpan(FReport.FMaxCol + 1);
}

void TFramePastureCalibration::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() != 0) return;
  TPlotFrame& chart = pltCover->Plot();
  // Set at each drawing, so the axis follows covers that were raised or lowered since the last
  // one.
  chart.AxisLeft().SetMaxValue(FReport.AxisMax());
  // The axis runs over four fifths of the total width, so a width of 1000 gives 800. At least 1 is
  // used, so that an empty report does not leave an axis of zero length.
  const float total = FReport.FTotWidth * 4 / 5;
  chart.AxisBottom().SetMaxValue(std::max(total, 1.0f));
  // A total width of zero would divide by zero; the margin then takes the full share.
  const float share = FReport.FTotWidth > 0 ? FReport.FLeftMarginWidth / FReport.FTotWidth : 1.0f;
  TPlotLegend legend;
  DrawPlotRowCell(*pltCover, legend, ACell, share, false, kCoverHeaderGrey, ScreenTextSize());
}

void TFramePastureCalibration::PaintPlot(TQtCanvas& ACanvas) {
  TPlotFrame& chart = pltCover->Plot();
  // Handles are rebuilt at each paint, since their pixel positions depend on the axis ranges,
  // which may have changed. Code, not the address or index, is therefore what identifies a handle
  // from one paint to the next.
  pltCover->Handles().Clear();
  chart.SetClippingRegion(ACanvas);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(kMinCoverPenWidth);
  // Drawn before the cover line, which therefore lies on top where the two cross.
  DrawMinCoverPath(ACanvas, chart, FReport.MinCoverPath());
  ACanvas.SetPenWidth(kCoverPenWidth);
  ACanvas.SetPenColour(kCoverGreen);
  DrawSteps(ACanvas, chart, FReport.CoverLine(), kCoverPenWidth);
  ACanvas.SetPenWidth(1);
  const TPlotAxis& left = chart.AxisLeft();
  const TPlotAxis& bottom = chart.AxisBottom();
  for (const TCalibrationHandle& point : FReport.Handles()) {
    TDragHandle& handle = pltCover->Handles().Add();
    // Position turns an axis value into pixels; DragEnd goes the other way with Value.
    handle.X = bottom.Position(point.X);
    handle.Y = left.Position(point.Y);
    handle.Selected = false;
    handle.Code = point.Code;
    handle.Draw(ACanvas);
  }
  // Clipping ends before the grid and the month ends are drawn, so these are not cut off at the
  // clipping region.
  chart.ClearClippingRegion(ACanvas);
  chart.RedrawGrid();
  if (FReport.FCal) DrawMonthEnds(ACanvas, chart, FReport.FCal->GetDisplay().GetSubMonths(), kCalibrationGrid);
}

// The table.

void TFramePastureCalibration::GetTableCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  if (ACell.Col() == 0)
    InitHeader2Cell(ACell, rfEdit);
  else
    InitDataCell(ACell, rfEdit);
  // The report fills the cell after the basic look is set, so its own settings are the ones that
  // last.
  FReport.TableCell(ACell);
}

void TFramePastureCalibration::TableAfterEdit(TReportCellEdit& ACell) {
  // Takes the keyboard focus back from the cell's editor to the grid.
  QuorReport->setFocus();
  // The lock is passed on rather than tested here, so the report decides what a locked edit does.
  // The plot is repainted as well, because it draws from the same report.
  FReport.EditCell(ACell.Col(), ACell.Row(), static_cast<float>(ACell.AsFloat()), GetLocked());
  QuorReport->Invalidate();
  QuorReport->update();
  pltCover->Invalidate();
  pltCover->update();
}

// Dragging a month end's cover.

void TFramePastureCalibration::DragStart(TDragPanel* ASender) {
  // A guard that is already held means a drag is running, and a second one must not start over it.
  if (ASender != pltCover || FSuspended || !pltCover->Handles().Current()) return;
  if (!FReport.StartDrag(GetLocked())) return;
  // Kept apart from the handle, because a repaint during the drag clears the list and fills it
  // again.
  FDragCode = pltCover->Handles().Current()->Code;
  FXORLines.Clear();
  // Held in a member so that the suspension outlives this call and lasts until DragEnd releases
  // it.
  FSuspended = std::make_unique<TSuspendGuard>(FReport.FFarm);
}

namespace {

// The handles in x order with the dragged one among them: while a drag runs the list holds it apart (and a repaint
// may have added a copy of it).
std::vector<const TDragHandle*> SortedHandles(TDragHandleList& AHandles, int ADragCode) {
  // The result points into AHandles, so it is valid only until the list is next changed.
  std::vector<const TDragHandle*> handles;
  handles.reserve(static_cast<size_t>(AHandles.Count()) + 1);
  for (int i = 0; i < AHandles.Count(); ++i)
    if (AHandles.GetHandle(i).Code != ADragCode) handles.push_back(&AHandles.GetHandle(i));
  if (const TDragHandle* current = AHandles.Current()) handles.push_back(current);
  std::sort(handles.begin(), handles.end(), [](const TDragHandle* A, const TDragHandle* B) { return A->X < B->X; });
  return handles;
}

}  // namespace

void TFramePastureCalibration::DragMove(TDragPanel* ASender) {
  if (ASender != pltCover || !FSuspended) return;
  TXORLine& line = FXORLines.Current();
  line.Clear();
  const std::vector<const TDragHandle*> handles = SortedHandles(pltCover->Handles(), FDragCode);
  // Only the dragged handle uses its new height; its neighbours stay where they were painted.
  const auto y = [this](const TDragHandle& AHandle) { return AHandle.Code == FDragCode ? AHandle.NewY() : AHandle.Y; };
  // Four handles give three segments. Testing i + 1 also copes with an empty list, where size() -
  // 1 would wrap round to a huge number.
  for (size_t i = 0; i + 1 < handles.size(); ++i) {
    TXORLineSegment& segment = line.Add();
    segment.X1 = handles[i]->X;
    segment.Y1 = y(*handles[i]);
    segment.X2 = handles[i + 1]->X;
    segment.Y2 = y(*handles[i + 1]);
    segment.Any = true;
    // The first segment has no predecessor; each later one starts where the one before ended.
    segment.AnyPrev = i > 0;
  }
  FXORLines.Draw(pltCover->Canvas());
  pltCover->update();
}

void TFramePastureCalibration::DragEnd(TDragPanel* ASender) {
  if (ASender != pltCover || !FSuspended) return;
  // The drag line is removed while its points are still known, before Clear forgets them and
  // Refresh repaints.
  FXORLines.Erase(pltCover->Canvas());
  FXORLines.Clear();
  const TDragHandle* current = pltCover->Handles().Current();
  if (current && !GetLocked()) {
    const TPlotAxis& left = pltCover->Plot().AxisLeft();
    std::vector<TCalibrationHandle> values;
    for (const TDragHandle* handle : SortedHandles(pltCover->Handles(), FDragCode))
      values.push_back({0, left.Value(handle->Y), handle->Code});
    FReport.EndDrag(values, FDragCode, left.Value(current->NewY()));
  }
  // Released before Refresh, and also when the page is locked or no handle is current, so that a
  // drag never leaves the farm suspended.
  FSuspended.reset();
  Refresh();
}

void TFramePastureCalibration::DragClick(TDragPanel* ASender) {
  // A click without a drag changes no cover; it only repaints the plot, and on a locked page not
  // even that.
  if (ASender != pltCover || GetLocked()) return;
  pltCover->Invalidate();
  pltCover->update();
}
