#pragma once

#include <vector>

#include "reports/summary/compare/compare_item_list.h"

class TCalendar;
class TModelPeriodSet;
class TPlan;
class TReportCell;
class TUndoObject;

// A point of a compared cover line: day X from the start of the display range, cover Y (kg DM/ha of grazed area).
struct TCompareCoverPoint {
  float X = 0;
  float Y = 0;
};

// The left axis of the cover comparison plot, kg DM/ha.
struct TCompareCoverAxis {
  float Min = 0;
  float Max = 4200;
};

// The start and finish cover of a whole-month set, kg DM/ha.
struct TStartFinishCover {
  float Start = 0;
  float Finish = 0;
};

// The left axis over the start and finish covers of the compared sets: 1.1 × the largest, and 0.9 × the smallest
// positive one, counted from 1111.1 down so that the minimum is at most 1000. Without a set the constructed axis (0
// to 4200) stays, as the rule would otherwise give a maximum below the minimum.
TCompareCoverAxis CompareCoverAxis(const std::vector<TStartFinishCover>& ACovers);

// What the cover comparison page shows: the pasture cover of the open farms taking part in reports (the farm set,
// "A"), or of the management units of one plan that have model periods (a farm "F", its current plan, or a plan
// "P"), one column and one plot line per compared item, and "Difference" (second − first) when exactly two are
// compared. Rows are the display months of the compared calendar, or their ten-day thirds. With farms, each farm's
// months are shifted by its own year offset so that the same calendar months line up. Any other selection leaves no
// items. The item list is owned; what it points at belongs to the model.
class TCompareCoverReport {
public:
  void Refresh(TUndoObject* ASelection, bool ATenDaily);

  TCompareItemList FItems;
  TCalendar* FCal = nullptr;  // the compared calendar; null for a selection the page does not serve
  TPlan* FPlan = nullptr;     // the plan of a farm or plan selection
  char FCode = '?';
  bool FIsFarms = true;
  bool FIsOffset = false;  // farms compared with their years aligned: month captions without the year
  bool FRangeWarning = false;
  bool FTenDaily = false;
  int FMaxCol = 0;  // the item count: the last table column
  int FMaxRow = 12;

  int ItemCount() const { return FCal ? FItems.Count() : 0; }

  // The left axis (CompareCoverAxis) over the whole-month sets of the data items in the display range.
  TCompareCoverAxis Axis() const;
  // The finish cover of the item AItem at table row ARow, or the difference; false (blank) outside a compared
  // item's run range.
  bool Value(int AItem, int ARow, float& AValue) const;
  // The lines of the data items, in list order (empty vectors for the made-up items).
  std::vector<std::vector<TCompareCoverPoint>> Lines() const;

  // The table's cells after the frame gave them their basic look.
  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  const TModelPeriodSet* SetOf(const TCompareItem& AItem, int ACode, int APart) const;
  bool Covers(const TCompareItem& AItem, int ACode) const;
};
