#pragma once

#include <optional>
#include <string>

#include "analysis/gh_data_list.h"
#include "reports/summary/compare/compare_table.h"

class TCalendar;
class TGHPeriod;
class TSmoothLineList;
class TStoreObject;

// The rules of the greenhouse-gas comparison page that need no widget: the compared sources of the selected object
// (as the feed comparisons: the farm set's farms in reports, or a plan's farmlets with a "Total") and one emission
// tree per data item in item order; the table's cells by month or ten-day part, its totals row over the display
// months, the header's texts and the plot's monthly lines. Values are the trees' total emissions, raw kilograms of
// gas or kilograms of CO2 equivalent, per the denominator letter given. A farm is read at its own month codes when
// the set aligns years, and its plot days move back by its years.
class TGHGCompare : public TCompareTable {
public:
  TGHDataList& Data() { return FData; }
  const TGHDataList& Data() const { return FData; }

  // Refills the items from the selected object and sizes the table; the trees stay as they are.
  void RefreshItems(TStoreObject* ASelObject, bool ATenDaily);
  // Fills one tree per data item from the model: each farm's current plan for all units, or the plan for each of its
  // farmlets.
  void FillTrees();

  // The value of tree AIndex for the compared month code and part: empty without that period.
  std::optional<float> TreeValue(int AIndex, int ACode, int APart, char ADenom) const;
  // Table column ACol (item ACol − 1) in row ARow, and in the totals row.
  std::optional<float> CellValue(int ACol, int ARow, char ADenom) const;
  std::optional<float> TotalsRowValue(int ACol, char ADenom) const;
  static int Decimals(char ADenom) { return ADenom == 'T' ? 0 : 1; }

  // "kg CO2E" or "kg GHG"; the tool-bar button's "kg CO2E" or "kg Gas".
  std::string UnitCaption() const { return FCO2E ? "kg CO2E" : "kg GHG"; }
  std::string ButtonCaption() const { return FCO2E ? "kg CO2E" : "kg Gas"; }

  // One line per data item of its monthly values over the display months (interval monthly).
  void FillLines(TSmoothLineList& ALines, char ADenom) const;

  bool FCO2E = false;         // values in CO2 equivalent
  TCalendar* FCal = nullptr;  // the totals row's months

private:
  const TGHPeriod* Period(int AIndex, int ACode, int APart) const;
  // "Total": the included farmlets' emissions over their summed denominators (the plain sum in totals); empty when
  // no farmlet has the period.
  std::optional<float> TotalValue(int ACode, int APart, char ADenom) const;

  TGHDataList FData;
};
