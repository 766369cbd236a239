#pragma once

#include <string>
#include <vector>

#include "model/calendar/month_era.h"
#include "platform/canvas/bitmap.h"
#include "reports/pasture/cover_part_report.h"

class TCalendar;
class TFarm;
class TModelPeriodList;
class TPastureSite;
class TPlan;
class TReportCell;
class TUndoObject;

// The colour of the farm's own modelled growth line and its legend swatch, RGB (64, 64, 255).
inline constexpr TColour kThisFileColour = 0xFF4040;
inline constexpr const char* kThisFileCaption = "This File";

// A row of the comparison legend: the row, its caption, its swatch colour, and whether a close box beside it removes
// curve Curve (-1 for the farm's own row).
struct TGrowthCompareLegendRow {
  int Row = 0;
  std::string Caption;
  TColour Colour = 0;
  int Curve = -1;
};

// What the growth comparison page shows of a farm ("F") or a plan ("P"): the farm's modelled potential growth (per
// farm hectare per day, all units) beside the farm's list of pasture curves, as plot geometry, legend rows and a
// table of one row per month of the display range (at most twelve, or three thirds each in ten-day mode) and one
// column per curve after "This File", with a total row. Any other selection shows the "This File" column alone, empty.
// Lists and calendar are borrowed from the model. Removing a curve is undoable through the farm's list.
class TGrowthCompareReport {
public:
  bool FTenDaily = false;  // set by the page before Refresh

  void Refresh(TUndoObject* ASelection);

  TUndoObject* FSelection = nullptr;  // of the last refresh
  TPlan* FPlan = nullptr;
  TFarm* FFarm = nullptr;
  TModelPeriodList* FModelPeriods = nullptr;
  TCalendar* FCal = nullptr;
  int FMaxRow = 11;
  int FMaxCol = 1;

  int RowCount() const { return FMaxRow + 1; }
  int ColCount() const { return FMaxCol + 1; }
  int CurveCount() const;
  TPastureSite* Curve(int AIndex) const;

  // The table's bands (3 header rows, RowCount data rows, one total row) after the frame gave each cell its basic
  // look.
  void HeaderCell(TReportCell& ACell) const;
  // The era of data row ARow's month, for the value cells' look.
  TMonthEra RowEra(int ARow) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

  // The legend column of the plot: "This File" on row 1, curve r - 2 on row r.
  std::vector<TGrowthCompareLegendRow> LegendRows() const;
  // A click on the close box of legend row ARow: deletes its curve from the farm's list, an undo step ("Delete",
  // "Growth Curve", the caption) with the farm snapshotted first; false for a row without one.
  bool CloseBoxClick(int ARow);

  // The top of the plot's left axis: the display set's plot maximum (60 without a model).
  float PlotMax() const;
  // The farm's own line through the middle of each whole display month, x in days from the display start, dashed in
  // future months.
  std::vector<TCoverStep> FarmLine() const;

  // The lines of the table as the grid's CSV export writes them.
  std::string CsvText(bool AHeader) const;
};

// A curve's annual total, kg DM/ha: the sum over the calendar months with a whole-month value of the rate × the
// month's days in a year of 365 days; false for a range curve, which has no total.
bool CurveAnnualTotal(const TPastureSite& ASite, double& ATotal);
