#pragma once

class TFarmDayList;
class TPlan;
class TReportCell;

// The table of the whole-farm pasture model's days of a plan: two header rows, then one row per simulated day with
// its date, the growth rate, gross and net growth as the model computed them ("Base") and as fitted to the plan's
// covers ("Adj."), and the fitted decay, each with 1 decimal (kg DM/ha/day). Without a plan, or for a plan whose
// model has no days, only the header is shown. The report frame gives each cell its standard look first (first-level
// header, data) and then hands it here.
class TModelDaysCells {
public:
  static constexpr int kMaxCol = 7;

  // After a refresh: the plan shown (none: no rows). Reading the plan's days brings its model up to date.
  void Update(TPlan* APlan);
  int RowCount() const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  TFarmDayList* FDays = nullptr;  // the plan's model's, kept no longer than to the next refresh
};
