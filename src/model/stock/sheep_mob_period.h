#pragma once

#include <memory>

#include "model/stock/mob_period.h"

class TPeriod;

// A period of a sheep mob (TSheep). It grows the fleece by age, season, pregnancy and lactation, prices the sheep's
// energy with the sheep formulas (or the sheep's energy requirement model when the farm asks for it) and bounds the
// intake by metabolic age, mature size and lactation. Potential intake is worked out at every read, maintenance once
// for each body weight it is asked at in turn.
class TSheepMobPeriod : public TMobPeriod {
public:
  explicit TSheepMobPeriod(TPeriodList* AParent);

  static std::unique_ptr<TPeriod> Make(TPeriodList& AList);

  // The factor by which lactation raises a ewe's intake on day ADay of lactation with a weaning percentage APct.
  static double LactationFactor(int ADay, double APct);

  // The adult fleece growth of the period, g per head per day.
  float AdultFleeceGrowth() const;

  // Sheep run the pvol or the energy requirement model: the Wexcot constants play no part.
  float GetAB() const override { return 0; }
  float GetTZero() const override { return 0; }
  float GetEndFleeceWt() const override;
  float GetDailyMEMainPerHead(TPeriodPos AWhen) override;
  float GetDailyMEAusMainPerHead(TPeriodPos AWhen) override;
  float GetMetabolicAge(TPeriodPos AWhen) override;
  float GetPotDailyDMForMinCoverPerHead(TPeriodPos AWhen) override;
  float GetPotDailyDMForLWGPerHead(TPeriodPos AWhen) override;

protected:
  std::unique_ptr<TAusModel2> NewAusModel() const override;
  int AusGender() const override;

private:
  // Potential intake before pregnancy, kg DM per head per day.
  double PotentialIntake(TPeriodPos AWhen);
  // The pvol maintenance last worked out and the body weight it was worked out for: a function of the weight alone,
  // asked again and again at one weight by the records of a period, and kept when the period is renewed.
  float FMainWeight = -1;
  float FMainME = 0;
};
