#pragma once

#include <string>

// The layout of the animal health cost table: three species blocks side by side, each a column of built-in stock
// class names and a column of costs ($ per head per year), over twelve rows. Row r of a block shows the class of
// index first + r while r is below the block's row count; the rows below are shaded and hold nothing.
struct THealthPriceBlock {
  const char* Heading;     // "Sheep", "Beef", "Deer"
  int FirstClass;          // the stock class index of row 0
  int Rows;                // the rows the block uses
  const char* NameSample;  // the longest name, which sizes the name column
};

class THealthPriceTable {
public:
  static constexpr int kCols = 6;
  static constexpr int kRows = 12;
  static constexpr int kHeaderRows = 2;

  // The block of a column (0-1 sheep, 2-3 beef, 4-5 deer); nullptr outside 0-5.
  static const THealthPriceBlock* BlockOfCol(int ACol);
  // Whether the column holds costs (1, 3, 5) rather than names.
  static bool IsCostCol(int ACol) { return ACol % 2 == 1; }
  // The stock class index shown at the cell; -1 past the block's rows or outside the table.
  static int ClassIndex(int ARow, int ACol);
  // The stock class's name, or empty for a cell that shows no class.
  static std::string ClassName(int ARow, int ACol);
  // The column header's text: row 0 the title across, row 1 the block headings and the cost unit.
  static std::string HeaderText(int ARow, int ACol, const std::string& ADollarSign);
};
