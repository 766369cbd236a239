#pragma once

#include <string>

#include "analysis/prod_data.h"
#include "model/periods/production_filter1.h"
#include "model/periods/production_filter2.h"
#include "reports/stock/production/production_bar_list.h"

class TCalendar;
class TFarmContext;
class TMob;
class TStockPeriodList;
class TStockSubData;
class TUndoObject;

// The figures of the monthly production report for one selection (a mob, an enterprise, a species group, a plan, a
// farm or the set of open farms) and allocation unit: the production tree of the weight kind chosen (Data) and, for
// product weight, the carcass, fleece and velvet trees (CwtData, FwtData, VwtData) with one product bar for each that
// holds any weight, the stock periods the denominators are read from, the feed eaten on the farm and the gross
// margin over the display range, and the shape of the table and plots. The options are kept in the settings as
// "productionfilter1" (the weight kind, denominator and location), "productionfilter2" (how stock is valued),
// "productionDM" ("S" for standardised dry matter) and "includeemptydays". Nothing here draws; the frame reads it.
class TProductionReport {
public:
  TProductionReport();
  TProductionReport(const TProductionReport&) = delete;
  TProductionReport& operator=(const TProductionReport&) = delete;

  // The options as stored; absent keys give product weight per hectare on the farm, nothing else switched on.
  void ReadSettings();
  void WriteSettings() const;

  // Rebuilds everything for the selection (none: empty) and unit (-1 all), with ADenomCode the denominator chosen
  // ('T', 'H', 'A', 'F', 'E', 'G') and ADiagnostic whether the diagnostic feature is on.
  void Refresh(TUndoObject* ASelection, int AUnit, char ADenomCode, bool ADiagnostic);

  // The production tree of Index 0 carcass, 1 fleece, 2 velvet.
  const TProdData& GetProductData(int AIndex) const;
  // The stock data of a table row (display month, or ten-day part with ten-day rows) for the location; none when
  // the row has no stock period.
  TStockSubData* GetRowStock(int ARow) const;
  // The stock data of the display range for the location; none without stock periods.
  TStockSubData* GetDisplayStock() const;
  // The stock data of display month AIndex, sub-code 0, for the location.
  TStockSubData* GetMonthStock(int AIndex) const;
  // The month code of display month AIndex; 0 outside the range.
  int GetMonthCode(int AIndex) const;
  int GetMonthCount() const;
  // Rows have no figures: no stock periods, or a plan (or a farm's plan) without enterprises.
  bool GetNoValues() const { return FNoValues; }
  // The selected mob takes more than one name within the display range.
  bool GetNameChanges() const { return FNameChanges; }

  // Options.
  TProductionFilter1 FFilter1;
  TProductionFilter2 FFilter2;
  int FTag1 = 80;
  int FTag2 = 0;
  char FDM = 'D';  // 'S' standardised dry matter
  bool FIncludeEmptyDays = false;
  bool FExpandIncoming = false;
  bool FExpandOutgoing = false;
  bool FTenDaily = false;

  // Results of the last refresh.
  TProdData FData;
  TProdData FCwtData;
  TProdData FFwtData;
  TProdData FVwtData;
  TProductionBarList FBars;
  TStockPeriodList* FStockPeriods = nullptr;  // the model's, found again by every refresh
  TCalendar* FCal = nullptr;
  TFarmContext* FContext = nullptr;
  TMob* FMob = nullptr;  // the selection when it is a mob
  char FSelCode = ' ';
  char FDenomCode = 'T';
  std::string FDenomCaption = " Total";  // the selector's button caption, set by the frame before a refresh
  float FDMEaten = 0;  // kg DM or kg standardised DM
  float FGM = 0;       // $
  int FTotalRows = 1;
  int FFootNoteRows = 0;
  int FMaxRow = 11;
  int FMaxCol = 17;
  int FMaxPlotRow = 19;

private:
  TProdData* const FProducts[3];
  bool FNoValues = true;
  bool FNameChanges = false;
};
