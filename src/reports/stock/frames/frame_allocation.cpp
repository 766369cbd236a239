/*
 * Builds a page of two grid groups: group 0 is a fixed block of cells painted as a stacked chart
 * with its legend, group 1 a table whose size and text come from FCells. The constructor wires the
 * cell callbacks once; after that Refresh recomputes FCells, and the callbacks draw from whatever
 * it left there. Choosing a view or a denominator ends in Refresh, so chart, table, menu ticks and
 * button caption change together. The destructor carries the view over in a persisted setting and
 * the selected group in a variable shared by the pages of this class.
 */
#include "reports/stock/frames/frame_allocation.h"

#include <QAction>
#include <QMenu>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/small/panel_frame.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/month_plot.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"
#include "reports/summary/select/select_item.h"

namespace {

int AllocationSelGroup = 0;  // the group last shown on a page of this class

// The chart cell spans columns 0 to 5 over all 20 rows, which leaves column 6 with 20 separate
// cells, one legend entry to a row.
constexpr int kAllocationPlotRows = 20;
constexpr int kAllocationPlotCols = 7;
constexpr int kAllocationLegendCol = 6;
constexpr TColour kAllocationWhite = 0xFFFFFF;
constexpr const char* kAllocationFilterKey = "AllocFilter";

TPanelButton* AllocationToolButton(TPanelFrame& AParent, int ALeft, const char* ACaption) {
  auto* button = new TPanelButton(&AParent);
  button->SetAlign(alLeft);
  button->setGeometry(ALeft, 1, 100, 28);
  button->SetCaption(ACaption);
  button->SetArrow(true);
  button->SetArrowStyle(asMini);
  button->SetArrowDir(adDown);
  button->SetArrowPos(apRight);
  return button;
}

}  // namespace

TFrameAllocation::TFrameAllocation(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Allocation");
  Title().SetHelpPage("allocation");
  Title().UID = 203;
  FUnitAware = true;

  // Wide enough for both buttons: the second starts at 201 and is 100 wide, so it ends at 301.
  pnlButtons11->resize(345, pnlButtons11->height());
  btnView = AllocationToolButton(*pnlButtons11, 101, "Intake");
  mnuAllocation = new QMenu(this);
  itmIntake = mnuAllocation->addAction(QStringLiteral("Intake"));
  itmPercent = mnuAllocation->addAction(QStringLiteral("Percent"));
  for (QAction* item : {itmIntake, itmPercent}) {
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item] { itmAllocationClick(item); });
  }
  btnView->SetPopupMenu(mnuAllocation);
  btnDenom = AllocationToolButton(*pnlButtons11, 201, "");

  // The change handler is installed last, so setting the default or attaching the button cannot
  // reach Refresh through it while the grid has no groups yet.
  FDenom = std::make_unique<TDenomSelect>("allocation");
  FDenom->GetByCode('T')->SetVisible(false);
  FDenom->GetByCode('H')->SetVisible(false);
  FDenom->SetDefault("F");
  SetButton(*FDenom, btnDenom);
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });

  // A stored value the menu never writes reads as the intake view.
  FType = GetPersist().GetAsInt(kAllocationFilterKey) == 1 ? atPercent : atIntake;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  pnlToolBar2->show();
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(AllocationSelGroup);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);

  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.SetCaption("");
  plot.Data().SetRowCount(kAllocationPlotRows);
  plot.Data().SetColCount(kAllocationPlotCols);
  plot.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };

  TQuorReportGroup& table = grid.GetGroups(1);
  table.SetCaption("");
  table.ColHeader().SetRowCount(2);
  // The parchment look goes on first so that whatever FCells sets afterwards stands; the data and
  // total bands below keep the same order, with a heading look for column 0.
  table.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  table.ColHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPeriodHeaderCell(ASender, ACell);
  };
  table.ColHeader().Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) {
    PeriodHeaderClick(ASender, ACell);
  };
  table.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  table.Total().SetRowCount(1);
  table.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.TotalCell(ACell);
  };
  // The table starts with one column and no data rows, and Refresh sizes it once the members are
  // known. The three bands are sized together because they share their columns.
  for (TQuorReportBand* band : {&table.ColHeader(), &table.Data(), &table.Total()}) band->SetColCount(1);
  table.Data().SetRowCount(0);

  Plot().AxisBottom().SetTrueMonths(true);
  Loaded();
}

// The group is saved before the setting is written, so a failed write cannot lose it. The grid can
// still be read here because child widgets are destroyed only after this body has run.
TFrameAllocation::~TFrameAllocation() {
  AllocationSelGroup = QuorReport->SelGroup();
  try {
    GetPersist().SetAsInt(kAllocationFilterKey, FType);
  } catch (const std::exception&) {
    // A refused write loses the view for the next page only; a destructor must not throw.
  }
}

const TViewFrameClass& TFrameAllocation::FrameAllocationClass() {
  static const TViewFrameClass kClass{"TFrameAllocation",
                                      [](QWidget* AOwner) { return new TFrameAllocation(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameAllocation::GetFrameClass() const { return FrameAllocationClass(); }

// Sets only the type and leaves the ticks to Refresh. A checkable action has already toggled
// itself when it reports the click, so picking the view that is already ticked would otherwise
// leave it unticked.
void TFrameAllocation::itmAllocationClick(QAction* AItem) {
  FType = AItem == itmPercent ? atPercent : atIntake;
  Refresh();
}

// FCells must be updated before its sizes are read. MaxCol and MaxRow are last indexes, hence the
// added one: a MaxCol of 4 gives five columns. Without a calendar the axis keeps the months it
// had.
void TFrameAllocation::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  FCells.Update(GetSelObject(), GetSelUnit(), FDenom->GetSelCode(), FDenom->GetCaption(), FType, FTenDaily);

  TQuorReportGroup& table = QuorReport->GetGroups(1);
  for (TQuorReportBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
    band->SetColCount(FCells.MaxCol() + 1);
  table.Data().SetRowCount(FCells.MaxRow() + 1);
  itmIntake->setChecked(FType == atIntake);
  itmPercent->setChecked(FType == atPercent);
  btnView->SetCaption(FType == atPercent ? "Percent" : "Intake");
  table.Data().ResetSpanInfo();
  if (const TCalendar* cal = FCells.Cal()) ShowDisplayMonths(Plot().AxisBottom(), cal->GetDisplay());
  QuorReport->Invalidate();
  QuorReport->update();
}

// The plot group.

void TFrameAllocation::GetPlotCell(TReportCell& ACell) {
  // Column 0 merges the chart area into one cell and column 6 holds the legend. The frame is
  // hidden first and single edges are then turned on, so the two parts together look like one box;
  // the right shadow is left out in a preview.
  InitBasicCell(ACell);
  ACell.SetOwnerDraw(true);
  ACell.SetColor(kAllocationWhite);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  if (row == kAllocationPlotRows - 1) {
    ACell.Frame().Bottom().Show();
    ACell.Frame().Bottom().SetWidth(2);
  }
  if (ACell.Col() == 0) {
    ACell.SetColSpan(kAllocationLegendCol);
    ACell.SetRowSpan(kAllocationPlotRows);
    ACell.Frame().Top().Show();
    ACell.Frame().Left().Show();
    ACell.Frame().Bottom().Shadow();
  } else if (ACell.Col() == kAllocationLegendCol) {
    ACell.SetColWidth(1.5);
    if (row == 0) ACell.Frame().Top().Show();
    if (row == kAllocationPlotRows - 1) ACell.Frame().Bottom().Shadow();
    if (!ACell.Preview()) ACell.Frame().Right().Shadow();
  }
}

// Columns 1 to 5 lie under the chart's span, so they return without drawing and cannot paint over
// it. The legend text is cleared first, which leaves a row without a member blank.
void TFrameAllocation::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  if (ACell.Col() != kAllocationLegendCol) return;
  ACell.SetText("");
  if (const TAllocationMob* member = FCells.LegendMob(ACell.Row())) {
    ACell.SetText(member->Name);
    ACell.DrawLegendItem(member->Color);
  }
  ACell.Draw();
}

void TFrameAllocation::DrawPlot(TReportCellDraw& ACell) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TPlotFrame& chart = Plot();
  chart.SetColorBackground(kAllocationWhite);
  // The cell is drawn before the chart because its background would otherwise cover the plot.
  ACell.Draw();
  TPlotAxis& left = chart.AxisLeft();
  // The scale has to be set before Paint and before the bands, which are placed by it.
  left.SetMinValue(0);
  left.SetMaxValue(FCells.PlotMax());
  left.SetCaption1(FCells.PlotCaption());
  PlaceInCell(chart, ACell, !ACell.Preview());
  TPlotAxis& bottom = chart.AxisBottom();
  if (const TCalendar* cal = FCells.Cal()) ShowDisplayMonths(bottom, cal->GetDisplay());
  chart.Paint();
  chart.SetClippingRegion(*canvas);
  // Each member's DMCum holds every later member's, so the first member's band ends on top and each band drawn
  // leaves the one before it showing above.
  const TAllocationData& data = FCells.Data();
  const TAllocationPeriodList& periods = data.Periods();
  for (int m = 0; m < data.Mobs().Count(); ++m) {
    // Both restart for each member: x counts days from the left edge, and previous is carried by
    // DrawPolyBar from one period to the next. Periods of 31 and 28 days give bars from 0 to 31
    // and from 31 to 59, each flat because the same y is passed for both ends.
    int previous = 0;
    float x = 0;
    for (int p = 0; p < periods.Count(); ++p) {
      const TAllocationPeriod& period = periods.GetPeriod(p);
      const TAllocationPeriodMob& entry = period.GetMob(m);
      const float y = FType == atPercent ? entry.Pct : entry.DMCum;
      chart.DrawPolyBar(x, y, x + static_cast<float>(period.Days), y, entry.Color, TBrushStyle::bsClear, p == 0,
                        p == periods.Count() - 1, previous);
      x += static_cast<float>(period.Days);
    }
  }
  // The clipping ends before the grid is redrawn, and the grid comes last because the bands have
  // covered its lines.
  chart.ClearClippingRegion(*canvas);
  chart.RedrawGrid();
}
