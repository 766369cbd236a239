#pragma once

#include <string>
#include <vector>

#include "model/periods/intake_filter.h"
#include "platform/canvas/bitmap.h"

class TCalendar;
class TDietField;
class TIntakeField;
class TMob;
class TModelPeriodList;
class TMonth;
class TReportCell;
class TStockData;
class TStockPeriodList;
class TStockSubData;
class TUndoObject;

// The legend and layer colours of the intake plot.
inline constexpr TColour kIntakePasture = 0xB9D7C5;
inline constexpr TColour kIntakeSupplement = 0x98BCF8;
inline constexpr TColour kIntakeDeficit = 0x7B7EEE;

// One stock period of the intake plot: its days and the heights of its three layers, drawn in this order over one
// another: the total (the deficit on top), the pasture eaten below it and the supplement at the bottom; daily, in the
// filter's unit per the denominator, each times the maintenance share when only maintenance is shown.
struct TIntakeLayerPeriod {
  int Days = 0;
  float Total = 0;       // with the deficit, when it is shown; else the same as Pasture
  float Pasture = 0;     // the total less the deficit
  float Supplement = 0;
};

// The intake report of a selected farm set (A), pastoral block (B), enterprise (E), farm (F, its current plan),
// species group (G), mob (M) or plan (P): what its stock ate month by month over the display range, split into
// pasture, supplement and deficit, in the filter's unit (kg DM, kg standard DM, MJ ME or stock units), eaten or
// removed, per head and per the chosen denominator. The table has two header rows, a row per display month (three
// with ten-day rows), an "Average" row and, but in stock units, a "Total" row; 9 columns: the mob's name where it
// changes, the month, head, per head, daily total, then pasture, supplement, deficit and total.
//
// A mob is read with its grazing off the farm, anything else on the farm only; a housing of shed alone, which no menu
// offers, reads as all. The deficit shows for a farm set, a block, a farm and a plan; "Pasture" is less the deficit
// but for a mob. Value cells are centred when the plan of the selection has no pastoral area for the unit. A selection
// of another code, or a plan without enterprises, shows the layout only. The model's objects are kept no longer than
// to the next Update.
class TIntakeCells {
public:
  static constexpr int kMaxCol = 8;

  // After a refresh: the selection, the unit (−1 all units), the stored filter tag, the row layout and the
  // denominator code and button caption (" Total", "/Farm ha", ...). Fills the model periods the report reads.
  void Update(TUndoObject* ASelection, int AUnit, int ATag, bool ATenDaily, char ADenomCode,
              const std::string& ADenomCaption);

  const TIntakeFilter& Filter() const { return FFilter; }
  TStockPeriodList* StockPeriods() const { return FStockPeriods; }
  TCalendar* Cal() const { return FCal; }
  TMob* Mob() const { return FMob; }
  bool IncludeDeficit() const { return FIncludeDeficit; }
  bool NoPastoralArea() const { return FNoPastoralArea; }
  bool UK() const { return FUK; }
  bool RangeWarning() const { return FRangeWarning; }
  bool NameColumn() const { return FNameChanges; }
  int MaxRow() const { return FMaxRow; }
  int MaxTotRow() const { return FMaxTotRow; }

  // "kg DM", "kg StdDM", "MJ ME" or "SU"; "DM", "StdDM", "ME", "SU"; "Supplement" or "Forage & Feed".
  std::string UnitCaption() const;
  std::string UnitsButtonCaption() const;
  std::string SupplementLabel() const;
  // The value axis: the filter's label followed by the denominator's caption.
  std::string AxisCaption() const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

  // The plot: the left axis maximum (a tenth above the largest daily total of a stock period, without the
  // maintenance share), the layers of each display period, and the legend row's caption and colour (rows 1-3).
  float PlotMax() const;
  std::vector<TIntakeLayerPeriod> Layers() const;
  bool LegendItem(int ARow, std::string& ACaption, TColour& AColour) const;

private:
  const TMonth* RowMonth(int ARow, int& ASubCode) const;
  bool HasRows() const;
  TStockSubData& Part(const TStockData& AData) const;
  TDietField& Diet(TStockSubData& APart) const;
  // The eaten or removed daily value per the letter of a diet's part (col 3-8), times the maintenance share.
  float Daily(TDietField& ADiet, TIntakeField& AField, char ALetter) const;
  float Total(TDietField& ADiet, TIntakeField& AField, char ALetter) const;
  void SetColumn(TReportCell& ACell) const;
  void SetSides(TReportCell& ACell, bool ATenDaily) const;
  void SetValues(TReportCell& ACell, TStockSubData& APart, bool APeriodTotal) const;
  void NameCell(TReportCell& ACell, int ARow) const;

  TIntakeFilter FFilter;
  TUndoObject* FSelection = nullptr;
  char FSelCode = ' ';
  TStockPeriodList* FStockPeriods = nullptr;  // the model's
  TModelPeriodList* FModelPeriods = nullptr;  // the model's
  TCalendar* FCal = nullptr;
  TMob* FMob = nullptr;  // the selection when it is a mob
  char FDenomCode = 'T';
  std::string FDenomCaption;
  bool FTenDaily = false;
  bool FIncludeDeficit = false;
  bool FNoPastoralArea = false;
  bool FUK = false;
  bool FRangeWarning = false;
  bool FNameChanges = false;
  bool FNoEnterprises = false;
  int FMaxRow = -1;
  int FMaxTotRow = 1;
};
