#pragma once

#include <string>
#include <vector>

#include "reports/pasture/target_band.h"

class TCalendar;
class TFarm;
class TPlan;
class TReportCell;
class TUndoObject;

// The target cover editor's table: for the "Start" column (the month before the display range) and each display
// month, the farm's target cover, the range above it and the range below it, kg DM/ha, whole numbers with zeros
// shown. It serves a farm ("F", its plan) or a plan ("P"); another selection keeps the plan of the last refresh, and
// before the first farm or plan the table has its month and label columns but no values. An edit writes the farm's
// target of that month at once, its own undo step with the farm snapshotted first.
class TTargetCoverTable {
public:
  TTargetCoverTable() = default;
  TTargetCoverTable(const TTargetCoverTable&) = delete;
  TTargetCoverTable& operator=(const TTargetCoverTable&) = delete;

  void Refresh(TUndoObject* ASelection);

  TPlan* FPlan = nullptr;
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  float FTotWidth = 0;         // month width units
  float FLeftMarginWidth = 0;  // month width units
  int FMaxCol = 13;
  int FMaxRow = 3;

  int GetColCount() const { return FMaxCol + 1; }
  double GetColWidth(int ACol) const;
  // The month code of a value column: the month before the display range for column 1, else the display month; 0
  // for a label column or beyond the range.
  int GetMonthCode(int ACol) const;
  // Row 1 the target cover, 2 the range above, 3 the range below.
  float GetValue(int ACol, int ARow) const;
  bool GetEditable(int ACol, int ARow, bool ALocked) const;
  bool Edit(int ACol, int ARow, float AValue, bool ALocked);

  // The grid cell (the frame gave it its basic look).
  void TableCell(TReportCell& ACell, bool ALocked) const;

  float GetPlotWidth() const;
  std::vector<TTargetBandPiece> GetTargetBand() const;
};
