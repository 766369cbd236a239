#pragma once

#include <string>
#include <vector>

class TKPI;
class TMonthRange;
class TReportCell;

// The table of the KPI list page for one indicator: a header of "Month", "Total", "Denom", "Mean", "Start" and
// "Finish" spanning two rows, a row per display month (or three per month, one per ten-day part, the month's text on
// the first spanning all three and grey rules fencing each month), and a total row over every period. Without an
// indicator the value columns stay empty. The report frame gives each cell its standard look first.
class TKPIListCells {
public:
  static constexpr int kMaxCol = 5;

  // After a refresh: the chosen indicator (none), the display range (none: no rows; its months are copied) and the
  // row kind.
  void Update(const TKPI* AKPI, const TMonthRange* ADisplay, bool ATenDaily);
  void SetKPI(const TKPI* AKPI) { FKPI = AKPI; }
  int RowCount() const;

  // The month code and sub-code of a data row (sub-code 0 for month rows); code 0 outside the range.
  void RowPeriod(int ARow, int& AMonthCode, int& ASubCode) const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

private:
  void ValueCell(TReportCell& ACell, int AMonthCode, int ASubCode) const;

  struct TRowMonth {
    int Code = 0;
    std::string Caption;  // " mmm yy"
  };
  const TRowMonth* MonthAt(int ARow) const;

  const TKPI* FKPI = nullptr;  // the frame's set's; found again by name after every refill
  std::vector<TRowMonth> FMonths;
  bool FTenDaily = false;
};
