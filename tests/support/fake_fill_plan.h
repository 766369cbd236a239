#pragma once

#include <map>
#include <utility>
#include <vector>

#include "fake_plan_query.h"
#include "model/stock/mob_plan_cost_query.h"

// A test plan (TFakePlanQuery) that also answers what the mobs' stock and money fills ask of a plan, from fields a
// test sets: health cost per head a year by stock class (0 for a class not in the table), an interest rate, whether
// there are supplements, the demand shares of every unit, and the qualities and utilisations of unit and farm
// supplements. It records the expense years marked in use (month code and user) and counts the demand workings.
// Its defaults answer as a plan without expense plan, supplements or demand periods.
class TFakeFillPlan : public TFakePlanQuery, public TMobPlanCostQuery {
  UNDO_CLASS(TFakeFillPlan, TFakePlanQuery)
public:
  using TFakePlanQuery::TFakePlanQuery;

  float GetAnimalHealthCost(int AStockClass, int /*ACode*/) const override {
    const auto it = HealthCosts.find(AStockClass);
    return it == HealthCosts.end() ? 0.0f : it->second;
  }
  float GetInterestRate(int /*ACode*/) const override { return InterestRate; }
  void UseExpenseYear(int ACode, TUndoObject* AUser) override { YearsUsed.emplace_back(ACode, AUser); }
  bool GetAnySupplements() override { return AnySupplements; }
  void CalculateMobDemands() override { ++DemandWorkings; }
  void GetDemandShares(int /*AUnit*/, int /*ADate1*/, int /*ADate2*/, float& AUnitShare, float& AFarmShare) override {
    AUnitShare = UnitShare;
    AFarmShare = FarmShare;
  }
  float GetUnitSuppQuality(int /*AUnit*/, int /*ADate1*/, int /*ADate2*/) override { return UnitQuality; }
  float GetUnitSuppUtilisation(int /*AUnit*/, int /*ADate1*/, int /*ADate2*/) override { return UnitUtilisation; }
  float GetFarmSuppQuality(int /*ACode*/) override { return FarmQuality; }
  float GetFarmSuppUtilisation(int /*ACode*/) override { return FarmUtilisation; }

  std::map<int, float> HealthCosts;  // $/head/year by stock class
  float InterestRate = 0;            // percent
  bool AnySupplements = false;
  float UnitShare = 0;
  float FarmShare = 0;
  float UnitQuality = 10.8f;  // MJ ME/kg DM
  float UnitUtilisation = 1;
  float FarmQuality = 10.8f;
  float FarmUtilisation = 100;  // percent
  std::vector<std::pair<int, TUndoObject*>> YearsUsed;
  int DemandWorkings = 0;
};
