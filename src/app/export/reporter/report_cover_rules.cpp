/*
 * Turns a cover report into table texts, legend entries and plot shapes, and draws those shapes on
 * a canvas. Bind makes a new report from the options and the object, then derives the legend from
 * it; the other methods read that report. An option changed later has no effect until the next
 * Bind, and references into the report end with it. With nothing bound, the table texts and legend
 * are empty and nothing is drawn.
 */
#include "app/export/reporter/report_cover_rules.h"

#include "common/month_code.h"
#include "common/number_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "platform/clock/clock.h"
#include "reports/pasture/plot_table_pattern.h"

// FReport is never null, so Bound and the getters can be called before the first Bind.
TReportCoverRules::TReportCoverRules() : FReport(std::make_unique<TCoverReport>()) {}

TReportCoverRules::~TReportCoverRules() = default;

bool TReportCoverRules::Bind(TUndoObject* AObject, int AUnit, bool ATenDaily) {
  FReport = std::make_unique<TCoverReport>();
  // The options must be in the new report before its Refresh runs, and the legend needs what
  // Refresh found.
  FReport->FBlockMean = FBlockMean;
  FReport->FCorvith = FCorvith;
  FReport->FSmooth = FSmooth;
  FReport->Refresh(AObject, AUnit, ATenDaily);
  FillLegend();
  return Bound();
}

void TReportCoverRules::FillLegend() {
  FLegend.clear();
  if (!Bound()) return;
  const TCoverReport& report = *FReport;
  const int today = DateToMonthCode(GetClock().Now());
  const TMonthList& months = report.FCal->GetDisplay().GetMonths();
  // For a display from July to June with today in October, both covers are listed. If the last
  // month is today's, only the actual one is; if the first month is next month, only the forecast.
  // A farm set has the actual cover whatever its dates.
  const bool actual = report.IsFarmSet() || (months.GetFirst() && months.GetFirst()->GetCode() <= today);
  const bool forecast = !report.IsFarmSet() && months.GetLast() && months.GetLast()->GetCode() > today;
  AddCoverLegend(FLegend, report.FTargetStatus, actual, forecast, report.FInclMinimum, report.FNotFeasible);
  if (report.FMeasured) FLegend.push_back({"Measurements", kMeasuredBlue, lsDot});
}

std::string TReportCoverRules::HeaderText(int ACol, int ARow) const { return FReport->HeaderText(ACol, ARow); }

std::string TReportCoverRules::TableCellText(int ACol, int ARow) const {
  if (!Bound() || ARow < 0 || ARow >= RowCount()) return "";
  const TCoverReport& report = *FReport;
  if (ACol == 0) {
    const TTableRowPeriod period = TableRowPeriod(ARow, report.FTenDaily);
    const TMonth* month = report.FCal->GetDisplay().GetMonths().GetMonth(period.MonthIndex);
    // Parts above 1 are the later thirds of a month and stay blank: with ten-day rows, rows 0 and
    // 3 carry captions and rows 1, 2, 4 and 5 don't.
    return month && period.Part <= 1 ? month->GetShortCaption1(report.FIsOffset) : "";
  }
  // Handled before the numeric columns because a target may be a range, which no single value can
  // hold.
  if (ACol == 2) return report.TargetCellText(ARow);
  if (ACol < 1 || ACol > TCoverReport::kMaxCol) return "";
  const float value = report.CellValue(ACol, ARow);
  if (value == 0) return "";
  // 2345.6 is shown as "2,346" in a cover column, and 12.34 as "12.3" in the area column.
  return FormatPattern(value, ACol == 6 ? ",0.0" : ",0");
}

float TReportCoverRules::AxisMax() const { return FReport->AxisMax(); }

float TReportCoverRules::AxisDays() const { return FReport->AxisDays(); }

std::vector<TCoverPolygon> TReportCoverRules::TargetPolygons() const {
  std::vector<TCoverPolygon> polygons;
  if (!FReport->DrawTargetRange()) return polygons;
  // The corners run round the outline: a piece from day 0 to 31 with lows 1800 and 2000 and highs
  // 2200 and 2400 gives (0, 1800), (31, 2000), (31, 2400), (0, 2200). Listing the highs left to
  // right would make the sides cross.
  for (const TTargetBandPiece& piece : FReport->GetTargetBand())
    polygons.push_back(
        {{{piece.X0, piece.Low0}, {piece.X1, piece.Low1}, {piece.X1, piece.High1}, {piece.X0, piece.High0}}});
  return polygons;
}

std::vector<TCoverPlotPoint> TReportCoverRules::TargetLine() const {
  std::vector<TCoverPlotPoint> line;
  if (!FReport->DrawTargetLine()) return line;
  // Steps between the periods are drawn upright.
  for (const TTargetBandPiece& piece : FReport->GetTargetBand()) {
    line.push_back({piece.X0, piece.Low0});
    line.push_back({piece.X1, piece.Low1});
  }
  return line;
}

std::vector<TCoverMark> TReportCoverRules::Markers() const { return FReport->GetMeasurements(); }

// Later series cover earlier ones, so the measurements end up on top. The canvas keeps its pen
// position between steps: a Move step starts a new stretch, and another step draws from the
// previous point with its own colour or dash.
void TReportCoverRules::DrawPlot(TCanvas& ACanvas, const TCoverPlotPlace& APlace, int ALineWidth,
                                 int AMarkerSize) const {
  if (!Bound()) return;
  const auto moveTo = [&](float AX, float AY) {
    const TPoint p = APlace(AX, AY);
    ACanvas.MoveTo(p.X, p.Y);
  };
  const auto lineTo = [&](float AX, float AY) {
    const TPoint p = APlace(AX, AY);
    ACanvas.LineTo(p.X, p.Y);
  };
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenColour(kTargetGreen);
  ACanvas.SetBrushColour(kTargetGreen);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  for (const TCoverPolygon& polygon : TargetPolygons()) {
    std::vector<TPoint> points;
    for (const TCoverPlotPoint& point : polygon.Points) points.push_back(APlace(point.X, point.Y));
    ACanvas.Polygon(points);
  }
  ACanvas.SetPenWidth(ALineWidth);
  const std::vector<TCoverPlotPoint> target = TargetLine();
  for (size_t i = 0; i < target.size(); ++i)
    i == 0 ? moveTo(target[i].X, target[i].Y) : lineTo(target[i].X, target[i].Y);

  for (const TLineStep& step : FReport->GetMinCoverPath()) {
    if (step.Move) {
      moveTo(step.X, step.Y);
      continue;
    }
    ACanvas.SetPenColour(step.Colour);
    lineTo(step.X, step.Y);
  }
  ACanvas.SetPenColour(kCoverGreen);
  for (const TCoverStep& step : FReport->GetCoverLine()) {
    if (step.Move) {
      moveTo(step.X, step.Y);
      continue;
    }
    ACanvas.SetPenStyle(step.Dashed ? TPenStyle::psDash : TPenStyle::psSolid);
    lineTo(step.X, step.Y);
  }
  // A measurement is a dot: a line of length zero with a round pen as wide as the dot.
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(AMarkerSize);
  for (const TCoverMark& mark : Markers()) {
    ACanvas.SetPenColour(mark.Colour);
    moveTo(mark.X, mark.Y);
    lineTo(mark.X, mark.Y);
  }
  // Only the width is put back; pen colour and brush stay as last set.
  ACanvas.SetPenWidth(1);
}
