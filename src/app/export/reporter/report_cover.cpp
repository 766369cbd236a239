/*
 * Sets up the report grid as a plot group and a table group whose cells are filled on demand from
 * the cover rules. Refresh binds the selected object to the rules, then sizes the grid and legend
 * to the result; the cell callbacks only read what that bind left. The chart supplies axes and
 * scaling, while the rules draw the series through the axes' positions. The smoothing interval is
 * held by both the rules and the line list, and the two are set together.
 */
#include "app/export/reporter/report_cover.h"

#include <QAction>

#include "common/app/tovrel_persist.h"
#include "common/number_format.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_legend.h"
#include "frames/base/frame_report.h"
#include "frames/base/month_plot.h"
#include "frames/plot/smooth_line_list.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/frame_cover_report.h"
#include "reports/pasture/frames/plot_table_page.h"
#include "reports/pasture/plot_table_pattern.h"
#include "reports/pasture/smooth_choice.h"

namespace reporter {

namespace {

// Read by the next constructor; it lasts as long as the process and isn't stored in the settings.
int GSelGroup = 0;  // the group selected when the last cover report was destroyed

constexpr TColour kPlotBackground = 0xE8E8E8;  // red, green and blue 232
constexpr TColour kPlotGrid = 0x808080;

TFont ArialFont() {
  TFont font;
  font.Name = "Arial";
  return font;
}

// Works without a settings store too: the tag is then 0, which means daily.
TSmoothInterval StoredSmoothing() {
  TTovrelPersist* persist = FindPersist();
  return SmoothIntervalFromStored(persist ? persist->GetAsInt("smoothmincov") : 0);
}

// The swatch DrawLegendCell draws for a legend shape: a square, a dashed line or a disc.
int SwatchOf(TLegendShape AShape) {
  if (AShape == lsDashed) return 1;
  if (AShape == lsDot) return 2;
  return 0;
}

}  // namespace

TReportCover::TReportCover() : FLegend(std::make_unique<TPlotLegend>()), FLines(std::make_unique<TSmoothLineList>()) {
  FRules.FSmooth = StoredSmoothing();
  FLines->SetInterval(FRules.FSmooth);
  Title().SetPageName("Pasture Cover");
  Title().SetHelpPage("coverrep");

  TQuorReport& grid = *QuorReport;
  // The groups must exist before one of them can be selected or fetched below.
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  grid.SetSelGroup(GSelGroup);
  grid.FootNote().SetRowCount(1);
  grid.FootNote().SetColCount(1);

  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.SetCaption("Plot");
  plot.Data().SetColCount(kPlotLayoutCols);
  plot.Data().SetRowCount(kPlotLayoutRows);
  plot.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { PlotCellInit(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { PlotCellDraw(ACell); };

  TQuorReportGroup& table = grid.GetGroups(1);
  table.SetCaption("Table");
  // kMaxCol is the index of the last column, so the count is one more.
  table.ColHeader().SetColCount(TCoverReport::kMaxCol + 1);
  table.ColHeader().SetRowCount(2);
  table.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { HeaderCellFill(ACell); };
  table.Data().SetColCount(TCoverReport::kMaxCol + 1);
  // A starting size only: Refresh sets the row count from the bound report.
  table.Data().SetRowCount(13);
  table.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { TableCellFill(ACell); };
  table.Total().SetRowCount(0);

  TPlotFrame& chart = Plot();
  chart.SetColorBackground(kPlotBackground);
  chart.SetColorPlot(Palette().ListView().Face());
  chart.SetColorGrid(kPlotGrid);
  for (TPlotAxis* axis : {&chart.AxisLeft(), &chart.AxisRight(), &chart.AxisTop(), &chart.AxisBottom()}) {
    axis->SetCaption1Font(ArialFont());
    axis->SetLabelFont(ArialFont());
  }
  chart.AxisTop().SetCaption1("");
  TPlotAxis& left = chart.AxisLeft();
  left.SetMinValue(0);
  // A starting scale only: each painting of a bound report sets the top from its AxisMax.
  left.SetMaxValue(4200);
  left.SetCaption1("kgDM/ha");
  left.SetRotateCaptions(true);
  left.SetShowGrid(true);
  chart.AxisBottom().SetShowGrid(true);
  chart.SetAspectRatio(1.618f);
}

// The grid belongs to the base class's panel, which is destroyed after this body, so it can still
// be asked here.
TReportCover::~TReportCover() { GSelGroup = QuorReport->SelGroup(); }

// The rules take up a new interval only when they bind again, so the refresh comes last. The raw
// tag is stored, and StoredSmoothing turns it back into an interval for the next report.
void TReportCover::itmSmoothClick(QAction& AItem) {
  AItem.setChecked(true);
  const int tag = AItem.data().toInt();
  FRules.FSmooth = SmoothIntervalFromStored(tag);
  FLines->SetInterval(FRules.FSmooth);
  GetPersist().SetAsInt("smoothmincov", tag);
  Refresh();
}

void TReportCover::Refresh() {
  TReporter::Refresh();
  TStoreObject* object = GetSelObject();
  if (!object) return;
  TQuorReport& grid = *QuorReport;
  FRules.Bind(object, GetSelUnit(), FTenDaily);
  // Taken after Bind, which replaces the report object: a reference from before it would dangle.
  const TCoverReport& report = FRules.Report();
  grid.FootNote().SetRowCount(report.IsFarmSet() && report.FRangeWarning ? 1 : 0);
  Title().SetCombined(report.IsFarmSet());

  TQuorReportGroup& table = grid.GetGroups(1);
  table.Data().SetRowCount(FRules.RowCount());
  // Cell spans of the previous object may not fit the new rows and captions.
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();

  FLegend->Clear();
  for (const TCoverLegendEntry& entry : FRules.Legend()) FLegend->Add(entry.Caption, entry.Colour).SetShape(entry.Shape);
  grid.Invalidate();
  grid.update();
}

void TReportCover::HeaderCellFill(TReportCell& ACell) { CoverTableHeaderCell(ACell, FRules.Report()); }

void TReportCover::TableCellFill(TReportCell& ACell) {
  // True means that the cell needs no text from the rules.
  if (CoverTableCellLook(ACell, FRules.Report())) return;
  ACell.SetText(FRules.TableCellText(ACell.Col(), ACell.Row()));
}

void TReportCover::PlotCellInit(TReportCell& ACell) {
  TFrameReport::InitBasicCell(ACell);
  PlotLayoutCell(ACell);
}

// Column 0 is the plot and the last column the legend, whose entries start one row down: row 1
// shows entry 0, row 3 entry 2. Row 0 gives item −1, so the sign is tested before the cast to
// size_t. The remaining cells are drawn empty, with swatch −1, which SwatchOf never returns.
void TReportCover::PlotCellDraw(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawCoverPlot(ACell);
    return;
  }
  const int item = ACell.Row() - 1;
  const std::vector<TCoverLegendEntry>& legend = FRules.Legend();
  if (ACell.Col() == kPlotLayoutCols - 1 && item >= 0 && item < static_cast<int>(legend.size())) {
    const TCoverLegendEntry& entry = legend[static_cast<size_t>(item)];
    DrawLegendCell(ACell, entry.Caption, entry.Colour, SwatchOf(entry.Shape));
    return;
  }
  DrawLegendCell(ACell, "", 0, -1);
}

void TReportCover::DrawCoverPlot(TReportCellDraw& ACell) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  ACell.SetText("");
  ACell.Draw();
  // An unbound report stops at the empty cell, since the calendar read below would be null.
  if (!FRules.Bound()) return;
  TPlotFrame& chart = Plot();
  PlaceInCell(chart, ACell, !ACell.Preview());
  ShowDisplayMonths(chart.AxisBottom(), FRules.Report().FCal->GetDisplay());
  // Placement, months and scale are set before painting, because the series are placed by the
  // axes' positions.
  chart.AxisLeft().SetMaxValue(FRules.AxisMax());
  chart.Paint();
  chart.SetClippingRegion(*canvas);
  TPlotAxis& bottom = chart.AxisBottom();
  TPlotAxis& left = chart.AxisLeft();
  // Lines are half a millimetre wide and dots two, with minimums for coarse canvases: 4 pixels per
  // mm gives 2 and 8 pixels, 1 pixel per mm gives 1 and 3.
  const int width = std::max(1, RoundToInt32(chart.PixelsPerMm() * 0.5f));
  FRules.DrawPlot(
      *canvas, [&](float AX, float AY) { return TPoint{bottom.Position(AX), left.Position(AY)}; }, width,
      std::max(3, RoundToInt32(chart.PixelsPerMm() * 2)));
  chart.ClearClippingRegion(*canvas);
  // Drawn after the series, so that the grid lines show over the filled target band.
  chart.RedrawGrid();
}

void TReportCover::GetTableCSV(std::vector<std::string>& ALines) {
  TQuorReportGroup& table = QuorReport->GetGroups(1);
  table.ColHeader().AddCSVLines(ALines);
  table.Data().AddCSVLines(ALines);
}

}  // namespace reporter
