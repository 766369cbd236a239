#pragma once

#include <string>

class TReportCell;
class TTransferData;

// The cells of the transfers table: a header row, a row per transfer and a total row, eight columns (date, mob,
// number in, offspring in, source, number out, offspring out, destination). An offspring column is hidden when no
// offspring moved that way at all. The report frame gives each cell its standard look first (first-level header,
// data) and then hands it here for texts, widths, alignment, colour and sides.
class TTransferCells {
public:
  explicit TTransferCells(const TTransferData& AData) : FData(AData) {}

  // After a fill: the selection's code letter (which sizes the mob column), the offspring word and the widths that
  // follow the rows.
  void Update(char ACode);

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

private:
  void SetColumn(TReportCell& ACell) const;

  const TTransferData& FData;
  char FCode = 'E';
  std::string FOffspringName = "Lambs";
  bool FNoLambsIn = true;
  bool FNoLambsOut = true;
  std::string FWideMob;
  std::string FWideSource;
  std::string FWideDest;
};
