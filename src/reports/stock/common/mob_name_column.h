#pragma once

#include <string>
#include <vector>

class TMonthRange;
class TMonthlyString;

// The mob-name column of the monthly stock tables and the name-change lines of their plots, over a mob's names by
// month (TMob::GetNames) and a display range. A table shows the column only while the name takes another value in
// some display month after the first; each name then sits in one cell spanning the months it stays in force, three
// rows a month when the table has ten-day rows.

// Whether the name in force changes between the first and the last display month.
bool MobNameVaries(const TMonthlyString& ANames, const TMonthRange& ADisplay);

// The name cell of a data row.
struct TMobNameCell {
  bool Starts = false;  // a name cell begins on this row; the rows it spans below draw nothing of their own
  std::string Name;     // the name in force at the row's month
  int RowSpan = 0;      // rows, to the last display month at most
};

// The name cell of data row ARow of a table with ARowsPerMonth rows a month (1, or 3 for ten-day rows): a cell starts
// on the first row of the first display month and of every month whose name in force differs from the month
// before's. Rows outside the display range start nothing.
TMobNameCell MobNameCellAt(const TMonthlyString& ANames, const TMonthRange& ADisplay, int ARow, int ARowsPerMonth);

// A month at which a plot draws its dashed name-change line.
struct TMobNameChange {
  int MonthCode = 0;
  float Day = 0;  // days from the first day of the display range to the month's first day
};

// Every display month after the first whose name in force differs from that of the month before it; none when the
// name does not vary over the display range.
std::vector<TMobNameChange> MobNameChanges(const TMonthlyString& ANames, const TMonthRange& ADisplay);
