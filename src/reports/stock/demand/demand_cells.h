#pragma once

#include "model/stock/livestock_species.h"

class TCalendar;
class TMob;
class TMobPeriodList;
class TMobPeriodSet;
class TReportCell;

// One of the demand report's two tables: a mob's daily feed demand per head by month (kg StdDM/hd/d, "Table"), or the
// same as a percentage of live weight ("Percent"). Columns: the mob's name (width 0.5 while it changes within the
// display range, else 0), the month, potential intake, maintenance, growth, pregnancy and lactation (both width 0 for
// a mob that is not female), the young (always width 0, no values) and the total. Rows: two header rows, one row a
// display month (three with ten-day rows), and "Total /hd" over the whole display range. A value shows only where
// its period set holds animals; a percentage only where the set's end live weight is above 0. Periods are read for
// the unit (−1 all units) when a cell is asked for. The report frame gives each cell its standard look first and then
// hands it here.
class TDemandCells {
public:
  explicit TDemandCells(bool APercent) : FPercent(APercent) {}

  // After a refresh: the mob (none: empty cells), its calendar, ten-day rows and the unit.
  void Update(TMob* AMob, TCalendar* ACal, bool ATenDaily, int AUnit);
  int MaxCol() const { return kMaxCol; }
  // The last data row; −1 without months.
  int MaxRow() const;
  bool NameColumnShown() const { return FNameChanges; }

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

  static constexpr int kMaxCol = 8;

private:
  void SetColumn(TReportCell& ACell) const;
  TMobPeriodList* Periods() const;
  int RowsPerMonth() const { return FTenDaily ? 3 : 1; }
  int MonthCount() const;
  // The per-head value of column ACol of a set that holds animals, kg StdDM/hd/d.
  static float PerHead(const TMobPeriodSet& ASet, int ACol);

  TMob* FMob = nullptr;       // the model's, kept no longer than to the next refresh
  TCalendar* FCal = nullptr;  // the mob's calendar
  bool FPercent;
  bool FTenDaily = false;
  int FUnit = -1;
  bool FNameChanges = false;
  bool FFemale = false;
  TSpecies FSpecies = spSheep;
};

// The caption of the young of a species' column: "Lambs", "Calves" (beef and dairy) or "Fawns".
const char* DemandYoungCaption(TSpecies ASpecies);

// A per-head value of a month as a percentage of the set's end live weight; 0 (shown blank) when that weight is not
// above 0.
float DemandPercentOfLiveWt(float APerHead, float AEndLiveWt);

// The total row: the per-head daily average over ADays, kg a head ("Table"), or that as a percentage of the display
// set's end live weight ("Percent"), 0 (blank) when that weight is not above 0.
float DemandTotal(float APerHead, int ADays, bool APercent, float AEndLiveWt);

// The left axis maximum of the demand plot by species, kg StdDM/hd/d: sheep 4, beef 20, deer 7, dairy 30.
float DemandPlotMax(TSpecies ASpecies);
