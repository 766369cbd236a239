#pragma once

#include <string>

#include "model/calendar/month_era.h"
#include "model/periods/intake_types.h"

class TCalendar;
class TFarmContext;
class TFeed;
class TReportCell;
class TSupplement;
class TSuppPeriodSet;

// The inventory of one supplement, month by month (or by ten-day part) over the display range, in the feed's units,
// tonnes of DM or tonnes of utilised DM: nine columns (the month, "Open", "Buy", "Prod.", "Sell", "Fed to Mobs",
// "Fed to Farmlets", "Feed" and "Close") and a total row. "Buy" reads "Vat" for colostrum and milk; "Fed to Mobs"
// shows in the UK only and "Fed to Farmlets" only while the plan shows its management units; without them "Feed" is
// what the whole farm was fed, farmlets included.
//
// The opening stock (first row), purchases, sales and feeding can be typed in, unless locked or, for a forage feed,
// in a period without purchases or sales; the option "Diagnostic" opens every one of those cells whatever the lock.
// The cells fill the values, widths, spans and states; the caller gives them their looks first. The supplement
// belongs to the model and is kept only to the next Update.
class TSuppInventoryCells {
public:
  static constexpr int kMaxCol = 8;
  static constexpr int kColCount = kMaxCol + 1;

  // A supplement (or none), the display measure (fmUnits, fmTDM or fmUtilTDM), the row layout, the lock and
  // whether "Diagnostic" is on.
  void Update(TSupplement* ASupp, TFeedMeasure AMeasure, bool ATenDaily, bool ALocked, bool ADiagnostic);

  TSupplement* Supp() const { return FSupp; }
  TFeed* Feed() const { return FFeed; }
  TFeedMeasure Measure() const { return FMeasure; }
  int RowCount() const;
  // The units button: the feed's unit name, "DM" or "Utilised DM".
  std::string UnitsCaption() const;

  void HeaderCell(TReportCell& ACell) const;
  // The era of data row ARow's month, for the value cells' look.
  TMonthEra RowEra(int ARow) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;
  bool Editable(int ACol, int ARow) const;

  // A typed value of a data cell, in the display measure, written to the supplement; false (nothing written) for a
  // row past the display months or a column that takes no value. A negative amount is refused by the supplement.
  bool Write(int ACol, int ARow, double AValue) const;
  // The undo entry of a typed value, no action, "Supplements" and the feed's name, with the snapshot.
  void LogWrite() const;
  // "Clear": the undo entry ("Clear", the feed's caption) and snapshot, then the supplement's purchases, sales,
  // feeding to the farm and opening stock gone.
  void Clear() const;

private:
  float Value(const TSuppPeriodSet& ASet, int ACol, bool ATotal) const;
  void SetAmount(TReportCell& ACell, float AUnits, int AMonthCode) const;

  TSupplement* FSupp = nullptr;
  TFeed* FFeed = nullptr;
  TCalendar* FCal = nullptr;
  TFarmContext* FContext = nullptr;
  TFeedMeasure FMeasure = fmUnits;
  bool FTenDaily = false;
  bool FLocked = false;
  bool FDiagnostic = false;
  bool FShowFarmlets = false;
  bool FUK = false;
};
