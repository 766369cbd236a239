#pragma once

#include <string>

class TReportCell;
class TTaxValueGroup;
class TTaxYear;

// The table of one tax year's values: 4 columns × 15 rows, captions in columns 0 and 2 and values (money per head)
// in columns 1 and 3. Rows 0 to 7 are sheep (column 1) and beef (column 3), rows 8 to 14 red deer and wapiti; rows
// 0 and 8 hold the group titles over two columns. Value k of a group is shown in row k + 1 (or k + 9).
namespace tax_year_table {

inline constexpr int kColCount = 4;
inline constexpr int kRowCount = 15;

// The caption of a caption cell (a title row carries the currency sign); empty for a value cell.
std::string Caption(int ACol, int ARow, const std::string& ADollarSign);

// Where a value cell's edit is written: the year's group and the value's index in it. Null for a caption cell, a
// title row or a cell outside the table.
TTaxValueGroup* ValueGroup(const TTaxYear& AYear, int ACol, int ARow, int& AIndex);

// The look and text of a data cell, after the frame's edit look: editable white cells unless locked, the table's
// outer rules, titles bold and centred over two columns, captions then in the second-level header look
// (AHeaderLook, the frame's). AMaxRow is the last row shown (7 without deer, else 14).
void DataCell(TReportCell& ACell, const TTaxYear* AYear, int AMaxRow, bool ALocked, const std::string& ADollarSign,
              void (*AHeaderLook)(TReportCell&));

// An edited value cell's text written into the year: a blank cell stores 0, a number is stored as typed (no range).
// A text that is not a number is reported with the grid's message and nothing is stored. Other cells store nothing.
// True when a value was stored.
bool StoreEdit(TTaxYear& AYear, int ACol, int ARow, const std::string& AText);

}  // namespace tax_year_table
