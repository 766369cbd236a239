#pragma once

#include <vector>

#include "reports/stock/common/mob_name_column.h"

class TCalendar;
class TMob;
class TStockData;
class TStockPeriodList;
class TUndoObject;

// The minimum pasture cover (kg DM/ha at standard quality) that stock need so that their intake is not restricted:
// the minimum-cover accumulator's total over the standard dry matter eaten (ME eaten ÷ 10.8); 0 when nothing was
// eaten. A mob counts its intake off the farm too (AInclOffFarm), every other selection its intake on the farm.
float MinCoverOf(const TStockData& AData, bool AInclOffFarm);

// One step of the minimum cover plot: the minimum cover of a display stock period from day X0 to X1 of the display
// range.
struct TMinCoverStep {
  float X0 = 0;
  float X1 = 0;
  float Value = 0;  // kg DM/ha
};

// What the minimum cover page shows of its selection over the display range: the farm set ("A", combined), an
// enterprise ("E"), a species group ("G") or a plan ("P") for the selected unit, a farm ("F", its current plan for all
// units) or a mob ("M", all units). For a mob whose name changes within the display range the table gets a name
// column and the plot a dashed line at each change. Model objects are borrowed; another selection leaves no periods.
class TMinCoverReport {
public:
  void Refresh(TUndoObject* ASelection, int AUnit, bool ATenDaily);

  char FCode = '?';
  TStockPeriodList* FStockPeriods = nullptr;
  TCalendar* FCal = nullptr;
  TMob* FMob = nullptr;
  bool FDynamicMobName = false;
  bool FRangeWarning = false;
  bool FIsOffset = false;
  bool FTenDaily = false;
  int FMaxRow = 11;
  static constexpr int kMaxCol = 2;

  // The page follows the unit selected in the tree, except for a mob.
  bool UnitAware() const { return FCode != 'M'; }
  // The minimum cover of the set of data row ARow; 0 without periods.
  float CellValue(int ARow) const;
  std::vector<TMinCoverStep> Steps() const;
  float AxisDays() const;
  // The name column's cell of data row ARow (only with FDynamicMobName).
  TMobNameCell NameCell(int ARow) const;
  std::vector<TMobNameChange> NameChanges() const;
};

// The plot's fixed left axis: larger minimum covers are clipped.
inline constexpr float kMinCoverAxisMax = 3000;  // kg DM/ha
