#pragma once

#include <string>
#include <vector>

class TCalendar;
class TMob;
class TMobPeriodList;
class TMobPeriodSet;
class TMonth;

// One cell of a live-weight table: its text, its value and how it may be edited. A cell without a value (HasValue
// false) shows nothing; a shaded cell stands for a period without animals.
struct TLiveWeightCell {
  std::string Text;
  float Value = 0;
  int Decimals = 0;
  bool HasValue = false;
  bool Editable = false;
  bool Shaded = false;
  bool Header = false;  // a label or month-initial cell, in header grey
};

// The live-weight part's table over the display range's sub-months (whole months, or the three ten-day parts of a
// month the user expanded): row 0 the month initials under a "Start" label, row 1 the live weight at the end of each
// (sub-)month, row 2 the daily body-weight gain. Column 0 and 1 are the label columns, column 2 + i the display
// sub-month i. Widths are in month-width units: a whole month 1.0, each ten-day third 0.7; the table is a quarter
// wider than its months, the label columns taking that fifth (two thirds and one third of it).
//
// The table reads the mob and calendar as they stand on every call (it keeps no copies); the mob and calendar are not
// owned and may be null (then the table has no value cells). Typed values go to the model with an undo entry and a
// snapshot of the set of open farms, so the Undo command takes them back.
class TLiveWeightTable {
public:
  static constexpr int kMaxRow = 2;

  TLiveWeightTable() = default;
  TLiveWeightTable(TMob* AMob, TCalendar* ACal) { SetSource(AMob, ACal); }
  void SetSource(TMob* AMob, TCalendar* ACal);

  TMob* GetMob() const { return FMob; }
  TCalendar* GetCal() const { return FCal; }

  float GetTotWidth() const;  // the display sub-months' width × 5 / 4
  float GetLeftMarginWidth() const { return GetTotWidth() / 5; }
  int GetMaxCol() const;  // number of display sub-months + 1 (12 without a calendar)
  int GetColCount() const { return GetMaxCol() + 1; }  // the sub-months and the two label columns
  float GetColWidth(int ACol) const;  // 0 beyond the display sub-months

  // The display sub-month of a column, null for the label columns and beyond the display range.
  const TMonth* GetSubMonth(int ACol) const;
  // The month column where the first part of an expanded month starts spans its three columns.
  int GetColSpan(int ACol) const;

  // "Body Wt Gain kg/d" for beef, "BWG g/d" for the other species.
  std::string GetGainCaption() const;
  TLiveWeightCell GetCell(int ARow, int ACol, bool ALocked) const;

  // A typed value: row 1 a live weight for the model to meet at the end of the column's (sub-)month (undo element
  // "Live Weight"), row 2 a daily gain (element "Weight Gain"; grams for all but beef). False, changing nothing, where
  // the cell is not editable.
  bool SetCell(int ARow, int ACol, float AValue, bool ALocked);
  // The day (day number) on which a weight typed in the column is to be met: the (sub-)month's last day; 0 without one.
  double GetTargetDay(int ACol) const;
  // A click on a month initial (row 0) expands the run month of that code into three parts, or folds it back. False
  // elsewhere.
  bool ToggleExpanded(int ACol);

  // The period set of a (sub-)month of the mob's all-units list; null without one.
  TMobPeriodSet* GetSet(int ACode, int ASub) const;
  TMobPeriodList* GetPeriods() const;

  // The shared edits of both live-weight pages, each with its undo entry and snapshot.
  static void TypeLiveWeight(TMob& AMob, int ACode, int ASub, float ALiveWt);
  static void TypeGain(TMob& AMob, int ACode, int ASub, float ATyped);
  // Daily gain as shown: kg/d for beef, g/d otherwise.
  static float ShownGain(const TMob& AMob, float AKgPerDay);
  static int GainDecimals(const TMob& AMob);

private:
  TMob* FMob = nullptr;
  TCalendar* FCal = nullptr;
};
