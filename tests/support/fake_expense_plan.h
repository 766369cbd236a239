#pragma once

#include "model/finance/expense_plan_query.h"

// A plan for expense years: fixed stock units and area, and for every model value the same amount, scaled by the
// unit (1 + unit; unit -1 gives 0) so that a test can tell which unit was asked for; the month code asked last is
// kept.
class TFakeExpensePlan : public TExpensePlanQuery {
public:
  float GetDenomSU(int AMonthCode) override {
    LastCode = AMonthCode;
    return SU;
  }
  float GetDenomArea(int /*AUnit*/) override { return Area; }
  float GetModelConservation(int ACode, int AUnit) override { return Model(ACode, AUnit); }
  float GetModelCashCrop(int ACode, int AUnit) override { return Model(ACode, AUnit); }
  float GetModelForage(int ACode, int AUnit) override { return Model(ACode, AUnit); }
  float GetModelFeed(int ACode, int AUnit) override { return Model(ACode, AUnit); }
  float GetModelGrazing(int ACode, int AUnit) override { return Model(ACode, AUnit); }
  float GetModelNitrogen(int ACode, int AUnit) override { return Model(ACode, AUnit); }
  float GetModelRegrassing(int ACode, int AUnit) override { return Model(ACode, AUnit); }
  float GetModelHealth(int ACode, int AUnit) override { return Model(ACode, AUnit); }
  float GetModelShear(int ACode, int AUnit) override { return Model(ACode, AUnit); }
  float GetModelVelvet(int ACode, int AUnit) override { return Model(ACode, AUnit); }

  float SU = 0;
  float Area = 0;  // ha
  float ModelAmount = 0;
  int LastCode = 0;

private:
  float Model(int ACode, int AUnit) {
    LastCode = ACode;
    return ModelAmount * static_cast<float>(AUnit + 1);
  }
};
