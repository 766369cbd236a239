#pragma once

#include <string>

class TCalendar;
class TPlanFinancialPeriodList;
class TReportCell;
class TReportFarm;

// The cells of the cash forecast: three caption columns, one column per display month (headed by the month's initial)
// and the total, over one header row and a row per cash statement row. The total column shows the row's value; a
// month column reads that month's set of the financial list as the page paints (zero and missing months blank), the
// row known by its Tag. The report frame gives each cell its standard look first and hands it here.
class TCashFlowCells {
public:
  // After a refresh: the rows shown (none: no rows), the calendar whose display months are the columns, the list the
  // month cells read (none: blank months) and the currency sign.
  void Update(const TReportFarm* ARows, TCalendar* ACal, TPlanFinancialPeriodList* AList,
              const std::string& ADollarSign);
  int ColCount() const;
  int RowCount() const;
  // The month cell's value; false when the month has no period set.
  bool MonthValue(int ATag, int AMonth, float& AValue) const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  int MonthCount() const;

  const TReportFarm* FRows = nullptr;         // the frame's
  TCalendar* FCal = nullptr;                  // the model's
  TPlanFinancialPeriodList* FList = nullptr;  // the model's
  std::string FDollarSign = "$";
};
