#pragma once

// What a plan's crops ask of the plan's results: that its supplement stocks be worked out again after a crop changed,
// and the regrassing cost per hectare of the expense year nearest a month code. A crop finds it as the nearest object
// on its parent chain that implements it; without one nothing is touched and regrassing costs nothing. Tests use a
// fake.
class TPlanResultsQuery {
public:
  virtual ~TPlanResultsQuery() = default;
  virtual void TouchSupplements() = 0;
  virtual float GetRegrassingCostHa(int AMonthCode) const = 0;  // currency/ha
};
