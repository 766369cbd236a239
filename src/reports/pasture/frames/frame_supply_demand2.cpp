/*
 * Draws supply against demand as a chart and as a table, both fed by one report object, FReport.
 * Option clicks change the report's settings or FTag1 and call Refresh, which copies the page's
 * state into FReport, recalculates it and resizes the table. The grid then pulls table cells from
 * FReport through callbacks, while the plot cell builds its lines and deficit shading at each
 * paint. Unit and tab pass from a freed page to the next through two file-level variables; the
 * smoothing goes through the persistent settings.
 */
#include "reports/pasture/frames/frame_supply_demand2.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/cover_plot.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/plot_table_page.h"
#include "reports/pasture/frames/supp_tool_buttons.h"
#include "reports/pasture/plot_table_pattern.h"
#include "reports/pasture/smooth_choice.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"

namespace {

// Kept for the next page of the class while the program runs, not saved: the units tag (Code × 10; 3 reads as DM)
// and the tab.
int SupplyDemandUnitsTag = 3;
// Index of the grid group in front: read by the constructor, written back by the destructor.
int SupplyDemandSelGroup = 0;

constexpr int kSDButtonWidth = 100;
constexpr float kSDAxisTop = 80;  // the constructed left axis, until a paint finds values

void CheckSDItems(QMenu& AMenu, int AValue) {
  // An action without data reads as 0 and would be ticked for the value 0, so each checkable item
  // needs its data set.
  for (QAction* action : AMenu.actions())
    if (action->isCheckable()) action->setChecked(action->data().toInt() == AValue);
}

bool SupplyDemandDgnReports() {
  // Without farm data the feature counts as off.
  const TFarmData* farms = FindFarmData();
  return farms && farms->GetFeatures().DgnReports().GetActive();
}

}  // namespace

TFrameSupplyDemand2::TFrameSupplyDemand2(QWidget* AOwner)
    : TFramePlotReport(AOwner), FDenom(std::make_unique<TDenomSelect>("supplydemand")) {
  FUnitAware = true;
  // A stored Hide (or anything unknown) reads as Daily: no item here chooses it.
  FReport.FSmooth = SmoothIntervalFromStored(GetPersist().GetAsInt("smoothsd"));
  if (FReport.FSmooth == siHide) FReport.FSmooth = siDaily;

  // The panel is widened before the row is filled: the print button, four buttons of 100 and 2
  // pixels over. A print button of 60 gives 60 + 400 + 2 = 462.
  const int printWidth = btnPrint11->width();
  pnlButtons11->resize(printWidth + 4 * kSDButtonWidth + 2, pnlButtons11->height());
  supp_tool_buttons::TToolRow row(*this, *pnlButtons11, btnPrint11);
  // The smoothing and the denominator bring their own menus.
  btnSmooth = row.AddDropDown("Smooth", kSDButtonWidth);
  btnHousing = row.AddMenuButton("Housing", mnuHousing, kSDButtonWidth);
  btnUnits = row.AddMenuButton("Units", mnuUnits, kSDButtonWidth);
  btnDenom = row.AddDropDown("", kSDButtonWidth);

  const TSmoothMenu smooth = BuildSmoothMenu(*this, false, [this](QAction& AItem) { itmSmoothClick(AItem); });
  mnuSmooth = smooth.Menu;
  itmDaily = smooth.Daily;
  itmTenDaily = smooth.TenDaily;
  itmMonthly = smooth.Monthly;
  btnSmooth->SetPopupMenu(mnuSmooth);

  // The value stored in the action does two jobs: the click handlers read their choice from it,
  // and CheckSDItems compares it with the current setting to place the tick.
  const auto item = [&row](QMenu& AMenu, const char* ACaption, int AValue, std::function<void(QAction*)> AClick) {
    QAction* action = row.AddItem(AMenu, ACaption, std::move(AClick));
    action->setData(AValue);
    return action;
  };
  const auto units = [this](QAction* AItem) { itmUnitsClick(*AItem); };
  itmDM = item(*mnuUnits, "DM", icDM, units);
  itmStdDM = item(*mnuUnits, "Standard DM", icSM, units);
  itmME = item(*mnuUnits, "ME", icME, units);
  itmSU = item(*mnuUnits, "Stock Units", icSU, units);
  itmSU->setVisible(false);
  const auto housing = [this](QAction* AItem) { itmHousingClick(*AItem); };
  itmField = item(*mnuHousing, "Field", ihField, housing);
  itmShed = item(*mnuHousing, "Shed", ihShed, housing);
  itmAllHousing = item(*mnuHousing, "All (including Shed)", ihAll, housing);
  itmShed->setVisible(false);
  FReport.FData.SetHousing(ihField);
  // The button is hidden, not left out, because CheckItems ticks its menu and sets its caption at
  // every refresh.
  btnHousing->hide();

  SetButton(*FDenom, btnDenom);
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });

  FMonthHeaderCol = 0;
  FTag1 = SupplyDemandUnitsTag;
  Title().SetPageName("Supply/Demand");
  Title().SetHelpPage("supplydemand");
  Title().UID = 365;

  SetupPlotTablePage(*this, SupplyDemandSelGroup);
  TQuorReport& grid = *QuorReport;
  grid.SetPreGroupGap(0);
  grid.GetGroups(0).Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
    DrawPlotCell(ACell);
  };
  FReport.FBought = SupplyDemandDgnReports();
  // One count sizes both the table group and its total band, which keeps the totals under their
  // columns.
  const int cols = FReport.ColCount();
  SetupTableGroup(
      *this, cols, 12,
      [this](TQuorReport&, TReportCell& ACell) {
        // The general look is set first, so that HeaderCell has the last word on the cell. The
        // body cells below follow the same order.
        InitHeader1Cell(ACell, rfParchment);
        ACell.SetColor(kHeaderCellColor);
        FReport.HeaderCell(ACell);
      },
      [this](TQuorReport&, TReportCell& ACell) {
        InitTableBodyCell(ACell, FReport.RowEra(ACell.Row()));
        FReport.DataCell(ACell);
      });
  TQuorReportGroup& table = grid.GetGroups(1);
  table.ColHeader().SetRowCount(3);
  SetupTableTotal(*this, 1, cols, 2, [this](TQuorReport&, TReportCell& ACell) { FReport.TotalCell(ACell); });

  TPlotAxis& left = Plot().AxisLeft();
  left.SetMinValue(0);
  left.SetMaxValue(kSDAxisTop);
  left.SetCaption1("kg DM/ha/d");
  CheckItems();
  Loaded();
}

TFrameSupplyDemand2::~TFrameSupplyDemand2() {
  // The selector goes first, while the page's child widgets still exist; the base destructor
  // deletes those later.
  FDenom.reset();
  // With several pages open, the one freed last decides what the next page starts with.
  SupplyDemandUnitsTag = FTag1;
  SupplyDemandSelGroup = QuorReport->SelGroup();
}

const TViewFrameClass& TFrameSupplyDemand2::FrameSupplyDemand2Class() {
  static const TViewFrameClass kClass{"TFrameSupplyDemand2",
                                      [](QWidget* AOwner) { return new TFrameSupplyDemand2(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameSupplyDemand2::GetFrameClass() const { return FrameSupplyDemand2Class(); }

void TFrameSupplyDemand2::CheckItems() {
  // The smoothing items carry the stored number, not the interval itself, so the interval is
  // converted before the comparison.
  CheckSDItems(*mnuSmooth, SmoothStoredFromInterval(FReport.FSmooth));
  CheckSDItems(*mnuUnits, FReport.FData.GetCode());
  CheckSDItems(*mnuHousing, FReport.FData.GetHousing());
  btnUnits->SetCaption(FReport.FData.CaptionUnits());
  btnHousing->SetCaption(FReport.FData.CaptionHousing());
}

void TFrameSupplyDemand2::Refresh() {
  TFramePlotReport::Refresh();
  // Everything the report depends on is copied in before FReport.Refresh below; a setting assigned
  // after that call would not count until the next refresh. Housing follows the tag, so the field
  // diet holds whatever the tag brings with it.
  FReport.FData.SetTag(FTag1);
  FReport.FData.SetHousing(ihField);
  FReport.FDenomCode = FDenom->GetSelCode();
  FReport.FDenomCaption = FDenom->GetCaption();
  FReport.FTenDaily = FTenDaily;
  TQuorReport& grid = *QuorReport;
  if (GetMiniature()) {
    grid.GetGroups(0).Total().SetRowHeight(10);
    Title().SetIncludeObject(false);
  }
  FReport.Refresh(GetSelObject(), GetSelUnit());
  // The last argument can be true only when the one before it is: a range warning counts under
  // code 'A' alone.
  PlotTableRefresh(*this, FReport.FCode == 'A', FReport.FCode == 'A' && FReport.FRangeWarning);
  CheckItems();

  TQuorReportGroup& table = grid.GetGroups(1);
  // The report sets the row count, since months and ten-day parts need different numbers of rows.
  // The spans of all three bands are then dropped, as they belong to the previous layout.
  table.Data().SetRowCount(FReport.FRowCount);
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();
  table.Total().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}

// Options.

void TFrameSupplyDemand2::itmSmoothClick(QAction& AItem) {
  const int tag = AItem.data().toInt();
  FReport.FSmooth = SmoothIntervalFromStored(tag);
  if (FReport.FSmooth == siHide) FReport.FSmooth = siDaily;
  // The item's number is stored as it is; the constructor puts it through the same conversion, so
  // a new page arrives at the same interval.
  GetPersist().SetAsInt("smoothsd", tag);
  CheckItems();
  Refresh();
}

void TFrameSupplyDemand2::itmUnitsClick(QAction& AItem) {
  FReport.FData.SetCode(static_cast<TIntakeCode>(AItem.data().toInt()));
  // The tag has to be taken over before Refresh, which sets the report's unit from FTag1 again and
  // would otherwise undo the choice.
  FTag1 = FReport.FData.GetTag();
  Refresh();
}

void TFrameSupplyDemand2::itmHousingClick(QAction&) {
  // The stock data refuses the shed alone, and the page reports the field diet whatever was chosen.
  FReport.FData.SetHousing(ihField);
  FTag1 = FReport.FData.GetTag();
  Refresh();
}

// The plot group.

void TFrameSupplyDemand2::DrawPlotCell(TReportCellDraw& ACell) {
  // Column 0 holds the chart and the last column the legend. A cell that matches no legend row,
  // and any column between, ends at the empty legend cell at the bottom.
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  if (ACell.Col() == kPlotLayoutCols - 1)
    for (const TSDLegendRow& row : FReport.LegendRows())
      if (row.Row == ACell.Row()) {
        DrawLegendCell(ACell, row.Caption, row.Colour, 0);
        return;
      }
  DrawLegendCell(ACell, "", 0, -1);
}

void TFrameSupplyDemand2::DrawPlot(TReportCellDraw& ACell) {
  // Without a calendar there is no display range, and null is passed on. When PreparePlotCell
  // returns false, nothing is built or drawn for this paint.
  const TMonthRange* display = FReport.FCal ? &FReport.FCal->GetDisplay() : nullptr;
  if (!PreparePlotCell(*this, ACell, display)) return;
  TPlotFrame& chart = Plot();
  TQtCanvas& canvas = *ACell.Canvas();
  // The lines come first because both the axis maximum and the deficit polygons are computed from
  // them. The axis range and caption then have to be in place before chart.Paint() draws the axes.
  FReport.BuildLines(FLines);
  TPlotAxis& left = chart.AxisLeft();
  const float top = FReport.AxisMax(FLines);
  // Without values the constructed axis stays.
  left.SetMaxValue(top > 0 ? top : kSDAxisTop);
  left.SetCaption1(FReport.UnitsLabel());
  // Half a millimetre in pixels, so that lines look equally thick on screen and paper: 12 pixels
  // per mm give 6. At 1 pixel per mm, 0.5 rounds to 0, which the std::max below raises to 1.
  const int width = static_cast<int>(std::nearbyint(0.5f * chart.PixelsPerMm()));
  chart.Paint();
  ClipPlot(*this, ACell);
  const TPlotAxis& bottom = chart.AxisBottom();

  // The shading has no outline and is drawn before the lines, so that they stay visible on top of
  // it.
  canvas.SetPenStyle(TPenStyle::psClear);
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(chart.ProcessColor(kDeficitShadeColour));
  // One buffer serves all polygons; its size has to match the six corners that the loop below
  // fills.
  std::vector<TPoint> points(6);
  for (const TSDDeficitPolygon& polygon : FReport.DeficitPolygons(FLines)) {
    for (int k = 0; k < 6; ++k) points[static_cast<size_t>(k)] = {bottom.Position(polygon.X[k]), left.Position(polygon.Y[k])};
    canvas.Polygon(points);
  }

  canvas.SetPenStyle(TPenStyle::psSolid);
  // Colours and widths are matched to the lines by index, so they depend on the order in which
  // BuildLines adds them. The first two lines share a colour and differ by width: the second stays
  // at one pixel. The loop stops at three, the length of these arrays.
  const TColour colours[] = {kDemandLineColour, kDemandLineColour, kSupplyLineColour};
  const int widths[] = {width, 1, width};
  for (int i = 0; i < FLines.Count() && i < 3; ++i) {
    const TSmoothPeriodList* output = FLines.GetLine(i).Output();
    // A line without smoothed output is skipped, and the others keep their own colour and width.
    if (!output) continue;
    canvas.SetPenColour(chart.ProcessColor(colours[i]));
    canvas.SetPenWidth(std::max(widths[i], 1));
    for (int p = 0; p < output->Count(); ++p) {
      const TSmoothPeriod& period = output->GetPeriod(p);
      const float x0 = FReport.DayPosition(period.DateInt());
      const int y = left.Position(period.Value());
      if (p == 0)
        canvas.MoveTo(bottom.Position(x0), y);
      else
        canvas.LineTo(bottom.Position(x0), y);
      // Each period is a flat step one day wide. With value 30 at position 10 and 35 at position
      // 11, the pen runs level from 10 to 11 at 30, rises to 35 at 11, then runs level to 12.
      canvas.LineTo(bottom.Position(x0 + 1), y);
    }
  }
  // The pen width and the clipping are put back for whatever is drawn next on this canvas. A
  // return added after ClipPlot would have to do the same.
  canvas.SetPenWidth(1);
  UnclipPlot(*this, ACell);
}
