/*
 * Shows one set of model periods twice, as a stacked cover plot and as a table of dates and
 * figures. The constructor fixes the layout and hooks the grid's cell events to the methods below.
 * Refresh then picks the calendar and the period list from the selected object and sizes the table
 * to match. No figures are stored here: the cell handlers read them from FCal and FModelPeriods
 * whenever the grid asks for a cell, so both pointers may be null and are tested first. Plot and
 * table share the display range of the calendar.
 */
#include "frames/pages/frame_quality.h"

#include <cmath>

#include "common/draw/color_utils.h"
#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/base/month_plot.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/periods/cover_data.h"
#include "model/periods/cover_field.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

int QualitySelGroup = 0;  // the report group last selected on a page of this class

constexpr TColour kQualityWhite = 0xFFFFFF;
constexpr TColour kQualityBackground = 0xE8E8E8;  // red, green and blue 232
constexpr TColour kQualityGrid = 0x808080;        // red, green and blue 128
constexpr TColour kQualityFuchsia = 0xFF00FF;
constexpr TColour kQualityGreen = 0x90EE90;      // light green: red 144, green 238, blue 144
constexpr TColour kQualityDead = 0x87B8DE;       // burlywood: red 222, green 184, blue 135
constexpr TColour kQualityStem = 0x00FFFF;       // yellow
constexpr TColour kQualitySeparator = 0x808080;  // the grey lines between the months of ten-day rows
constexpr int kQualityPlotRows = 20;

TFont QualityAxisFont(TColour AColor = 0x000000) {
  TFont font;
  font.Name = "Arial";
  font.Color = AColor;
  return font;
}

}  // namespace

TFrameQuality::TFrameQuality(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Pasture Quality");
  Title().SetHelpPage("quality");
  Title().UID = 352;
  FUnitAware = true;
  FIncludeCtrl = false;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  pnlToolBar2->show();
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(QualitySelGroup);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  grid.FootNote().SetColCount(1);
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };

  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.SetCaption("Plot");
  // Columns 0 to 5 are merged into the one cell that holds the chart, and column 6 is the legend.
  plot.Data().SetColCount(7);
  plot.Data().SetRowCount(kQualityPlotRows);
  plot.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };

  TQuorReportGroup& table = grid.GetGroups(1);
  table.SetCaption("Table");
  table.ColHeader().SetRowCount(2);
  table.ColHeader().SetColCount(6);
  table.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTableHeaderCell(ACell); };
  table.ColHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPeriodHeaderCell(ASender, ACell);
  };
  table.ColHeader().Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) {
    PeriodHeaderClick(ASender, ACell);
  };
  table.Data().SetColCount(6);
  // A start row and twelve months, until Refresh sets the real number of rows.
  table.Data().SetRowCount(13);
  table.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); };
  for (int g = 0; g < 2; ++g) grid.GetGroups(g).FootNote().SetColCount(1);

  TPlotFrame& chart = Plot();
  chart.SetColorBackground(kQualityBackground);
  chart.SetColorPlot(kPlotAreaColor);
  chart.SetColorGrid(kQualityGrid);
  chart.AxisTop().SetCaption1Font(QualityAxisFont());
  TPlotAxis& left = chart.AxisLeft();
  // A provisional scale: DrawPlot replaces it with the highest cover of the shown periods as soon
  // as there are any.
  left.SetMaxValue(4200);
  left.SetCaption1("kgDM/ha");
  left.SetCaption1Font(QualityAxisFont());
  left.SetLabelFont(QualityAxisFont());
  left.SetRotateCaptions(true);
  left.SetShowGrid(true);
  TPlotAxis& right = chart.AxisRight();
  // The controlled share is drawn as a percentage, so 120 leaves some room above a fully
  // controlled area. The axis and its line share the fuchsia colour to show that they belong
  // together.
  right.SetMaxValue(120);
  right.SetCaption1("Control %");
  right.SetCaption1Font(QualityAxisFont(kQualityFuchsia));
  right.SetLabelFont(QualityAxisFont(kQualityFuchsia));
  right.SetRotateCaptions(true);
  right.SetShowGrid(false);
  TPlotAxis& bottom = chart.AxisBottom();
  bottom.SetCaption1Font(QualityAxisFont());
  bottom.SetLabelFont(QualityAxisFont());
  bottom.SetShowGrid(true);
  bottom.SetTrueMonths(true);
  chart.SetAspectRatio(1.618f);
  Loaded();
}

// The body runs before the base class is torn down, so the report can still be asked for its group
// here.
TFrameQuality::~TFrameQuality() { QualitySelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameQuality::FrameQualityClass() {
  static const TViewFrameClass kClass{"TFrameQuality", [](QWidget* AOwner) { return new TFrameQuality(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameQuality::GetFrameClass() const { return FrameQualityClass(); }

bool TFrameQuality::GetIsOffset() const {
  const auto* farms = dynamic_cast<const TFarmData*>(GetSelObject());
  return farms && farms->GetAlignYears();
}

// Works out everything the cell handlers depend on. The foot-note rows are cleared first, so a
// warning from an earlier selection does not linger, and the rows and the bottom axis are set only
// after the calendar has been chosen. The selection branches have no final else: an object that
// fits none of them leaves FCal and FModelPeriods as they were.
void TFrameQuality::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  TQuorReport& grid = *QuorReport;
  for (int g = 0; g < 2; ++g) grid.GetGroups(g).FootNote().SetRowCount(0);
  TUndoObject* object = GetSelObject();
  // With nothing selected the code is '?', which matches none of the tests below.
  const char code = object ? object->GetCode() : '?';
  Title().SetCombined(code == 'A');
  FIncludeCtrl = (code == 'B' || code == 'F') && DiagnosticFeatureActive();
  // The right axis serves only the controlled line, so its captions, labels and tick marks come
  // and go with FIncludeCtrl.
  TPlotAxis& right = Plot().AxisRight();
  right.SetShowCaptions(FIncludeCtrl);
  right.SetShowLabels(FIncludeCtrl);
  right.SetShowTickMarks(FIncludeCtrl);

  // Each branch needs both the class and the code to agree. A farm shows its current plan over all
  // units, whereas a plan is narrowed to the unit selected on the page.
  if (auto* farms = dynamic_cast<TFarmData*>(object); farms && code == 'A') {
    FCal = &farms->GetCal();
    FModelPeriods = &farms->GetCombined().GetModelPeriods();
    if (farms->RangeWarning())
      for (int g = 0; g < 2; ++g) grid.GetGroups(g).FootNote().SetRowCount(1);
  } else if (auto* block = dynamic_cast<TPastoralBlock*>(object); block && code == 'B') {
    FCal = block->GetCal();
    FModelPeriods = &block->GetModelPeriods();
  } else if (auto* farm = dynamic_cast<TFarm*>(object); farm && code == 'F') {
    FCal = farm->GetCal();
    FModelPeriods = farm->GetPlan()->GetModelPeriods()->GetAllUnits();
  } else if (auto* plan = dynamic_cast<TPlan*>(object); plan && code == 'P') {
    FCal = plan->GetCal();
    FModelPeriods = plan->GetModelPeriods()->GetByUnit(GetSelUnit());
  }

  // Row 0 holds the opening figures, hence one row more than FMaxRow. Twelve display months give
  // rows 0 to 12, or rows 0 to 36 with ten-day periods.
  const int months = FCal ? FCal->GetDisplay().GetCount() : 0;
  FMaxRow = FTenDaily ? months * 3 : months;
  TQuorReportBand& data = grid.GetGroups(1).Data();
  data.SetRowCount(FMaxRow + 1);
  // The date cells span three rows with ten-day periods and one row otherwise, so spans worked out
  // for the former layout must go.
  data.ResetSpanInfo();
  FMaxCol = 5;

  TPlotAxis& bottom = Plot().AxisBottom();
  if (FCal) {
    bottom.SetStartMonth(FCal->GetDisplay().GetStartMonth());
    bottom.SetStartYear(FCal->GetDisplay().GetStart1Year());
    bottom.SetMinValue(0);
    // The bottom axis is measured in days from the start of the display range, the same unit in
    // which DrawPlot adds up the period lengths.
    bottom.SetMaxValue(static_cast<float>(FCal->GetDisplay().GetDays()));
  }
  grid.Invalidate();
  grid.update();
}

// Row 0 has no period of its own and must not be passed in: with monthly rows it would give month
// -1. In ten-day mode row 5 gives month index 4 / 3 = 1 and sub-code 4 % 3 + 1 = 2, the second
// part of the second month. In monthly mode row 5 is simply month index 4 with sub-code 0.
void TFrameQuality::RowPeriod(int ARow, int& AMonthIndex, int& ASubCode) const {
  if (FTenDaily) {
    AMonthIndex = (ARow - 1) / 3;
    ASubCode = (ARow - 1) % 3 + 1;
  } else {
    AMonthIndex = ARow - 1;
    ASubCode = 0;
  }
}

// The plot group.

void TFrameQuality::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetOwnerDraw(true);
  ACell.SetColor(kQualityWhite);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  if (ACell.Col() == 0) {
    // One cell covers the whole chart area, so the chart is drawn once and not in slices. It
    // supplies the top, left and bottom edges of the box, and the legend column closes the box on
    // the right.
    ACell.SetColSpan(6);
    ACell.SetRowSpan(kQualityPlotRows);
    ACell.Frame().Top().Show();
    ACell.Frame().Left().Show();
    ACell.Frame().Bottom().Shadow();
  } else if (ACell.Col() == 6) {
    ACell.SetColWidth(1.5);
    if (row == 0) ACell.Frame().Top().Show();
    if (row == kQualityPlotRows - 1) ACell.Frame().Bottom().Shadow();
    ACell.Frame().Right().Shadow();
  }
}

void TFrameQuality::DrawPlotCell(TReportCellDraw& ACell) {
  if (ACell.Col() == 0) {
    DrawPlot(ACell);
    return;
  }
  if (ACell.Col() != 6) return;
  ACell.SetText("");
  static const struct {
    const char* caption;
    TColour color;
  } kLegend[] = {{"Green Leaf", kQualityGreen}, {"Dead", kQualityDead}, {"Stem", kQualityStem}};
  const int row = ACell.Row();
  // Rows 1 to 3 take entries 0 to 2 of the legend; the other rows of the column are drawn empty.
  // Text and colour must be set before the Draw call below.
  if (row >= 1 && row <= 3) {
    ACell.SetText(kLegend[row - 1].caption);
    ACell.DrawLegendItem(kLegend[row - 1].color);
  }
  ACell.Draw();
}

// Draws in a fixed order: cell background, chart frame and axes, the cover layers, the controlled
// line, and the grid last. The axis limits have to be settled before Paint, because the layers and
// the line are placed against the same axes afterwards.
void TFrameQuality::DrawPlot(TReportCellDraw& ACell) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  TPlotFrame& chart = Plot();
  chart.SetColorBackground(kQualityWhite);
  ACell.Draw();
  PlaceInCell(chart, ACell, !ACell.Preview());
  TPlotAxis& bottom = chart.AxisBottom();
  if (FCal) ShowDisplayMonths(bottom, FCal->GetDisplay());
  TModelPeriodSet* shown = FModelPeriods ? &FModelPeriods->GetDisplay() : nullptr;
  if (shown) chart.AxisLeft().SetMaxValue(shown->MaxCover1());
  chart.Paint();
  if (shown) {
    // Keeps the layers and the line inside the plot area until the region is cleared again below.
    chart.SetClippingRegion(*canvas);
    const int count = shown->GetCount();
    // Draws one cover measure as a chain of bars, each sloping from the period's start value to
    // its finish value. The left edge advances by the days of each period: lengths of 31 and 28
    // give bars from 0 to 31 and from 31 to 59. The first and last bars are flagged as the ends of
    // the chain, and previous is shared by the bars of one layer but starts at 0 for the next.
    const auto layer = [&](TColour AColor, auto AStart, auto AFinish) {
      int previous = 0;
      float x = 0;
      for (int i = 0; i < count; ++i) {
        const TPastureData& pasture = shown->GetPeriod(i)->GetData().GetPasture();
        const float days = static_cast<float>(shown->GetPeriod(i)->GetDays());
        chart.DrawPolyBar(x, AStart(pasture), x + days, AFinish(pasture), AColor, TBrushStyle::bsClear, i == 0,
                          i == count - 1, previous);
        x += days;
      }
    };
    // The order matters, since each layer is drawn over the one before. The total cover goes first
    // in the stem colour, then the cover without stem in the dead colour, then the green cover.
    // With a total of 2500, 2200 without stem and 1500 green, yellow stays visible from 2200 to
    // 2500, the dead colour from 1500 to 2200 and green below that.
    layer(
        kQualityStem, [](const TPastureData& P) { return P.GetStartCover(); },
        [](const TPastureData& P) { return P.GetFinishCover(); });
    layer(
        kQualityDead, [](const TPastureData& P) { return P.GetStartNonStem(); },
        [](const TPastureData& P) { return P.GetFinishNonStem(); });
    layer(
        kQualityGreen, [](const TPastureData& P) { return P.GetGreenCover().GetStartPerGrazeHa(); },
        [](const TPastureData& P) { return P.GetGreenCover().GetFinishPerGrazeHa(); });
    // The controlled share is one value per period, so it becomes a stepped line: level across the
    // period, then a vertical move to the next value. A share of 0.85 is placed at 85 on the right
    // axis.
    if (FIncludeCtrl) {
      canvas->SetPenWidth(2);
      canvas->SetPenColour(chart.ProcessColor(kQualityFuchsia));
      canvas->SetPenStyle(TPenStyle::psSolid);
      const TPlotAxis& right = chart.AxisRight();
      float x = 0;
      for (int i = 0; i < count; ++i) {
        const TModelPeriod& period = *shown->GetPeriod(i);
        const int y = right.Position(period.GetControlled() * 100);
        const int x1 = bottom.Position(x);
        if (i == 0)
          canvas->MoveTo(x1, y);
        else
          canvas->LineTo(x1, y);
        x += static_cast<float>(period.GetDays());
        canvas->LineTo(bottom.Position(x), y);
      }
      // The pen goes back to width 1 so that the wide line does not affect what is drawn next.
      canvas->SetPenWidth(1);
    }
    chart.ClearClippingRegion(*canvas);
    // The layers have covered the grid lines that Paint drew, so the grid is drawn again on top.
    chart.RedrawGrid();
  }
}

// The table group.

void TFrameQuality::GetTableHeaderCell(TReportCell& ACell) {
  InitHeader1Cell(ACell, rfParchment);
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == FMaxCol) ACell.Frame().Right().Shadow();
  if (row == 0) {
    if (col == 0) {
      ACell.SetText("Date");
      // The date heading fills both header rows, which is why it shows its bottom edge from row 0.
      // Its drawing is left to DrawPeriodHeaderCell.
      ACell.SetRowSpan(2);
      ACell.SetOwnerDraw(true);
      ACell.Frame().Bottom().Show();
    } else if (col == 1) {
      ACell.SetText(FTenDaily ? "kgDM/ha (End of Period)" : "kgDM/ha (End of Month)");
      ACell.SetColSpan(4);
    } else if (col == 5) {
      ACell.SetText("Total Cover");
    }
    return;
  }
  static const char* const kCaptions[] = {"", "Green", "Dead", "Stem", "Total", "MJME/kgDM"};
  if (col >= 1 && col <= 5) ACell.SetText(kCaptions[col]);
}

// Fills one table cell: frame and shading first, then the date or the figure. Without a calendar,
// a period list or a matching set of periods the cell keeps its frame and stays empty.
void TFrameQuality::GetTableCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  InitBasicCell(ACell);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  ACell.SetBlankZero(true);
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == FMaxCol) ACell.Frame().Right().Shadow();

  // Row 0 keeps index 0 and sub-code 0, so it reads the first display month.
  int monthIndex = 0;
  int subCode = 0;
  if (row > 0) RowPeriod(row, monthIndex, subCode);
  // Sub-codes 1 and 3 are the outer rows of a month, so the grey lines enclose each group of
  // three. Monthly rows have sub-code 0 and get none.
  if (subCode == 1) {
    ACell.Frame().Top().Show();
    ACell.Frame().Top().SetColor(kQualitySeparator);
  }
  if (subCode == 3) {
    ACell.Frame().Bottom().Show();
    ACell.Frame().Bottom().SetColor(kQualitySeparator);
  }
  if (FTenDaily && col == 0) ACell.Frame().Right().Show();
  if (FTenDaily && col == 1) ACell.Frame().Left().Show();
  if (row == FMaxRow) ACell.Frame().Bottom().Shadow();
  // Odd rows are shaded, except in the date column of ten-day rows, where one cell spans odd and
  // even rows alike.
  const bool shaded = row % 2 == 1 && !(FTenDaily && col == 0);
  ACell.SetColor(shaded ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);

  const TMonth* month = FCal ? FCal->GetDisplay().GetMonths().GetMonth(monthIndex) : nullptr;
  if (col == 0) {
    ACell.SetAlignment(caCenter);
    if (row == 0) {
      ACell.SetText("Start");
    } else if (month && subCode <= 1) {
      ACell.SetText(month->GetShortCaption1(GetIsOffset()));
      if (subCode == 1) {
        ACell.SetRowSpan(3);
        // The spanning date cell starts two rows above the end of its month, so the FMaxRow test
        // above misses it. With 36 rows the last one starts at row 34 and draws the bottom edge
        // for row 36.
        if (row + 2 == FMaxRow) ACell.Frame().Bottom().Shadow();
      }
    }
    return;
  }
  if (!FModelPeriods || !month) return;
  // Sub-code 0 asks for the month as a whole, and 1 to 3 for one of its ten-day parts.
  TModelPeriodSet* set = FModelPeriods->GetMonthByCode(month->GetCode(), row == 0 ? 0 : subCode);
  if (!set) return;
  const TPastureData& pasture = set->GetData().GetPasture();
  // Row 0 shows values at the start of the range and every later row the values at the end of its
  // period. Column 4 reads the same total that forms the top outline of the plot.
  const bool start = row == 0;
  switch (col) {
    case 1:
      ACell.SetAsFloat(start ? pasture.GetGreenCover().GetStartPerGrazeHa()
                             : pasture.GetGreenCover().GetFinishPerGrazeHa());
      break;
    case 2:
      ACell.SetAsFloat(start ? pasture.GetDeadCover().GetStartPerGrazeHa()
                             : pasture.GetDeadCover().GetFinishPerGrazeHa());
      break;
    case 3:
      ACell.SetAsFloat(start ? pasture.GetStemCover().GetStartPerGrazeHa()
                             : pasture.GetStemCover().GetFinishPerGrazeHa());
      break;
    case 4:
      ACell.SetAsFloat(start ? pasture.GetStartCover() : pasture.GetFinishCover());
      break;
    case 5:
      ACell.SetDecimals(1);
      ACell.SetAsFloat(start ? pasture.GetCover().GetQualStart() : pasture.GetCover().GetQualFinish());
      break;
    default:
      break;
  }
}
