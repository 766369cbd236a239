#pragma once

#include <string>
#include <vector>

class TReportCell;
class TSalesData;

// The cells of the sales comparison: three header rows and the lines of the farm set's class list (three per class
// or species total: head, weight, price), a caption and a field column, then a store and a works column per farm
// and, with exactly two farms, the second minus the first. The frame gives each cell its standard look first and
// hands it here; zero values are blank.
class TCompareSalesCells {
public:
  // The data (the frame's), each farm's compare farm and scenario names, the works label.
  void Update(const TSalesData* AData, std::vector<std::pair<std::string, std::string>> ANames,
              const std::string& AWorksLabel);
  int ColCount() const;
  int RowCount() const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  // The value of a farm column (farm AFarm, or the difference for AFarm = -1) of line ARow.
  float Value(int ARow, int AFarm, bool AWorks) const;

private:
  const TSalesData* FData = nullptr;
  std::vector<std::pair<std::string, std::string>> FNames;
  std::string FWorksLabel = "Works";
};
