#pragma once

#include <string>
#include <vector>

#include "model/land/smooth_interval.h"
#include "model/land/target.h"
#include "reports/pasture/cover_part_report.h"
#include "reports/pasture/min_cover_line.h"
#include "reports/pasture/target_band.h"

class TCalendar;
class TFarm;
class TLandPeriodList;
class TModelPeriodList;
class TPastoralBlock;
class TPlan;
class TUndoObject;

// What the pasture cover report shows of its selection over the display range: the farm set ("A", combined), a
// pastoral block ("B"), a farm ("F", its current plan for all units, or the plan's blocks combined by area with
// FBlockMean) or a plan ("P", the selected unit). The plot draws the farm's target (farm or whole plan only), the
// minimum cover line (smoothed as FSmooth asks; none with Hide, nor in the planning view when the farm hides it),
// the cover line (dashed in future months, never for the farm set) and the measured covers; the table has a row per
// display month or ten-day third with the minimum, target, start, finish and average covers and the grazing area.
// The x of the plot is the day from the display range's start. Model objects are borrowed and found again by every
// refresh; another selection keeps the scope of the last.
class TCoverReport {
public:
  TCoverReport() = default;
  TCoverReport(const TCoverReport&) = delete;
  TCoverReport& operator=(const TCoverReport&) = delete;

  void Refresh(TUndoObject* ASelection, int AUnit, bool ATenDaily);

  // Options, set by the frame before Refresh.
  bool FBlockMean = false;
  bool FCorvith = false;
  bool FInclTarget = true;  // the target is drawn; Refresh sets it for a block, a farm or a plan
  TSmoothInterval FSmooth = siDaily;

  // The scope and results of the last refresh.
  char FCode = '?';
  TFarm* FFarm = nullptr;
  TPlan* FPlan = nullptr;
  TPastoralBlock* FBlock = nullptr;
  TCalendar* FCal = nullptr;
  TModelPeriodList* FModelPeriods = nullptr;
  TModelPeriodList* FModelPeriodsForMinCover = nullptr;
  TLandPeriodList* FLandPeriods = nullptr;
  int FUnit = -1;
  bool FTenDaily = false;
  bool FInclMinimum = true;
  bool FRangeWarning = false;  // the farm set: a farm does not cover the reporting period
  bool FIsOffset = false;      // the farm set aligns its farms' years: months without the year
  TTargetStatus FTargetStatus = tsNone;
  bool FActual = true;
  bool FForecast = false;
  bool FNotFeasible = false;
  bool FMeasured = false;
  int FMaxRow = 12;
  std::vector<TCoverLegendEntry> FLegend;

  static constexpr int kMaxCol = 6;
  bool IsFarmSet() const { return FCode == 'A'; }

  // The table (group 1).
  // The header text of a column header cell.
  std::string HeaderText(int ACol, int ARow) const;
  // The target column's relative width: 0 (hidden) for the farm set.
  double TargetColWidth() const { return IsFarmSet() ? 0 : 1; }
  // A value of columns 1 and 3-6 of data row ARow; 0 where its list is missing. The minimum (column 1) is the one at
  // the end of the row's month or part, as the planning view and the pasture covers page show it for that month.
  float CellValue(int ACol, int ARow) const;
  // Column 2 of data row ARow: the target at the end of the row's month or part, as the target cover editor and the
  // planning view give it for that month (the row "Aug 25" shows the target of 31 August).
  std::string TargetCellText(int ARow) const;
  // The target column's text for a minimum and a maximum target (kg DM/ha): both rounded to whole numbers, joined by
  // " - " when they differ, the one number when they are equal and above 0, empty otherwise; no thousands separators.
  static std::string TargetText(float AMin, float AMax);

  // The plot (group 0), x in days from the display range's start.
  float AxisDays() const;
  float AxisMax() const;  // kg DM/ha: the display set's MaxCover1
  bool DrawTargetRange() const;
  bool DrawTargetLine() const;
  std::vector<TTargetBandPiece> GetTargetBand() const;
  std::vector<TLineStep> GetMinCoverPath() const;
  std::vector<TCoverStep> GetCoverLine() const;
  std::vector<TCoverMark> GetMeasurements() const;

private:
  void FillLegend();
};
