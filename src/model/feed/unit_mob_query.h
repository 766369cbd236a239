#pragma once

#include <functional>

// What a farmlet's feeding asks of the mobs of its plan (unit -1 is the whole farm): each period of every mob that has
// a period list for the unit (the all-units list for -1), as its first and last day and its total ME demand (MJ: daily
// ME per head for all purposes × number × days); and to touch every mob whose allocation includes the unit (every
// mob for the whole farm), so that their runs are redone. The plan answers it through its enterprises; tests use
// fakes.
class TUnitMobQuery {
public:
  using TPeriodVisitor = std::function<void(int ADay1, int ADay2, float ATotalME)>;

  virtual ~TUnitMobQuery() = default;
  virtual void ForEachMobPeriod(int AUnit, const TPeriodVisitor& AVisit) = 0;
  virtual void TouchMobsOnUnit(int AUnit) = 0;

  // The nearest object on the chain AObject, parent, ... root that answers it; nullptr if none.
  template <class TObject>
  static TUnitMobQuery* Find(TObject* AObject) {
    for (auto* o = AObject; o; o = o->GetParent())
      if (auto* query = dynamic_cast<TUnitMobQuery*>(o)) return query;
    return nullptr;
  }
};
