#pragma once

// The price of nitrogen (currency per kg N) of a plan's expense plan in the expense year nearest to a month code.
// The plan answers it through its expense plan; a nitrogen application finds it as the nearest object on its parent
// chain that implements it, and costs nothing without one. Tests use a fake.
class TNitrogenPriceQuery {
public:
  virtual ~TNitrogenPriceQuery() = default;
  virtual float GetNitrogenPrice(int AMonthCode) const = 0;
};
