#pragma once

#include <string>

class TProdData;
class TProdDataList;
class TReportCell;

// The cells of the weight reconciliation: a title row, one row per production tree (a mob or an enterprise) and the
// total row, twelve columns of live weight in kg over the display range: the name, Open, Wean In, Wean Out, Die
// (died and lost less found, in grey), Buy, Sell, Shear, Tr. In, Tr. Out, Close and Net Produced. The frame gives
// each cell its standard look first (first-level header for titles, second-level in column 0, else data) and hands
// it here.
class TWeightRecCells {
public:
  static constexpr int kColCount = 12;
  static constexpr unsigned kDieColour = 0x808080;  // the grey of the "Die" column

  // After a fill: the rows, the total (none: no rows) and the widest row name.
  void Update(const TProdDataList* ARows, const TProdData* ATotal);

  int RowCount() const;
  // The column's live weight in kg of a tree's display range.
  static float Value(const TProdData& AData, int ACol);

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

private:
  void SetColumn(TReportCell& ACell) const;
  void SetValue(TReportCell& ACell, const TProdData& AData) const;

  const TProdDataList* FRows = nullptr;
  const TProdData* FTotal = nullptr;
  std::string FWideName;
};
