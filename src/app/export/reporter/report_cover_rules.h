#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/land/smooth_interval.h"
#include "platform/canvas/canvas.h"
#include "reports/pasture/cover_report.h"

class TUndoObject;

// A point of the cover plot: x in days from the display range's start, y in kg DM per grazed hectare.
struct TCoverPlotPoint {
  float X = 0;
  float Y = 0;
  bool operator==(const TCoverPlotPoint&) const = default;
};

// One land period of the target range as the plot fills it: lower bound from start to finish, then the upper bound
// back.
struct TCoverPolygon {
  std::vector<TCoverPlotPoint> Points;
};

// Where a plot point lands on the canvas.
using TCoverPlotPlace = std::function<TPoint(float AX, float AY)>;

// The off-screen pasture-cover report's rules without its widgets: what a refresh binds for an object, the table's
// header and data texts, the legend and what the plot draws. Bind reads the object by its code: the set of open farms
// ("A"), a pastoral block ("B", its own model periods, no target), a farm ("F", its plan for all units, the target
// shown) or a plan ("P", the unit given); anything else binds nothing and the table has no rows. Every bind starts
// afresh, so nothing of an earlier object (whose farm may be closed since) is kept. Model objects are borrowed.
// Texts are those the report grid shows: zeros blank, whole kg DM/ha and hectares with one decimal, thousands
// grouped with ",", "." as the decimal point.
class TReportCoverRules {
public:
  TReportCoverRules();
  ~TReportCoverRules();
  TReportCoverRules(const TReportCoverRules&) = delete;
  TReportCoverRules& operator=(const TReportCoverRules&) = delete;

  // Options read by the next Bind.
  bool FBlockMean = false;  // a farm shows its blocks' mean model periods
  bool FCorvith = false;    // the farm's hide-minimum setting hides the minimum
  TSmoothInterval FSmooth = siDaily;

  // Binds AObject for the unit AUnit (−1 all units), by month or ten-day thirds; false when it binds nothing.
  bool Bind(TUndoObject* AObject, int AUnit, bool ATenDaily);
  bool Bound() const { return FReport->FCal != nullptr; }
  const TCoverReport& Report() const { return *FReport; }

  bool InclTarget() const { return Bound() && FReport->FInclTarget; }
  bool InclMinimum() const { return Bound() && FReport->FInclMinimum; }
  TTargetStatus TargetStatus() const { return FReport->FTargetStatus; }
  // Data rows of the table: one per display month, three with ten-day thirds; none when nothing is bound.
  int RowCount() const { return Bound() ? FReport->FMaxRow + 1 : 0; }

  // The column header of the table: two rows of seven columns.
  std::string HeaderText(int ACol, int ARow) const;
  // A data cell: the month caption on a month's first row (the caption without the year for a farm set that aligns
  // its farms' years), the minimum, the target or range, the start, finish and average covers and the grazing area.
  std::string TableCellText(int ACol, int ARow) const;
  // The legend in order: the target, the actual cover (unless the first display month lies after today's month),
  // the forecast cover (when the last one does; neither for a farm set), the minimum cover and the measurements.
  // Today is the clock's.
  const std::vector<TCoverLegendEntry>& Legend() const { return FLegend; }

  // The plot's data. The value axis's top (kg DM/ha) and the days of the time axis.
  float AxisMax() const;
  float AxisDays() const;
  // The target range, one polygon per land period of the display range; none for a line target, a block or a farm
  // set.
  std::vector<TCoverPolygon> TargetPolygons() const;
  // The target line through the land periods' lower bounds; none unless the target is a line.
  std::vector<TCoverPlotPoint> TargetLine() const;
  // The cover measurements in the display range: the plan's for a farm or a plan at all units, a block's own.
  std::vector<TCoverMark> Markers() const;

  // The plot's series drawn on ACanvas through APlace: the target band or line, the minimum cover line, the cover
  // line (dashed in future months) and a dot of AMarkerSize pixels per measurement. The axes are the caller's.
  void DrawPlot(TCanvas& ACanvas, const TCoverPlotPlace& APlace, int ALineWidth, int AMarkerSize) const;

private:
  void FillLegend();

  std::unique_ptr<TCoverReport> FReport;
  std::vector<TCoverLegendEntry> FLegend;
};
