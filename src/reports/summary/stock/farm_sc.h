#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/summary/stock/farm_sc_plan.h"

class TCalendar;

// One line of the stock summary: a stock class (plural name, no enterprise) or a mob (its enterprise's name and its
// own), with one plan of figures per compared item, indexed by the item's position. Owns its plans.
class TFarmSC {
public:
  TFarmSC(std::string AEntName, std::string AName) : FName(std::move(AName)), FEntName(std::move(AEntName)) {}

  const std::string& Name() const { return FName; }
  const std::string& EntName() const { return FEntName; }
  bool IsBeef() const { return FIsBeef; }
  void SetIsBeef(bool AValue) { FIsBeef = AValue; }
  // Name, or "enterprise: name" for a mob.
  std::string FullName() const { return FEntName.empty() ? FName : FEntName + ": " + FName; }
  // Every plan is empty (or there is none).
  bool Empty() const;

  int Count() const { return static_cast<int>(FList.size()); }
  // The plan of compared item AIndex, empty plans made with ACal appended up to it first: never fails.
  TFarmSCPlan& GetByIndex(const TCalendar* ACal, int AIndex);
  // The plan at AIndex, adding nothing; std::out_of_range outside the list.
  TFarmSCPlan& GetPlan(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // The plan of compared item AIndex; null when it contributed nothing.
  const TFarmSCPlan* FindPlan(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
  }
  void Clear() { FList.clear(); }

private:
  std::string FName;
  std::string FEntName;
  bool FIsBeef = false;
  std::vector<std::unique_ptr<TFarmSCPlan>> FList;
};
