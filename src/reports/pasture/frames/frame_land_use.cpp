/*
 * Shows how the land is divided among uses over the display range, as layered bars with a legend
 * (grid group 0) and as a table of areas with an average row (group 1). Refresh fills FReport from
 * the selection, the ten-day switch and the effective area setting, and the callbacks then read
 * from it. The header, data and average cells all pass through ColumnSides, which keeps their
 * edges and widths in line. Data and average cells also share ValueCell for their numbers.
 */
#include "reports/pasture/frames/frame_land_use.h"

#include "common/app/tovrel_persist.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/periods/area_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/plot_table_page.h"
#include "reports/pasture/plot_table_pattern.h"

namespace {

// Written by the destructor and handed to SetupPlotTablePage by the next page's constructor.
int LandUseSelGroup = 0;  // the tab of the last land use page freed

constexpr TColour kLandGreyText = 0x808080;

}  // namespace

TFrameLandUse::TFrameLandUse(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Land Use");
  Title().SetHelpPage("landuse");
  Title().UID = 282;
  FUnitAware = true;
  SetupPlotTablePage(*this, LandUseSelGroup);
  TQuorReport& grid = *QuorReport;
  grid.GetGroups(0).Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
    DrawPlotCell(ACell);
  };
  constexpr int kCols = TLandUseReport::kMaxCol + 1;
  SetupTableGroup(
      *this, kCols, 12, [this](TQuorReport&, TReportCell& ACell) { GetTableHeaderCell(ACell); },
      [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); });
  TQuorReportGroup& table = grid.GetGroups(1);
  table.Total().SetRowCount(1);
  table.Total().SetColCount(kCols);
  table.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTotalCell(ACell); };

  // No maximum is set here; DrawPlot sets it once the report has land to measure.
  TPlotAxis& left = Plot().AxisLeft();
  left.SetMinValue(0);
  left.SetCaption1("Area (ha)");
  Loaded();
}

TFrameLandUse::~TFrameLandUse() { LandUseSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameLandUse::FrameLandUseClass() {
  static const TViewFrameClass kClass{"TFrameLandUse", [](QWidget* AOwner) { return new TFrameLandUse(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameLandUse::GetFrameClass() const { return FrameLandUseClass(); }

void TFrameLandUse::Refresh() {
  TFramePlotReport::Refresh();
  TTovrelPersist* persist = FindPersist();
  // Without a settings store the effective area option counts as off.
  FReport.Refresh(GetSelObject(), GetSelUnit(), FTenDaily, persist && persist->GetAsBool("ShowEffectiveArea"));
  // The range warning is passed on only for code 'A'.
  PlotTableRefresh(*this, FReport.FCode == 'A', FReport.FCode == 'A' && FReport.FRangeWarning);
  if (!FReport.FPeriods) return;
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& table = grid.GetGroups(1);
  table.Data().SetRowCount(FReport.FMaxRow + 1);
  table.Data().ResetSpanInfo();
  table.ColHeader().ResetSpanInfo();
  table.Total().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}

// The plot group.

void TFrameLandUse::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  // Row 1 holds entry 0; the row above the legend and any rows below its last entry are drawn
  // blank.
  const int entry = ACell.Row() - 1;
  if (ACell.Col() == kPlotLayoutCols - 1 && entry >= 0 && entry < static_cast<int>(FReport.FLegend.size())) {
    const TLandUseLegendEntry& item = FReport.FLegend[static_cast<size_t>(entry)];
    DrawLegendCell(ACell, item.Caption, item.Colour, 0);
    return;
  }
  DrawLegendCell(ACell, "", 0, -1);
}

void TFrameLandUse::DrawPlot(TReportCellDraw& ACell) {
  const TMonthRange* display = FReport.FCal ? &FReport.FCal->GetDisplay() : nullptr;
  if (!PreparePlotCell(*this, ACell, display)) return;
  TPlotFrame& chart = Plot();
  // With no periods the axes are painted alone, and the function leaves before any clipping is
  // set.
  if (!FReport.FPeriods) {
    chart.Paint();
    return;
  }
  // No land in range keeps the axis as it stands rather than one of no height.
  if (const std::optional<float> top = FReport.AxisMax()) chart.AxisLeft().SetMaxValue(*top);
  chart.Paint();
  ClipPlot(*this, ACell);
  TLandPeriodSet& shown = FReport.FPeriods->GetDisplay();
  const int count = shown.GetCount();
  // Each layer is drawn across all periods before the next one begins, so later layers lie over
  // earlier ones. The loop's index picks both the colour and the top, so the two lists must keep
  // the same order and length.
  for (size_t layer = 0; layer < kLandUseLayerColours.size(); ++layer) {
    int previous = 0;
    // The position is counted in days from the start of the displayed periods and begins again for
    // each layer. Periods of 31 and 28 days give bars from 0 to 31 and from 31 to 59.
    float x = 0;
    for (int i = 0; i < count; ++i) {
      const TLandPeriod& period = *shown.GetPeriod(i);
      const float days = static_cast<float>(period.GetDays());
      const float top = LandUseLayerTops(period.GetData().GetArea())[layer];
      chart.DrawBar(x, x + days, top, kLandUseLayerColours[layer], TBrushStyle::bsClear, i == 0, false, previous);
      x += days;
    }
  }
  UnclipPlot(*this, ACell);
}

// The table group.

void TFrameLandUse::ColumnSides(TReportCell& ACell) const {
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  if (col == 0) frame.Left().Show();
  if (col == 0) frame.Right().Show();
  if (col == 1) frame.Left().Show();
  if (col == 7) frame.Right().Show();
  if (col == 8) frame.Left().Show();
  // With FShowUndev off, column 6 gets a closing edge of its own.
  if (col == 6 && !FReport.FShowUndev) frame.Right().Show();
  if (col == TLandUseReport::kMaxCol) frame.Right().Shadow();
  ACell.SetColWidth(FReport.ColWidth(col));
}

void TFrameLandUse::GetTableHeaderCell(TReportCell& ACell) {
  TableHeaderCellLook(ACell, TLandUseReport::kMaxCol);
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (row == 0) ACell.Frame().Bottom().Show();
  ColumnSides(ACell);
  // Indexed by column without a range test, so a column added to the report needs a caption here
  // too. Column 1 reads "Pasture" in the first header row and "Area" in the second.
  static const char* const kCaptions[] = {"(ha)",      "Pasture",  "Nitrogen", "Conservation", "Feed Crop", "Cash Crop",
                                          "Forestry", "Other",    "Graze",    "Effective",    "Farm",      "Total"};
  if (row == 0) {
    ACell.SetText(kCaptions[col]);
    // The unit cell covers both header rows, which is why the second row sets no text for column
    // 0.
    if (col == 0) {
      ACell.SetRowSpan(2);
      ACell.SetOwnerDraw(true);
    }
  } else if (col >= 1) {
    ACell.SetText("Area");
  }
  if (col == 2) ACell.SetTextColor(kLandGreyText);
}

// Formats an area for data and average rows alike. When AAreas is null the cell gets its look but
// no number.
void TFrameLandUse::ValueCell(TReportCell& ACell, const TAreaData* AAreas) const {
  const int col = ACell.Col();
  ACell.SetDecimals(1);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  ACell.SetBlankZero(true);
  // The same grey as in the header, so the whole column stands apart.
  if (col == 2) ACell.SetTextColor(kLandGreyText);
  if (AAreas) ACell.SetAsFloat(LandUseColumnArea(*AAreas, col));
}

void TFrameLandUse::GetTableCell(TReportCell& ACell) {
  const int col = ACell.Col();
  InitBasicCell(ACell);
  InitDataCell(ACell, rfParchment);
  TableDataCellLook(ACell, TLandUseReport::kMaxCol, FReport.FMaxRow, FTenDaily, 0);
  ColumnSides(ACell);
  // Without a calendar there is no display range to caption the rows from, so the cell keeps only
  // its look.
  if (!FReport.FCal) return;
  if (col == 0) {
    MonthCaptionCell(ACell, FReport.FCal->GetDisplay(), FReport.FMaxRow, FTenDaily, FReport.FIsOffset);
    return;
  }
  ValueCell(ACell, FReport.RowAreas(ACell.Row()));
}

void TFrameLandUse::GetTotalCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  InitDataCell(ACell, rfParchment);
  ACell.SetColor(kDataRowColor);
  // The order matters: hiding the frame after showing the top and bottom edges would remove them
  // again.
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  ColumnSides(ACell);
  if (ACell.Col() == 0) {
    ACell.SetAlignment(caCenter);
    ACell.SetText("Average");
    return;
  }
  // DisplayAreas supplies one set of areas for the whole range, where the data rows take theirs
  // from RowAreas.
  ValueCell(ACell, FReport.DisplayAreas());
}
