#pragma once

#include <string>

#include "model/calendar/month_era.h"

class TCalendar;
class TGrowthData;
class TModelPeriodList;
class TPastoralBlock;
class TPlan;
class TReportCell;
class TUndoObject;

// The denominators of the growth diagnostic page: 0 in total, 1 per grazed hectare, 2 per grazed hectare
// unweighted, 3 per total (farm) hectare, 4 "Default": the potential rates Pot1 and Pot2 per farm hectare and the
// other four per grazed hectare.
inline constexpr int kDiagnosticDefaultDenom = 4;

// The button caption for a denominator; "Default" keeps APrevious, the caption of the choice before.
std::string DiagnosticDenomCaption(int ADenom, const std::string& APrevious);
// Column ACol (1-6: Pot1, Adj1, Net1, Net2, Adj2, Pot2) of a growth record by the denominator: daily rates
// (ADaily) or totals over the record's days.
float DiagnosticGrowth(const TGrowthData& AGrowth, int ACol, int ADenom, bool ADaily);
// What the table shows of a value: magnitudes below 0.05 as 0.
float DiagnosticShown(float AValue);

// What the growth diagnostic page shows of its selection over the display range: the six daily growth rates the
// pasture model computes in turn (potential, adjusted, net), by month or ten-day third, and their totals over the
// range. The selection is the farm set ("A", combined), a pastoral block ("B"), a farm ("F", its current plan for all
// units) or a plan ("P", for the selected unit); any other shows an empty table. Lists and calendar are borrowed.
class TGrowthDiagnosticReport {
public:
  void Refresh(TUndoObject* ASelection, int AUnit, bool ATenDaily);

  int FDenom = 0;
  char FCode = '?';
  TModelPeriodList* FModelPeriods = nullptr;
  TPlan* FPlan = nullptr;            // null for the farm set
  TPastoralBlock* FBlock = nullptr;  // the selected block ("B")
  TCalendar* FCal = nullptr;
  bool FRangeWarning = false;
  bool FIsOffset = false;
  bool FTenDaily = false;
  int FMaxRow = 11;
  static constexpr int kMaxCol = 6;

  int RowCount() const { return FCal ? FMaxRow + 1 : 0; }
  // The table's cells after the frame gave them their basic look.
  void HeaderCell(TReportCell& ACell) const;
  // The era of data row ARow's month, for the value cells' look.
  TMonthEra RowEra(int ARow) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;
};
