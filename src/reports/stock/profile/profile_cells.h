#pragma once

#include <string>

#include "model/calendar/month_era.h"

class TCalendar;
class TMob;
class TMobPeriodList;
class TMobPeriodSet;
class TMonth;
class TReportCell;
class TStockFinancialPeriodList;

// The table of a mob's profile: two header rows, a row per display month (the mob's name in force, the month's start
// date, then the number, the body, conceptus, fleece and live weights, age, stock classes, class code, price class and
// capital value at the month's start, the head housed and the financial capital values), and the "Final" and
// "Average" rows. The last column is 15 on a United Kingdom farm (no financial capital values), else 18. Columns that
// do not apply are given width 0: the name column unless the name changes within the display range, conceptus
// without one, fleece but for sheep, the class code and name always. Periods are read for the unit (−1 all units)
// when a cell is asked for. The report frame gives each cell its standard look first (first-level header;
// second-level header in columns 0-1 of the rows and totals, data elsewhere) and then hands it here.
class TMobProfileCells {
public:
  // After a refresh: the mob (none: empty cells), its calendar, whether the farm is in the United Kingdom, its
  // currency sign and the unit.
  void Update(TMob* AMob, TCalendar* ACal, bool AUK, const std::string& ADollarSign, int AUnit);
  int MaxCol() const { return FMaxCol; }
  int MonthCount() const;
  bool NameColumnShown() const { return FNameChanges; }

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  // The era of the display month of a data row; meNone without a mob or a month there.
  TMonthEra RowEra(int ARow) const;
  void TotalCell(TReportCell& ACell) const;

private:
  void SetColumn(TReportCell& ACell) const;
  void SetSides(TReportCell& ACell) const;
  const TMonth* DisplayMonth(int AIndex) const;
  TMobPeriodList* Periods() const;
  TStockFinancialPeriodList* Financial() const;
  void MonthValue(TReportCell& ACell, const TMonth& AMonth) const;
  void FinalValue(TReportCell& ACell) const;
  void AverageValue(TReportCell& ACell) const;
  void SetAge(TReportCell& ACell, int AMonthCode) const;

  TMob* FMob = nullptr;       // the model's, kept no longer than to the next refresh
  TCalendar* FCal = nullptr;  // the mob's calendar
  int FMaxCol = 18;
  std::string FDollarSign = "$";
  int FUnit = -1;
  bool FNameChanges = false;
  bool FConceptus = false;
  bool FSheep = false;
};
