#pragma once

#include <array>

class TCalendar;
class TModelData;
class TModelPeriodList;
class TReportCell;
class TUndoObject;

// One row of the growth-rate targets table: the target shares of green, stem and dead material the pasture model
// aimed for (%), the shares it started the period with (%), and the decay (kg DM/ha/day of grazed area).
struct TPGRTargetRow {
  std::array<float, 3> Target{};  // green, stem, dead
  std::array<float, 3> Model{};
  float Decay = 0;
};

// The targets of a model record: the target green and stem shares for its second day (day 1) on the controlled area
// alone, dead the rest; the start green, stem and dead covers as shares of their sum (the plain covers per grazed
// hectare when the sum is not above 0); the daily decay per grazed hectare.
TPGRTargetRow PGRTargetRow(const TModelData& AData);

// What the growth-rate targets page lists: every model period of a pastoral block ("B"), of a farm's current plan
// for all units ("F") or of a plan for the selected unit ("P"), over the whole run, one row each. The farm set ("A")
// marks the title combined and, like any other selection, lists nothing. Lists and calendar are borrowed.
class TPGRTargetsReport {
public:
  void Refresh(TUndoObject* ASelection, int AUnit);

  char FCode = '?';
  TModelPeriodList* FModelPeriods = nullptr;
  TCalendar* FCal = nullptr;
  int FMaxRow = -1;
  static constexpr int kMaxCol = 7;

  int RowCount() const { return FMaxRow + 1; }
  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
};
