#pragma once

class TOvnData;
class TReportCell;

// The table of the Oresvane page: a two-row header ("Index" over the record count, "Name", "Value", "Units" and the
// hint column) and one row per indicator of the set in its order, with its number, name, value (a date indicator as
// "dd-mmm"), units and formula hint. Indicators numbered below 100 (the diagnostic ones) are written in fuchsia, and
// the hint column always is; odd rows are shaded. The relative column widths are 1, 2, 1, 1 and 3. The report frame
// gives each cell its standard header or data look first and then hands it here.
class TOresvaneCells {
public:
  static constexpr int kMaxCol = 4;

  // The set shown (none: no rows); the frame's, refilled on every refresh.
  void Update(const TOvnData* AData) { FData = AData; }
  int RowCount() const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  const TOvnData* FData = nullptr;
};
