/*
 * Shows the pasture cover as one grid group whose data row is the plot and whose total rows are
 * the table, both fed by one report object. Menu choices and month header clicks change a setting
 * first and then call Refresh, which recalculates the report and resizes the grid; the cell
 * callbacks read the result. The plot is painted by a panel of its own, which DrawPlotCell scales
 * and places and which calls back into PaintPlot. The smoothing and show choices are kept in
 * persistent settings.
 */
#include "reports/pasture/frames/frame_cover2.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/small/panel_frame.h"
#include "frames/base/diagnostic_feature.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/land/model_iterations.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "reports/pasture/frames/cover_plot.h"
#include "reports/pasture/frames/frame_target_cover2.h"
#include "reports/pasture/frames/frm_host_form.h"
#include "reports/pasture/smooth_choice.h"

namespace {

constexpr TColour kCoverGrid = 0x808080;
constexpr int kCoverPrintFontSize = 7;  // points
constexpr int kCoverHostWidth = 965;
constexpr int kCoverHostHeight = 520;
constexpr int kCoverRowHeight = 20;  // pixels of a table row

// Gives the button a default size of 150 by 28 that the caller may change, as the Show button
// does. AArrow is for buttons that open a popup menu.
TPanelButton* AddCoverButton(QWidget* AParent, const char* ACaption, int ALeft, bool AArrow) {
  auto* button = new TPanelButton(AParent);
  button->SetAlign(alLeft);
  button->setGeometry(ALeft, 1, 150, 28);
  button->SetCaption(ACaption);
  if (AArrow) {
    button->SetArrow(true);
    button->SetArrowStyle(asMini);
    button->SetArrowDir(adDown);
    button->SetArrowPos(apRight);
  }
  return button;
}

}  // namespace

// Half a millimetre in pixels, at least 1 so that a line never vanishes. Ties round to the even
// number by default: 5 pixels per mm give 2.5 and so 2, while 1 gives 0.5, rounded to 0 and raised
// to 1.
int CoverLineWidth(float APixelsPerMm) {
  return std::max(1, static_cast<int>(std::nearbyint(APixelsPerMm * 0.5f)));
}

TFrameCover2::TFrameCover2(QWidget* AOwner) : TFrameReport(AOwner), FCells(FReport) {
  FShow.LoadFromPersist("cover");
  FEditable = true;
  Title().SetPageName("Pasture Cover");
  Title().SetHelpPage("cover");
  Title().UID = 398;
  FPrintPlotScaler = 0.7f;
  // The setting holds the menu item's tag, not the interval. It is converted here, and CheckSmooth
  // converts it back to find the item to tick.
  FReport.FSmooth = SmoothIntervalFromStored(GetPersist().GetAsInt("smoothmincov"));

  pnlButtons11->resize(400, pnlButtons11->height());
  btnSmooth = AddCoverButton(pnlButtons11, "Smooth Minimum", 101, true);
  btnTargets = AddCoverButton(pnlButtons11, "Target Range...", 251, false);
  btnTargets->SetOnClick([this](QWidget&) { btnTargetsClick(); });
  const TSmoothMenu smooth = BuildSmoothMenu(*this, true, [this](QAction& AItem) { itmSmoothClick(AItem); });
  mnuSmooth = smooth.Menu;
  itmDaily = smooth.Daily;
  itmTenDaily = smooth.TenDaily;
  itmMonthly = smooth.Monthly;
  itmHide = smooth.Hide;
  btnSmooth->SetPopupMenu(mnuSmooth);

  pnlShow = new TCustomPanel(pnlToolBar1);
  pnlShow->SetAlign(alRight);
  pnlShow->resize(81, pnlToolBar1->height());
  btnShow = AddCoverButton(pnlShow, "Show", 0, true);
  btnShow->resize(80, 28);
  mnuShow = new QMenu(this);
  itmShowPlot = mnuShow->addAction("Plot");
  itmShowTable = mnuShow->addAction("Table");
  mnuShow->addSeparator();
  itmShowAll = mnuShow->addAction("Show All");
  itmHideAll = mnuShow->addAction("Hide All");
  for (QAction* item : {itmShowPlot, itmShowTable}) item->setCheckable(true);
  connect(itmShowPlot, &QAction::triggered, this, [this] { itmShowPlotClick(); });
  connect(itmShowTable, &QAction::triggered, this, [this] { itmShowTableClick(); });
  connect(itmShowAll, &QAction::triggered, this, [this] { itmShowAllClick(); });
  connect(itmHideAll, &QAction::triggered, this, [this] { itmHideAllClick(); });
  btnShow->SetPopupMenu(mnuShow);
  // Hidden until Refresh knows whether the show choices are active.
  pnlShow->hide();
  // Must follow BuildSmoothMenu, since it walks the menu's actions.
  CheckSmooth();

  lblIterations = new QLabel(pnlToolBar1);
  TAlignLayout::SetAlign(*lblIterations, alRight);
  // The label joins the toolbar's layout only if that is a TAlignLayout, the kind that SetAlign
  // above is meant for.
  if (auto* bar = dynamic_cast<TAlignLayout*>(pnlToolBar1->layout())) bar->addWidget(lblIterations);
  lblIterations->resize(120, pnlToolBar1->height());
  lblIterations->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont iterationsFont("Arial");
  iterationsFont.setPixelSize(12);
  lblIterations->setFont(iterationsFont);
  QPalette iterationsPalette = lblIterations->palette();
  iterationsPalette.setColor(QPalette::WindowText, QColor(255, 0, 255));
  lblIterations->setPalette(iterationsPalette);
  lblIterations->hide();

  pltCover = new TDragPanel(this);
  pltCover->hide();
  pltCover->SetColor(kCoverHeaderGrey);
  SetupPlotRowChart(pltCover->Plot(), kCoverGrid, kCoverHeaderGrey, "kgDM/ha");
  // Draws on the canvas it is handed, so the same code serves whichever surface the panel is
  // painting to.
  pltCover->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PaintPlot(ACanvas); };

  TQuorReportGroup& group = SetupPlotRowGrid(*QuorReport);
  // The 14 columns and 3 table rows are only starting sizes; Refresh replaces them with the
  // report's own.
  group.Data().SetColCount(14);
  group.Data().SetRowCount(1);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };
  group.Total().SetColCount(14);
  group.Total().SetRowCount(3);
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); };
  group.Total().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawTableCell(ACell); };
  group.Total().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { TableClick(ACell); };
  group.Total().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { TableAfterEdit(ACell); };
  Loaded();
}

// The show choices are written once, when the page goes; the smoothing choice is written at each
// click.
TFrameCover2::~TFrameCover2() { FShow.SaveToPersist("cover"); }

const TViewFrameClass& TFrameCover2::FrameCover2Class() {
  static const TViewFrameClass kClass{"TFrameCover2", [](QWidget* AOwner) { return new TFrameCover2(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCover2::GetFrameClass() const { return FrameCover2Class(); }

// The base constructor has already built the whole page when this setting is switched off.
TFrameCover2b::TFrameCover2b(QWidget* AOwner) : TFrameCover2(AOwner) { SetShowPGR(false); }

const TViewFrameClass& TFrameCover2b::FrameCover2bClass() {
  static const TViewFrameClass kClass{"TFrameCover2b", [](QWidget* AOwner) { return new TFrameCover2b(AOwner); },
                                      &TFrameCover2::FrameCover2Class()};
  return kClass;
}

const TViewFrameClass& TFrameCover2b::GetFrameClass() const { return FrameCover2bClass(); }

void TFrameCover2::Refresh() {
  TFrameReport::Refresh();
  // While FShow is inactive both parts count as shown, whatever their flags say. GetPlotCell
  // repeats the rule for the table, so the two must agree.
  const bool plotShown = FShow.Plot().GetVisible() || !FShow.GetActive();
  const bool tableShown = FShow.Table().GetVisible() || !FShow.GetActive();
  const bool any = plotShown || tableShown;
  QuorReport->setVisible(any);
  itmShowPlot->setChecked(plotShown);
  itmShowTable->setChecked(tableShown);
  // Just one of Hide All and Show All is offered: Show All appears only when neither part is
  // shown.
  itmHideAll->setVisible(any);
  itmShowAll->setVisible(!any);
  pnlShow->setVisible(FShow.GetActive() && !GetFaded());
  lblIterations->setVisible(DiagnosticFeatureActive());
  lblIterations->setText(QString::fromStdString(std::to_string(ModelIterations()) + " iterations"));

  // Everything below reads the report's block, calendar, legend and rows, so it has to be
  // recalculated first.
  FReport.Refresh(GetSelObject(), any);
  btnTargets->setVisible(FReport.FBlock == nullptr);
  show();
  EnableOutputs(true, true);
  CheckSmooth();

  TPlotAxis& bottom = pltCover->Plot().AxisBottom();
  // The axis counts days from the start of the display range, so a range of 365 days runs from 0
  // to 365. Without a calendar it keeps its former months.
  if (FReport.FCal) {
    const TMonthRange& display = FReport.FCal->GetDisplay();
    bottom.SetStartMonth(display.GetStartMonth());
    bottom.SetStartYear(display.GetStart1Year());
    bottom.SetMinValue(0);
    bottom.SetMaxValue(static_cast<float>(display.GetDays()));
  }
  FillLegend();

  TQuorReportGroup& group = QuorReport->GetGroups(0);
  const int cols = FReport.GetColCount();
  group.Data().SetColCount(cols);
  group.Total().SetColCount(cols);
  // A hidden part stays in the group with no rows. With the plot hidden and six report rows, the
  // group has 0 data rows and 6 total rows.
  group.Data().SetRowCount(plotShown ? 1 : 0);
  group.Total().SetRowCount(tableShown ? static_cast<int>(FReport.FRows.size()) : 0);
  group.Data().ResetSpanInfo();
  group.Total().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
  // The plot panel is a separate widget, so it is invalidated besides the grid.
  pltCover->Invalidate();
}

void TFrameCover2::FillLegend() {
  // Cleared first, or each Refresh would append the entries again.
  FLegend.Clear();
  for (const TCoverLegendEntry& entry : FReport.FLegend)
    FLegend.Add(entry.Caption, entry.Colour).SetShape(entry.Shape);
}

void TFrameCover2::CheckSmooth() {
  const int tag = SmoothStoredFromInterval(FReport.FSmooth);
  // Sets the new tick and clears the former one in a single pass; the separator is not checkable
  // and is passed over.
  for (QAction* item : mnuSmooth->actions())
    if (item->isCheckable()) item->setChecked(item->data().toInt() == tag);
}

void TFrameCover2::SetFaded(bool AValue) {
  TFrameReport::SetFaded(AValue);
  pltCover->SetFaded(AValue);
  pltCover->SetColor(AValue ? pltCover->Plot().ProcessColor(kCoverHeaderGrey) : kCoverHeaderGrey);
  pnlButtons11->setVisible(!AValue);
  // The same condition as in Refresh, so the button's visibility does not depend on which of the
  // two ran last.
  pnlShow->setVisible(FShow.GetActive() && !AValue);
}

int TFrameCover2::GetHeaderHeight() const {
  int height = GetWarningHeight() + pnlHeader->height() + pnlToolBar1->height();
  // The margin bar may be null. Qt's isVisible is also false while a parent is hidden, so the bar
  // adds its height only when the page is really showing.
  if (pnlToolBarMargin && pnlToolBarMargin->isVisible()) height += pnlToolBarMargin->height();
  return height;
}

// Counts the report's rows, not the grid's: six rows give 120 pixels.
int TFrameCover2::GetTableHeight() const { return kCoverRowHeight * static_cast<int>(FReport.FRows.size()); }

// Options.

void TFrameCover2::itmSmoothClick(QAction& AItem) {
  const int tag = AItem.data().toInt();
  // FSmooth has to change before Refresh, which recalculates the report with it. The tag is stored
  // as it is, so "10-Daily" is saved as 1.
  FReport.FSmooth = SmoothIntervalFromStored(tag);
  GetPersist().SetAsInt("smoothmincov", tag);
  CheckSmooth();
  Refresh();
}

void TFrameCover2::itmShowPlotClick() {
  // The flag in FShow decides, not the menu item's own tick, which Refresh sets again from the
  // flag.
  FShow.Plot().SetVisible(!FShow.Plot().GetVisible());
  Refresh();
  // Called after Refresh, so that a listener asking for the page's heights gets the new ones.
  if (OnShowChange) OnShowChange();
}

void TFrameCover2::itmShowTableClick() {
  FShow.Table().SetVisible(!FShow.Table().GetVisible());
  Refresh();
  if (OnShowChange) OnShowChange();
}

void TFrameCover2::itmShowAllClick() {
  FShow.ShowAll();
  Refresh();
  if (OnShowChange) OnShowChange();
}

void TFrameCover2::itmHideAllClick() {
  FShow.HideAll();
  Refresh();
  if (OnShowChange) OnShowChange();
}

void TFrameCover2::btnTargetsClick() {
  if (!FReport.FFarm) return;
  // The log entry and the snapshot come before the editor is created, ahead of any change made in
  // it.
  if (TUndoLog* log = FindUndoLog()) log->Add("Edit Target Covers", FReport.FFarm->GetName(), "");
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  TfrmHostForm form(window(), Palette());
  form.resize(kCoverHostWidth, kCoverHostHeight);
  form.PlaceButtons();
  // Created without a parent: adding it to the layout makes it a child of the form's client area,
  // so it is destroyed along with the form at the end of this method.
  auto* editor = new TFrameTargetCover2(nullptr);
  form.Client().layout()->addWidget(editor);
  // The object is set before the caption is read, so that the window title can reflect it.
  editor->SetSelObject(GetSelObject());
  form.setWindowTitle(QString::fromStdString(editor->GetDisplayCaption()));
  editor->pnlHeader->hide();
  form.ShowModal();
}

// Printing.

void TFrameCover2::btnPrintClick() {
  // The axis is the one used on screen, so the smaller print font applies only while the base
  // class prints and is then undone.
  WithAxisFontSize(pltCover->Plot().AxisLeft(), kCoverPrintFontSize, [this] { TFrameReport::btnPrintClick(); });
}

void TFrameCover2::AddToPrintQueue(bool ANewItem) {
  WithAxisFontSize(pltCover->Plot().AxisLeft(), kCoverPrintFontSize,
                   [this, ANewItem] { TFrameReport::AddToPrintQueue(ANewItem); });
}

// The plot row.

void TFrameCover2::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  const bool tableShown = FShow.Table().GetVisible() || !FShow.GetActive();
  FCells.PlotCell(ACell, tableShown);
}

void TFrameCover2::DrawPlotCell(TReportCellDraw& ACell) {
  // The plot is drawn from column 0 alone; the row's other columns draw nothing.
  if (ACell.Col() != 0) return;
  TPlotFrame& chart = pltCover->Plot();
  chart.AxisLeft().SetMaxValue(FReport.GetAxisMax());
  // Replaces the day count set by Refresh with the report's plot width, held to at least 1 so that
  // the axis never has an empty range.
  chart.AxisBottom().SetMaxValue(std::max(FReport.GetPlotWidth(), 1.0f));
  // The part of the width left of the first month column: a margin of 120 in a total of 800 gives
  // 0.15. A total of 0 gives 1 and avoids the division.
  const float share = FReport.FTotWidth > 0 ? FReport.FLeftMarginWidth / FReport.FTotWidth : 1.0f;
  DrawPlotRowCell(*pltCover, FLegend, ACell, share, GetFaded(), kCoverHeaderGrey, ScreenTextSize());
}

void TFrameCover2::PaintPlot(TQtCanvas& ACanvas) {
  TPlotFrame& chart = pltCover->Plot();
  const int width = CoverLineWidth(chart.PixelsPerMm());

  // The target goes down first, so that the cover lines and marks stay visible on top. A status
  // other than range or line draws no target.
  if (FReport.FTargetStatus == tsRange) {
    DrawTargetBand(ACanvas, chart, FReport.GetTargetBand(), kTargetGreen);
  } else if (FReport.FTargetStatus == tsLine) {
    DrawTargetLine(ACanvas, chart, FReport.GetTargetBand(), kTargetGreen, width);
  }

  ACanvas.SetPenStyle(TPenStyle::psSolid);
  // DrawMinCoverPath takes its width from the pen but sets colours of its own, so the width is set
  // before it and the cover line's colour after it.
  ACanvas.SetPenWidth(width);
  DrawMinCoverPath(ACanvas, chart, FReport.GetMinCoverPath());

  ACanvas.SetPenColour(chart.ProcessColor(kCoverGreen));
  DrawSteps(ACanvas, chart, FReport.GetCoverLine(), width);
  ACanvas.SetPenWidth(1);

  for (const TCoverMark& mark : FReport.GetCoverMarks())
    chart.DrawMarker(mark.X, mark.Y, mark.Blob ? msBlob : msDot,
                     mark.Derived ? ColorToRGB(mark.Colour) : mark.Colour);

  // The filled target band has covered the grid lines, so they are drawn again on top, followed by
  // the month ends.
  chart.RedrawGrid();
  if (FReport.FCal) DrawMonthEnds(ACanvas, chart, FReport.FCal->GetDisplay().GetSubMonths(), kCoverGrid);
}

// The table.

void TFrameCover2::GetTableCell(TReportCell& ACell) {
  // The basic look comes first, so that what TableCell sets afterwards takes precedence.
  InitBasicCell(ACell);
  FCells.TableCell(ACell, GetLocked());
}

void TFrameCover2::DrawTableCell(TReportCellDraw& ACell) {
  // The expand glyph appears only in header rows, the ones TableClick reacts to, and not while the
  // page is faded.
  DrawMonthHeaderCell(ACell, ImageListExpand, FReport.GetRowKind(ACell.Row()) == ckHeader && !GetFaded());
}

void TFrameCover2::TableClick(TReportCellID& ACell) {
  if (FReport.GetRowKind(ACell.Row()) != ckHeader) return;
  const TMonth* month = FReport.GetSubMonth(ACell.Col());
  if (!month || !FReport.FCal) return;
  // An open cell editor is closed first, because expanding or collapsing a month changes the
  // columns under it.
  QuorReport->FinishEditing();
  // The clicked column gives a month of the display; its code finds the matching month in the run,
  // and that one carries the flag to flip. A code not found there leaves everything unchanged.
  TMonth* runMonth = FReport.FCal->GetRun().GetMonthByCode(month->GetCode());
  if (!runMonth) return;
  runMonth->SetExpanded(!runMonth->GetExpanded());
  Refresh();
  if (OnMonthsChange) OnMonthsChange();
}

void TFrameCover2::TableAfterEdit(TReportCellEdit& ACell) {
  QuorReport->setFocus();
  // The locked state goes along with the value, so that EditCell can take it into account. The
  // grid is then repainted without a full Refresh, keeping its rows and columns.
  FReport.EditCell(ACell.Col(), ACell.Row(), static_cast<float>(ACell.AsFloat()), GetLocked());
  QuorReport->Invalidate();
  QuorReport->update();
}
