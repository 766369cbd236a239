/*
 * Checks the calf weights, pregnancy energy and lactation energy of a beef mating against formulas
 * written out by hand. Each test builds a fresh farm, mob and mating, sets inputs through the
 * mating's mate, wean and mob class objects, then compares the results within a tolerance. The
 * expected values reuse the mating's own mature weight, birth weight and day count, so the tests
 * pin the formulas rather than those inputs.
 */
#include "model/stock/beef_mating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "model/stock/aus_model_beef.h"
#include "model/stock/beef.h"
#include "model/stock/breed_object.h"
#include "model/stock/mob_class.h"
#include "support/livestock_farm.h"

namespace {

// A mated beef herd (run from July 2020, mating on 6 November 2020) of 450 kg cows.
struct TBeefMatingFixture {
  TBeefMatingFixture() : Mob(Farm.NewMob<TBeef>()) {
    Mating = static_cast<TBeefMating*>(Mob->GetMatings()->AddMating());
    Mating->GetNumbers().GetMateWt().SetUserWeight(450);
  }
  // Declared before Mob because members are built in this order and Mob's initialiser calls Farm;
  // Mob is likewise destroyed first.
  TSpeciesFarm Farm;
  std::unique_ptr<TBeef> Mob;
  TBeefMating* Mating = nullptr;
};

}  // namespace

TEST(BeefMating, CalfWeightsAreHeavierForADairyCross) {
  TBeefMatingFixture f;
  const double mature = f.Mating->GetMate().GetMatureWt();
  EXPECT_NEAR(f.Mating->GetBirthWt(), mature * 0.0013 * 28, 1e-4);
  f.Mob->GetMobClass().GetDamBreed().SetBreed(brDairyCross);
  // The mature weight is read again here, since the new breed may have changed it along with the
  // factor.
  EXPECT_NEAR(f.Mating->GetBirthWt(), f.Mating->GetMate().GetMatureWt() * 0.0013 * 33.2, 1e-4);
  f.Mob->GetMobClass().GetDamBreed().SetBreed(brBeefType);
  // No dams' weight 150 days after calving: it counts as 100 kg.
  const double d = -0.0004 * 100 * 100 + 0.5477 * 100 + 3.9008;
  // With a weight of 100, d is -4 + 54.77 + 3.9008 = 54.6708, and the rate spreads the gain since
  // birth over 150 days.
  const double rate = (d - f.Mating->GetBirthWt()) / 150;
  // Four more days of gain are added, then the weight is scaled by the cow's mature weight over
  // 520 / 0.7. This needs the breed set back to brBeefType, because mature was read before the
  // change.
  EXPECT_NEAR(f.Mating->ModelWeanWt(), (d + 4 * rate) * mature / 742.8571428571429, 1e-3);
  EXPECT_EQ(f.Mating->GetModelGestationDays(), 279);
  EXPECT_EQ(f.Mating->GetModelBirthSpreadDays(), 21);
  EXPECT_FLOAT_EQ(f.Mating->ModelWeanSurvival(), 99);
  EXPECT_FLOAT_EQ(f.Mating->GetWeanWtSexFactor(), 1.07f);
}

TEST(BeefMating, PregnancyEnergyCountsACowAsOneCalfAtMost) {
  TBeefMatingFixture f;
  const double day = f.Mating->GetMateDate() + 200;
  const double t = f.Mating->GetDaysSinceMating(day);
  ASSERT_GT(t, 150);
  const double full = 0.3572 * std::exp(0.0151 * t);
  // 120 % must give the same energy as 100 %, while 80 % below scales it down.
  for (const float pct : {120.0f, 100.0f}) {
    SCOPED_TRACE(pct);
    f.Mating->GetMate().SetPregPctActual(pct);
    EXPECT_NEAR(f.Mating->GetMEPreg(day, 10), full, 1e-4);
  }
  f.Mating->GetMate().SetPregPctActual(80);
  EXPECT_NEAR(f.Mating->GetMEPreg(day, 100), full * 0.8, 1e-4);
  EXPECT_EQ(f.Mating->GetMEPreg(f.Mating->GetMateDate() - 1, 100), 0);
  // The 80 % set above still applies, hence the last factor.
  EXPECT_NEAR(f.Mating->GetConceptusWt(day), (f.Mating->GetBirthWt() * std::exp(0.0124 * t) * 0.06 - 0.06) * 0.8,
              1e-4);

  // The energy requirement model prices the cow by her own weights.
  f.Farm.Farm.SetUseAusModel(true);
  f.Mating->GetMate().SetPregPctActual(120);
  TAusModelBeef expected;
  expected.SetBodyWt(450);
  expected.SetMatureWt(f.Mating->GetMate().GetMatureWt());
  expected.SetOffspringNumber(1);
  expected.SetDaysSinceMating(static_cast<float>(t));
  EXPECT_NEAR(f.Mating->GetMEPreg(day, 0), expected.MEPreg(), 1e-4);
  TAusModelBeef defaults;
  defaults.SetDaysSinceMating(static_cast<float>(t));
  // Without this check the comparison above could also pass if the mating left the model's weights
  // at their defaults.
  EXPECT_NE(f.Mating->GetMEPreg(day, 0), defaults.MEPreg());
}

TEST(BeefMating, LactationEnergyIsCappedAndGrowsWithTheCalf) {
  TBeefMatingFixture f;
  // This is the 0.9 that scales the expected energy below.
  f.Mating->GetWean().SetWeanPctUser(90);
  const struct {
    int Day;
    float Body;
  } kCases[] = {{10, 40}, {60, 40}, {60, 150}, {150, 80}, {130, 10}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "day " << c.Day << ", " << c.Body << " MJ");
    const double day = f.Mating->GetBirthDate() + c.Day;
    const double cap = c.Day > 45 && c.Day < 122 ? 38 : 32;
    double g = std::min(0.14 * c.Body + 26, cap);
    const double calf = std::clamp(c.Day / 15.2 * 4.5 - 13.7, 0.0, 40.0);
    // Day 60 with a Body of 40: g = 31.6, under the cap of 38; calf = 17.76 - 13.7 = 4.06; 71.6 %
    // of that is added, giving 34.5, and 31.1 after the 0.9. With a Body of 150, g stops at 38 and
    // the share at 100 %.
    g += calf * std::min(g + c.Body, 100.0) / 100;
    const float me = f.Mating->GetMELact(day, c.Body, 50);
    EXPECT_NEAR(me, g * 0.9, 1e-3);
    // The calf term is clamped to 40, so it can add at most 0.4 of the share.
    EXPECT_LE(me, cap + 0.4 * std::min(cap + c.Body, 100.0));
    EXPECT_EQ(f.Mating->GetMELact(day, c.Body, 0), 0);
  }
}
