#pragma once

#include <string>

class TCapValueRows;
class TReportCell;

// The cells of the capital value page: a header row, a row per line and the total row over four columns (label,
// "Open", "Close", "Change"). Zero shows blank in the lines and as 0 in the total; a value a line lacks stays empty.
// The report frame gives each cell its standard look first (first-level header; second-level header for the label,
// data for the values) and then hands it here.
class TCapValueCells {
public:
  static constexpr int kColCount = 4;

  explicit TCapValueCells(const TCapValueRows& ARows) : FRows(ARows) {}

  // After a refresh: the currency sign, and the label column's width sample taken from the rows.
  void Update(const std::string& ADollarSign);

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

private:
  void SetColumn(TReportCell& ACell) const;

  const TCapValueRows& FRows;
  std::string FDollarSign = "$";
  std::string FWideStr;
};
