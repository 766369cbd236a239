#pragma once

class TReportCell;
class TYTDData;

// The cells of the year-to-date page: two header rows over six columns (index, name, year to date, forecast, units,
// hint) and one data row per indicator in index order. The frame gives each cell its parchment look first (first-level
// header, data) and hands it here. The indicators below 100 (the sums) are written in fuchsia, the ratios in black.
class TYTDCells {
public:
  static constexpr int kMaxCol = 5;
  static constexpr int kColCount = kMaxCol + 1;

  void Update(const TYTDData* AData) { FData = AData; }

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  const TYTDData* FData = nullptr;  // the frame's
};
