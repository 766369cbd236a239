#pragma once

class TMgtEventList;
class TReportCell;

// The cells of the management-events table: a header row and a row per treatment, nine columns (date, mob, number
// treated, treatment, product, expiry date, withholding days, safe date, comment) and no total. The report frame gives
// each cell its standard look first (first-level header, data) and then hands it here for texts, widths, alignment,
// colour and sides. The mob column shows the mob's name for an enterprise, its long name ("<enterprise>: <mob>") for
// a plan, and is hidden for a single mob.
class TMgtEventCells {
public:
  explicit TMgtEventCells(const TMgtEventList& AList) : FList(AList) {}

  // The selection's code letter (E, M, P, ...), which sizes and fills the mob column.
  void SetCode(char ACode) { FCode = ACode; }

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  void SetColumn(TReportCell& ACell) const;

  const TMgtEventList& FList;
  char FCode = 'E';
};
