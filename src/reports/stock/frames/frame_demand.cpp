/*
 * Shows the feed demand per head of one mob in three grid groups: 0 is a chart, 1 a table and 2 a
 * table of percentages. Refresh looks up the mob and its calendar and updates both tables, while
 * the chart reads the mob's periods afresh each time its cell is painted. Buttons and selected
 * group are kept in step from both sides: SubButtonClick carries the buttons to the grid, Refresh
 * the grid to the buttons. A selection that is not a mob leaves FMob null, and the chart is then
 * painted without data.
 */
#include "reports/stock/frames/frame_demand.h"

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/base/month_plot.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/stock/common/mob_name_column.h"

namespace {

int DemandLastView = 0;  // the view last shown on a page of this class: 0 plot, 1 table, 2 percent table

constexpr int kDemandPlotRows = 20;
constexpr int kDemandPlotCols = 7;
constexpr int kDemandLegendCol = 6;
constexpr int kDemandViews = 3;
constexpr TColour kDemandWhite = 0xFFFFFF;
constexpr TColour kDemandPotential = 0xC0C0C0;

// The legend rows 1 to 5 and the plot's cumulative layers, drawn in this order over one another so that from the axis
// up the bands read maintenance, growth, pregnancy, lactation and the offspring's share.
struct TDemandLegendRow {
  const char* Caption;
  TColour Colour;
};
constexpr TDemandLegendRow kDemandLegend[] = {{"Potential", kDemandPotential},
                                              {"Lactation", 0xFFFFFF},
                                              {"Pregnancy", 0x9797EC},
                                              {"Growth", 0xF0CAA6},
                                              {"Maintenance", 0x98BCF8}};
struct TDemandLayer {
  TEnergyFactor Factor;
  TColour Colour;
};
// The order matters: each factor's sum includes those after it, so painting a larger sum later
// would hide the smaller ones. The last four colours are repeated in kDemandLegend and have to be
// changed in both places.
constexpr TDemandLayer kDemandLayers[] = {{efTotal, 0x4FB054},
                                          {efBodyPregLact, 0xFFFFFF},
                                          {efBodyPreg, 0x9797EC},
                                          {efBody, 0xF0CAA6},
                                          {efDispMain, 0x98BCF8}};

}  // namespace

TFrameDemand::TFrameDemand(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Demand Per Head");
  Title().SetHelpPage("demand");
  Title().UID = 255;
  FUnitAware = true;
  FMonthHeaderCol = 1;

  pnlToolBar2->show();
  btnPercent = AddSubButton("% of Lwt", 177, 88);
  btnPercent->SetOnClick([this](QWidget&) { SubButtonClick(); });

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(kDemandViews);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);

  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.SetCaption("Plot");
  plot.Data().SetRowCount(kDemandPlotRows);
  plot.Data().SetColCount(kDemandPlotCols);
  plot.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };

  const int cols = TDemandCells::kMaxCol + 1;
  for (int g = 1; g < kDemandViews; ++g) {
    // This reference is bound to a member, so the callbacks that capture it stay valid after the
    // loop pass ends, for as long as the page lives.
    TDemandCells& cells = g == 1 ? FTable : FPercent;
    TQuorReportGroup& table = grid.GetGroups(g);
    table.SetCaption(g == 1 ? "Table" : "Percent");
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(cols);
    table.ColHeader().Events().OnGetCell = [&cells](TQuorReport&, TReportCell& ACell) {
      InitHeader1Cell(ACell, rfParchment);
      cells.HeaderCell(ACell);
    };
    table.ColHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
      DrawPeriodHeaderCell(ASender, ACell);
    };
    table.ColHeader().Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) {
      PeriodHeaderClick(ASender, ACell);
    };
    table.Data().SetRowCount(0);
    table.Data().SetColCount(cols);
    table.Data().Events().OnGetCell = [&cells](TQuorReport&, TReportCell& ACell) {
      InitHeader2Cell(ACell, rfParchment);
      cells.DataCell(ACell);
    };
    table.Total().SetRowCount(1);
    table.Total().SetColCount(cols);
    table.Total().Events().OnGetCell = [&cells](TQuorReport&, TReportCell& ACell) {
      InitBasicCell(ACell);
      cells.TotalCell(ACell);
    };
  }
  // SetLastView accepts any number, so the value is checked here: -1 or 3 opens the plot.
  grid.SetSelGroup(DemandLastView >= 0 && DemandLastView < kDemandViews ? DemandLastView : 0);

  Plot().AxisBottom().SetTrueMonths(true);
  TPlotAxis& left = Plot().AxisLeft();
  // The sheep maximum holds only until a mob is drawn; DrawPlot then sets the one for its species.
  left.SetMaxValue(DemandPlotMax(spSheep));
  left.SetCaption1("kg StdDM/hd/d");
  Loaded();
}

TFrameDemand::~TFrameDemand() { DemandLastView = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameDemand::FrameDemandClass() {
  static const TViewFrameClass kClass{"TFrameDemand", [](QWidget* AOwner) { return new TFrameDemand(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameDemand::GetFrameClass() const { return FrameDemandClass(); }

int TFrameDemand::LastView() { return DemandLastView; }

// Takes effect on the next page built. A page already open does not move, and its destructor
// overwrites this value with its own group.
void TFrameDemand::SetLastView(int AValue) { DemandLastView = AValue; }

void TFrameDemand::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  // The cast gives null for no selection as well as for another kind of object, and the calendar
  // then stays null too.
  FMob = dynamic_cast<TMob*>(GetSelObject());
  FCal = FMob ? FMob->GetCal() : nullptr;

  TQuorReport& grid = *QuorReport;
  const bool percentShown = DiagnosticFeatureActive();
  btnPercent->setVisible(percentShown);
  // The percent view is left when its button is hidden, since no button would then show which view
  // is on. This comes before the three SetDown calls so that they see the final group.
  if (grid.SelGroup() == 2 && !percentShown) grid.SetSelGroup(0);
  btnPlot->SetDown(grid.SelGroup() == 0);
  btnTable->SetDown(grid.SelGroup() == 1);
  btnPercent->SetDown(grid.SelGroup() == 2);
  Title().SetIncludeObject(!GetMiniature());

  FTable.Update(FMob, FCal, FTenDaily, GetSelUnit());
  FPercent.Update(FMob, FCal, FTenDaily, GetSelUnit());
  grid.GetGroups(0).Total().ResetSpanInfo();
  for (int g = 1; g < kDemandViews; ++g) {
    TQuorReportGroup& table = grid.GetGroups(g);
    for (TQuorReportBand* band : {&table.ColHeader(), &table.Data(), &table.Total()}) band->ResetSpanInfo();
  }
  if (FCal) ShowDisplayMonths(Plot().AxisBottom(), FCal->GetDisplay());
  // The last row index of FTable sizes both tables, so FPercent has to keep the same rows. An
  // index of 11 gives 12 rows.
  FMaxRow = FTable.MaxRow();
  for (int g = 1; g < kDemandViews; ++g) grid.GetGroups(g).Data().SetRowCount(FMaxRow + 1);
  grid.Invalidate();
  grid.update();
}

// The array order must match the group numbers, as the index is used as the group. With no button
// down the selection stays as it is; with several down the last one wins.
void TFrameDemand::SubButtonClick() {
  TPanelButton* const buttons[] = {btnPlot, btnTable, btnPercent};
  for (int view = 0; view < kDemandViews; ++view)
    if (buttons[view]->GetDown()) QuorReport->SetSelGroup(view);
  QuorReport->Invalidate();
  QuorReport->update();
}

// The plot group.

void TFrameDemand::GetPlotCell(TReportCell& ACell) {
  // Column 0 is merged over six columns and 20 rows for the chart, and column 6 is the legend.
  // Only the outer edges are turned on again after the frame is hidden.
  InitBasicCell(ACell);
  ACell.SetOwnerDraw(true);
  ACell.SetColor(kDemandWhite);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  if (ACell.Col() == 0) {
    ACell.SetColSpan(kDemandLegendCol);
    ACell.SetRowSpan(kDemandPlotRows);
    ACell.Frame().Top().Show();
    ACell.Frame().Left().Show();
    ACell.Frame().Bottom().Shadow();
  } else if (ACell.Col() == kDemandLegendCol) {
    ACell.SetColWidth(1.5);
    if (row == 0) ACell.Frame().Top().Show();
    if (row == kDemandPlotRows - 1) ACell.Frame().Bottom().Shadow();
    if (!ACell.Preview()) ACell.Frame().Right().Shadow();
  }
}

void TFrameDemand::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  ACell.SetText("");
  const int row = ACell.Row();
  // Legend rows start at 1 while the array starts at 0: row 3 shows entry 2, "Pregnancy". Row 0
  // and the rows from 6 on keep the empty text.
  if (ACell.Col() == kDemandLegendCol && row >= 1 && row <= 5) {
    const TDemandLegendRow& item = kDemandLegend[row - 1];
    ACell.SetText(item.Caption);
    ACell.DrawLegendItem(item.Colour);
  }
  ACell.Draw();
}

void TFrameDemand::DrawPlot(TReportCellDraw& ACell) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TPlotFrame& chart = Plot();
  chart.SetColorBackground(kDemandWhite);
  ACell.SetText("");
  ACell.Draw();
  PlaceInCell(chart, ACell, ACell.Preview());
  TPlotAxis& left = chart.AxisLeft();
  TPlotAxis& bottom = chart.AxisBottom();
  // Without a mob or calendar only the empty chart is painted; everything below dereferences both.
  if (!FMob || !FCal) {
    chart.Paint();
    return;
  }
  const TMonthRange& display = FCal->GetDisplay();
  // Both axes are set before Paint because the frame, the bands and the name lines are all placed
  // by their scales.
  left.SetMaxValue(DemandPlotMax(FMob->GetSpecies()));
  ShowDisplayMonths(bottom, display);
  chart.Paint();

  // A unit without a period list skips the bands, but the name-change lines further down are still
  // drawn.
  if (TMobPeriodList* periods = FMob->GetMobPeriods().GetByUnit(GetSelUnit())) {
    TMobPeriodSet& shown = periods->GetDisplay();
    const int count = shown.GetCount();
    chart.SetClippingRegion(*canvas);
    const int top = left.Position(left.GetMaxValue());
    const int foot = left.Position(left.GetMinValue());
    int previous = 0;
    float x = 0;
    for (int i = 0; i < count; ++i) {
      TMobPeriod& period = *shown.GetPeriod(i);
      const float days = static_cast<float>(period.GetDays());
      // The strip is filled over the full height of the plot before the potential goes on it.
      // Where GetAny is false the potential is drawn at zero rather than skipped, so x and
      // previous still run through every period.
      canvas->SetBrushStyle(TBrushStyle::bsSolid);
      canvas->SetBrushColour(chart.ProcessColor(chart.GetColorPlot()));
      canvas->FillRect(bottom.Position(x), top, bottom.Position(x + days) + 1, foot + 1);
      const bool any = period.GetAny();
      chart.DrawPolyBar(x, any ? period.GetPotDailyDMForLWGPerHead(ppStart) : 0, x + days,
                        any ? period.GetPotDailyDMForLWGPerHead(ppFinish) : 0, kDemandPotential,
                        TBrushStyle::bsClear, i == 0, i == count - 1, previous);
      x += days;
    }
    // Each layer crosses all the periods before the next one starts, so x and previous begin
    // again. Periods of 30 and 31 days run from 0 to 30 and 30 to 61. Start and finish values are
    // passed separately, so a band going from 1.2 to 1.5 slopes within its period.
    for (const TDemandLayer& layer : kDemandLayers) {
      previous = 0;
      x = 0;
      for (int i = 0; i < count; ++i) {
        TMobPeriod& period = *shown.GetPeriod(i);
        const float days = static_cast<float>(period.GetDays());
        chart.DrawPolyBar(x, period.GetDailyDMPerHead(layer.Factor, ppStart, false), x + days,
                          period.GetDailyDMPerHead(layer.Factor, ppFinish, false), layer.Colour,
                          TBrushStyle::bsClear, i == 0, i == count - 1, previous);
        x += days;
      }
    }
    // Clipping is lifted first, then the grid and frame are drawn again over the bands that
    // covered them.
    chart.ClearClippingRegion(*canvas);
    chart.RedrawGrid();
    chart.RedrawFrame();
  }

  // A dashed line over the full height of the plot marks each change of the mob's name in the
  // display range. It goes through the same bottom axis as the bands, so the two line up.
  canvas->SetPenColour(0x000000);
  canvas->SetPenWidth(1);
  canvas->SetPenStyle(TPenStyle::psDash);
  for (const TMobNameChange& change : MobNameChanges(FMob->GetNames(), display)) {
    const int at = bottom.Position(change.Day);
    canvas->MoveTo(at, left.Position(left.GetMinValue()));
    canvas->LineTo(at, left.Position(left.GetMaxValue()));
  }
  // The pen goes back to solid so that later drawing on this canvas is not dashed.
  canvas->SetPenStyle(TPenStyle::psSolid);
}
