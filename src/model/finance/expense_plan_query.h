#pragma once

// What an expense year and its categories ask of the plan they are costed for: its stock units in the 12-month block
// of the run range holding a month code, its pastoral area over a unit (-1: all units), and the model's own amounts
// (currency) for a month code and allocation unit (-1: all units): that month's amount, or for code 0 the annualised
// amount over the display range. The plan answers it; tests use a fake.
class TExpensePlanQuery {
public:
  virtual ~TExpensePlanQuery() = default;
  virtual float GetDenomSU(int AMonthCode) = 0;
  virtual float GetDenomArea(int AUnit) = 0;  // ha
  virtual float GetModelConservation(int AMonthCode, int AUnit) = 0;
  virtual float GetModelCashCrop(int AMonthCode, int AUnit) = 0;
  virtual float GetModelForage(int AMonthCode, int AUnit) = 0;
  virtual float GetModelFeed(int AMonthCode, int AUnit) = 0;
  virtual float GetModelGrazing(int AMonthCode, int AUnit) = 0;
  virtual float GetModelNitrogen(int AMonthCode, int AUnit) = 0;
  virtual float GetModelRegrassing(int AMonthCode, int AUnit) = 0;
  virtual float GetModelHealth(int AMonthCode, int AUnit) = 0;
  virtual float GetModelShear(int AMonthCode, int AUnit) = 0;
  virtual float GetModelVelvet(int AMonthCode, int AUnit) = 0;
};
