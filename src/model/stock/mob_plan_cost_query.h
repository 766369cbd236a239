#pragma once

class TUndoObject;

// What a mob's stock and money results ask of the plan that holds the mob, beyond the farm core: the costs of the
// expense year nearest a month code, the plan's supplements and the shares of a unit's feed demand that the unit's
// and the whole farm's supplements meet. The plan answers it; tests use fakes. The defaults are the answers of a
// plan without an expense plan, supplements or demand periods: no costs, no shares, and the standard quality of
// 10.8 MJ ME/kg DM with nothing wasted.
class TMobPlanCostQuery {
public:
  virtual ~TMobPlanCostQuery() = default;

  // The annual animal-health cost per head of a stock class in the expense year nearest month ACode (currency per
  // head per year).
  virtual float GetAnimalHealthCost(int AStockClass, int ACode) const = 0;
  // The interest rate on capital of the expense year nearest month ACode (percent a year).
  virtual float GetInterestRate(int /*ACode*/) const { return 0; }
  // Marks the expense year nearest month ACode as in use by AUser, the object whose money it prices.
  virtual void UseExpenseYear(int /*ACode*/, TUndoObject* /*AUser*/) {}

  // Whether the plan has supplements; and the supplements' working out of every mob's supplement demand.
  virtual bool GetAnySupplements() { return false; }
  virtual void CalculateMobDemands() {}
  // The shares (fractions) of unit AUnit's ME demand over the days ADate1 to ADate2 met by the unit's supplements
  // and by the whole farm's.
  virtual void GetDemandShares(int /*AUnit*/, int /*ADate1*/, int /*ADate2*/, float& AUnitShare, float& AFarmShare) {
    AUnitShare = 0;
    AFarmShare = 0;
  }
  // Quality (MJ ME/kg DM) and utilisation (a fraction eaten of what is removed) of the supplements fed to unit AUnit
  // between the days.
  virtual float GetUnitSuppQuality(int /*AUnit*/, int /*ADate1*/, int /*ADate2*/) { return 10.8f; }
  virtual float GetUnitSuppUtilisation(int /*AUnit*/, int /*ADate1*/, int /*ADate2*/) { return 1; }
  // Quality (MJ ME/kg DM) and utilisation (percent) of all the supplements of the plan fed in month ACode.
  virtual float GetFarmSuppQuality(int /*ACode*/) { return 10.8f; }
  virtual float GetFarmSuppUtilisation(int /*ACode*/) { return 100; }

  // The nearest object on the chain AObject, parent, ... root that answers it; nullptr if none.
  template <class TObject>
  static TMobPlanCostQuery* Find(TObject* AObject) {
    for (auto* o = AObject; o; o = o->GetParent())
      if (auto* query = dynamic_cast<TMobPlanCostQuery*>(o)) return query;
    return nullptr;
  }
};
