#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/land/smooth_interval.h"
#include "platform/canvas/bitmap.h"
#include "reports/pasture/cover_part_report.h"
#include "reports/pasture/min_cover_line.h"

class TCalendar;
class TFarm;
class TModelPeriodList;
class TMonth;
class TPlan;
class TReportCell;
class TUndoObject;

// One box of the calibration checklist: hidden boxes do not hold OK back.
struct TCalibrationCheck {
  bool Visible = true;
  bool Checked = false;
};

// OK (and with it dragging and typing) is allowed once every visible box is ticked: "Stock Numbers", "Live Weight
// Gains", "Supplementary Feeding", "Block Growth Rates", "Milk Production", "Condition Score Profiles".
bool CalibrationChecklistDone(const std::array<TCalibrationCheck, 6>& AChecks);

// A drag handle of the calibration plot: at the end of a display month or ten-day third, on the modelled cover there.
struct TCalibrationHandle {
  float X = 0;  // month width units from the display start
  float Y = 0;  // kg DM/ha
  int Code = 0; // month code × 10 + part (0 a whole month, 1-3 a third)
};

// The minimum cover line's colour where feed demand is met on the calibration plot.
inline constexpr TColour kCalibrationFeasible = 0xA4A0A0;

// What the pasture calibration page shows of a plan (a farm gives its current plan, a pastoral block its plan): the
// modelled cover at each display month end, the minimum cover line and a table of month-end covers and potential
// growth rates. Dragged or typed covers are written into the plan's cover log at the month ends, so the model fits the
// growth rates to them; a cover of 0 or less removes that month end's point. Closing strips the actual covers, which
// freezes the fitted growth rates into the blocks. Model objects are borrowed and found again by every refresh.
class TCalibrationReport {
public:
  void Refresh(TUndoObject* ASelection);

  TSmoothInterval FSmooth = siDaily;  // the minimum cover's smoothing
  bool FEnabled = false;              // the checklist is done: handles drawn, covers editable

  TPlan* FPlan = nullptr;
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  TModelPeriodList* FModelPeriods = nullptr;
  float FTotWidth = 0;         // month width units
  float FLeftMarginWidth = 0;  // month width units
  int FMaxCol = 13;

  int ColCount() const { return FMaxCol + 1; }
  double ColWidth(int ACol) const;
  // The display sub-month of table column ACol (from 1).
  TMonth* ColMonth(int ACol) const;

  // "Feasible" (blue) or "Not Feasible" (red) for the plan's display set; empty without a plan.
  std::string StatusText() const;
  TColour StatusColour() const;

  // The table's 3 rows after the frame gave the cell its basic look.
  void TableCell(TReportCell& ACell) const;
  // A cover typed into row 1: written at the end of the column's month, without an undo entry; false for a cell that
  // takes no edit.
  bool EditCell(int ACol, int ARow, float AValue, bool ALocked);

  // The plot, x in month width units of the display sub-months.
  float AxisMax() const;  // the larger of 2000 and the display set's plot maximum of cover
  std::vector<TLineStep> MinCoverPath() const;
  std::vector<TCoverStep> CoverLine() const;
  std::vector<TCalibrationHandle> Handles() const;  // none until the checklist is done

  // A drag's start: the undo entry ("Calibrate", "Cover", the plan's name) and the plan's snapshot; false when the
  // page is locked, the checklist not done or there is no plan.
  bool StartDrag(bool ALocked);
  // A drag's end: every handle's cover written at its month end, then ADragValue at the dragged handle's.
  void EndDrag(const std::vector<TCalibrationHandle>& AHandles, int ADragCode, float ADragValue);

  // Leaving the calibration: the fitted growth rates are copied into the blocks and the actual covers removed, an
  // undo step of its own.
  void StripActuals();
};
