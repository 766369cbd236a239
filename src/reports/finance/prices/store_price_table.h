#pragma once

#include <string>

class TOldStorePrices;

// The layout of the store price table: one tab per species of built-in stock classes by row, and six two-month
// periods of store prices ($ per kg live weight) by column after the class name. The values come from a price set's
// store price table; a set without one shows empty cells.
struct TStorePriceTab {
  const char* Caption;  // "Sheep", "Beef", "Deer"
  int FirstClass;       // the stock class index of row 0
  int Rows;
};

class TStorePriceTable {
public:
  static constexpr int kTabs = 3;
  static constexpr int kCols = 7;     // the class name, then periods 1 (Jan-Feb) to 6 (Nov-Dec)
  static constexpr int kPeriods = 6;

  // nullptr outside 0-2.
  static const TStorePriceTab* Tab(int ATab);
  // The stock class index of a row of a tab; -1 outside the tab's rows.
  static int ClassIndex(int ATab, int ARow);
  static std::string ClassName(int ATab, int ARow);
  // "Jan-Feb" ... "Nov-Dec" for periods 1-6; empty otherwise.
  static std::string PeriodCaption(int APeriod);
  // The price of the cell (column = period); 0 without a table or outside it.
  static float Price(const TOldStorePrices* ATable, int ATab, int ARow, int ACol);
  // A price carried over from the period before is shown in italics: columns 2-6 whose value equals the column
  // before.
  static bool IsCarried(const TOldStorePrices* ATable, int ATab, int ARow, int ACol);
};
