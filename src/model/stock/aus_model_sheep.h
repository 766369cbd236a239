#pragma once

#include "model/stock/aus_model2.h"

// The energy model with the sheep's formulas: a smaller maintenance coefficient, birth weight by litter size, a
// 150-day pregnancy scaled by the number of young, a higher cost of eating and movement by the slope's angle.
class TAusModelSheep : public TAusModel2 {
public:
  float MEBaseMaintenance() const override;
  float BirthWt() const override;
  float GetConceptusWt() const override;
  float GetMEEating(float AME) const override;
  float MEMove() const override;
  float MEPreg() const override;
};
