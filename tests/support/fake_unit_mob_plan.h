#pragma once

#include <map>
#include <vector>

#include "model/feed/unit_mob_query.h"
#include "support/fake_plan_query.h"

// A plan for farmlet-feeding tests: the mob periods of each unit come from a table (first day, last day, total ME)
// and the units whose mobs were touched are recorded in order.
class TFakeUnitMobPlan : public TFakePlanQuery, public TUnitMobQuery {
  UNDO_CLASS(TFakeUnitMobPlan, TFakePlanQuery)
public:
  struct TPeriod {
    int Day1, Day2;
    float TotalME;  // MJ
  };

  explicit TFakeUnitMobPlan(TUndoObject* AParent = nullptr) : TFakePlanQuery(AParent) {}

  void ForEachMobPeriod(int AUnit, const TPeriodVisitor& AVisit) override {
    for (const TPeriod& p : Periods[AUnit]) AVisit(p.Day1, p.Day2, p.TotalME);
  }
  void TouchMobsOnUnit(int AUnit) override { Touched.push_back(AUnit); }

  std::map<int, std::vector<TPeriod>> Periods;
  std::vector<int> Touched;
};
