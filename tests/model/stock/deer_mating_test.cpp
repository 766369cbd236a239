/*
 * Checks a hind mating's conceptus, pregnancy, lactation and weaning formulas by working them out
 * again from the mating's own birth weight and its mate's mature weight. Every test builds its own
 * farm, mob and mating, so an override set in one does not reach another.
 */
#include "model/stock/deer_mating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/stock/deer.h"
#include "support/livestock_farm.h"

namespace {

// A mated hind mob (run from July 2020, mating on 1 April 2021).
struct TDeerMatingFixture {
  TDeerMatingFixture() : Mob(Farm.NewMob<TDeer>()) {
    Mating = static_cast<TDeerMating*>(Mob->GetMatings()->AddMating());
  }
  // Declared before Mob, whose initialiser calls it; members go in reverse order, so the mob is
  // destroyed first.
  TSpeciesFarm Farm;
  std::unique_ptr<TDeer> Mob;
  TDeerMating* Mating = nullptr;
};

}  // namespace

TEST(DeerMating, AHindsLitterCountsInFullInTheConceptusButAtMostOneInPregnancyEnergy) {
  TDeerMatingFixture f;
  const double mature = f.Mating->GetMate().GetMatureWt();
  EXPECT_NEAR(f.Mating->GetBirthWt(), mature * 0.076, 1e-4);
  // Above 100 on purpose: the conceptus is multiplied by 1.2, while the pregnancy energy expected
  // below has no such factor.
  f.Mating->GetMate().SetPregPctActual(120);
  const double day = f.Mating->GetMateDate() + 150;
  const double t = f.Mating->GetDaysSinceMating(day), birthWt = f.Mating->GetBirthWt();
  EXPECT_NEAR(f.Mating->GetConceptusWt(day), (0.06 * birthWt * std::exp(0.0154 * t) - 0.06) * 1.2, 1e-4);
  EXPECT_NEAR(f.Mating->GetMEPreg(day, 50), birthWt * 1e-7 * t * t * t - 2e-5 * t * t + 0.0016 * t, 1e-5);
  EXPECT_EQ(f.Mating->GetConceptusWt(f.Mating->GetMateDate()), 0);
  EXPECT_EQ(f.Mating->GetMEPreg(f.Mating->GetMateDate() - 1, 100), 0);
  EXPECT_EQ(f.Mating->GetModelGestationDays(), 229);
  EXPECT_EQ(f.Mating->GetModelBirthSpreadDays(), 17);
  EXPECT_FLOAT_EQ(f.Mating->ModelWeanSurvival(), 95);
  EXPECT_FLOAT_EQ(f.Mating->GetWeanWtSexFactor(), 1);
  EXPECT_EQ(f.Mating->GetMEOffspring(day), 0);
}

TEST(DeerMating, LactationFollowsTheMatingsOwnPercentage) {
  TDeerMatingFixture f;
  f.Mating->GetBirth().SetTailPctUser(80);
  f.Mating->GetWean().SetWeanPctUser(70);
  // The mean of the two user percentages: (80 + 70) / 2.
  ASSERT_NEAR(f.Mating->LactPct(), 75, 1e-4);
  const double day = f.Mating->GetBirthDate() + 40;
  const double n = 40, s = f.Mating->GetMate().GetMatureWt() / 120.0;
  // For s = 1 this is -0.64 + 0.48 + 6.98 + 12.265 = 19.085, of which 75% is 14.31.
  const double yield = s * (-1e-5 * n * n * n) + 3e-4 * n * n + 0.1745 * n + 12.265;
  // The percentage handed in only switches it on; the body's energy plays no part.
  EXPECT_NEAR(f.Mating->GetMELact(day, 3, 100), yield * 0.75, 1e-4);
  EXPECT_NEAR(f.Mating->GetMELact(day, 30, 5), yield * 0.75, 1e-4);
  EXPECT_EQ(f.Mating->GetMELact(day, 3, 0), 0);
}

TEST(DeerMating, WeaningWeightBySizeAndLactationLength) {
  TDeerMatingFixture f;
  const double s = f.Mating->GetMate().GetMatureWt() / 120.0;
  // The clamp keeps w between 70 * 0.62 - 16.9 = 26.5 and 110 * 0.62 - 16.9 = 51.3.
  const double ratio = std::clamp(f.Mating->WeanDamWt() / s, 70.0, 110.0);
  const double w = ratio * 0.62 - 16.9;
  EXPECT_NEAR(f.Mating->ModelWeanWt(), (w + 12 * 0.1) * s, 1e-4);
  // With a length entered, the weight lies 80/100 of the way from birth weight to w, before
  // scaling by size.
  f.Mating->SetLactDays(80);
  const double birthWt = f.Mating->GetBirthWt();
  EXPECT_NEAR(f.Mating->ModelWeanWt(), ((w - birthWt) / 100 * 80 + birthWt) * s, 1e-4);
}
