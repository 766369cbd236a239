#pragma once

#include <memory>

#include "model/stock/mob_period.h"

class TPeriod;

// A period of a beef cattle mob (TBeef): the cattle's Wexcot constants (the size-scaled time constant TZero, cached
// until TouchCache, and the rate AB) and metabolic age, with the base intake and energy formulas.
class TBeefMobPeriod : public TMobPeriod {
public:
  explicit TBeefMobPeriod(TPeriodList* AParent);

  static std::unique_ptr<TPeriod> Make(TPeriodList& AList);

  float GetAB() const override;
  float GetTZero() const override;
  // Age in weeks (8 to 140) over the mature weight to the power 0.27; 0 without a mature weight.
  float GetMetabolicAge(TPeriodPos AWhen) override;
  void Renew() override;
  void TouchCache() override;

protected:
  std::unique_ptr<TAusModel2> NewAusModel() const override;
  int AusGender() const override;

private:
  mutable float FTZero = -1;  // -1: stale
};
