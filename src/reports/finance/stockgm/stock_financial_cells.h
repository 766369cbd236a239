#pragma once

#include <string>

class TReportCell;
class TStockFinancialData1;

// The cells of the stock gross margin page: one header row and a row per line over nine columns (three caption
// columns, number, kg per head, per kg, per head, the total and cents per kg DM). The frame gives each cell its
// standard parchment look first (first-level header; second-level header for data columns 0 to 2, data from column
// 3) and hands it here. Zero values are blank but for the dollar total.
class TStockFinancialCells {
public:
  static constexpr int kColCount = 9;

  // After a refresh: the rows shown (none: no data rows) and the currency and cent signs.
  void Update(const TStockFinancialData1* ARows, const std::string& ADollarSign, const std::string& ACentSign);

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  const TStockFinancialData1* FRows = nullptr;  // the frame's
  std::string FDollarSign = "$";
  std::string FCentSign = "c";
};
