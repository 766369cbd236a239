#pragma once

#include <vector>

#include "reports/stock/allocation/allocation_mob_list.h"
#include "reports/stock/allocation/allocation_period_list.h"

class TEnterprise;
class TPlan;
class TSpeciesGroup;
class TStockPeriodList;

// How the feed eaten on the farm is shared, period by period, among the members of a selected object: the mobs of an
// enterprise or of a species group, the enterprises of a plan, or the farmlets of a plan that shows them. A member's
// value in a period is its on-farm daily intake of standard dry matter (pasture and supplements eaten in the field)
// divided by the denominator of ACode ("T" total, "A" per total ha, "F" per farm ha, "E" per effective ha, "G" per
// graze ha), read from the member's stock periods of the unit (−1 all units) at the period's start. Every fill clears
// the data first, leaves exactly one entry per member in each period and ends with the visible list rebuilt. Grazed-
// off mobs are no members. Rebuilt from the model on every refresh; it never writes to the model.
class TAllocationData {
public:
  TAllocationMobList& Mobs() { return FMobs; }
  const TAllocationMobList& Mobs() const { return FMobs; }
  TAllocationPeriodList& Periods() { return FPeriods; }
  const TAllocationPeriodList& Periods() const { return FPeriods; }

  void Clear();
  // Periods: the display set of the enterprise's list of the unit.
  void FillFromEnterprise(TEnterprise& AEnterprise, int AUnit, char ACode);
  // Members are the mobs of every enterprise of the group; periods the display set of each enterprise that has a list
  // of the unit, one after another (with two such enterprises the display range is covered twice).
  void FillFromGroup(TSpeciesGroup& AGroup, int AUnit, char ACode);
  // Members are the plan's enterprises; periods the display set of the plan's list of the unit.
  void FillFromPlanByEnterprise(TPlan& APlan, int AUnit, char ACode);
  // By farmlet when the plan shows farmlets (the unit then unused), else by enterprise.
  void FillFromPlan(TPlan& APlan, int AUnit, char ACode);

private:
  // Members are the plan's farmlets in index order, in their own colours; farmlet i is read from the plan's list of
  // unit i, periods from the display set of the plan's all-units list.
  void FillFromPlanByFarmlet(TPlan& APlan, char ACode);
  // Periods of the display set of AList, one entry per member read from the member's list of the unit.
  void AddPeriods(TStockPeriodList& AList, const std::vector<TStockPeriodList*>& AMemberLists, char ACode);
  // Colours by member index when AAssignColors; each entry takes its member's colour; a member is visible when it
  // eats in some period.
  void UpdateVisible(bool AAssignColors);

  TAllocationMobList FMobs;
  TAllocationPeriodList FPeriods;
};
