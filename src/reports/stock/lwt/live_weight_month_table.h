#pragma once

#include <string>

#include "reports/stock/lwt/live_weight_table.h"

class TCalendar;
class TMob;
class TMonth;

// The earlier live-weights page's table: one row per display month (always whole months), five columns: the mob's
// name where it changes (hidden when the name holds over the display range), the month, its opening live weight, its
// daily gain (kg/d for beef, g/d otherwise) and its closing live weight; four header rows. The gain and the closing
// weight are typed as on the live-weight part, with the same undo entries. The mob and calendar are not owned.
class TLiveWeightMonthTable {
public:
  static constexpr int kCols = 5;
  static constexpr int kHeaderRows = 4;

  TLiveWeightMonthTable() = default;
  TLiveWeightMonthTable(TMob* AMob, TCalendar* ACal) { SetSource(AMob, ACal); }
  void SetSource(TMob* AMob, TCalendar* ACal);

  int GetRowCount() const;  // display months (12 without a calendar)
  const TMonth* GetMonth(int ARow) const;
  // The name column shows only when the mob's name changes within the display range.
  bool GetShowNames() const;
  float GetColWidth(int ACol) const;  // the name column 0 or 0.5; the others 1

  // Header row ARow (0-3) of column ACol.
  std::string GetHeader(int ARow, int ACol) const;
  // A data cell; column 0 carries the name in force and, in RowSpan, how many months it lasts.
  TLiveWeightCell GetCell(int ARow, int ACol, bool ALocked) const;
  int GetNameSpan(int ARow) const;
  // Column 3 a gain, column 4 a closing weight; false, changing nothing, where the cell is not editable.
  bool SetCell(int ARow, int ACol, float AValue, bool ALocked);

private:
  TMob* FMob = nullptr;
  TCalendar* FCal = nullptr;
  TLiveWeightTable FTable;  // the shared reads and edits
};
