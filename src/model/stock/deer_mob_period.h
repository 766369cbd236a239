#pragma once

#include <memory>

#include "model/stock/mob_period.h"

class TPeriod;

// A period of a deer mob (TDeer): the deer's Wexcot constants (TZero and SC027, each cached until TouchCache, and the
// rate AB by sex), the cattle's metabolic age, and a potential intake with the young-stock, lactation and rut terms
// of deer, cached per position.
class TDeerMobPeriod : public TMobPeriod {
public:
  explicit TDeerMobPeriod(TPeriodList* AParent);

  static std::unique_ptr<TPeriod> Make(TPeriodList& AList);

  float GetAB() const override;
  float GetTZero() const override;
  float GetSC027() override;
  float GetMetabolicAge(TPeriodPos AWhen) override;
  float GetPotDailyDMForMinCoverPerHead(TPeriodPos AWhen) override;
  void Renew() override;
  void TouchCache() override;

protected:
  std::unique_ptr<TAusModel2> NewAusModel() const override;
  int AusGender() const override;

private:
  float PotentialIntake(TPeriodPos AWhen);

  mutable float FTZero = -1;  // -1: stale
  float FSC027 = -1;
};
