#pragma once

#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"

class TCalendar;
class TDemandPeriodList;
class TPlan;
class TReportCell;
class TUndoObject;

// The colours of the farm demand page (0xBBGGRR).
inline constexpr TColour kNetDemandGreen = 0xB9D7C5;
inline constexpr TColour kFarmSuppOrange = 0x98BCF8;
inline constexpr TColour kUnitSuppBlue = 0xF0CAA6;
inline constexpr TColour kMobSuppYellow = 0x80FFFF;

// An entry of the farm demand legend.
struct TFarmDemandLegendEntry {
  std::string Caption;
  TColour Colour = 0;
};

// One flat step of a demand series: a demand period from day X0 to X1 of the display range at Value (MJ ME/day).
struct TFarmDemandStep {
  float X0 = 0;
  float X1 = 0;
  float Value = 0;
};

// What the farm demand page shows of a farm ("F", its current plan) or a plan ("P") for the selected management unit
// (all units when negative): the stock's daily energy demand per demand period and how supplements fed to mobs, to
// units and to the whole farm meet it, the rest being the net demand on pasture. The table has a row per display
// month or ten-day third and a "Total" row; each value is the day-weighted mean of the demand periods that lie wholly
// within the row's days. Any other selection leaves no periods. Lists and calendar are borrowed from the model.
class TFarmDemandReport {
public:
  void Refresh(TUndoObject* ASelection, int AUnit, bool ATenDaily);

  TPlan* FPlan = nullptr;
  TDemandPeriodList* FDemandPeriods = nullptr;
  TCalendar* FCal = nullptr;
  bool FTenDaily = false;
  int FMaxRow = 11;
  static constexpr int kMaxCol = 5;

  // "Net Demand" always, then "Farm Supp", "Unit Supp" and "Mob Supp" when some period is fed that way.
  std::vector<TFarmDemandLegendEntry> Legend() const;
  // The four stacked series in drawing order: demand, all supplements, unit and mob supplements, mob supplements.
  std::vector<std::vector<TFarmDemandStep>> Series() const;
  static TColour SeriesColour(int AIndex);
  // 1.1 × the largest daily demand of a period.
  float AxisMax() const;
  // The mean daily value of column ACol (1 mob, 2 unit and 3 farm supplement, 4 net demand, 5 total demand) over
  // the days of data row ARow, or over the display range for the total row (ATotal).
  float Value(int ACol, int ARow, bool ATotal) const;

  // The table's cells after the frame gave them their basic look.
  void HeaderCell(TReportCell& ACell) const;
  void BodyCell(TReportCell& ACell, bool ATotal) const;
};
