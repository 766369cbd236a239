/*
 * Draws pasture growth on three plot tabs and one table tab, all read from a single FReport. The
 * constructor adds two tab buttons to those of the base page and wires the handlers of the groups;
 * Refresh passes the ten-day and feature options to the report, reloads it and resizes the table.
 * One chart serves the three plot groups, so DrawPlot gives it the range of the group being
 * painted. Group numbers, captions and buttons share one order, and the tab handling relies on it.
 */
#include "reports/pasture/frames/frame_net_growth1.h"

#include <QAction>
#include <QMenu>

#include "common/app/feature_set.h"
#include "controls/base/align_layout.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/palette/report_colors.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/plot_table_page.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

// The tab of the last page of the class freed, kept while the program runs.
int NetGrowthSelGroup = 0;

// Groups 0 to 2 are plots and group 3 is the table. A new group needs a place in kCaptions and in
// both button arrays as well.
constexpr int kNetGrowthGroups = 4;
constexpr int kNetGrowthTable = 3;
constexpr int kNetGrowthButtonWidth = 88;
constexpr float kNetGrowthAxisTop = 80;  // kg DM/ha/day, before the first paint

// True picks the DgnReports feature and false the Diagnostic one. Without farm data both count as
// off.
bool NetGrowthFeature(bool ADgnReports) {
  const TFarmData* farms = FindFarmData();
  if (!farms) return false;
  return ADgnReports ? farms->GetFeatures().DgnReports().GetActive() : farms->GetFeatures().Diagnostic().GetActive();
}

}  // namespace

TFrameNetGrowth1::TFrameNetGrowth1(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Pasture Growth");
  Title().SetHelpPage("netgrowth");
  Title().UID = 321;
  FUnitAware = true;
  FMonthHeaderCol = 0;

  btnPlot->SetCaption("Potential");
  // The tabs stand at multiples of the button width: this one at 88, "Net" at 176 and the table's
  // at 264.
  btnPot = AddSubButton("Losses", kNetGrowthButtonWidth, kNetGrowthButtonWidth);
  btnNet = AddSubButton("Net", 2 * kNetGrowthButtonWidth, kNetGrowthButtonWidth);
  btnTable->move(3 * kNetGrowthButtonWidth, btnTable->y());
  // The strip lays its buttons out in their order: Table after the two new ones.
  if (auto* layout = dynamic_cast<TAlignLayout*>(PanelFrameSubToolBar->layout())) layout->MoveInGroup(*btnTable, 3);
  for (TPanelButton* button : {btnPot, btnNet}) button->SetOnClick([this](QWidget&) { SubButtonClick(); });

  const int printWidth = btnPrint11->width();
  // The two extra pixels leave one on either side: with a print button 28 wide the panel is 102,
  // and btnDenom takes 29 to 100.
  pnlButtons11->resize(printWidth + 72 + 2, pnlButtons11->height());
  btnDenom = new TPanelButton(pnlButtons11);
  btnDenom->SetAlign(alLeft);
  btnDenom->setGeometry(printWidth + 1, 1, 72, 28);
  btnDenom->SetCaption("(/Graze Ha)");
  btnDenom->SetBevelled(false);
  mnuDenom = new QMenu(this);
  itmPerGrazeHa = mnuDenom->addAction(QStringLiteral("Per Grazing Ha"));
  itmPerGrazeHa->setCheckable(true);
  itmPerGrazeHa->setChecked(true);
  itmUnweighted = mnuDenom->addAction(QStringLiteral("Per Grazing Ha (unweighted)"));
  itmUnweighted->setCheckable(true);

  TQuorReport& grid = *QuorReport;
  // The count comes first, since the code below selects a group and reaches for groups up to 3.
  grid.SetGroupCount(kNetGrowthGroups);
  grid.SetPaging(rpNone);
  pnlToolBar2->show();
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  grid.SetSelGroup(NetGrowthSelGroup);
  grid.FootNote().SetColCount(1);
  grid.FootNote().SetRowCount(0);
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  static const char* const kCaptions[kNetGrowthGroups] = {"Pasture Growth", "Potential Growth", "Net Growth", "Table"};
  for (int g = 0; g < kNetGrowthGroups; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    group.SetCaption(kCaptions[g]);
    group.FootNote().SetColCount(1);
    group.FootNote().SetRowCount(0);
    // The table's bands are set up after the loop; what follows here is for the plot groups only.
    if (g == kNetGrowthTable) continue;
    group.SetIncludeWhenExporting(false);
    group.Data().SetColCount(kPlotLayoutCols);
    group.Data().SetRowCount(kPlotLayoutRows);
    group.Data().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
      InitBasicCell(ACell);
      PlotLayoutCell(ACell);
    };
    // The group number is captured by value, so each handler keeps its own after the loop has
    // moved on.
    group.Data().Events().OnDrawCell = [this, g](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(g, ACell); };
    // The first plot has no note on demand; its foot note stays at 0 rows.
    if (g == 0) continue;
    group.FootNote().SetRowCount(1);
    group.FootNote().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
      InitBasicCell(ACell);
      ACell.Frame().SetVisible(false);
      ACell.SetColor(Palette().Background().Face());
      ACell.SetText(kNetPastureDemandNote);
    };
  }
  // The sizes are starting values, which Refresh replaces by the report's own counts. In each
  // handler the general look is set first and the report fills the cell afterwards, so what the
  // report sets prevails.
  SetupTableBands(
      *this, kNetGrowthTable, 8, 12,
      [this](TQuorReport&, TReportCell& ACell) {
        InitHeader1Cell(ACell, rfParchment);
        ACell.SetColor(kHeaderCellColor);
        FReport.HeaderCell(ACell);
      },
      [this](TQuorReport&, TReportCell& ACell) {
        InitTableBodyCell(ACell, FReport.RowEra(ACell.Row()));
        FReport.DataCell(ACell);
      });
  SetupTableTotal(*this, kNetGrowthTable, 8, 1,
                  [this](TQuorReport&, TReportCell& ACell) { FReport.TotalCell(ACell); });

  SetupPlotLook(*this);
  TPlotAxis& left = Plot().AxisLeft();
  left.SetMinValue(0);
  left.SetMaxValue(kNetGrowthAxisTop);
  left.SetCaption1("kgDM/ha/d");
  left.SetCaption2("(grazing area)");
  Loaded();
}

TFrameNetGrowth1::~TFrameNetGrowth1() { NetGrowthSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameNetGrowth1::FrameNetGrowth1Class() {
  static const TViewFrameClass kClass{"TFrameNetGrowth1", [](QWidget* AOwner) { return new TFrameNetGrowth1(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameNetGrowth1::GetFrameClass() const { return FrameNetGrowth1Class(); }

// The index of the button that is down is the group number. The report is not loaded again,
// because the groups all read the same FReport and only the view changes.
void TFrameNetGrowth1::SubButtonClick() {
  const TPanelButton* const buttons[kNetGrowthGroups] = {btnPlot, btnPot, btnNet, btnTable};
  for (int g = 0; g < kNetGrowthGroups; ++g)
    if (buttons[g]->GetDown()) QuorReport->SetSelGroup(g);
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameNetGrowth1::RefreshColor() {
  TFramePlotReport::RefreshColor();
  if (!btnPot) return;  // the base constructor's colouring, before the buttons exist
  for (TPanelButton* button : {btnPot, btnNet, btnDenom}) button->SetColor(Palette().Button().Face());
  for (TPanelButton* button : {btnPot, btnNet}) button->SetDownColor(Palette().ButtonDown().Face());
}

void TFrameNetGrowth1::Refresh() {
  TFramePlotReport::Refresh();
  GrowthPageRefreshStart(*this);
  TQuorReport& grid = *QuorReport;
  const TPanelButton* down = nullptr;
  TPanelButton* const buttons[kNetGrowthGroups] = {btnPlot, btnPot, btnNet, btnTable};
  // The reverse of SubButtonClick: here the buttons follow the grid, which may have been given its
  // tab by the constructor. If no button matches the selected group, the first one is pressed.
  for (int g = 0; g < kNetGrowthGroups; ++g) {
    buttons[g]->SetDown(g == grid.SelGroup());
    if (g == grid.SelGroup()) down = buttons[g];
  }
  if (!down) btnPlot->SetDown(true);
  // The options go in before the report is refreshed, so that it is built with the current ones.
  FReport.FTenDaily = FTenDaily;
  FReport.FDiagnostic = NetGrowthFeature(false);
  FReport.FDgnReports = NetGrowthFeature(true);
  FReport.Refresh(GetSelObject(), GetSelUnit());
  Title().SetCombined(FReport.FCode == 'A');
  if (FReport.FCode == 'A' && FReport.FRangeWarning) grid.FootNote().SetRowCount(1);

  TQuorReportGroup& table = grid.GetGroups(kNetGrowthTable);
  const int cols = FReport.ColCount();
  // Header, data and total share one column count so that their columns line up. FMaxTotRow is a
  // last index and needs the + 1, while ColCount() and RowCount() are counts already.
  table.ColHeader().SetColCount(cols);
  table.Data().SetColCount(cols);
  table.Total().SetColCount(cols);
  table.Data().SetRowCount(FReport.RowCount());
  table.Total().SetRowCount(FReport.FMaxTotRow + 1);
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();
  table.Total().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}

// The plot groups.

void TFrameNetGrowth1::DrawPlotCell(int AGroup, TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(AGroup, ACell);
    return;
  }
  // A legend entry names the layout row it belongs to, so the entries are searched for this cell's
  // row. A cell without an entry falls through to the blank one below.
  if (ACell.Col() == kPlotLayoutCols - 1)
    for (const TNetGrowthLegendRow& row : TNetGrowthReport::LegendRows(AGroup))
      if (row.Row == ACell.Row()) {
        DrawLegendCell(ACell, row.Caption, row.Colour, 0);
        return;
      }
  DrawLegendCell(ACell, "", 0, -1);
}

void TFrameNetGrowth1::DrawPlot(int AGroup, TReportCellDraw& ACell) {
  const TMonthRange* display = FReport.FCal ? &FReport.FCal->GetDisplay() : nullptr;
  if (!PreparePlotCell(*this, ACell, display)) return;
  TPlotFrame& chart = Plot();
  TQtCanvas& canvas = *ACell.Canvas();
  TPlotAxis& left = chart.AxisLeft();
  if (FReport.FModelPeriods) {
    const TNetGrowthRange range = FReport.GroupRange(AGroup);
    left.SetMinValue(range.Min);
    // An empty range would leave the axis without height: 0 to 0 becomes 0 to 80, while -10 to 60
    // is kept as it is.
    left.SetMaxValue(range.Max > range.Min ? range.Max : range.Min + kNetGrowthAxisTop);
  }
  chart.Paint();
  // Without model periods the page still shows the painted axes, with the range they had before,
  // but no bars.
  if (!FReport.FModelPeriods) return;
  ClipPlot(*this, ACell);
  for (const std::vector<TNetGrowthBar>& bars : FReport.GroupSeries(AGroup)) {
    // Begins anew for each series, so the bars of one are not joined to those of the next.
    int previous = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
      const TNetGrowthBar& bar = bars[i];
      chart.DrawBar(bar.X0, bar.X1, bar.Value, bar.Colour, TBrushStyle::bsClear, i == 0, i + 1 == bars.size(),
                    previous);
    }
  }
  const TPlotAxis& bottom = chart.AxisBottom();
  canvas.SetPenStyle(TPenStyle::psSolid);
  canvas.SetPenWidth(1);
  canvas.SetPenColour(chart.ProcessColor(0x000000));
  // The zero line is drawn after the bars so that it stays visible over them. In a range of -10 to
  // 60 it lies a seventh of the way up. The clipping is still on, so a zero outside the range
  // leaves no line beyond the plot.
  const int zero = left.Position(0);
  canvas.MoveTo(bottom.Position(bottom.GetMinValue()), zero);
  canvas.LineTo(bottom.Position(bottom.GetMaxValue()), zero);
  UnclipPlot(*this, ACell);
}
