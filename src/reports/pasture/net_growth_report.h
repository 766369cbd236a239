#pragma once

#include <string>
#include <vector>

#include "model/calendar/month_era.h"
#include "platform/canvas/bitmap.h"

class TCalendar;
class TModelPeriodList;
class TPastoralBlock;
class TPlan;
class TReportCell;
class TUndoObject;

// The colours of the net growth plots (0xBBGGRR).
inline constexpr TColour kNetGrowthGreen = 0xC0DCC0;    // potential and net growth
inline constexpr TColour kNitrogenBoostOrange = 0x80BFFF;
inline constexpr TColour kLossOfPotentialBlue = 0xF0CAA6;
inline constexpr TColour kDecayTan = 0x87B8DE;          // decay, and net growth below 0 on the losses plot
inline constexpr TColour kDiagnosticMagenta = 0xFF00FF;

// The note under the losses and net growth plots.
inline constexpr const char* kNetPastureDemandNote =
    "\"Net Pasture Demand\" - Calculated from total stock demand less that supplied from supplements, plus the "
    "change in cover.";

// One bar of a net growth plot: a model period of the display range from day X0 to X1 of the range, at Value
// (kg DM/ha/day of grazed area), in Colour.
struct TNetGrowthBar {
  float X0 = 0;
  float X1 = 0;
  float Value = 0;
  TColour Colour = 0;
};

// A row of a plot's legend column: the row, its caption and swatch colour.
struct TNetGrowthLegendRow {
  int Row = 0;
  std::string Caption;
  TColour Colour = 0;
};

// The vertical range of a plot, kg DM/ha/day.
struct TNetGrowthRange {
  float Min = 0;
  float Max = 0;
};

// The common top of the plots' vertical axes over the daily potential-plus-boost rates ARates (kg DM/ha/day of
// grazed area) in period order: a rate above the running top raises it to 1.1 × the rate; then up to the next ten
// above, at least 20. No rates (no model period list) give 0.
float NetGrowthYMax(const std::vector<float>& ARates);

// What the net pasture growth report shows of its selection over the display range: potential growth, its
// adjustment for cropped area, the nitrogen boost, the loss of potential, decay and net growth, as three bar plots
// (groups 0 "Pasture Growth", 1 "Potential Growth", 2 "Net Growth") and a table (group 3). The selection is the farm
// set ("A", combined), a pastoral block ("B"), a farm ("F", its current plan for all units) or a plan ("P", for the
// selected unit); any other selection shows nothing. Rates are kg DM/ha/day: potential growth per
// farm hectare, everything else per grazed hectare. Lists and calendar are borrowed from the model.
//
// The table has 8 columns, 10 with the magenta loss columns of the "Diagnostic" feature (FDiagnostic), and a total
// row "Total (kg DM/ha)", with a second "Total (kg DM)" for "Diagnostic Reports" (FDgnReports).
class TNetGrowthReport {
public:
  // Options, set by the page before Refresh.
  bool FTenDaily = false;
  bool FDiagnostic = false;
  bool FDgnReports = false;

  void Refresh(TUndoObject* ASelection, int AUnit);

  char FCode = '?';
  TModelPeriodList* FModelPeriods = nullptr;
  TPlan* FPlan = nullptr;               // null for the farm set
  TPastoralBlock* FBlock = nullptr;     // the selected block ("B")
  TCalendar* FCal = nullptr;
  bool FRangeWarning = false;
  bool FIsOffset = false;
  int FMaxRow = 11;
  int FMaxCol = 7;
  int FMaxTotRow = 0;
  float FYMax = 0;  // kg DM/ha/day

  int RowCount() const { return FMaxRow + 1; }
  int ColCount() const { return FMaxCol + 1; }

  // The table's cells after the frame gave them their basic look (2 header rows, RowCount data rows, FMaxTotRow + 1
  // total rows).
  void HeaderCell(TReportCell& ACell) const;
  // The era of data row ARow's month, for the value cells' look.
  TMonthEra RowEra(int ARow) const;
  void DataCell(TReportCell& ACell);
  void TotalCell(TReportCell& ACell);

  // The plots (AGroup 0-2): legend rows, vertical range, and the bar series in drawing order.
  static std::vector<TNetGrowthLegendRow> LegendRows(int AGroup);
  TNetGrowthRange GroupRange(int AGroup);
  std::vector<std::vector<TNetGrowthBar>> GroupSeries(int AGroup);

  // The table's lines as the grid's CSV export writes them: the column header (with AHeader), the data and the
  // totals. The plot groups are not exported.
  std::string CsvText(bool AHeader);
};
