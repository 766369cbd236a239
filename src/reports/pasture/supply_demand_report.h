#pragma once

#include <string>
#include <vector>

#include "model/calendar/month_era.h"
#include "model/land/smooth_interval.h"
#include "model/periods/intake_types.h"
#include "platform/canvas/bitmap.h"
#include "reports/summary/supplydemand/sd_data.h"

class TCalendar;
class TFarmContext;
class TLandPeriodList;
class TModelPeriodList;
class TReportCell;
class TSmoothLineList;
class TStockPeriodList;
class TUndoObject;

// The colours of the supply and demand plot (0xBBGGRR).
inline constexpr TColour kSupplyLineColour = 0x578B2E;
inline constexpr TColour kDemandLineColour = 0x8080F0;
inline constexpr TColour kDeficitShadeColour = 0xC0C0F0;
inline constexpr TColour kNegativeTextColour = 0x0000FF;

// One row of the plot's legend column: the row, its caption and swatch colour.
struct TSDLegendRow {
  int Row = 0;
  std::string Caption;
  TColour Colour = 0;
};

// The shaded gap between demand and the demand met over one smoothed period, joined to the period before: six points
// in the plot's values (X days from the first display day, Y in the report's unit).
struct TSDDeficitPolygon {
  float X[6] = {};
  float Y[6] = {};
};

// Column ACol (1-11) of the table for a filled AData, written into ACell with ADecimals, zeros blank with ABlankZero:
// supply pasture, crop, supplements, waste and total, demand pasture, supplements, deficit and total, the difference
// (red below 0) and the bought supplement, Demand.Supp × ABoughtPct, which a negative share leaves empty. Nothing for
// any other column.
void SDValueCell(TReportCell& ACell, const TSDData& AData, int ACol, float ABoughtPct, int ADecimals, bool ABlankZero);

// What the supply and demand page shows of its selection over the display range: the feed supplied (net pasture
// growth, crop residue, supplement offered, less what was wasted) against the feed the on-farm stock in the field ate
// (pasture, supplement and the unmet deficit), in the unit of FData's Code per the denominator letter FDenomCode. The
// selection is the farm set ("A", combined), a pastoral block ("B"), a farm ("F", its current plan for all units) or a
// plan ("P", for the selected unit); any other selection shows nothing. Period lists and the calendar are borrowed
// from the model and read on demand.
//
// The table ("Table" group) has 11 columns, 12 with the bought column (FBought, the "Diagnostic Reports" feature):
// month, supply pasture, crop, supplements, waste and total, demand pasture, supplements, deficit and total, the
// difference and the supplement bought. Rows are display months, or three per month in ten-day mode. The plot
// ("Plot" group) draws three smoothed daily lines: demand, demand met and supply.
class TSupplyDemandReport {
public:
  // Options, set by the page before Refresh.
  TSDData FData;                 // Housing stays ihField; Code from the units tag
  char FDenomCode = 'T';         // the denominator selector's code
  std::string FDenomCaption = " Total";  // the selector's caption (" Total", "/Graze ha", "Show")
  bool FTenDaily = false;
  bool FBought = false;          // the "Diagnostic Reports" column
  TSmoothInterval FSmooth = siDaily;

  // The selection's lists, refreshed with their pasture quality brought up from the stock.
  void Refresh(TUndoObject* ASelection, int AUnit);

  char FCode = '?';
  TStockPeriodList* FStockPeriods = nullptr;
  TLandPeriodList* FLandPeriods = nullptr;
  TModelPeriodList* FModelPeriods = nullptr;
  TCalendar* FCal = nullptr;
  const TFarmContext* FContext = nullptr;
  bool FRangeWarning = false;  // the farm set: a farm does not cover the display range
  bool FIsOffset = false;      // the farm set aligns its farms' years
  int FRowCount = 12;

  int MaxCol() const { return FBought ? 11 : 10; }
  int ColCount() const { return MaxCol() + 1; }
  // Decimals of the data and "Average" rows: none for totals ("T"), else 1.
  int Decimals() const { return FDenomCode == 'T' ? 0 : 1; }
  // "kg DM", "kg StdDM", "MJ ME" or "Stock Units", " Daily" but for stock units, then the denominator's caption.
  std::string UnitsLabel() const;

  // The table's cells after the frame gave them their basic look: texts, spans, frame lines, colours and values.
  // The header has 3 rows, the data FRowCount rows, the totals 2 rows ("Average" and "Total").
  void HeaderCell(TReportCell& ACell) const;
  // The era of data row ARow's month, for the value cells' look.
  TMonthEra RowEra(int ARow) const;
  void DataCell(TReportCell& ACell);
  void TotalCell(TReportCell& ACell);

  // The plot: the three lines rebuilt (0 demand, 1 demand met, 2 supply) from a point for every day of every stock
  // period of the whole run, smoothed by FSmooth; nothing more without both lists.
  void BuildLines(TSmoothLineList& ALines);
  // 1.1 × the largest smoothed value dated in the display range; 0 without a calendar.
  float AxisMax(const TSmoothLineList& ALines) const;
  // The deficit shading between line 0 and line 1, one polygon per smoothed period after the first.
  std::vector<TSDDeficitPolygon> DeficitPolygons(TSmoothLineList& ALines) const;
  // The display range's pasture deficit per grazed hectare is above 1.0.
  bool ShowDeficit();
  std::vector<TSDLegendRow> LegendRows();
  // Days from the first display day to ADate.
  float DayPosition(int ADate) const;

  // The table's lines as the grid's CSV export writes them: the column header (with AHeader), the data and the
  // totals. The plot group writes none.
  std::string CsvText(bool AHeader);

private:
  void DataLook(TReportCell& ACell, int AMaxRow) const;
};
