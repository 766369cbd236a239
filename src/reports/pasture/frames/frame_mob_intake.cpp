/*
 * Edits and plots the daily intake of one mob. FTable holds the rows, the options and the editing
 * rules; this class passes grid and button events to it and draws what it returns. A change takes
 * one path: an option or an edit alters FTable, then Refresh rebuilds the rows, resizes the grid's
 * bands and repaints. The plot is a panel of its own, which DrawPlotCell lays over a grid cell.
 * Moving the selection to another row refreshes too, but with the plot's repaint held back.
 */
#include "reports/pasture/frames/frame_mob_intake.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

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
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/feed/mob_intake.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/cover_plot.h"
#include "reports/pasture/frames/frame_performance.h"
#include "reports/pasture/frames/frame_prod.h"
#include "reports/stock/frames/live_weight_plot_drawer.h"

namespace {

// Top of the left axis until the first Refresh with a mob replaces it by FTable.GetMax().
constexpr float kIntakeStartMax = 25;
constexpr int kIntakeDropWidth = 100;  // pixels of the Units and Utilised buttons
constexpr int kIntakePlaceWidth = 50;  // pixels of the Field and Shed buttons
const char* const kIntakeUnitKey = "IntakeUnit";
const char* const kIntakeUtilKey = "IntakeUtil";

// With a menu the button gets the drop-down arrow; with null it stays plain and the caller gives
// it a click handler.
TPanelButton* AddIntakeButton(QWidget* AParent, const char* ACaption, int ALeft, int AWidth, QMenu* AMenu) {
  auto* button = new TPanelButton(AParent);
  button->SetAlign(alLeft);
  button->setGeometry(ALeft, 1, AWidth, 28);
  button->SetCaption(ACaption);
  if (AMenu) {
    button->SetArrow(true);
    button->SetArrowStyle(asMini);
    button->SetArrowDir(adDown);
    button->SetArrowPos(apRight);
    button->SetPopupMenu(AMenu);
  }
  return button;
}

}  // namespace

// FPage stays null when the owner is not a performance page. The part then works alone: it gets no
// drag partner and reports month changes to no one.
TFrameMobIntake::TFrameMobIntake(QWidget* AOwner)
    : TPlotRowReport(AOwner), FPage(dynamic_cast<TFramePerformance*>(AOwner)) {
  FHosted = true;
  FEditable = true;
  Title().SetPageName("Intake");
  // A stored value other than 1 counts as 0, so both options start as 0 or 1. Without a settings
  // store FTable keeps its own defaults.
  if (TTovrelPersist* persist = FindPersist()) {
    FTable.FUnit = persist->GetAsInt(kIntakeUnitKey) == 1 ? 1 : 0;
    FTable.FUtil = persist->GetAsInt(kIntakeUtilKey) == 1 ? 1 : 0;
  }
  FPrintPlotScaler = 0.7f;

  mnuUnits = new QMenu(this);
  itmDM = mnuUnits->addAction(QStringLiteral("DM"), [this] { itmUnitsClick(0); });
  itmME = mnuUnits->addAction(QStringLiteral("ME"), [this] { itmUnitsClick(1); });
  mnuUtil = new QMenu(this);
  itmOffered = mnuUtil->addAction(QStringLiteral("Offered"), [this] { itmUtilClick(0); });
  itmEaten = mnuUtil->addAction(QStringLiteral("Eaten"), [this] { itmUtilClick(1); });
  for (QAction* item : {itmDM, itmME, itmOffered, itmEaten}) item->setCheckable(true);
  // The check marks are set as a menu opens, so they follow FTable even when an option was changed
  // by another route.
  connect(mnuUnits, &QMenu::aboutToShow, this, [this] { mnuUnitsPopup(); });
  connect(mnuUtil, &QMenu::aboutToShow, this, [this] { mnuUtilPopup(); });

  // The buttons start at 101 and 201 and are 100 wide, so the panel must reach 301; a wider one
  // keeps its width.
  pnlButtons11->resize(std::max(pnlButtons11->width(), 2 * kIntakeDropWidth + 101), pnlButtons11->height());
  btnUnits = AddIntakeButton(pnlButtons11, "Units", 101, kIntakeDropWidth, mnuUnits);
  btnUtil = AddIntakeButton(pnlButtons11, "Utilised", 101 + kIntakeDropWidth, kIntakeDropWidth, mnuUtil);
  Panel1 = new TCustomPanel(pnlToolBar1);
  Panel1->SetAlign(alLeft);
  Panel1->SetBevelOuter(bvLowered);
  // Two buttons of 50 and a pixel at either end for the bevel make 102; the buttons start at 1 and
  // 51.
  Panel1->resize(2 * kIntakePlaceWidth + 2, pnlToolBar1->height());
  btnField = AddIntakeButton(Panel1, "Field", 1, kIntakePlaceWidth, nullptr);
  btnShed = AddIntakeButton(Panel1, "Shed", 1 + kIntakePlaceWidth, kIntakePlaceWidth, nullptr);
  btnField->SetDown(true);
  btnField->SetOnClick([this](QWidget&) { btnFieldClick(); });
  btnShed->SetOnClick([this](QWidget&) { btnShedClick(); });

  // The plot panel lies over the plot cell; drawing the cell places it.
  pltIntake = new TDragPanel(QuorReport);
  pltIntake->hide();
  TLiveWeightPlotDrawer::StyleRowPlot(*pltIntake, -1, false);
  pltIntake->Plot().AxisBottom().SetTrueMonths(false);
  TPlotAxis& left = pltIntake->Plot().AxisLeft();
  left.SetMaxValue(kIntakeStartMax);
  left.SetCaption1("kgDM/hd/day");
  left.SetCaption2("");
  pltIntake->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { pltIntakePaint(ACanvas); };

  // The plot row lives in the group's Data band and the table in its Total band, which is why
  // Refresh counts the table's rows on Total.
  TQuorReportGroup& group = SetupPlotRow(13, 16, 3);
  QuorReport->SetPreGroupGap(5);
  group.Total().Events().OnEnterCell = [this](TQuorReport&, TReportCellID& ACell) { TableEnterCell(ACell); };
  Loaded();
}

TFrameMobIntake::~TFrameMobIntake() {
  if (TTovrelPersist* persist = FindPersist()) {
    persist->SetAsInt(kIntakeUnitKey, FTable.FUnit);
    persist->SetAsInt(kIntakeUtilKey, FTable.FUtil);
  }
}

const TViewFrameClass& TFrameMobIntake::FrameMobIntakeClass() {
  static const TViewFrameClass kClass{"TFrameMobIntake", [](QWidget* AOwner) { return new TFrameMobIntake(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameMobIntake::GetFrameClass() const { return FrameMobIntakeClass(); }

void TFrameMobIntake::Refresh() {
  TFrameReport::Refresh();
  auto* mob = dynamic_cast<TMob*>(GetSelObject());
  // With a selection that is not a mob nothing below runs, and FTable keeps its last source.
  if (!mob) return;
  FTable.SetSource(mob);
  mob->GetIntake().UpdateDemand();
  show();
  EnableOutputs(true, true);
  btnUnits->SetCaption(FTable.FUnit == 1 ? "ME" : "DM");
  btnUtil->SetCaption(FTable.FUtil == 1 ? "Eaten" : "Offered");
  btnShed->SetDown(FTable.FLocation == 1);
  btnField->SetDown(FTable.FLocation == 0);
  pnlHeader->setVisible(!GetIsFloating());
  // Tried at each refresh until it succeeds, since FrameProd() can still be null at the first
  // ones. The count keeps the partner from being added twice.
  if (FPage && pltIntake->Partners().Count() == 0 && FPage->FrameProd())
    pltIntake->Partners().Add(FPage->FrameProd()->pltLwt);

  TPlotFrame& chart = pltIntake->Plot();
  TPlotAxis& bottom = chart.AxisBottom();
  bottom.SetMinValue(0);
  // Four fifths of the total width: 500 gives an axis to 400. The floor of 1 keeps the axis from
  // shrinking to nothing when the width is 0.
  bottom.SetMaxValue(std::max(FTable.GetTotWidth() * 4 / 5, 1.0f));
  TPlotAxis& left = chart.AxisLeft();
  left.SetMaxValue(FTable.GetMax());
  left.SetAutoGrid(true);
  SetCaptions();

  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.Total().ResetSpanInfo();
  group.Data().ResetSpanInfo();
  group.Data().SetColCount(FTable.GetPlotColCount());
  group.Total().SetColCount(FTable.GetColCount());
  // The rows depend on the selected row, so they are built before the Total band is given their
  // count.
  BuildRows();
  group.Total().SetRowCount(FTable.Rows().Count());
  QuorReport->Invalidate();
  QuorReport->update();
  // TableEnterCell sets the flag for its own refresh: a new selected row concerns the table, not
  // the bars.
  if (!FDontRepaintPlot) {
    ++FPlotRepaints;
    pltIntake->Invalidate();
    pltIntake->update();
  }
}

void TFrameMobIntake::BuildRows() { FTable.BuildRows(FLastSelRow); }

void TFrameMobIntake::FrameResize() {
  TFrameReport::FrameResize();
  if (GetSelObject()) Refresh();
}

void TFrameMobIntake::SetCaptions() {
  TPlotAxis& left = pltIntake->Plot().AxisLeft();
  left.SetCaption1(FTable.FUnit == 1 ? "MJ ME/hd/d" : "kg DM/h/d");
  left.SetCaption2(FTable.FUtil == 1 ? "Eaten" : "Offered");
}

// Options.

void TFrameMobIntake::btnFieldClick() {
  FTable.FLocation = 0;
  Refresh();
}

void TFrameMobIntake::btnShedClick() {
  FTable.FLocation = 1;
  Refresh();
}

void TFrameMobIntake::itmUnitsClick(int AUnit) {
  FTable.FUnit = AUnit == 1 ? 1 : 0;
  Refresh();
}

void TFrameMobIntake::itmUtilClick(int AUtil) {
  FTable.FUtil = AUtil == 1 ? 1 : 0;
  SetCaptions();
  Refresh();
}

void TFrameMobIntake::mnuUnitsPopup() {
  itmDM->setChecked(FTable.FUnit == 0);
  itmME->setChecked(FTable.FUnit == 1);
}

void TFrameMobIntake::mnuUtilPopup() {
  itmOffered->setChecked(FTable.FUtil == 0);
  itmEaten->setChecked(FTable.FUtil == 1);
}

// The plot row.

void TFrameMobIntake::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  FTable.PlotCell(ACell);
}

void TFrameMobIntake::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() != 0) return;
  ACell.SetText("");
  ACell.Draw();
  TPlotFrame& chart = pltIntake->Plot();
  const float totWidth = FTable.GetTotWidth();
  // Scales the table's margin to the pixels of the cell: a margin of 50 in a total of 500 takes 60
  // pixels of a cell 600 wide. A total of 0 gives no margin instead of a division by zero.
  const int margin =
      totWidth > 0 ? static_cast<int>(static_cast<float>(ACell.Width()) * FTable.GetMarginWidth() / totWidth) : 0;
  chart.SetColorBackground(kIntakeHeaderGrey);
  chart.AxisLeft().SetFrameTop(true);
  PlacePlotOverCell(*pltIntake, ACell, margin);
  ACell.DrawFrame();
}

void TFrameMobIntake::pltIntakePaint(TQtCanvas& ACanvas) {
  if (FFirstTime) {
    // The first paint comes before the part has its place on the page; the bars follow at the next one, asked for
    // here so that the plot does not stay empty until something else repaints it.
    FFirstTime = false;
    pltIntake->Invalidate();
    return;
  }
  TPlotFrame& chart = pltIntake->Plot();
  SetCaptions();
  const std::vector<TIntakeBand> bands = FTable.StackedBands();
  for (const TIntakeBand& band : bands) {
    // Starts again for each band, so that the first bar of one band does not carry on from the
    // last bar of the band before.
    int previous = 0;
    for (size_t i = 0; i < band.Bars.size(); ++i) {
      const TIntakeBar& bar = band.Bars[i];
      chart.DrawBar(bar.X0, bar.X1, bar.Value, band.Colour, TBrushStyle::bsClear, i == 0, i + 1 == band.Bars.size(),
                    previous);
    }
  }
  // The bars have covered the grid, so it is drawn again over them once the clipping is lifted.
  // Month ends and name changes go on top, and the frame comes last.
  chart.ClearClippingRegion(ACanvas);
  chart.RedrawGrid();
  if (TCalendar* cal = FTable.GetCal()) TLiveWeightPlotDrawer::DrawMonthEnds(chart, ACanvas, *cal);
  TLiveWeightPlotDrawer::DrawNameChanges(chart, ACanvas, FTable.NameChanges());
  chart.RedrawFrame();
}

// The table.

void TFrameMobIntake::GetTableCell(TReportCell& ACell) {
  const int col = ACell.Col();
  // Null for a column that stands for no month; such a cell gets the era meNone and no shading.
  const TMonth* month = FTable.GetSubMonth(col);
  // The header test comes first, so a cell in both a header row and a caption column takes the
  // header look.
  if (FTable.IsHeader1(ACell.Row()))
    InitHeader1Cell(ACell, rfEdit);
  else if (TIntakeTable::IsCaptionColumn(col))
    InitHeader2Cell(ACell, rfEdit);
  else
    InitDataCell(ACell, rfEdit, month ? month->GetEra() : meNone);
  ACell.Frame().SetColor(kIntakeHeaderGrey);
  if (month && !FTable.IsHeader1(ACell.Row())) ACell.SetShaded(month->GetIsPast());
  FTable.TableCell(ACell, GetLocked());
}

void TFrameMobIntake::DrawTableCell(TReportCellDraw& ACell) {
  const TIntakeRowType type = FTable.GetRowType(ACell.Row());
  if (type == irtHeader) {
    DrawMonthHeaderCell(ACell, ImageListExpand, !GetFaded());
    return;
  }
  ACell.Draw();
  if (type == irtFeed && ACell.Col() == 3 && ACell.Preview() && ACell.Canvas()) ACell.DrawCloseBox();
  ACell.DrawFrame();
}

void TFrameMobIntake::TableAfterEdit(TReportCellEdit& ACell) {
  QuorReport->SetFocus();
  const TIntakeRowType type = FTable.GetRowType(ACell.Row());
  bool changed = false;
  // Column 0 of the header row is where a feed is picked by name; an edit anywhere else is read as
  // a number. Both calls get the lock state and tell whether something changed.
  if (type == irtHeader && ACell.Col() == 0)
    changed = FTable.ChooseFeed(ACell.Text(), GetLocked());
  else
    changed = FTable.EditCell(ACell.Col(), ACell.Row(), ACell.AsFloat(), GetLocked());
  if (changed) Refresh();
}

void TFrameMobIntake::TableClick(TReportCellID& ACell) {
  if (FTable.IsMonthHeader(ACell.Col(), ACell.Row())) {
    // An open edit is closed before the month is split or joined, because that changes the columns
    // under it.
    QuorReport->FinishEditing();
    if (!FTable.ToggleMonth(ACell.Col())) return;
    Refresh();
    // The split is kept in the calendar that the other parts read too, so the page is told, with
    // this part named as the sender.
    if (FPage) FPage->MonthsChanged(this);
    return;
  }
  if (FTable.Click(ACell.Col(), ACell.Row(), GetLocked()) == icDeleted) Refresh();
}

void TFrameMobIntake::TableEnterCell(TReportCellID& ACell) {
  // Moving along one row changes nothing in the rows to build, so it ends here. FLastSelRow must
  // be set before Refresh, which hands it to BuildRows.
  if (ACell.Row() == FLastSelRow) return;
  FLastSelRow = ACell.Row();
  FDontRepaintPlot = true;
  Refresh();
  FDontRepaintPlot = false;
}
