#pragma once

class TLandPeriodList;
class TModelPeriodList;
class TStockPeriodList;

// What a plan's crops, pastoral blocks and pasture models ask of the plan's results: that its supplement stocks be
// worked out again after a crop changed, the regrassing cost per hectare of the expense year nearest a month code,
// the plan's stock period list of a unit, its all-units land and model period lists, whether it has any stock, and a
// run of its multi-block pasture model (which fills the model periods of every pastoral block). An object finds it as
// the nearest object on its parent chain that implements it; without one nothing is touched, regrassing costs
// nothing, there are no lists, no stock and no run. The lists, the stock and the run answer "none" until the plan's
// results are built. Tests use a fake.
class TPlanResultsQuery {
public:
  virtual ~TPlanResultsQuery() = default;
  virtual void TouchSupplements() = 0;
  virtual float GetRegrassingCostHa(int AMonthCode) const = 0;  // currency/ha
  // The plan's stock periods of unit AUnit (negative: all units); null when there are none.
  virtual TStockPeriodList* GetPlanStockPeriods(int /*AUnit*/) { return nullptr; }
  // The plan's all-units land and (whole-farm) model periods; null when there are none.
  virtual TLandPeriodList* GetPlanLandPeriods() { return nullptr; }
  virtual TModelPeriodList* GetPlanModelPeriods() { return nullptr; }
  // Whether any unit of the plan holds stock in the run.
  virtual bool GetAnyStock() { return false; }
  // Runs the multi-block pasture model over every pastoral block of the plan.
  virtual void RunMultiBlockModel() {}

  // The nearest object on the chain AObject, parent, ... root that answers it; nullptr if none.
  template <class TObject>
  static TPlanResultsQuery* Find(TObject* AObject) {
    for (auto* o = AObject; o; o = o->GetParent())
      if (auto* query = dynamic_cast<TPlanResultsQuery*>(o)) return query;
    return nullptr;
  }
};
