#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/summary/stock/farm_sc.h"

class TCalendar;
class TEnterprise;
class TMob;
class TPlan;

// The stock summary's data: month by month over the calendar's display range, the head, weights, growth and intake
// of each stock class or each mob of the compared items, with a finer time line of periods for the plots. Built from
// scratch on every refresh; it keeps no model object but the calendar (not owned) and copies every figure at fill
// time. Owns its items.
class TFarmSCList {
public:
  TCalendar* Cal() const { return FCal; }
  void SetCal(TCalendar* AValue) { FCal = AValue; }

  int Count() const { return static_cast<int>(FList.size()); }
  bool Any() const { return !FList.empty(); }
  // std::out_of_range outside the list.
  TFarmSC& Items(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  void Clear() { FList.clear(); }

  // The list becomes one empty item per rule of the first eleven lines (sheep, beef, deer) of the current
  // stock-class scheme, in order, named in the plural; beef lines' items are IsBeef. A class named twice gets two
  // items, of which only the first is ever filled. AIsOffset changes nothing.
  void FillAllStockClasses(bool AIsOffset);
  // The stock of a plan, an enterprise or one mob as compared item AIndex (0-based), by stock class or (AByMob) by
  // mob; AIsOffset lines the months up by the plans' offset years. A plan copies its stock list's offset years down
  // to its enterprises' lists, an enterprise to its mobs' lists, before reading them.
  void FillFromPlan(TPlan& APlan, int AIndex, bool AIsOffset, bool AByMob);
  void FillFromEnterprise(TEnterprise& AEnt, int AIndex, bool AIsOffset, bool AByMob);
  void FillFromMob(TMob& AMob, int AIndex, bool AIsOffset, bool AByMob);
  // Frees the items that are Empty, keeping the order of the rest.
  void PurgeEmpties();

  // The name with "s" appended, then "Calfs", "Sheeps", "Beefs" and "Deers" put right, in that order.
  static std::string MakePlural(const std::string& AName);
  // The first item of that enterprise and name (exact), else a new one appended, not beef and without plans.
  TFarmSC& FindOrAdd(const std::string& AEntName, const std::string& AName);

private:
  TCalendar* FCal = nullptr;
  std::vector<std::unique_ptr<TFarmSC>> FList;
};
