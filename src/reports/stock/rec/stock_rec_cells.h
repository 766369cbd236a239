#pragma once

#include <string>
#include <vector>

class TCalendar;
class TReportCell;
class TStockRecRowList;

// The cells of the stock reconciliation's two tables over the joined rows: "Reconciliation" (12 columns: the class,
// then Open, Age Out, Age In, Born, Wean, Die, Buy, Sell, Tr. In, Tr. Out, Close) and "Numbers by Month" (the class,
// then one column per display month). Neither table has column headers: every species block opens with its own header
// row. The frame gives each cell its standard look first (the first-level header look on header rows, the
// second-level one in column 0, else the data look) and hands it here for texts, widths, borders and fill.
class TStockRecCells {
public:
  static constexpr int kRecColCount = 12;

  // After a fill: the rows (none: no rows), the calendar whose display months head the monthly table, and whether
  // farms are combined with aligned years (month names without years).
  void Update(const TStockRecRowList* ARows, const TCalendar* ACal, bool AAlignedNames);

  int RowCount() const;
  int MonthCount() const { return static_cast<int>(FMonthCodes.size()); }
  bool IsHeaderRow(int ARow) const;
  // The title of display month AIndex in a header row: its initial over more than 14 months, else its short caption.
  const std::string& MonthLabel(int AIndex) const { return FMonthLabels.at(static_cast<size_t>(AIndex)); }

  void ReconciliationCell(TReportCell& ACell) const;
  void MonthCell(TReportCell& ACell) const;

private:
  // Borders, fill and number format common to both tables; ALastCol takes the heavy right border.
  void SetLook(TReportCell& ACell, int ALastCol) const;

  const TStockRecRowList* FRows = nullptr;
  std::vector<int> FMonthCodes;
  std::vector<std::string> FMonthLabels;
};
