#pragma once

#include "reports/stock/lwt/live_weight_table.h"

class TCalendar;
class TMob;
class TMonth;

// The housing page's four-row table over the display sub-months: row 0 the (sub-)month initials under "End of Month",
// then the head in the shed ("In Shed", the one row that may be typed), on pasture ("OnPasture") and in all ("Total")
// in the last period of each (sub-)month. Column 0 holds the labels, a fifth of the table's width; column 1 + i the
// display sub-month i, in month-width units (a whole month 1.0, a ten-day third 0.7).
//
// Reads the mob and calendar as they stand on every call; neither is owned, either may be null.
class TLocationTable {
public:
  static constexpr int kRows = 4;

  void SetSource(TMob* AMob, TCalendar* ACal);

  float GetTotWidth() const { return FWeights.GetTotWidth(); }  // the display sub-months' width × 5 / 4
  float GetMarginWidth() const { return GetTotWidth() / 5; }
  int GetColCount() const;  // the label column and the display sub-months (13 without a calendar)
  float GetColWidth(int ACol) const;
  const TMonth* GetSubMonth(int ACol) const;  // null for the label column and beyond the display range
  int GetColSpan(int ACol) const;             // the first third of an expanded month spans its three columns

  TLiveWeightCell GetCell(int ARow, int ACol, bool ALocked) const;
  // A head count typed in the in-shed row: the shed move on the (sub-)month's first day, or a new one, sets the shed to
  // the number (negative typed numbers set 0). No undo entry of its own: the page's refresh entry covers it. False,
  // writing nothing, where the cell is not editable.
  bool SetInShed(int ACol, float AHead, bool ALocked);
  // The run month of the column's code expanded into thirds or folded back; false outside the sub-month columns.
  bool ToggleExpanded(int ACol);

private:
  TMob* FMob = nullptr;
  TCalendar* FCal = nullptr;
  TLiveWeightTable FWeights;
};
