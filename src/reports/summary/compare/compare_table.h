#pragma once

#include "reports/summary/compare/compare_item_list.h"

class TPlan;
class TStoreObject;

// What every month-by-source comparison table keeps of its refresh: the compared sources of the selected object (the
// farm set's farms taking part in reports, or the farmlets of a farm's current plan or of a plan, with a "Total" when
// asked), the table's size (a row per display month or per ten-day part, a column per source after the month
// column) and whether the farmlets' include-in-report tick boxes are offered. The comparisons built on it add their
// values.
class TCompareTable {
public:
  TCompareItemList& Items() { return FItems; }
  const TCompareItemList& Items() const { return FItems; }

  // The farm set is selected and some farm's run does not cover its display range.
  bool RangeWarning() const;

  // The display month code and part (0 the month, 1-3 a ten-day part) of a table row.
  struct TRowMonth {
    int Index = 0;
    int Part = 0;
    int Code = 0;
  };
  TRowMonth RowMonth(int ARow) const;

  // Column widths when printed or written out: an excluded farmlet's column is left out (0).
  double PrintColWidth(int ACol) const;
  // A header cell's item is a farmlet under the tick boxes.
  bool TickBoxColumn(int ACol) const;

  TPlan* FPlan = nullptr;       // the compared plan; none when farms are compared
  bool FIsFarms = false;        // farms are compared: the offset flag of every month look-up
  bool FShowTickBoxes = false;  // the farmlets' tick boxes in a third header row
  bool FTenDaily = false;
  int FColCount = 1;            // item count + 1
  int FMaxCol = 0;              // item count
  int FMaxRow = 0;              // the last data row

protected:
  // Refills the items from the selected object ("A", "F" or "P"; anything else compares nothing) with a "Total" for
  // farmlets when AWithTotal, offers the tick boxes when ATickBoxes and more than two farmlets are compared, and sizes
  // the table.
  void FillItems(TStoreObject* ASelObject, bool ATenDaily, bool AWithTotal, bool ATickBoxes);

  TCompareItemList FItems;
  TStoreObject* FSelObject = nullptr;
};
