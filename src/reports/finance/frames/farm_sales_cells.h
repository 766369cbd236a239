#pragma once

#include <string>

class TReportCell;
class TSalesFarm;

// The cells of the farm sales page: a two-row header and a row per line of the plan's sales by stock class, store
// columns 1-4 (head, live weight, price per head, total) and works columns 5-8 (head, carcass weight, price, total).
// The frame gives each cell its standard look first and hands it here; zero values are blank.
class TFarmSalesCells {
public:
  static constexpr int kColCount = 9;

  // The rows shown (the frame's), the currency sign and the works label ("Works" or "Slaughter").
  void Update(const TSalesFarm* ARows, const std::string& ADollar, const std::string& AWorksLabel);
  int RowCount() const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  const TSalesFarm* FRows = nullptr;
  std::string FDollar = "$";
  std::string FWorksLabel = "Works";
};
