#pragma once

#include <string>

class TProductEventList;
class TReportCell;

// The cells of the shearing and velvet reports: two header rows, a row per harvest and a total row, ten columns
// (date, mob, head, product per head and in all, income per kg, per head and in all, cost per head and in all). The
// report frame gives each cell its standard look first (first-level header for shearings, second-level for velvet;
// data) and hands it here for texts, numbers, widths, colours and rules. The mob column shows the mob's name for an
// enterprise and its long name for a farm or a plan; it is hidden for a single mob and empty for a species group.
// The money headings carry the farm's currency sign.
class TProductEventCells {
public:
  explicit TProductEventCells(const TProductEventList& AList) : FList(AList) {}

  // The selection's code letter (M, E, G, F, P), which sizes and fills the mob column.
  void SetCode(char ACode) { FCode = ACode; }
  void SetCurrency(const std::string& ASign) { FCurrency = ASign; }

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

private:
  void SetColumn(TReportCell& ACell) const;

  const TProductEventList& FList;
  char FCode = 'E';
  std::string FCurrency = "$";
};
