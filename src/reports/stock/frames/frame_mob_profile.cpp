/*
 * Shows one mob's weights as a chart in the first grid group and as a monthly table in the second.
 * Refresh takes the mob and its calendar from the selection, hands them to FCells and resizes the
 * table to match; the grid's callbacks then read FCells for the table and FMob and FCal for the
 * chart. The chart itself is set up again at each paint, because its place and axes depend on the
 * cell and the mob. A selection that is not a mob leaves both pointers null and gives an empty
 * chart.
 */
#include "reports/stock/frames/frame_mob_profile.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/month_plot.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/stock/profile/profile_plot.h"

namespace {

int ProfileSelGroup = 0;  // the group last shown on a page of this class

constexpr int kProfilePlotRows = 20;
constexpr int kProfilePlotCols = 7;
constexpr int kProfileLegendCol = 6;
constexpr TColour kProfileWhite = 0xFFFFFF;
constexpr float kProfileMatureHeadroom = 1.1f;  // the left axis reaches a tenth above the mature weight

}  // namespace

TFrameMobProfile::TFrameMobProfile(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Mob Profile");
  Title().SetHelpPage("mobprofile");
  Title().UID = 301;
  FUnitAware = true;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  pnlToolBar2->show();
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(ProfileSelGroup);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);

  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.SetCaption("Plot");
  plot.Data().SetRowCount(kProfilePlotRows);
  plot.Data().SetColCount(kProfilePlotCols);
  plot.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };

  TQuorReportGroup& table = grid.GetGroups(1);
  table.SetCaption("Table");
  // These sizes only hold until Refresh, which sets the columns and data rows again from the
  // updated cells.
  const int cols = FCells.MaxCol() + 1;
  table.ColHeader().SetRowCount(2);
  table.ColHeader().SetColCount(cols);
  table.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  table.Data().SetRowCount(12);
  table.Data().SetColCount(cols);
  table.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // The look is applied before FCells fills the cell, so the cell code can still override it.
    // The first two columns are row headings and carry no era.
    if (ACell.Col() <= 1)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment, FCells.RowEra(ACell.Row()));
    FCells.DataCell(ACell);
  };
  table.Total().SetRowCount(2);
  table.Total().SetColCount(cols);
  table.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() <= 1)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.TotalCell(ACell);
  };

  Plot().AxisBottom().SetTrueMonths(true);
  TPlotAxis& left = Plot().AxisLeft();
  // A starting range for an empty chart; DrawPlot replaces it with one based on the mob's mature
  // weight.
  left.SetMaxValue(3000);
  left.SetCaption1("kg");
  Loaded();
}

// The derived destructor runs before the base parts are torn down, so the grid can still be asked.
// When several pages are open, the one closed last decides the group.
TFrameMobProfile::~TFrameMobProfile() { ProfileSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameMobProfile::FrameMobProfileClass() {
  static const TViewFrameClass kClass{"TFrameMobProfile",
                                      [](QWidget* AOwner) { return new TFrameMobProfile(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameMobProfile::GetFrameClass() const { return FrameMobProfileClass(); }

void TFrameMobProfile::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  // The cast gives null both for an empty selection and for an object of another kind, and the
  // lines below carry that null through to FCells.
  FMob = dynamic_cast<TMob*>(GetSelObject());
  FCal = FMob ? FMob->GetCal() : nullptr;
  const auto* farm = FMob ? dynamic_cast<TFarm*>(FMob->GetFarm()) : nullptr;
  const TFarmContext* context = farm ? &farm->GetContext() : nullptr;
  // Must come before the sizes below, as MaxCol and MonthCount are read from the updated cells.
  // Without a farm the currency sign falls back to "$".
  FCells.Update(FMob, FCal, context && context->GetUK(), context ? context->GetDollarSign() : "$", GetSelUnit());

  TQuorReportGroup& table = QuorReport->GetGroups(1);
  for (TQuorReportBand* band : {&table.ColHeader(), &table.Data(), &table.Total()}) {
    band->SetColCount(FCells.MaxCol() + 1);
    // Spans recorded for the former column count would not fit the new one.
    band->ResetSpanInfo();
  }
  if (FCal) ShowDisplayMonths(Plot().AxisBottom(), FCal->GetDisplay());
  table.Data().SetRowCount(FCells.MonthCount());
  QuorReport->Invalidate();
  QuorReport->update();
}

// The plot group.

void TFrameMobProfile::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetOwnerDraw(true);
  ACell.SetColor(kProfileWhite);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  if (ACell.Col() == 0) {
    ACell.SetColSpan(kProfileLegendCol);
    ACell.SetRowSpan(kProfilePlotRows);
    ACell.Frame().Top().Show();
    ACell.Frame().Left().Show();
    ACell.Frame().Bottom().Shadow();
  } else if (ACell.Col() == kProfileLegendCol) {
    ACell.SetColWidth(1.5);
    if (row == 0) ACell.Frame().Top().Show();
    if (row == kProfilePlotRows - 1) ACell.Frame().Bottom().Shadow();
    if (!ACell.Preview()) ACell.Frame().Right().Shadow();
  }
}

void TFrameMobProfile::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  if (ACell.Col() != kProfileLegendCol) return;
  ACell.SetText("");
  // The entries depend on whether the mob has a conceptus and whether it is sheep. A row beyond
  // them, or a page without a mob, yields null and is drawn blank.
  const TProfileLegendItem* item =
      FMob ? ProfileLegendItem(ACell.Row(), FMob->HasConceptus(), FMob->GetSpecies() == spSheep) : nullptr;
  if (item) {
    ACell.SetText(item->Caption);
    ACell.DrawLegendItem(item->Colour);
  }
  ACell.Draw();
}

// Works in a fixed order: place the chart in the cell, set the axes, paint the frame, then add
// bars and name lines. Those additions rely on positions that come from the finished axes.
void TFrameMobProfile::DrawPlot(TReportCellDraw& ACell) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TPlotFrame& chart = Plot();
  chart.SetColorBackground(kProfileWhite);
  ACell.Draw();
  PlaceInCell(chart, ACell, ACell.Preview());
  if (!FMob || !FCal) {
    chart.Paint();
    return;
  }
  const TMonthRange& display = FCal->GetDisplay();
  // A mature weight of 500 gives an axis up to 550, so the top of the chart stays clear at that
  // weight.
  chart.AxisLeft().SetMaxValue(FMob->GetMatureLwt() * kProfileMatureHeadroom);
  TPlotAxis& bottom = chart.AxisBottom();
  bottom.SetShowGrid(true);
  bottom.SetShowLabels(true);
  ShowDisplayMonths(bottom, display);
  chart.Paint();

  // A unit the mob has no periods for gets no bars, but the name lines below are still drawn.
  if (TMobPeriodList* periods = FMob->GetMobPeriods().GetByUnit(GetSelUnit())) {
    chart.SetClippingRegion(*canvas);
    // What is drawn later lies on top, so the series go from the full live weight to the body
    // alone. In the reverse order the larger shape would be painted over the smaller ones.
    for (TProfileSeries series : {psLiveWt, psPregBodyWt, psBodyWt}) {
      const std::vector<TProfileSegment> segments = ProfileSeries(periods->GetDisplay(), series);
      // Declared inside the series loop so that every series starts again from 0.
      int previous = 0;
      for (size_t i = 0; i < segments.size(); ++i) {
        const TProfileSegment& s = segments[i];
        // The two flags mark the first and the last segment: of three segments, index 0 is first
        // and index 2 is last, while a single segment is both.
        chart.DrawPolyBar(s.X1, s.Y1, s.X2, s.Y2, ProfileSeriesColour(series), TBrushStyle::bsClear, i == 0,
                          i + 1 == segments.size(), previous);
      }
    }
    // The clipping ends before the grid is drawn again, which is needed because the bars cover the
    // lines painted earlier.
    chart.ClearClippingRegion(*canvas);
    chart.RedrawGrid();
  }

  const TPlotAxis& left = chart.AxisLeft();
  canvas->SetPenColour(0x000000);
  canvas->SetPenWidth(1);
  canvas->SetPenStyle(TPenStyle::psDash);
  // Each day on which the name changes is turned into a horizontal position by the bottom axis,
  // and the line runs the full height of the left axis.
  for (float day : ProfileNameChanges(FMob->GetNames(), display)) {
    const int x = bottom.Position(day);
    canvas->MoveTo(x, left.Position(left.GetMinValue()));
    canvas->LineTo(x, left.Position(left.GetMaxValue()));
  }
  // The canvas is shared with whatever is drawn next, which would otherwise come out dashed.
  canvas->SetPenStyle(TPenStyle::psSolid);
}
