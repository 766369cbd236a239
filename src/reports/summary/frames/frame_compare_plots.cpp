/*
 * Draws a comparison as a step plot with a legend in grid group 0 and as a table by period in
 * group 1. The derived page fills the TCompareTable it passed in, then calls SizeTable, which fits
 * the bands to it and has the grid redrawn. Painting then calls back for headers, values and the
 * plot, and these get units, figures and lines from the derived page's virtual methods. Item i of
 * the table is column i + 1 and legend row i + 1 throughout. FExporting changes column widths, so
 * the kept spans are reset whenever it changes.
 */
#include "reports/summary/frames/frame_compare_plots.h"

#include <algorithm>
#include <ostream>

#include "common/number_format.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/plot/smooth_line.h"
#include "frames/plot/smooth_period.h"
#include "frames/plot/smooth_period_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/plot_table_page.h"
#include "reports/pasture/plot_table_pattern.h"
#include "reports/summary/compare/compare_table.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"

namespace {

constexpr TColour kCompareGreyText = 0x808080;
constexpr TColour kCompareHeaderGrey = 0xE0E0E0;
constexpr TColour kCompareBlack = 0x000000;

}  // namespace

// ATable belongs to the derived page and is not constructed yet, so only the reference is kept
// here. The callbacks read it later, once the page is complete.
TFrameComparePlots::TFrameComparePlots(QWidget* AOwner, TCompareTable& ATable, const char* ADenomKey,
                                       const char* ATopCaption, int ASelGroup)
    : TFramePlotReport(AOwner), FTable(ATable) {
  SetupPlotTablePage(*this, ASelGroup);
  TQuorReport& grid = *QuorReport;
  grid.GetGroups(0).Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
    DrawPlotCell(ACell);
  };
  SetupTableGroup(
      *this, 3, 13, [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); },
      [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); });
  TQuorReportGroup& table = grid.GetGroups(1);
  table.ColHeader().SetRowCount(3);
  table.ColHeader().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    // Row 2 is the tick box row, and edits count only while the boxes are shown.
    if (ACell.Row() == 2 && ShowTickBoxes()) HeaderTickEdited(ACell.Col());
  };
  // No totals row by default; a page that wants one sets the count after this constructor.
  table.Total().SetRowCount(0);
  TPlotFrame& chart = Plot();
  chart.SetColorPlot(0xFFFFFF);
  // The font is changed in a copy and set back, as the axis would not see a change to the copy
  // alone.
  TFont top = chart.AxisTop().GetCaption1Font();
  top.Bold = true;
  chart.AxisTop().SetCaption1Font(top);
  chart.AxisTop().SetCaption1(ATopCaption);
  chart.AxisBottom().SetTrueMonths(true);

  btnDenom = AddButtonBesidePrint();
  FDenom = std::make_unique<TDenomSelect>(ADenomKey);
  SetButton(*FDenom, btnDenom);
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });
}

// Freed in the body so that the selector goes before the other members and before the base class
// with its child widgets.
TFrameComparePlots::~TFrameComparePlots() { FDenom.reset(); }

const TViewFrameClass& TFrameComparePlots::FrameComparePlotsClass() {
  // The null factory marks a class that is not created by itself; it serves as the parent link for
  // the pages derived from it.
  static const TViewFrameClass kClass{"TFrameComparePlots", nullptr, &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameComparePlots::GetFrameClass() const { return FrameComparePlotsClass(); }

TCompareItemList& TFrameComparePlots::Items() { return FTable.Items(); }
int TFrameComparePlots::MaxCol() const { return FTable.FMaxCol; }
int TFrameComparePlots::MaxRow() const { return FTable.FMaxRow; }
bool TFrameComparePlots::ShowTickBoxes() const { return FTable.FShowTickBoxes; }

char TFrameComparePlots::DenomCode() const { return FDenom->GetSelCode(); }

// Column 1 is farmlet 0, since column 0 holds the months. A farm set has no plan, so nothing
// changes there. Refresh lets the derived page reload its items with the new flag.
void TFrameComparePlots::HeaderTickEdited(int ACol) {
  TPlan* plan = FTable.FPlan;
  TFarmlet* farmlet = plan ? plan->GetFarmlets().GetUnit(ACol - 1) : nullptr;
  if (!farmlet) return;
  farmlet->SetIncludeInReport(!farmlet->GetIncludeInReport());
  Refresh();
}

// Needed after a change of column count or of FExporting: the cell callbacks set spans and widths,
// and the grid has to ask for them afresh.
void TFrameComparePlots::ResetTableSpans() {
  TQuorReportGroup& table = QuorReport->GetGroups(1);
  table.ColHeader().ResetSpanInfo();
  table.Data().ResetSpanInfo();
  table.Total().ResetSpanInfo();
}

void TFrameComparePlots::ExportToFile(std::ostream& AFile, bool ADataOnly) {
  // The grid asks the widths as for the screen when it writes text, so the page says what it is writing.
  FExporting = true;
  ResetTableSpans();
  try {
    TFramePlotReport::ExportToFile(AFile, ADataOnly);
  } catch (...) {
    // A failed export must not leave the excluded columns hidden on screen, so the flag and spans
    // are put back before the exception goes on.
    FExporting = false;
    ResetTableSpans();
    throw;
  }
  FExporting = false;
  ResetTableSpans();
}

// Call it after the compare table has been filled. MaxCol and MaxRow are last indexes, not counts:
// 4 and 11 give 5 columns and 12 rows. The header has a third row only for tick boxes, and the
// spans are reset once the new counts are in place.
void TFrameComparePlots::SizeTable(bool ARangeWarning, bool AHideSelection) {
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& table = grid.GetGroups(1);
  const int cols = MaxCol() + 1;
  table.ColHeader().SetColCount(cols);
  table.Data().SetColCount(cols);
  table.Total().SetColCount(cols);
  table.ColHeader().SetRowCount(ShowTickBoxes() ? 3 : 2);
  table.Data().SetRowCount(MaxRow() + 1);
  ResetTableSpans();
  // The warning's footnote row is given to both the plot group and the table group.
  for (int g = 0; g < 2; ++g) grid.GetGroups(g).FootNote().SetRowCount(ARangeWarning ? 1 : 0);
  if (AHideSelection) grid.SetHideSelection(true);
  grid.Invalidate();
  grid.update();
}

// False for the month column and for columns past the items, so callers need no range check of
// their own.
bool TFrameComparePlots::ExcludedColumn(int ACol) {
  TCompareItemList& items = Items();
  return ACol >= 1 && ACol <= items.Count() && !items.GetItem(ACol - 1).GetEnabled();
}

void TFrameComparePlots::GetHeaderCell(TReportCell& ACell) {
  const int col = ACell.Col();
  const int row = ACell.Row();
  const int rows = ShowTickBoxes() ? 3 : 2;
  TableHeaderCellLook(ACell, MaxCol());
  ACell.SetColor(kCompareHeaderGrey);
  if (col == 0) ACell.Frame().Left().Show();
  // Printed or written out, an excluded farmlet is left out.
  if ((!ACell.Preview() || FExporting) && ExcludedColumn(col)) ACell.SetColWidth(0);
  TCompareItemList& items = Items();
  if (row == 0 && col == 0) {
    // The corner cell covers all header rows with the unit above the denominator.
    ACell.Items() = {HeaderUnit(), HeaderDenomLine()};
    ACell.Frame().Show();
    ACell.SetRowSpan(rows);
    ACell.SetOwnerDraw(true);
    return;
  }
  // Ends the lower cells of column 0 and columns without an item, and keeps the index below in
  // range.
  if (col < 1 || col > items.Count()) return;
  const TCompareItem& item = items.GetItem(col - 1);
  const bool tick = ShowTickBoxes() && item.GetIsUnit();
  if (row == 0) {
    ACell.Items().clear();
    ACell.Items().push_back(item.GetName1());
    if (!item.GetName2().empty()) ACell.Items().push_back(item.GetName2());
    ACell.Frame().Show();
    ACell.SetColor(item.GetBackColor());
    ACell.SetRowSpan(rows);
    // On screen the name covers rows 0 and 1 and leaves row 2 free for the tick box. On paper
    // there is no box, so the name keeps all three rows.
    if (tick && ACell.Preview()) {
      ACell.SetRowSpan(2);
      ACell.Frame().Bottom().Hide();
    }
    return;
  }
  if (row == 2) {
    ACell.SetColor(item.GetBackColor());
    ACell.Frame().Left().Show();
    ACell.Frame().Bottom().Show();
    ACell.Frame().Right().Show();
    if (tick) {
      ACell.SetStyle(csCheckBox);
      ACell.SetState(csEditable);
      ACell.SetAsBoolean(item.GetEnabled());
    }
  }
}

void TFrameComparePlots::ValueCellText(TReportCell& ACell, std::optional<float> AValue) {
  ACell.SetBlankZero(true);
  ACell.SetDecimals(Decimals());
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("000000");
  const int col = ACell.Col();
  // Greying is up to the page, but the zero width on the next line applies to all pages when
  // printing or exporting.
  if (GreyExcluded() && ExcludedColumn(col)) ACell.SetTextColor(kCompareGreyText);
  if ((!ACell.Preview() || FExporting) && ExcludedColumn(col)) ACell.SetColWidth(0);
  // With no value nothing is set, which keeps a missing figure apart from a real number.
  if (AValue) ACell.SetAsFloat(*AValue);
}

void TFrameComparePlots::GetDataCell(TReportCell& ACell) {
  const int col = ACell.Col();
  if (col == 0)
    InitHeader2Cell(ACell, rfParchment);
  else
    InitDataCell(ACell, rfParchment);
  TableDataCellLook(ACell, MaxCol(), MaxRow(), FTenDaily, 0);
  const TCalendar* cal = Items().GetCal();
  if (!cal) return;
  if (col == 0) {
    // Aligned years matter only when farms are compared; the farmlets of a plan share one
    // calendar.
    const bool aligned = FTable.FIsFarms && GetFarmData().GetAlignYears();
    MonthCaptionCell(ACell, cal->GetDisplay(), MaxRow(), FTenDaily, aligned);
    return;
  }
  ValueCellText(ACell, TableValue(col, ACell.Row()));
}

void TFrameComparePlots::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  TCompareItemList& items = Items();
  // Row 0 gives -1 and so no legend entry; row 1 is item 0. Items without data fall through to the
  // empty legend cell below, leaving a gap in their row.
  const int index = ACell.Row() - 1;
  if (ACell.Col() == kPlotLayoutCols - 1 && index >= 0 && index < items.Count() && items.GetItem(index).IsData()) {
    const TCompareItem& item = items.GetItem(index);
    DrawLegendCell(ACell, item.GetName(), item.GetLineColor(), 0);
    return;
  }
  DrawLegendCell(ACell, "", 0, -1);
}

void TFrameComparePlots::DrawPlot(TReportCellDraw& ACell) {
  TCompareItemList& items = Items();
  const TCalendar* cal = items.GetCal();
  if (!PreparePlotCell(*this, ACell, cal ? &cal->GetDisplay() : nullptr)) return;
  TPlotFrame& chart = Plot();
  // With nothing to compare, the empty chart with its axes is still painted.
  if (items.None() || !cal) {
    chart.Paint();
    return;
  }
  FillLines(FLines);
  TPlotAxis& left = chart.AxisLeft();
  left.SetMinValue(AxisMin(FLines));
  // Keeps the axis at least 1 high, so that equal limits cannot make an empty range: a minimum and
  // maximum of 0 give 0 to 1.
  left.SetMaxValue(std::max(AxisMax(FLines), AxisMin(FLines) + 1));
  left.SetCaption1(HeaderUnit() + HeaderDenomLine());
  // The chart is painted before the lines so that they lie on top of it, and clipping then keeps
  // them inside the plot. The early returns above come before ClipPlot, so it is always paired
  // with UnclipPlot.
  chart.Paint();
  ClipPlot(*this, ACell);
  TQtCanvas& canvas = *ACell.Canvas();
  TPlotAxis& x = chart.AxisBottom();
  canvas.SetPenStyle(TPenStyle::psSolid);
  // Half a millimetre wide on the device in use: at 4 pixels per mm that is 2 pixels, and never
  // less than 1.
  canvas.SetPenWidth(std::max(1, RoundToInt32(0.5 * chart.PixelsPerMm())));
  // A zero line that would fall on or outside the axis limits is not drawn.
  if (ZeroLine() && left.GetMinValue() < 0 && left.GetMaxValue() > 0) {
    canvas.SetPenColour(kCompareBlack);
    canvas.MoveTo(x.GetMinPosition(), left.Position(0));
    canvas.LineTo(x.GetMaxPosition(), left.Position(0));
  }
  const int first = cal->GetDisplay().GetStartDateInt();
  int line = 0;
  for (int i = 0; i < items.Count() && line < FLines.Count(); ++i) {
    if (!items.GetItem(i).IsData()) continue;
    canvas.SetPenColour(items.GetItem(i).GetLineColor());
    // The counter moves on even when a line has no output, so the items after it keep their own
    // lines.
    const TSmoothPeriodList* output = FLines.GetLine(line++).Output();
    if (!output) continue;
    for (int j = 0; j < output->Count(); ++j) {
      const TSmoothPeriod& period = output->GetPeriod(j);
      // Days since the start of the display period, which is the scale of the bottom axis.
      const auto d = static_cast<float>(period.DateInt() - first);
      const int y = left.Position(period.Value());
      if (j == 0)
        canvas.MoveTo(x.Position(d), y);
      else
        canvas.LineTo(x.Position(d), y);
      // Each value is held for one day, which makes steps. With 5 on day 10 and 7 on day 11, the
      // pen runs level at 5 from 10 to 11, rises to 7 at 11, then runs level to 12.
      canvas.LineTo(x.Position(d + 1), y);
    }
  }
  UnclipPlot(*this, ACell);
}
