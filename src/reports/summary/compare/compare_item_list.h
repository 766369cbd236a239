#pragma once

#include "reports/summary/compare/compare_item.h"
#include "reports/summary/labels/pm_list.h"

class TCalendar;
class TFarmData;
class TPlan;

// The compared sources of a comparison report, which owns the list and fills it again on every refresh: either the
// open farms that take part in reports, or the farmlets of one plan. After a fill the data items come first, in the
// order of their sources, then "Total" (farmlets, when asked for), then "Difference" (when exactly two data items
// were added), so data line i of a report is item i. The items point into the model and are good until it changes.
class TCompareItemList {
public:
  // The compared calendar, whose display range gives the months of the comparison; none before the first fill.
  TCalendar* GetCal() const { return FCal; }
  int Count() const { return FList.Count(); }
  bool Any() const { return FList.Any(); }
  bool None() const { return !FList.Any(); }
  int DataCount() const;

  // A new item with the defaults, at the end.
  TCompareItem& Add() { return FList.AddItem(); }
  void Clear() { FList.Clear(); }
  // std::out_of_range outside 0 to Count − 1.
  TCompareItem& GetItem(int AIndex) const { return FList.GetItem(AIndex); }

  // One item per open farm that takes part in reports, in the set's order: its compare short name over two lines,
  // its calendar and CalDelta, the all-units stock and model lists of its current plan (the model's pasture quality
  // brought up from the stock first), and the next colour of the comparison series; a farm left out takes no colour.
  // Cal is the set's calendar.
  void FillWithFarms(TFarmData& AFarmData);
  // One item per farmlet of the plan that has a model list: its name over two lines, its include-in-report flag as
  // Enabled, the plan's calendar, the farmlet's stock and model lists (pasture quality brought up), its line and tree
  // colours; with AIncludeTotal a "Total" item after them. Cal is the plan's calendar.
  void FillWithUnits(TPlan& APlan, bool AIncludeTotal);

private:
  // A "Difference" item when exactly two data items were added.
  void AddDifferenceForTwo(int ADataCount);

  TPMList<TCompareItem> FList;
  TCalendar* FCal = nullptr;
};
