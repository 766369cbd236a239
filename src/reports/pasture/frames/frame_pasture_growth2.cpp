/*
 * Charts potential pasture growth above an editable month table and keeps both in step with the
 * selected farm or block. Refresh is the hub: it hands the selection to FReport, then sizes
 * buttons, axis, legend and grid from it. The grid's callbacks read the same FReport cell by cell,
 * so the report has to be refreshed before they run. The smoothing menu, the library and month
 * clicks lead back to Refresh, while a cell edit goes to FReport.EditCell and just repaints.
 */
#include "reports/pasture/frames/frame_pasture_growth2.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "common/app/tovrel_persist.h"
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
#include "frames/printing/print_info.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "reports/pasture/frames/cover_plot.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_pasture.h"
#include "reports/pasture/frames/frm_pasture_growth_library.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/land/pasture_library.h"

namespace {

constexpr TColour kGrowthGrid = 0x808080;
constexpr TColour kGrowthWhite = 0xFFFFFF;
constexpr TColour kGrowthBlack = 0x000000;
constexpr int kGrowthButtonWidth = 100;
constexpr int kGrowthButtonHeight = 28;
constexpr float kGrowthAxisTop = 80;  // kg DM/ha/day, before the first paint

TPanelButton* AddGrowthButton(QWidget* AParent, const char* ACaption, int ALeft, bool AArrow) {
  auto* button = new TPanelButton(AParent);
  button->SetAlign(alLeft);
  button->setGeometry(ALeft, 1, kGrowthButtonWidth, kGrowthButtonHeight);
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

// A null farm counts as having no region and falls through to New Zealand, as does a region other
// than Australia or the UK, so callers can pass the report's farm unchecked.
int LibraryCountry(const TFarm* AFarm) {
  const int region = AFarm ? AFarm->GetContext().GetRegion() : TFarmContext::kRegionNone;
  if (region == TFarmContext::kRegionAustralia) return TPastureLibrary::kAustralia;
  if (region == TFarmContext::kRegionUK) return TPastureLibrary::kUnitedKingdom;
  return TPastureLibrary::kNewZealand;
}

TFramePastureGrowth2::TFramePastureGrowth2(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  FVertical = false;
  Title().SetPageName("Potential Pasture Growth");
  Title().SetHelpPage("pasturegrowth");
  Title().UID = 338;
  FPrintPlotScaler = 0.7f;
  // The setting holds a stored tag, not the enum value, so it is converted here; itmSmoothClick
  // saves the same kind of tag.
  FReport.FSmooth = SmoothIntervalFromStored(GetPersist().GetAsInt("smoothpgr"));
  if (FReport.FSmooth == siHide) FReport.FSmooth = siDaily;  // no menu item chooses it

  const int printWidth = btnPrint11->width();
  pnlButtons11->resize(printWidth + 2 * kGrowthButtonWidth + 2, pnlButtons11->height());
  btnSmooth = AddGrowthButton(pnlButtons11, "Smooth", printWidth + 1, true);
  btnLibrary21 = AddGrowthButton(pnlButtons11, "Library", printWidth + kGrowthButtonWidth + 1, false);
  btnLibrary21->SetOnClick([this](QWidget&) { btnLibrary1Click(); });
  const TSmoothMenu smooth = BuildSmoothMenu(*this, false, [this](QAction& AItem) { itmSmoothClick(AItem); });
  mnuSmooth = smooth.Menu;
  itmDaily = smooth.Daily;
  itmTenDaily = smooth.TenDaily;
  itmMonthly = smooth.Monthly;
  btnSmooth->SetPopupMenu(mnuSmooth);
  CheckSmooth();

  Panel1 = new TCustomPanel(pnlToolBar1);
  Panel1->SetAlign(alClient);
  Panel1->SetBevelOuter(bvNone);
  Panel1->installEventFilter(this);
  pnlShowHide = new TCustomPanel(pnlToolBar1);
  pnlShowHide->SetAlign(alRight);
  pnlShowHide->SetBevelOuter(bvNone);
  pnlShowHide->resize(0, pnlToolBar1->height());
  pnlShowHide->hide();
  mnuDiagnostic = new QMenu(this);
  itmAlwaysShowPGR = mnuDiagnostic->addAction(QStringLiteral("Always Show Pasture Growth"));
  itmIncludeBase = mnuDiagnostic->addAction(QStringLiteral("Show Base Growth Rate"));
  for (QAction* item : {itmAlwaysShowPGR, itmIncludeBase}) item->setCheckable(true);
  connect(itmAlwaysShowPGR, &QAction::triggered, this, [this] { itmAlwaysShowPGRClick(); });
  connect(itmIncludeBase, &QAction::triggered, this, [this] { itmIncludeBaseClick(); });
  connect(mnuDiagnostic, &QMenu::aboutToShow, this, [this] { mnuDiagnosticPopup(); });

  pltGrowth = new TDragPanel(this);
  // Stays hidden as a widget: DrawPlotCell hands it to DrawPlotRowCell together with the grid
  // cell, and OnPaint adds the curves.
  pltGrowth->hide();
  pltGrowth->SetColor(kGrowthGrey);
  SetupPlotRowChart(pltGrowth->Plot(), kGrowthGrid, kGrowthGrey, "kgDM/ha/d");
  pltGrowth->Plot().AxisLeft().SetMaxValue(kGrowthAxisTop);
  pltGrowth->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PaintPlot(ACanvas); };

  TQuorReportGroup& group = SetupPlotRowGrid(*QuorReport);
  group.SetMinPlotAspectRatio(2.0f);
  group.Data().SetColCount(15);
  group.Data().SetRowCount(1);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };
  group.Total().SetColCount(15);
  group.Total().SetRowCount(2);
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); };
  group.Total().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawTableCell(ACell); };
  group.Total().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { TableClick(ACell); };
  group.Total().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { TableAfterEdit(ACell); };
  Loaded();
}

// The filter comes off while this class is still whole, since Panel1 hangs under the base's tool
// bar and outlives this body.
TFramePastureGrowth2::~TFramePastureGrowth2() { Panel1->removeEventFilter(this); }

const TViewFrameClass& TFramePastureGrowth2::FramePastureGrowth2Class() {
  static const TViewFrameClass kClass{"TFramePastureGrowth2",
                                      [](QWidget* AOwner) { return new TFramePastureGrowth2(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFramePastureGrowth2::GetFrameClass() const { return FramePastureGrowth2Class(); }

TFramePasture* TFramePastureGrowth2::Host() const {
  for (QWidget* up = parentWidget(); up; up = up->parentWidget())
    if (auto* host = dynamic_cast<TFramePasture*>(up)) return host;
  return nullptr;
}

bool TFramePastureGrowth2::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == Panel1 && AEvent->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(AEvent);
    // Opening the menu does not consume the press, which still goes on to the base filter below.
    // The position is local to Panel1 and must be mapped to the screen.
    if (press->button() == Qt::RightButton && DiagnosticFeatureActive())
      mnuDiagnostic->popup(Panel1->mapToGlobal(press->position().toPoint()));
  }
  return TFrameReport::eventFilter(AWatched, AEvent);
}

void TFramePastureGrowth2::Refresh() {
  TFrameReport::Refresh();
  btnLibrary21->show();
  CheckSmooth();
  FReport.Refresh(GetSelObject());
  const int printWidth = btnPrint11->width();
  btnLibrary21->setVisible(FReport.FBlock != nullptr);
  // Applying a curve writes the block's growth input: not while the page is locked.
  btnLibrary21->SetEnabled(!GetLocked());
  ExplainButton(*btnLibrary21, "Library");
  // The library button needs a single block, so the panel holds one or two buttons of 100:
  // printWidth + 202 with a block, printWidth + 102 without.
  pnlButtons11->resize(printWidth + kGrowthButtonWidth * (FReport.FBlock ? 2 : 1) + 2, pnlButtons11->height());
  show();
  EnableOutputs(true, true);

  TPlotAxis& bottom = pltGrowth->Plot().AxisBottom();
  if (FReport.FCal) {
    const TMonthRange& display = FReport.FCal->GetDisplay();
    bottom.SetStartMonth(display.GetStartMonth());
    bottom.SetStartYear(display.GetStart1Year());
    bottom.SetMinValue(0);
    bottom.SetMaxValue(static_cast<float>(display.GetDays()));
  }
  FLegend.Clear();
  for (const auto& [caption, colour] : FReport.FLegend) FLegend.Add(caption, colour).SetShape(lsLine);

  TQuorReportGroup& group = QuorReport->GetGroups(0);
  const int cols = FReport.GetColCount();
  group.Data().SetColCount(cols);
  group.Total().SetColCount(cols);
  // Hiding gives both parts no rows, while the report is still refreshed and keeps its data.
  // FMaxRow is an index, so a value of 2 means 3 table rows.
  group.Data().SetRowCount(FHide ? 0 : 1);
  group.Total().SetRowCount(FHide ? 0 : FReport.FMaxRow + 1);
  // Spans left from the former column count could cover the wrong cells; the cell callbacks set
  // them again.
  group.Data().ResetSpanInfo();
  group.Total().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
  pltGrowth->Invalidate();
}

void TFramePastureGrowth2::CheckSmooth() {
  const int tag = SmoothStoredFromInterval(FReport.FSmooth);
  for (QAction* item : mnuSmooth->actions())
    if (item->isCheckable()) item->setChecked(item->data().toInt() == tag);
}

void TFramePastureGrowth2::btnPrintClick() {
  TFrameReport::btnPrintClick();
  printing::GetPrintInfo().Ready = true;
}

// Options.

void TFramePastureGrowth2::itmSmoothClick(QAction& AItem) {
  const int tag = AItem.data().toInt();
  FReport.FSmooth = SmoothIntervalFromStored(tag);
  GetPersist().SetAsInt("smoothpgr", tag);
  CheckSmooth();
  Refresh();
}

void TFramePastureGrowth2::itmIncludeBaseClick() {
  FReport.FIncludeBase = !FReport.FIncludeBase;
  Refresh();
}

void TFramePastureGrowth2::itmAlwaysShowPGRClick() {
  TFramePasture* host = Host();
  if (!host) return;
  host->SetAlwaysShowPGR(!host->GetAlwaysShowPGR());
  host->Refresh();
}

// Qt toggles a checkable action by itself when it is clicked, and the flags can also change
// through setters, so both check marks are taken from the real state whenever the menu is about to
// open.
void TFramePastureGrowth2::mnuDiagnosticPopup() {
  itmIncludeBase->setChecked(FReport.FIncludeBase);
  const TFramePasture* host = Host();
  itmAlwaysShowPGR->setChecked(host && host->GetAlwaysShowPGR());
  itmAlwaysShowPGR->setEnabled(host != nullptr);
}

// Runs the library as a modal dialog, which reaches the page through OnRefresh and OnApply while
// it is open. The lock is tested here as well, so a call that does not come from the disabled
// button is stopped too.
void TFramePastureGrowth2::btnLibrary1Click() {
  if (GetLocked()) return;
  TfrmPastureGrowthLibrary form(window());
  form.FIsReport = false;
  form.FCountry = LibraryCountry(FReport.FFarm);
  form.OnRefresh = [this] { Refresh(); };
  // Capturing form by reference works because form itself holds the callback and ShowModal returns
  // before form goes out of scope. With no site selected nothing is applied.
  form.OnApply = [this, &form] {
    if (TPastureSite* site = form.Library().GetSelSite()) FReport.ApplySite(*site);
  };
  form.ShowModal();
  if (GetSelObject()) Refresh();
}

// The plot row.

void TFramePastureGrowth2::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.Frame().SetVisible(false);
  ACell.Frame().Left().Show();
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  ACell.Frame().Right().Shadow();
  ACell.SetColWidth(FReport.GetPlotColWidth(ACell.Col()));
  if (ACell.Col() == 0) {
    ACell.SetColor(kGrowthGrey);
    ACell.SetOwnerDraw(true);
    ACell.SetColSpan(FReport.FMaxCol + 1);
  }
}

void TFramePastureGrowth2::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() != 0) return;
  TPlotFrame& chart = pltGrowth->Plot();
  const TGrowthAxis axis = FReport.GetAxis();
  chart.AxisLeft().SetMaxValue(axis.Max);
  chart.AxisLeft().SetMinValue(axis.Min);
  // A plot width of 0 gives a maximum of 1, which keeps the axis from collapsing to an empty
  // range.
  chart.AxisBottom().SetMaxValue(std::max(FReport.GetPlotWidth(), 1.0f));
  // The left margin as a part of the total width: 3 of 24 gives 0.125. A total of 0 cannot be
  // divided by and gives 1 instead.
  const float share = FReport.FTotWidth > 0 ? FReport.FLeftMarginWidth / FReport.FTotWidth : 1.0f;
  DrawPlotRowCell(*pltGrowth, FLegend, ACell, share, GetFaded(), kGrowthGrey, ScreenTextSize());
}

// The order decides what lies on top: growth lines first, then the zero line, then the grid again
// over them, and the month-end marks last.
void TFramePastureGrowth2::PaintPlot(TQtCanvas& ACanvas) {
  TPlotFrame& chart = pltGrowth->Plot();
  const TPlotAxis& left = chart.AxisLeft();
  const int width = CoverLineWidth(chart.PixelsPerMm());
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(width);
  for (const TGrowthLine& line : FReport.GetLines()) {
    ACanvas.SetPenColour(chart.ProcessColor(line.Colour));
    DrawSteps(ACanvas, chart, line.Steps, width);
  }
  // Back to a thin pen for the zero line, which crosses the plot when the axis minimum lies below
  // 0.
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenColour(kGrowthBlack);
  const int zero = left.Position(0);
  const TRect plot = chart.PlotRect();
  ACanvas.MoveTo(plot.Left, zero);
  ACanvas.LineTo(plot.Right, zero);
  chart.RedrawGrid();
  if (FReport.FCal) DrawMonthEnds(ACanvas, chart, FReport.FCal->GetDisplay().GetSubMonths(), kGrowthGrid);
}

// The table.

void TFramePastureGrowth2::GetTableCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  const int col = ACell.Col();
  const int row = ACell.Row();
  const int kind = FReport.GetRowKind(row);
  const bool decay = FReport.FIncludeDecay;
  ACell.SetBold(false);
  ACell.Frame().SetVisible(true);
  ACell.Frame().SetColor(kGrowthGrey);
  ACell.SetColor(kGrowthGrey);
  ACell.SetColWidth(FReport.GetColWidth(col));
  if (row == FReport.FMaxRow) ACell.Frame().Bottom().Shadow();
  if (col == FReport.FMaxCol && ACell.Preview()) ACell.Frame().Right().Shadow();

  const TGrowthCell cell = FReport.GetCell(col, row, GetLocked());
  // Columns 0 and 1 hold the row captions and return from this branch, so they never get the
  // value, grey text or editable state set further down.
  if (col <= 1) {
    ACell.Frame().SetColor(kGrowthBlack);
    ACell.SetText(cell.Text);
    if (cell.ColSpan > 1) ACell.SetColSpan(cell.ColSpan);
    if (cell.RowSpan > 1) ACell.SetRowSpan(cell.RowSpan);
    // Picks the caption cells that end a group of rows and get a bottom edge. With decay included,
    // a gkGrowth row stays open and the gkDecay row closes both columns; without it gkGrowth
    // closes them itself. gkAdjusted closes column 0 either way, but column 1 only without decay.
    const bool closes = (col == 0 && ((kind == gkGrowth && !decay) || kind == gkDecay || kind == gkAdjusted ||
                                      kind == gkAdjustedDecay)) ||
                        (col == 1 && (((kind == gkGrowth || kind == gkAdjusted) && !decay) || kind == gkDecay ||
                                      kind == gkAdjustedDecay));
    if (closes) ACell.Frame().Bottom().Shadow();
    // Together with the left edge hidden in column 2 below, this removes the line between the
    // caption and column 2 on decay rows.
    if ((col == 0 && kind == gkDecay) || (col == 1 && (kind == gkDecay || kind == gkBaseDecay || kind == gkAdjustedDecay)))
      ACell.Frame().Right().Hide();
    return;
  }
  if (col == 2) {
    ACell.Frame().SetColor(kGrowthBlack);
    if (kind == gkDecay || kind == gkBaseDecay || kind == gkAdjustedDecay) {
      ACell.Frame().Left().Hide();
      return;
    }
  } else {
    if (col == 3) ACell.Frame().Left().SetColor(kGrowthBlack);
    if (row == 1) ACell.Frame().Top().SetColor(kGrowthBlack);
  }
  if (kind == gkHeader) {
    ACell.Frame().SetColor(kGrowthBlack);
    ACell.SetText(cell.Text);
    if (col >= 3) ACell.SetOwnerDraw(true);
    if (cell.ColSpan > 1) ACell.SetColSpan(cell.ColSpan);
    return;
  }
  if (!cell.HasValue) return;
  ACell.SetDecimals(cell.Decimals);
  ACell.SetBlankZero(cell.BlankZero);
  ACell.SetAsFloat(cell.Value);
  if (cell.Grey) ACell.SetTextColor(static_cast<TColour>(ColorToRGB(clGrayText)));
  // Editable is tested after Selectable, so a cell with both flags ends up white, not yellow. An
  // edit of a csEditable cell comes back through TableAfterEdit.
  if (cell.Selectable) ACell.SetColor(kGrowthYellow);
  if (cell.Editable) {
    ACell.SetState(csEditable);
    ACell.SetColor(kGrowthWhite);
  }
}

void TFramePastureGrowth2::DrawTableCell(TReportCellDraw& ACell) {
  DrawMonthHeaderCell(ACell, ImageListExpand, ACell.Row() == 0 && ACell.Col() >= 3 && !GetFaded());
}

void TFramePastureGrowth2::TableClick(TReportCellID& ACell) {
  if (ACell.Row() != 0) return;
  const TMonth* month = FReport.GetSubMonth(ACell.Col());
  if (!month || !FReport.FCal) return;
  // An open edit is finished first, while its column still stands for the same month; expanding or
  // collapsing changes the columns.
  QuorReport->FinishEditing();
  // The clicked month comes from the report, but the expanded flag is set on the run's month with
  // the same code. Without a match the click does nothing.
  TMonth* runMonth = FReport.FCal->GetRun().GetMonthByCode(month->GetCode());
  if (!runMonth) return;
  runMonth->SetExpanded(!runMonth->GetExpanded());
  Refresh();
  // The expanded state lives in the calendar, not in this page, so the host's cover page is
  // refreshed to follow it.
  if (TFramePasture* host = Host()) host->FrameCover().Refresh();
}

void TFramePastureGrowth2::TableAfterEdit(TReportCellEdit& ACell) {
  QuorReport->setFocus();
  // Whether the text is empty is passed on separately, because the number alone could not tell a
  // cleared cell from a typed 0. A repaint follows instead of a Refresh, so row and column counts
  // stay as they are.
  FReport.EditCell(ACell.Col(), ACell.Row(), static_cast<float>(ACell.AsFloat()), ACell.Text().empty(), GetLocked());
  QuorReport->Invalidate();
  QuorReport->update();
}
