/*
 * Checks the sheep formulas of a mating: birth and conceptus weights, the length of lambing, the
 * energy for pregnancy, milk and lambs, weaning weight and fleece. Expected values are worked out
 * beside the calls from the same constants. Energy takes one of three routes: a basic formula, a
 * milk-yield path switched on in the persisted settings, or the energy requirement model switched
 * on at the farm. Dates matter throughout, since birth follows from mating by gestation plus a
 * spread that itself depends on the mating date.
 */
#include "model/stock/sheep_mating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/app/tovrel_persist.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "model/stock/aus_model_sheep.h"
#include "model/stock/sheep.h"
#include "support/livestock_farm.h"

namespace {

// A mated ewe mob (run from July 2020, mating on 16 April 2021) with 60 kg ewes scanning APregPct percent.
struct TSheepMatingFixture {
  explicit TSheepMatingFixture(float APregPct = 150) : Mob(Farm.NewMob<TSheep>()) {
    Mating = static_cast<TSheepMating*>(Mob->GetMatings()->AddMating());
    Mating->GetNumbers().GetMateWt().SetUserWeight(60);
    Mating->GetMate().SetPregPctActual(APregPct);
  }
  double Mated(int ADays) const { return Mating->GetMateDate() + ADays; }
  double Born(int ADays) const { return Mating->GetBirthDate() + ADays; }
  // Writes to the settings that GetPersist hands out, not to the mating, so later calls on the
  // mating pick the values up. Kl and Km end up as divisors, and tests pass extreme values to push
  // the formulas to their limits.
  void UseMilkPath(float AKl = 0.6f, float AKm = 0.7f, float AMatWt = 60) {
    TTovrelPersist& persist = GetPersist();
    persist.SetAsBool("AusModel", true);
    persist.SetAsFloat("Kl", AKl);
    persist.SetAsFloat("Km", AKm);
    persist.SetAsFloat("MatWt", AMatWt);
  }

  // Declared before Mob, which is created from it. Mating is a plain pointer to an entry in the
  // mob's own list and must not be deleted here.
  TSpeciesFarm Farm;
  std::unique_ptr<TSheep> Mob;
  TSheepMating* Mating = nullptr;
};

}  // namespace

TEST(SheepMating, BirthAndConceptusWeightsFollowTheLitterAndTheEwesWeight) {
  // At 150 % half the ewes carry one lamb and half carry two, so of 150 lambs 50 are single. That
  // gives 1.767 + 3.039 = 4.805 kg.
  TSheepMatingFixture f;
  // A third of the lambs single at 5.3 kg, two thirds multiple at 0.86 of it.
  EXPECT_NEAR(f.Mating->GetBirthWt(), 5.3 / 3 + 2 * 0.86 * 5.3 / 3, 1e-5);
  EXPECT_NEAR(f.Mating->GetBirthWt(), 4.805, 1e-3);
  f.Mating->GetNumbers().GetMateWt().SetUserWeight(90);  // 7.25 kg is above the 6 kg limit
  f.Mating->GetMate().SetPregPctActual(90);                // no multiples
  EXPECT_NEAR(f.Mating->GetBirthWt(), 6, 1e-6);

  EXPECT_EQ(f.Mating->GetConceptusWt(f.Mated(0)), 0);  // not yet pregnant the day before
  // The formula runs on the mating's own day count, which need not equal the 100 days added to the
  // date, so the test asks for it.
  const double t = f.Mating->GetDaysSinceMating(f.Mated(100));
  ASSERT_GT(t, 50);
  EXPECT_NEAR(f.Mating->GetConceptusWt(f.Mated(100)), (6 * std::exp(0.0216 * t) * 0.06 - 0.06) * 0.9, 1e-5);
}

TEST(SheepMating, BirthSpreadFollowsTheDayOfTheYear) {
  TSheepMatingFixture f;
  const struct {
    int Day;
    int Spread;
  } kCases[] = {{100, 12}, {30, 32}, {50, 32}, {150, 10}, {110, 10}, {75, 19}, {100, 12}, {75, 19}};
  // The mob runs ask the spread again and again: an answer kept for one date must follow the date when it moves.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Day);
    f.Mating->SetMateDate(EncodeDate(2021, 1, 1) + c.Day);
    EXPECT_EQ(f.Mating->GetModelBirthSpreadDays(), c.Spread);
  }
  EXPECT_EQ(f.Mating->GetModelGestationDays(), 147);
  EXPECT_EQ(f.Mating->GetSpecies(), spSheep);
  EXPECT_FLOAT_EQ(f.Mating->ModelWeanSurvival(), 97);
  EXPECT_FLOAT_EQ(f.Mating->GetWeanWtSexFactor(), 1.068f);
}

TEST(SheepMating, PregnancyEnergyCountsLittersAboveTwoHundredAsTwoHundredFifty) {
  for (const bool milkPath : {false, true}) {
    SCOPED_TRACE(milkPath ? "milk-yield path" : "basic path");
    TSheepMatingFixture f(200);
    if (milkPath) f.UseMilkPath();
    // A litter of 200 % counts as 2 lambs, but 210 % jumps to 2.5, so the ratio is 2.5 / 2 = 1.25
    // and not 1.05. The basic formula below ends in the same 2.5.
    const double twins = f.Mating->GetMEPreg(f.Mated(120), 0);
    f.Mating->GetMate().SetPregPctActual(210);
    const double more = f.Mating->GetMEPreg(f.Mated(120), 0);
    ASSERT_GT(twins, 0);
    EXPECT_NEAR(more / twins, 1.25, 1e-5);
    EXPECT_EQ(f.Mating->GetMEPreg(f.Mated(-1), 0), 0);
    if (!milkPath) {
      const double t = f.Mating->GetDaysSinceMating(f.Mated(120)), birthWt = f.Mating->GetBirthWt();
      EXPECT_NEAR(more, (birthWt * 0.00006 * t * t - 0.0016 * t) * 2.5, 1e-4);
    }
  }
}

TEST(SheepMating, TheEnergyRequirementModelPricesPregnancyWithTheEwesOwnWeights) {
  TSheepMatingFixture f;
  f.Farm.Farm.SetUseAusModel(true);
  // The expected model gets the mating's own figures: 60 kg at mating, its mature weight and 1.5
  // lambs for 150 %. The second model with default weights must differ by more than 1, which
  // proves that those figures were really passed on.
  TAusModelSheep expected;
  expected.SetBodyWt(60);
  expected.SetMatureWt(f.Mating->GetMate().GetMatureWt());
  expected.SetOffspringNumber(1.5f);
  expected.SetDaysSinceMating(static_cast<float>(f.Mating->GetDaysSinceMating(f.Mated(120))));
  const float me = f.Mating->GetMEPreg(f.Mated(120), 0);
  EXPECT_NEAR(me, expected.MEPreg(), 1e-4);
  TAusModelSheep defaults;
  defaults.SetDaysSinceMating(120);
  EXPECT_GT(std::fabs(me - defaults.MEPreg()), 1);
  EXPECT_LT(me, 10);  // a feeding standard's order, not a heifer's
}

TEST(SheepMating, BasicLactationEnergyHasAFloorEarlyAndACap) {
  TSheepMatingFixture f;
  const struct {
    const char* Name;
    float WeanPct;
    int Day;
    float BodyME;
    double Expected;
  } kCases[] = {{"early floor", 120, 10, 2, 120 * 0.035 + 4},
                {"later, from the body", 120, 60, 5, 2 + 12.5 - 3.75 - 5},
                {"cap", 120, 60, 20, 120 * 0.08 + 8},
                {"below 100 % scales", 80, 60, 5, (12.5 - 3.75 - 5) * 0.8},
                {"later, nothing from the body", 100, 60, 1, 0}};
  // At a body energy of 5 the base is 12.5 - 3.75 - 5 = 3.75. At 120 % weaned 2 is added, giving
  // 5.75; at 80 % it is scaled to 3. Early on, 120 % gives at least 8.2, a high body energy is
  // capped at 17.6, and a low one gives 0 rather than a negative need.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    f.Mating->GetWean().SetWeanPctUser(c.WeanPct);
    // Confirms that the percentage set by the user is the one the mating works with; otherwise the
    // expected energies would be meaningless.
    ASSERT_FLOAT_EQ(f.Mating->GetWean().GetWeanPctBest(), c.WeanPct);
    EXPECT_NEAR(f.Mating->GetMELact(f.Born(c.Day), c.BodyME, 0), c.Expected, 1e-4);
  }
  EXPECT_EQ(f.Mating->GetMELact(f.Born(-1), 5, 100), 0);
}

TEST(SheepMating, MilkYieldRisesWithTwinsOnlyAtHigherMilkProduction) {
  TSheepMatingFixture f(200);
  f.UseMilkPath();
  const double day = f.Born(30);
  GetPersist().SetAsInt("MilkProd", 0);
  const double plain = f.Mating->GetMELact(day, 0, 0);
  GetPersist().SetAsInt("MilkProd", 2);
  const double rich = f.Mating->GetMELact(day, 0, 0);
  ASSERT_GT(plain, 0);
  // The pregnancy rate of 200 % is what brings the factor of 1.2 in.
  EXPECT_NEAR(rich / plain, 1.2, 1e-5);
  const double n = 30, f2 = 2;
  const double yield = 1.01 * std::exp(0.41 * std::log(n + 1) - 0.0287 * (n + 1)) * 1.4 * (1 - std::exp(-1.26 * f2));
  // For day 30 and two lambs the yield is about 2.18, and the energy about 17.8 after division by
  // the Kl of 0.6 set above.
  EXPECT_NEAR(plain, (0.0025 * n + 4.827) * yield / 0.6, 1e-3);

  // Settings that would divide by nothing give no energy.
  for (const char* key : {"Kl", "Km", "MatWt"}) {
    SCOPED_TRACE(key);
    // Puts all three settings back first, so that a single one is zero in each round. Kl is tested
    // through lactation, Km and MatWt through the lambs' energy.
    f.UseMilkPath();
    GetPersist().SetAsFloat(key, 0);
    const bool milk = std::string(key) == "Kl";
    EXPECT_EQ(milk ? f.Mating->GetMELact(day, 0, 0) : f.Mating->GetMEOffspring(day), 0);
  }
}

TEST(SheepMating, LambsFirstFortnightSlowsTheirEarlyGainUntilMilkCoversThem) {
  TSheepMatingFixture f;
  f.UseMilkPath(0.6f, 0.05f);  // lambs that need far more than their milk
  f.Mating->ResetLWGs();
  const float start = f.Mating->EarlyLWG;
  ASSERT_GT(start, 0.01f);
  // Asking for the energy also changes the mating: the early gain is lowered in steps of 0.001,
  // and the late gain is set anew. The gains therefore have to be reset before the starting value
  // can be seen again.
  const float me = f.Mating->GetMEOffspring(f.Born(5));
  EXPECT_GE(me, 0);
  EXPECT_LT(f.Mating->EarlyLWG, start);
  const double steps = (start - f.Mating->EarlyLWG) / 0.001;
  EXPECT_NEAR(steps, std::nearbyint(steps), 0.05);
  // The lambs gain at the early rate for 14 days and at the late rate for the other 76, so a
  // slower start means a faster finish to the same weaning weight.
  const double earlyWt = f.Mating->GetBirthWt() + 14.0 * f.Mating->EarlyLWG;
  EXPECT_NEAR(f.Mating->LateLWG, (f.Mating->GetWean().GetWtMean() - earlyWt) / (90 - 14), 1e-5);
  f.Mating->ResetLWGs();
  EXPECT_FLOAT_EQ(f.Mating->EarlyLWG, start);
  EXPECT_EQ(f.Mating->GetMEOffspring(f.Born(-1)), 0);
  // A gain too large for a step of 0.001 to lower ends the search rather than the program.
  f.Mating->EarlyLWG = 1e30f;
  // At 1e30 a float cannot show a change of 0.001, so the subtraction gives the same number and a
  // loop waiting for a lower gain would not end.
  f.Mating->GetMEOffspring(f.Born(5));
  EXPECT_EQ(f.Mating->EarlyLWG, 1e30f);
  GetPersist().SetAsBool("AusModel", false);
  EXPECT_EQ(f.Mating->GetMEOffspring(f.Born(5)), 0);
}

TEST(SheepMating, WeaningWeightAndFleece) {
  TSheepMatingFixture f;
  // The correction for mature weight is 1 at 80 kg and is applied last, after the lower limit of
  // 10 kg, which is why the limit appears below as 10 * scale.
  const double scale = (f.Mating->GetMate().GetMatureWt() / 80.0 - 1) * 0.62 + 1;
  const double damWt = f.Mating->WeanDamWt();
  // Percentages below 100 count as 100, which makes the litter term zero and avoids dividing by 0.
  const double pct = std::max(100.0f, f.Mating->LactPct());
  const double formula = 0.52 * damWt + 0.332 * 90 - 0.001004 * 90 * 90 - 23.5 - (pct - 100) * 7 / pct;
  ASSERT_GT(formula, 10);
  EXPECT_NEAR(f.Mating->ModelWeanWt(), formula * scale, 1e-3);
  // A short lactation falls below 10 kg.
  f.Mating->SetLactDays(1);
  ASSERT_LT(0.52 * damWt + 0.332 - 0.001004 - 23.5, 10);
  EXPECT_NEAR(f.Mating->ModelWeanWt(), 10 * scale, 1e-4);
  f.Mating->SetLactDays(90);
  f.Mating->GetBirth().SetTailPctUser(0);
  f.Mating->GetWean().SetWeanPctUser(0);
  // With no lambs at tailing or weaning the formula is bypassed and a flat 20 kg is scaled
  // instead.
  ASSERT_EQ(f.Mating->LactPct(), 0);
  EXPECT_NEAR(f.Mating->ModelWeanWt(), 20 * scale, 1e-4);

  const double female = f.Mating->GetWean().GetWtFemale();
  // After 90 days the fixed part is about -0.38 kg, so lambs under some 9.3 kg carry no fleece
  // rather than a negative one.
  EXPECT_NEAR(f.Mating->GetWeanFleeceFemale(), std::max(0.0, 90 / 30.4 * 0.125 - 0.75 + 0.041 * female), 1e-5);
  f.Mating->SetLactDays(10);
  EXPECT_EQ(f.Mating->GetWeanFleeceMale(), std::max(0.0f, f.Mating->GetWeanFleeceMale()));
}

TEST(SheepMating, SetBirthDateFindsTheMatingThatGivesBirthOnTheDay) {
  TSheepMatingFixture f;
  for (const double birth : {EncodeDate(2021, 9, 20), EncodeDate(2021, 7, 1), EncodeDate(2021, 11, 30)}) {
    SCOPED_TRACE(birth);
    // A plain subtraction would not do: the spread to be taken off depends on the mating date
    // being sought. Both dates are checked, so the date found must agree with the spread that it
    // gives itself.
    f.Mating->SetBirthDate(birth);
    EXPECT_EQ(f.Mating->GetBirthDate(), birth);
    EXPECT_EQ(f.Mating->GetMateDate(),
              birth - f.Mating->GetGestationDays() - f.Mating->GetBirthSpreadDays());
  }
}
