#pragma once

#include <string>

#include "reports/stock/lwt/live_weight_table.h"

class TCalendar;
class TMob;
class TMonth;

// The target live-weight editor's table: one column per whole display month after two label columns (the second,
// "Start", for the month before the display range) and a right margin column; rows: the month initials, then the
// target, the range above and the range below, in kg live weight, from the mob's target object. Widths in month-width
// units: the months take two thirds of the table (a miniature: four fifths), the label columns and the margin a sixth
// each (a miniature: the label columns a fifth and no margin). Edits record "Target Live Wt" and snapshot the set of
// open farms. The mob and calendar are not owned.
class TTargetLwtTable {
public:
  static constexpr int kMaxRow = 3;

  TTargetLwtTable() = default;
  void SetSource(TMob* AMob, TCalendar* ACal, bool AMiniature);

  float GetTotWidth() const;
  float GetLeftMarginWidth() const;
  float GetRightMarginWidth() const;
  int GetMaxCol() const;  // the right margin column: display months + 2 (14 without a calendar)
  int GetColCount() const { return GetMaxCol() + 1; }
  float GetColWidth(int ACol) const;
  // The month code a column edits: the month before the display range for column 1; 0 outside the months.
  int GetCode(int ACol) const;

  TLiveWeightCell GetCell(int ARow, int ACol, bool ALocked) const;
  bool SetCell(int ARow, int ACol, float AValue, bool ALocked);

private:
  const TMonth* DisplayMonth(int ACol) const;

  TMob* FMob = nullptr;
  TCalendar* FCal = nullptr;
  bool FMiniature = false;
};
