/*
 * Compares the energy and weight formulas of the cattle, sheep and deer models with worked
 * figures, first on default inputs and then on set animals. Later tests push inputs to their
 * edges: age and pregnancy limits, part litters, zero divisors and negative weights. There the
 * results must be exact zeros or at least finite numbers.
 */
#include "model/stock/aus_model2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/stock/aus_model_beef.h"
#include "model/stock/aus_model_deer.h"
#include "model/stock/aus_model_sheep.h"

namespace {

// Within half a unit of the fourth significant figure.
void ExpectFigures(double AActual, double AWant) {
  // The margin grows with the wanted value: 10.49 allows about 0.0063. A wanted value of 0 would
  // allow nothing, so zeros are checked with EXPECT_EQ instead.
  EXPECT_NEAR(AActual, AWant, std::fabs(AWant) * 6e-4) << "want " << AWant;
}

}  // namespace

TEST(AusModel2, InitialInputs) {
  TAusModelBeef cattle;
  ExpectFigures(cattle.Km(), 0.716);
  ExpectFigures(cattle.Kg(), 0.4596);
  ExpectFigures(cattle.PastureDDM(), 0.6977);
  ExpectFigures(cattle.MEMove(), 0.5126);
  ExpectFigures(cattle.MEBaseMaintenance(), 9.853);
  ExpectFigures(cattle.MEWalk(), 0.09078);
  ExpectFigures(cattle.MEMaintenance(), 10.49);
  ExpectFigures(cattle.BirthWt(), 43.37);
  EXPECT_EQ(cattle.MEGain(), 0);
  cattle.SetBodyWtGain(0.5f);
  ExpectFigures(cattle.MEGain(), 9.626);
  // Losing weight gives energy back, so the result is negative, and it is smaller in size than the
  // cost of gaining the same 0.5.
  cattle.SetBodyWtGain(-0.5f);
  ExpectFigures(cattle.MEGain(), -8.254);

  TAusModelDeer female, male;
  male.SetGender(gndMale);
  ExpectFigures(male.MEBaseMaintenance(), female.MEBaseMaintenance() * 1.15);
  // A neuter animal of the base model matches the default deer exactly, so the 1.15 factor is tied
  // to the male setting.
  TAusModel2 neuter;
  neuter.SetGender(gndNeuter);
  EXPECT_EQ(neuter.MEBaseMaintenance(), female.MEBaseMaintenance());

  TAusModel2 old, limit;
  // Age stops counting at 2100 days. 200 months is 6080 days at 30.4 a month, so it must give the
  // same result as 2100 / 30.4, about 69.08 months.
  old.SetAgeMonths(200);
  limit.SetAgeMonths(2100 / 30.4f);
  EXPECT_FLOAT_EQ(old.MEMaintenance(), limit.MEMaintenance());
  limit.SetAgeMonths(69.08f);
  ExpectFigures(old.MEMaintenance(), limit.MEMaintenance());

  TAusModel2 pregnant;
  // Day 285 is the last day of a cattle pregnancy, when the conceptus weighs as much as the calf
  // at birth. One day later, or with a negative day, there is no pregnancy to feed.
  pregnant.SetDaysSinceMating(285);
  EXPECT_FLOAT_EQ(pregnant.GetConceptusWt(), pregnant.BirthWt());
  pregnant.SetDaysSinceMating(286);
  EXPECT_EQ(pregnant.GetConceptusWt(), 0);
  EXPECT_EQ(pregnant.MEPreg(), 0);
  pregnant.SetDaysSinceMating(-1);
  EXPECT_EQ(pregnant.MEPreg(), 0);
}

TEST(AusModel2, CattleAndSheep) {
  TAusModelBeef cattle;
  cattle.SetBodyWt(450);
  cattle.SetMatureWt(550);
  cattle.SetAgeMonths(30);
  cattle.SetBodyWtGain(0.8f);
  cattle.SetSlope(slRolling);
  cattle.SetDaysSinceMating(200);
  const TAusModel2& c = cattle;
  const struct {
    const char* name;
    float actual;
    double want;
  } kCattle[] = {{"base", c.MEBaseMaintenance(), 49.73}, {"walk", c.MEWalk(), 3.394},
                 {"move", c.MEMove(), 6.920},            {"maintenance", c.MEMaintenance(), 61.81},
                 {"gain", c.MEGain(), 46.28},            {"birth weight", c.BirthWt(), 36.19},
                 {"conceptus", c.GetConceptusWt(), 7.838}, {"pregnancy", c.MEPreg(), 7.815}};
  for (const auto& v : kCattle) {
    SCOPED_TRACE(v.name);
    ExpectFigures(v.actual, v.want);
  }

  TAusModelSheep sheep;
  sheep.SetBodyWt(60);
  sheep.SetMatureWt(70);
  sheep.SetAgeMonths(30);
  sheep.SetBodyWtGain(0.1f);
  sheep.SetDaysSinceMating(100);
  sheep.SetOffspringNumber(2);
  const TAusModel2& s = sheep;
  const struct {
    const char* name;
    float actual;
    double want;
  } kSheep[] = {{"base", s.MEBaseMaintenance(), 7.837}, {"walk", s.MEWalk(), 0.1089},
                {"move", s.MEMove(), 0.8591},            {"maintenance", s.MEMaintenance(), 9.082},
                {"gain", s.MEGain(), 5.852},             {"birth weight", s.BirthWt(), 4.669},
                {"conceptus", s.GetConceptusWt(), 0.7381}, {"pregnancy", s.MEPreg(), 2.736}};
  for (const auto& v : kSheep) {
    SCOPED_TRACE(v.name);
    ExpectFigures(v.actual, v.want);
  }
  // The litter size is cut to a whole number: 1.9 counts as 1 and 0.5 as 0. Each further lamb
  // takes about 1.0 off the birth weight.
  const struct {
    float young;
    double birthWt;
  } kLitters[] = {{0.5f, 6.670}, {1, 5.669}, {1.9f, 5.669}, {2, 4.669}};
  for (const auto& l : kLitters) {
    SCOPED_TRACE(l.young);
    sheep.SetOffspringNumber(l.young);
    ExpectFigures(sheep.BirthWt(), l.birthWt);
  }
  // Day 151 is already past a sheep's term, though cattle were still pregnant at day 200 above.
  sheep.SetDaysSinceMating(151);
  EXPECT_EQ(sheep.GetConceptusWt(), 0);
  EXPECT_EQ(sheep.MEPreg(), 0);

  TAusModelSheep flatSheep;
  TAusModel2 flatCattle;
  ExpectFigures(flatSheep.MEMove(), 0.7159);
  // The sheep model divides the movement cost by Km where the cattle one does not: 0.5126 / 0.716
  // is about 0.7159.
  ExpectFigures(flatSheep.MEMove(), flatCattle.MEMove() / flatCattle.Km());
}

TEST(AusModel2, ZeroDivisorsGiveZeroQuotients) {
  TAusModel2 cattle;
  TAusModelSheep sheep;
  // The cast gives both list entries the same pointer type, which the braced list needs for its
  // type to be deduced.
  for (TAusModel2* m : {&cattle, static_cast<TAusModel2*>(&sheep)}) {
    m->SetMatureWt(0);
    m->SetLactDays(0);
    // A nonzero weaning weight keeps the offspring gain from being 0 simply because its numerator
    // is 0.
    m->SetWeaningWt(20);
    m->SetBodyWtGain(0.3f);
    EXPECT_EQ(m->Maturity(), 0);
    EXPECT_EQ(m->BirthWt(), 0);
    EXPECT_EQ(m->OffspringAvgLWG(), 0);
    EXPECT_EQ(m->OffspringLWG(), 0);
    EXPECT_TRUE(std::isfinite(m->LWGAdjustment()));
    EXPECT_TRUE(std::isfinite(m->MEGain()));
    m->SetDietME(0);
    EXPECT_EQ(m->GetMEEating(10), 0);
    // Base and walking energy must then be exactly 0, while the sums built from them need only
    // stay finite.
    m->SetDietME(-25);  // Km 0
    EXPECT_EQ(m->Km(), 0);
    EXPECT_EQ(m->MEBaseMaintenance(), 0);
    EXPECT_EQ(m->MEWalk(), 0);
    EXPECT_TRUE(std::isfinite(m->MEMaintenance()));
    EXPECT_TRUE(std::isfinite(m->MEMove()));
  }
  TAusModel2 lact;
  lact.SetLactDays(100);
  // The default birth weight is 43.37, so the calf gains 243.37 - 43.37 = 200 over 100 days, or
  // 2.0 a day.
  lact.SetWeaningWt(243.37f);
  ExpectFigures(lact.OffspringLWG(), 2.0);
}

TEST(AusModel2, NegativeWeightNeedsNoMaintenance) {
  TAusModelSheep sheep;
  // Base maintenance must stop at exactly 0 for a negative weight. The total is checked for NaN
  // because a NaN term would carry through any sum that includes it.
  sheep.SetBodyWt(-3);
  EXPECT_EQ(sheep.MEBaseMaintenance(), 0);
  EXPECT_FALSE(std::isnan(sheep.MEMaintenance()));
  TAusModel2 cattle;
  cattle.SetBodyWt(-3);
  EXPECT_EQ(cattle.MEBaseMaintenance(), 0);
}
