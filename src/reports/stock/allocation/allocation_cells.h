#pragma once

#include <string>

#include "reports/stock/allocation/allocation_data.h"

class TCalendar;
class TLandPeriodList;
class TMonth;
class TPlan;
class TReportCell;
class TStockPeriodList;
class TStockPeriodSet;
class TStockSubData;
class TUndoObject;

// What the feed allocation report shows: each member's daily intake of standard dry matter, or its share of the
// selection's intake in percent.
enum TAllocationType { atIntake, atPercent };

// The feed allocation report of a selected enterprise or species group (members are its mobs), farm (the current
// plan's enterprises, or its farmlets when the plan shows them) or plan (its enterprises): the data of its plot and
// the cells of its table. The table has two header rows, a row per display month (three with ten-day rows: days 1-10,
// 11-20, 21 to the month's end) and the "Average" row; column 0 holds the months, column c the visible member c − 1.
//
// Intake per the denominator code (kg StdDM/day per ha), or per day in total where the farm has no area: the whole
// display range without farm area makes every value a daily total, and so does a month without it for that month's
// row; either sets NoLand, which the header and the plot read after the cells. A mob's month cell counts its intake
// off the farm too; the "Average" row and the plot count what is eaten on the farm only. Percent: a member's daily
// intake over the selection's daily on-farm intake, blank where that is not above 0. Any other selection has members
// nor periods: the header and the month column only. The model's objects are kept no longer than to the next Update.
class TAllocationCells {
public:
  // After a refresh: fills the data for the selection and unit (−1 all units) by the denominator code ADenomCode
  // whose button caption is ADenomCaption ("/Farm ha"), for the type and row layout.
  void Update(TUndoObject* ASelection, int AUnit, char ADenomCode, const std::string& ADenomCaption,
              TAllocationType AType, bool ATenDaily);

  const TAllocationData& Data() const { return FData; }
  TCalendar* Cal() const { return FCal; }
  bool NoLand() const { return FNoLand; }
  int MaxCol() const { return FMobNum; }  // the last column: the number of member columns
  int MaxRow() const { return FMaxRow; }  // the last data row; −1 without months

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

  // The plot's left axis: its maximum and caption.
  float PlotMax() const;
  std::string PlotCaption() const;
  // The member shown in legend row ARow (rows 1 to 19 name visible members 0 to 18); none elsewhere.
  const TAllocationMob* LegendMob(int ARow) const;

  static constexpr int kLegendRows = 19;

private:
  const TMonth* RowMonth(int ARow, int& ASubCode) const;
  // The member's stock periods of the unit.
  TStockPeriodList* MemberList(const TAllocationMob& AMember) const;
  // The row's set of a list: the month's (and sub-code's), or the display set for ARow < 0.
  static TStockPeriodSet* RowSet(TStockPeriodList* AList, const TMonth* AMonth, int ASubCode);
  // The denominator code for the days: the chosen one, or "T" (and NoLand) without farm area there.
  char CodeFor(int ADate1, int ADate2) const;
  void SetValue(TReportCell& ACell, const TMonth* AMonth, int ASubCode) const;
  void SetSides(TReportCell& ACell) const;

  TAllocationData FData;
  TUndoObject* FSelection = nullptr;
  char FSelCode = ' ';
  TPlan* FPlan = nullptr;                    // the plan of the selection
  TCalendar* FCal = nullptr;                 // the selection's farm's calendar
  TLandPeriodList* FLandPeriods = nullptr;   // the plan's of the unit
  TStockPeriodList* FOwnList = nullptr;      // the selection's own of the unit (the current plan's for a farm)
  int FUnit = -1;
  char FDenomCode = 'F';
  std::string FDenomCaption;
  TAllocationType FType = atIntake;
  bool FTenDaily = false;
  bool FMobMembers = false;  // members are mobs (an enterprise or a species group)
  int FMobNum = 0;
  int FMaxRow = -1;
  mutable bool FNoLand = false;
};
