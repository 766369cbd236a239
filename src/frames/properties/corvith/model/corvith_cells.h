#pragma once

#include <string>
#include <vector>

class TGridData;
class TGridRow;
class TReportCell;

// The cells of the monthly planning grid: the column layout, the column-header row, every data cell and the printed
// page header, written into a report cell that the view has already initialised (as a parchment header cell or a
// basic cell). Column 0 holds the group captions, 1 the sub-group captions, 2 the row captions and column k ≥ 3
// display month k − 3. A cell prepared with its Preview flag on is a screen cell; off, a printed or exported one.
// Refresh takes the display months, the current month and the last row from the grid's plan: call it after every
// Reload of the grid.
class TCorvithCells {
public:
  explicit TCorvithCells(TGridData& AData);

  void Refresh();

  bool Locked() const { return FLocked; }
  void SetLocked(bool AValue) { FLocked = AValue; }
  // Month code of the calendar's current month; 0 for none, when every month counts as future.
  int CurrentMonth() const { return FCurrentMonth; }
  void SetCurrentMonth(int ACode) { FCurrentMonth = ACode; }

  int ColCount() const { return static_cast<int>(FMonths.size()) + 3; }
  int MaxCol() const { return ColCount() - 1; }
  int MaxRow() const { return FMaxRow; }
  // The display month of a column; 0 for the caption columns and any column past the months.
  int MonthOfColumn(int ACol) const;
  // "" when the first month's year is 0 or less; "2024" within one year; "2023 - 2024" across years.
  std::string YearRange() const;

  void GetHeaderCell(TReportCell& ACell) const;
  void GetDataCell(TReportCell& ACell) const;
  void GetPageHeaderCell(TReportCell& ACell, const std::string& AFarmName) const;

  // Three significant figures: 0 decimals from 100 up, one more for each factor of ten below; 0 for a zero value.
  static int FeedDecimals(double AValue);

private:
  void GetMonthCell(TReportCell& ACell, TGridRow& ARow, int AMonth) const;
  void SetMobBorders(TReportCell& ACell, const TGridRow& ARow) const;
  bool AnyEventRowShown() const;

  TGridData& FData;
  std::vector<int> FMonths;  // month codes of the display range
  std::vector<std::string> FEndCaptions;
  std::vector<std::string> FInitials;
  int FFirstYear = 0;
  int FLastYear = 0;
  int FCurrentMonth = 0;
  int FMaxRow = -1;
  bool FLocked = false;
};
