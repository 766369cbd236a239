#pragma once

#include <string>
#include <vector>

class TFarm;
class TReportCell;

// The farm exclusions grid: a column per July-June year of the display range (headed "2023-24" for the year ending
// in June 2024) and 15 rows, one per exclusion flag of the farm (supply, demand, financial, then scanning, tailing or
// marking, weaning and financial of sheep, beef and deer). Only the farm rows and each species' financial row can be
// ticked; the reproduction rows are shaded. A tick is written into the farm's exclusions for the column's year at once.
// The frame gives each cell the basic cell look first and then hands it here.
class TExclusionsCells {
public:
  static constexpr int kRowCount = 15;

  // After a refresh: the farm shown (none: no year columns), and whether the page is locked.
  void Update(TFarm* AFarm, bool ALocked);
  // The July-June years of the display range, in order, each once (named by the year they end in).
  const std::vector<int>& Years() const { return FYears; }
  int ColCount() const { return 2 + static_cast<int>(FYears.size()); }
  // Rows 0-2, 6, 10 and 14.
  static bool IsTickRow(int ARow);
  // "2023-24" for the year ending in 2024.
  static std::string YearCaption(int AJulJunYear);

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  // A tick set or cleared in a year column: written for that row's flag and the column's year. False elsewhere.
  bool DataEdited(int ACol, int ARow, bool AValue);

private:
  TFarm* FFarm = nullptr;  // not owned
  bool FLocked = false;
  std::vector<int> FYears;
};
