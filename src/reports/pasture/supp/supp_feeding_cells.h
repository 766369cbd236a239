#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/calendar/month_era.h"

class TCalendar;
class TFeed;
class TPlan;
class TReportCell;
class TStockPeriodList;
class TSupplement;

// The measures of the feeding table: feed units, tonnes of DM offered, tonnes of DM eaten, percent of the energy all
// stock eat.
enum TSuppUnits : uint8_t { suUnits, suDM, suUtilDM, suPct };

// What a plan's supplements are fed, in total (to mobs, to farmlets and to the farm), month by month (or by ten-day
// part) over the display range: a column per supplement with figures in the range that is not a cash crop, a total
// column (but in feed units, whose units differ) and a total row. A supplement cell takes the amount fed at farm
// level, unless locked. The model's objects are kept to the next Update.
class TSuppFeedingCells {
public:
  void Update(TPlan* APlan, TSuppUnits AUnits, bool ATenDaily, bool ALocked);

  const std::vector<TSupplement*>& Supps() const { return FSupps; }
  TSuppUnits Units() const { return FUnits; }
  // n + 1 with n supplement columns; past the last column in feed units.
  int TotCol() const { return static_cast<int>(FSupps.size()) + 1; }
  int MaxCol() const { return FUnits == suUnits ? TotCol() - 1 : TotCol(); }
  int MaxRow() const { return FRows - 1; }
  int HeaderRows() const { return FUnits == suUnits ? 3 : 2; }
  // "Units", "DM Offered", "DM Eaten" or "Percent".
  std::string UnitsCaption() const;
  // "Supplement Feeding", "Forage & Feed Feeding" in the UK.
  std::string PageName() const;

  // A supplement's figure for a month code and part in the measure; the ME all stock eat then (MJ).
  float Figure(TSupplement& ASupp, int ACode, int APart) const;
  float StockME(int ACode, int APart) const;

  void HeaderCell(TReportCell& ACell) const;
  // The era of data row ARow's month, for the value cells' look.
  TMonthEra RowEra(int ARow) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

  // A figure typed into a supplement cell, in the measure, as that supplement's feeding at farm level: converted to
  // feed units first, less what the farmlets were fed, not below 0; the supplement loses its mark. False (nothing
  // written) for another cell.
  bool Write(int ACol, int ARow, double AValue) const;

private:
  // The fed amount in the measure's own quantity before the percentage (feed units, t DM or MJ utilised ME).
  float Amount(TSupplement& ASupp, int ACode, int APart) const;
  void SetFigure(TReportCell& ACell, float AValue) const;

  TPlan* FPlan = nullptr;
  TCalendar* FCal = nullptr;
  TStockPeriodList* FStock = nullptr;
  std::vector<TSupplement*> FSupps;
  TSuppUnits FUnits = suUnits;
  bool FTenDaily = false;
  bool FLocked = false;
  int FRows = 0;
};
