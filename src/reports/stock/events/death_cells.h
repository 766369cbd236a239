#pragma once

#include <string>

class TDeathRecordList;
class TReportCell;

// The cells of the deaths table: a header row, a row per record and a total row, four columns (date, mob, number,
// comment). The report frame gives each cell its standard look first (first-level header, data) and then hands it
// here for texts, widths, alignment, colour and sides.
class TDeathCells {
public:
  explicit TDeathCells(const TDeathRecordList& AList) : FList(AList) {}

  // After a fill: the selection's code letter (which sizes the mob column) and the widest name and comment.
  void Update(char ACode);

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

private:
  void SetColumn(TReportCell& ACell) const;

  const TDeathRecordList& FList;
  char FCode = 'E';
  std::string FWideName;
  std::string FWideComment;
};
