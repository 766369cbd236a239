#pragma once

#include <string>
#include <vector>

#include "reports/stock/lwt/live_weight_plot_model.h"

class TCalendar;
class TMob;
class TMobPeriodList;
class TMonth;

// One cell of the performance page's live-weight table. A cell of a period without animals shows no value and takes
// the header fill (NoAnimals).
struct TProdCell {
  std::string Text;
  float Value = 0;
  int Decimals = 0;
  bool HasValue = false;
  bool Editable = false;
  bool Selectable = false;
  bool NoAnimals = false;
};

// The live-weight part of the performance page without a display: a three-row table over the display sub-periods
// (the month initials under "Start", the live weight at the end of each sub-period, the daily body-weight gain,
// grams for sheep and kilograms for the other species), the plot's axis, the month-start handles, the weighings,
// the name-change lines and the rubber line of a drag.
//
// Columns: 0 the caption (2/3 of the margin), 1 "Start" (1/3), then the display sub-periods (a whole month 1.0 wide,
// a third of an expanded month 0.7); the margin is a fifth of 5/4 of the display width, as on the intake and cover
// parts, so that the three parts' month columns line up. A typed gain records an undo entry ("", "Weight Gain", mob)
// and a snapshot of the set of open farms first. The mob and calendar are borrowed and read as they stand.
class TProdTable {
public:
  static constexpr int kRows = 3;
  static constexpr int kTableHeight = 60;  // pixels the table takes in the page's layout

  void SetSource(TMob* AMob);
  TMob* GetMob() const { return FMob; }
  TCalendar* GetCal() const { return FCal; }

  float GetTotWidth() const;  // display sub-periods' width × 5/4
  float GetMarginWidth() const { return GetTotWidth() / 5; }
  int GetColCount() const;    // the sub-periods and the two caption columns
  double GetColWidth(int ACol) const;
  // The display sub-period of a column (from 2); none elsewhere.
  const TMonth* GetSubMonth(int ACol) const;
  // The column where an expanded month's first third starts spans its three columns.
  int GetColSpan(int ACol) const;

  // The left axis's top (kg): the mature weight's eight tenths in whole hundreds plus 100, or 1.1 × the weight of
  // the adults the mob opens with when that is more; 100 without a mob.
  float GetAxisMax() const;
  // "BWG (g/d)" for sheep, "BWG (kg/d)" for the other species.
  std::string GetGainCaption() const;
  TProdCell GetCell(int ARow, int ACol, bool ALocked) const;
  // A gain typed in row 2 of a sub-period column; false, changing nothing, where the cell takes no edit.
  bool SetGain(int ACol, float AValue, bool ALocked);
  // A click on a month initial (row 0) expands the run month of that code, or folds it back; false elsewhere.
  bool ToggleExpanded(int ACol);

  // The plot: the periods' weights (x in display width units), whether the pregnancy band shows (the mob can be
  // mated by the end of the display range), the weighings, the months' handles and the name-change lines.
  std::vector<TLiveWeightSpan> Spans() const;
  bool GetShowPregnancy() const;
  std::vector<TLiveWeightMarker> Markers() const;
  // The first display month may have a handle only while the mob opens without an earlier state and the display
  // starts at the run's first month.
  bool GetCanEditInitial() const;
  // A handle at the start of each display month whose periods hold animals and whose first period opens with
  // animals, the first month only with GetCanEditInitial.
  std::vector<TLiveWeightHandle> Handles() const;
  std::vector<double> NameChanges() const;

private:
  TMobPeriodList* AllUnits() const;

  TMob* FMob = nullptr;
  TCalendar* FCal = nullptr;
};
