#pragma once

#include <string>

#include "model/calendar/month_era.h"

class TCalendar;
class TCustomReportField;
class TCustomReportItem;
class TCustomReportItemList;
class TCustomReportTemplate;
class TReportCell;

// Where a report row of the custom report falls: its block, the row's index within it, the block's field of that
// row, the rows the label cells span from it and whether it is the block's first or last row.
struct TCustomRowPlace {
  TCustomReportItem* Item = nullptr;
  int RowInItem = 0;
  TCustomReportField* Field = nullptr;
  int RowSpan = 1;
  bool First = false;
  bool Last = false;
};

// The cells of the custom report: one header row and the rows of the blocks, columns 0-2 the enterprise, the mob and
// the value's caption, then one column per month of the calendar's display range. Column 0 is hidden on an
// enterprise or a mob page. Values are read for the unit (−1 all units) when a cell is asked for. The report frame
// gives each cell its standard look first (first-level header; second-level header in columns 0-2 of the rows, data
// in the months) and then hands it here.
class TCustomReportCells {
public:
  TCustomReportCells(const TCustomReportTemplate& ATemplate, const TCustomReportItemList& AItems)
      : FTemplate(ATemplate), FItems(AItems) {}

  // After a fill: the selection's code letter, the calendar whose display range gives the months (none: no months),
  // the farm's currency sign and the unit.
  void Update(char ACode, TCalendar* ACal, const std::string& ADollarSign, int AUnit);
  int ColCount() const;
  TCustomRowPlace LocateRow(int ARow) const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  // The era of the display month of a data column; meNone for the label columns and without a calendar.
  TMonthEra ColumnEra(int ACol) const;

private:
  bool NameColumnHidden() const { return FCode == 'E' || FCode == 'M'; }
  void LabelCell(TReportCell& ACell, const TCustomRowPlace& APlace) const;
  void MonthCell(TReportCell& ACell, const TCustomRowPlace& APlace, int AMonthCode) const;

  const TCustomReportTemplate& FTemplate;
  const TCustomReportItemList& FItems;
  char FCode = 'F';
  TCalendar* FCal = nullptr;  // the model's, kept no longer than to the next fill
  std::string FDollarSign = "$";
  int FUnit = -1;
};
