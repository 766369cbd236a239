/*
 * Checks the values a mob period works out: energy needs under different models, the limiting of
 * weight gain by intake, capital values, carcass weights, totals and copying. A test adds a period
 * to the all-units list of the fixture's mob, sets its state and reads results that also depend on
 * the mob, the plan and the farm. The test classes count workings and the fake schedule records
 * what it was last asked, so caching and the choice of valuation month can be checked as well.
 * Tests that need farm settings of their own build a separate farm and plan.
 */
#include "model/stock/mob_period.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/sex_object.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "model/stock/tax_year_list.h"
#include "support/fake_event_mob.h"
#include "support/farm_set_env.h"
#include "support/period_builder.h"
#include "support/test_farm.h"
#include "support/test_mob.h"
#include "support/test_mob_period.h"

namespace {

// A test-species mob whose stock is priced by a fake schedule.
class TPricedTestMob : public TTestMob {
public:
  TPricedTestMob(TUndoObject* AParent, TSpecies ASpecies) : TTestMob(AParent, ASpecies) {}
  const TEventPricingQuery* GetPricing() const override { return Pricing; }
  const TEventPricingQuery* Pricing = nullptr;
};

// A test farm with a run from July 2020 for a year, a plan under it and a mob of the test species in that plan,
// mature weight 80 kg (by its adjustment factor) unless a test changes it.
class MobPeriodTest : public ::testing::Test {
protected:
  void SetUp() override {
    Farm.Cal = Cal.get();
    UseMob(spSheep);
  }

  // Replaces the fixture's mob, so a reference from AddPeriod must not be used after this call.
  // The old mob goes before the new one is made, so the plan does not have both at once. Mature
  // weight returns to 80 kg, and a test that wants another must set it afterwards.
  void UseMob(TSpecies ASpecies) {
    Mob.reset();
    Mob = std::make_unique<TPricedTestMob>(&Plan, ASpecies);
    Mob->Pricing = &Pricing;
    SetMatureWt(80);
  }
  void SetMatureWt(float AKg) {
    // Mature weight is the class's unadjusted weight times this factor, so the division makes the
    // product AKg; a wanted weight of 0 gives a factor of 0.
    Mob->SetAdjustMatureWt(AKg / Mob->GetMobClass().MatureWtUnadjusted());
  }
  TMobPeriodList& List() { return *Mob->GetMobPeriods().GetAllUnits(); }
  // A period of ANumber head from AStart for ADays days, starting at ALiveWt kg and gaining AGain kg a day.
  TTestMobPeriod& AddPeriod(double AStart, int ADays, int ANumber, float ALiveWt, float AGain = 0) {
    // The cast holds because the species registered below make their periods with
    // TTestMobPeriod::Make.
    return static_cast<TTestMobPeriod&>(AddTestMobPeriod(List(), AStart, ADays, ANumber, ANumber, ALiveWt, AGain, 0));
  }

  TFarmSetEnv Env{false};
  TScopedMobSpecies Sheep{spSheep, {nullptr, &TTestMobPeriod::Make, &TTestMating::ClassInfo()}};
  TScopedMobSpecies Beef{spBeef, {nullptr, &TTestMobPeriod::Make, &TTestMating::ClassInfo()}};
  TScopedMobSpecies Deer{spDeer, {nullptr, &TTestMobPeriod::Make, &TTestMating::ClassInfo()}};
  std::unique_ptr<TCalendar> Cal = MakeTestCalendar(202007, 12, 202007, 12);
  TTestFarm Farm;
  TPlan Plan{&Farm};
  TFakeEventPricing Pricing;
  // Declared last so that it is destroyed first, while the plan it sits under and the schedule it
  // points to still exist.
  std::unique_ptr<TPricedTestMob> Mob;
};

}  // namespace

TEST_F(MobPeriodTest, PvolMaintenanceAndGainFollowBodyWeightAndMaturity) {
  // Maintenance is 0.55 × weight^0.75: 40^0.75 is 15.905, which gives 8.748.
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, 40);
  EXPECT_EQ(period.GetModel(), fmPvol);
  EXPECT_NEAR(period.GetDailyMEPerHead(efMain, ppMean, false), 8.748, 0.001);
  // Gain and loss are not mirror images: 0.1 kg gained costs 4.444, while 0.1 kg lost gives back
  // 4.0. The cases share one period, so setting the gain must also make the earlier result stale.
  const struct {
    const char* name;
    float gain;
    float want;
  } kCases[] = {{"gaining", 0.1f, 4.444f}, {"losing", -0.1f, -4.0f}, {"steady", 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    period.SetBodyWtGain(c.gain);
    EXPECT_NEAR(period.GetDailyMEPerHead(efGain, ppStart, false), c.want, 0.001);
  }
}

TEST_F(MobPeriodTest, WexcotMaintenanceAndGainUseTZeroAndAB) {
  UseMob(spBeef);
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, 400, 0.5f);
  EXPECT_EQ(period.GetModel(), fmWexcot);
  // With 80 / 20 = 4, maintenance is 400 / 4 = 100. The gain part is the need at 0.5 kg a day less
  // that maintenance, about 101.064 − 100 = 1.064. The expression needs a gain other than 0, since
  // 1 − exp(0) is 0.
  const double tZero = 80.0 / 20;
  const double bw = 400;
  const double main = bw / tZero;
  const double gain = (1 / tZero) * (0.5 / (1 - std::exp(-0.5 / tZero)) + bw) - main;
  EXPECT_NEAR(period.GetDailyMEPerHead(efMain, ppStart, false), main, 1e-3);
  EXPECT_NEAR(period.GetDailyMEPerHead(efGain, ppStart, false), gain, 1e-3);
  EXPECT_NEAR(period.GetDailyMEPerHead(efBody, ppStart, false), main + gain, 1e-3);
}

TEST_F(MobPeriodTest, TotalClampsAtZeroUnlessNegativeIsAllowedAndDisplayedMaintenanceTakesOnlyLosses) {
  // Losing 1 kg a day brings the mean weight to 35 kg, where maintenance is about 7.9, and gives
  // back more energy than that, so the sum is negative.
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, 40, -1);
  const float main = period.GetDailyMEPerHead(efMain, ppMean, false);
  const float gain = period.GetDailyMEPerHead(efGain, ppMean, false);
  ASSERT_LT(main + gain, 0);
  EXPECT_EQ(period.GetDailyMEPerHead(efTotal, ppMean, false), 0);
  EXPECT_NEAR(period.GetDailyMEPerHead(efTotal, ppMean, true), main + gain, 1e-4);
  // Displayed maintenance is reduced by what the loss gives back and is not clamped here, although
  // negatives are not asked for. A gain, as set next, leaves it equal to plain maintenance.
  EXPECT_NEAR(period.GetDailyMEPerHead(efDispMain, ppMean, false), main + gain, 1e-4);

  period.SetBodyWtGain(0.1f);
  EXPECT_EQ(period.GetDailyMEPerHead(efDispMain, ppMean, false), period.GetDailyMEPerHead(efMain, ppMean, false));
  EXPECT_NEAR(period.GetDailyDMPerHead(efTotal, ppMean, false),
              period.GetDailyMEPerHead(efTotal, ppMean, false) / 10.8, 1e-6);
  // The mob's dry matter is the need per head times its 10 head.
  EXPECT_NEAR(period.GetDailyDM(ppMean), period.GetDailyDMPerHead(efTotal, ppMean, false) * 10, 1e-5);
}

TEST_F(MobPeriodTest, APeriodWithoutStockNeedsNothingAndWeighsNothing) {
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 0, 40, 0.1f);
  period.SetStartFleeceWt(2);
  // Negative results are allowed in this loop, so a zero cannot come from the clamp. In the trace
  // number the last digit is the position and the rest is the factor.
  for (TEnergyFactor what : {efMain, efGain, efPreg, efLact, efOffspring, efDispMain, efBody, efBodyPreg,
                             efBodyPregLact, efTotal, efAusMain, efAusGain, efPotential})
    for (TPeriodPos when : {ppStart, ppMean, ppFinish}) {
      SCOPED_TRACE(static_cast<int>(what) * 10 + static_cast<int>(when));
      EXPECT_EQ(period.GetDailyMEPerHead(what, when, true), 0);
    }
  EXPECT_EQ(period.GetStartBodyWt(), 0);
  EXPECT_EQ(period.GetEndBodyWt(), 0);
  EXPECT_EQ(period.GetEndLiveWt(), 0);
  EXPECT_EQ(period.GetStartCarcassWt(), 0);
  EXPECT_EQ(period.GetEndCarcassWt(), 0);
  // The same period with stock has weights, so the zeros above come from the head count.
  period.SetNumber(5);
  EXPECT_GT(period.GetEndCarcassWt(), 0);
}

TEST_F(MobPeriodTest, OnlyANewValueMakesTheEnergyCachesStale) {
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, 40, 0.1f);
  // Fills both the energy caches and the one for potential intake, so that the checks after a
  // change have something to lose.
  const auto readAll = [&] {
    period.GetDailyMEPerHead(efTotal, ppMean, false);
    period.GetPotDailyDMForMinCoverPerHead(ppMean);
  };
  readAll();
  ASSERT_TRUE(period.MainIntact(ppMean) && period.PregIntact(ppMean) && period.LactIntact(ppMean));
  const int metAgeWorkings = period.MetabolicAgeWorkings;

  period.SetStartLiveWt(40);
  period.SetNumber(10);
  period.SetBodyWtGain(0.1f);
  EXPECT_TRUE(period.MainIntact(ppMean) && period.PregIntact(ppMean) && period.LactIntact(ppMean));

  // A new weight makes the three energy caches stale, those for pregnancy and lactation included,
  // but leaves the potential intake for minimum cover. The metabolic age is not worked out again
  // either, as the count below shows.
  period.SetStartLiveWt(41);
  EXPECT_FALSE(period.MainIntact(ppMean));
  EXPECT_FALSE(period.PregIntact(ppMean));
  EXPECT_FALSE(period.LactIntact(ppMean));
  EXPECT_TRUE(period.PotCovIntact(ppMean));
  readAll();
  EXPECT_EQ(period.MetabolicAgeWorkings, metAgeWorkings);
  // The mean weight is the start plus half the period's gain, 41 + 0.1 × 10 / 2 = 41.5. A stale
  // cache would give the value for 40.5 kg.
  EXPECT_NEAR(period.GetDailyMEPerHead(efMain, ppMean, false), 0.55 * std::pow(41.5, 0.75), 1e-3);
}

TEST_F(MobPeriodTest, StandAloneMaintenanceMatchesAWorkedExample) {
  // A mixed-age mob of 40 kg at maintenance: intake 8.748 / 10.8 kg DM, age capped at 1825 days; a ram needs 15 %
  // more base maintenance.
  const struct {
    TSexType sex;
    // The two results differ by 1.1287, which is 15 % of a base of about 7.525, so about 0.705 of
    // each is the same for both sexes.
    float want;
  } kCases[] = {{sxEwe, 8.2297f}, {sxRam, 9.3584f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.sex));
    UseMob(spSheep);
    Mob->GetMobClass().GetSex().SetSex(c.sex);
    TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, 40);
    EXPECT_NEAR(period.GetDailyMEPerHead(efAusMain, ppMean, false), c.want, 1e-3);
  }
}

TEST_F(MobPeriodTest, AMatureWeightOfZeroGivesZeroInsteadOfDividing) {
  UseMob(spBeef);
  // The beef formulas divide by a twentieth of the mature weight, so 0 has to be caught before it
  // is used. Maintenance and gain then answer 0, and the potential intake stays finite.
  SetMatureWt(0);
  ASSERT_EQ(Mob->GetMatureLwt(), 0);
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, 400, 0.5f);
  EXPECT_EQ(period.GetMaturity(ppMean), 0);
  EXPECT_EQ(period.GetTZero(), 0);
  EXPECT_EQ(period.GetSC027(), 0);
  EXPECT_EQ(period.GetDailyMEPerHead(efMain, ppMean, false), 0);
  EXPECT_EQ(period.GetDailyMEPerHead(efGain, ppMean, false), 0);
  EXPECT_TRUE(std::isfinite(period.GetPotDailyDMForMinCoverPerHead(ppMean)));
  EXPECT_TRUE(std::isfinite(period.GetDailyMEPerHead(efTotal, ppMean, true)));
}

TEST_F(MobPeriodTest, ConstrainLWGLeavesAFittingGainAlone) {
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, 40, 0.05f);
  const float limit = period.GetPotDailyDMForLWGPerHead(ppMean);
  const float intake = period.GetDailyDMPerHead(efTotal, ppMean, true);
  ASSERT_GT(intake, 0);
  ASSERT_LT(intake, limit);
  // Reset because reading the intake above has already worked out the gain. The single working
  // counted below shows that a gain that fits is checked once and not searched for.
  period.GainWorkings = 0;
  EXPECT_FALSE(period.ConstrainLWG(false));
  EXPECT_EQ(period.GainWorkings, 1);
  EXPECT_EQ(period.GetBodyWtGain(), 0.05f);
}

TEST_F(MobPeriodTest, ConstrainLWGLowersTooHighAGainUntilTheIntakeFits) {
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, 40, 1);
  const float limit = period.GetPotDailyDMForLWGPerHead(ppMean);
  ASSERT_GT(period.GetDailyDMPerHead(efTotal, ppMean, true), limit);
  // True reports that the gain was lowered; the new value is written to the period and read back
  // from there.
  EXPECT_TRUE(period.ConstrainLWG(false));
  const float gain = period.GetBodyWtGain();
  EXPECT_LT(gain, 1);
  // Within 0.001 kg a day of the gain whose intake is the limit.
  period.SetBodyWtGain(gain - 0.001f);
  EXPECT_LE(period.GetDailyDMPerHead(efTotal, ppMean, true), limit);
  period.SetBodyWtGain(gain + 0.001f);
  EXPECT_GT(period.GetDailyDMPerHead(efTotal, ppMean, true), limit);
}

TEST_F(MobPeriodTest, ConstrainLWGScalesTheLimitWhileEstablishingTheDefaultGain) {
  const struct {
    const char* name;
    TSpecies species;
    bool mixedAge;
    bool finishing;
    int startAge;
    // The share of the potential intake that becomes the limit when ConstrainLWG is called with
    // true. It varies with species, age and finishing: a mixed-age sheep with a potential of 2 kg
    // would be held to 1.4 kg.
    double fraction;
  } kCases[] = {{"young sheep", spSheep, false, false, 3, 0.4},
                {"mixed-age sheep", spSheep, true, false, 0, 0.7},
                {"finishing deer", spDeer, false, true, 20, 0.85},
                {"finishing mixed-age deer", spDeer, true, true, 0, 0.8}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    UseMob(c.species);
    // Deer weigh 100 kg below, more than the 80 kg mature weight that UseMob sets, so theirs is
    // raised after that call.
    if (c.species == spDeer) SetMatureWt(120);
    Mob->SetMixedAge(c.mixedAge);
    Mob->SetStartAge(c.startAge);
    Mob->SetFinishing(c.finishing);
    // A gain of 10 kg a day puts the intake over the limit in all four cases, so the search has to
    // run.
    TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, c.species == spSheep ? 40 : 100, 10);
    const double limit = period.GetPotDailyDMForLWGPerHead(ppMean) * c.fraction;
    EXPECT_TRUE(period.ConstrainLWG(true));
    // The search settles on a gain close to the limit and not exactly on it, hence the margin.
    EXPECT_NEAR(period.GetDailyDMPerHead(efTotal, ppMean, true), limit, 0.02);
  }
}

TEST_F(MobPeriodTest, ConstrainLWGStopsAfter101Evaluations) {
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, 40, 0.1f);
  period.ExtraPregME = 1e6f;  // no gain makes this fit
  period.GainWorkings = 0;
  // The need stays over the limit however far the gain is lowered, so a bound on the tries has to
  // end the search. A fitting gain takes one working, so 101 is that first check and 100 more.
  period.ConstrainLWG(false);
  EXPECT_EQ(period.GainWorkings, 101);
}

TEST_F(MobPeriodTest, CapitalValueFollowsThePlansMethod) {
  // A month before the period, so the fixed month cannot be mistaken for the month of its start or
  // finish.
  Plan.SetCapValMonthCode(202006);
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 31, 10, 40, 0.1f);
  period.SetInitialNumber(8);
  const float endWt = period.GetEndLiveWt();
  const struct {
    const char* name;
    TCapValMethod method;
    TPeriodPos when;
    float want;
    // The fake schedule prices a head at three times its weight plus the month of the value code.
    // The start uses the initial number, 8 × (40 × 3 + 7) = 1016. The finish uses the 10 head and
    // is valued in August, because the day after a period ending on 31 July is 1 August.
    int valueCode;
  } kCases[] = {
      {"store at the finish", cmStore, ppFinish, 10 * (endWt * 3 + 8), 202008},
      {"store at the start", cmStore, ppStart, 8 * (40 * 3 + 7), 202007},
      {"fixed month", cmStoreFixed, ppFinish, 10 * (endWt * 3 + 6), 202006},
      {"zero", cmZero, ppFinish, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Plan.SetCapValMethod(c.method);
    // Reset so that the zero method can be seen not to ask the schedule: the code is still 0
    // afterwards.
    Pricing.LastValueCode = 0;
    EXPECT_NEAR(period.GetCapitalValue(c.when), c.want, 0.01);
    EXPECT_EQ(Pricing.LastValueCode, c.valueCode);
  }
  Plan.SetCapValMethod(cmTax);
  EXPECT_EQ(period.GetCapitalValue(ppFinish), 0);  // the farm keeps no tax years

  // Back to a method that gave a value above, so the zeros that follow come from the mob: first
  // from having no capital value, then, with that restored, from being grazed on.
  Plan.SetCapValMethod(cmStore);
  Mob->SetHasCapitalValue(false);
  EXPECT_EQ(period.GetCapitalValue(ppFinish), 0);
  Mob->SetHasCapitalValue(true);
  Mob->SetOwnership(osGrazedOn);
  EXPECT_EQ(period.GetCapitalValue(ppFinish), 0);
}

TEST_F(MobPeriodTest, DefraValuesSheepAtThreeQuartersAndOtherSpeciesAtSixTenths) {
  // Valuation by the UK method, at the run's April.
  TFarm farm(nullptr);
  farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  // The run is July 2020 to June 2021, so its one April is 202104. The July period is priced there
  // and not in its own month.
  farm.GetCalendar().GetRun().SetStart1Code(202007);
  farm.GetCalendar().GetRun().SetCount(12);
  TPlan plan(&farm);
  plan.SetCapValMethod(cmDefra);
  // The schedule gives 400 × 3 + 4 = 1204 a head in April, so two sheep come to 2408 × 0.75 = 1806
  // and two head of the other species to 2408 × 0.6 = 1444.8.
  const struct {
    TSpecies species;
    double factor;
  } kCases[] = {{spSheep, 0.75}, {spBeef, 0.6}, {spDeer, 0.6}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.species));
    auto mob = std::make_unique<TPricedTestMob>(&plan, c.species);
    mob->Pricing = &Pricing;
    // The species registered by the fixture serve this farm's mobs too, so Add makes a
    // TTestMobPeriod here as well.
    auto& period = static_cast<TTestMobPeriod&>(mob->GetMobPeriods().GetAllUnits()->Add());
    period.SetStartDate(Day(2020, 7, 1));
    period.SetEndDate(Day(2020, 7, 31));
    period.SetNumber(2);
    period.SetStartLiveWt(400);
    EXPECT_NEAR(period.GetCapitalValue(ppFinish), 2 * (400 * 3 + 4) * c.factor, 0.01);
    EXPECT_EQ(Pricing.LastValueCode, 202104);
  }
}

// By tax values, a mob is valued at the farm's current tax year: the one nearest the run's last year.
TEST_F(MobPeriodTest, TaxValuesComeFromTheFarmsCurrentTaxYear) {
  TFarm farm(nullptr);
  farm.GetCalendar().GetRun().SetStart1Code(202007);
  farm.GetCalendar().GetRun().SetCount(12);
  TPlan plan(&farm);
  plan.SetCapValMethod(cmTax);
  auto mob = std::make_unique<TPricedTestMob>(&plan, spSheep);
  mob->GetMobClass().GetSex().SetSex(sxEwe);  // mixed-age: a mixed-age ewe
  auto& period = static_cast<TTestMobPeriod&>(mob->GetMobPeriods().GetAllUnits()->Add());
  period.SetStartDate(Day(2020, 7, 1));
  period.SetEndDate(Day(2020, 7, 31));
  period.SetInitialNumber(8);
  period.SetNumber(10);
  period.SetStartLiveWt(60);
  EXPECT_EQ(period.GetCapitalValue(ppFinish), 0);  // no tax year yet

  // The run ends in June 2021, so the 2021 row applies. It stands between an earlier and a later
  // year, so simply taking the first or last in the list would fail.
  const struct {
    const char* Name;
    float MixedAgeEwe;
  } kYears[] = {{"2015", 99}, {"2021", 131}, {"2030", 77}};
  for (const auto& y : kYears) {
    auto* year = static_cast<TTaxYear*>(farm.GetTaxYears().AddItem());
    year->SetName(y.Name);
    // Index 3 is the value read for a mixed-age ewe, which is what the mob above was made.
    year->GetSheep().SetByIndex(3, y.MixedAgeEwe);
  }
  // Tax values are per head, so the 60 kg plays no part: 10 × 131 = 1310 at the finish and 8 × 131
  // = 1048 on the initial number. The 0 read before the years were added is not kept.
  EXPECT_FLOAT_EQ(period.GetCapitalValue(ppFinish), 10 * 131);
  EXPECT_FLOAT_EQ(period.GetCapitalValue(ppStart), 8 * 131);
  mob->SetOwnership(osGrazedOn);
  EXPECT_EQ(period.GetCapitalValue(ppFinish), 0);
}

TEST_F(MobPeriodTest, TheEnergyRequirementModelIsLoadedWithThePeriodsState) {
  // A farm that asks for the energy requirement model, with a beef mob of 400 kg, mature weight 500 kg, aged 20
  // months at the start of July.
  TFarm farm(nullptr);
  farm.SetUseAusModel(true);
  farm.GetCalendar().GetRun().SetStart1Code(202007);
  farm.GetCalendar().GetRun().SetCount(12);
  TPlan plan(&farm);
  auto mob = std::make_unique<TPricedTestMob>(&plan, spBeef);
  mob->SetMixedAge(false);
  mob->SetStartAge(20);
  // The same working as SetMatureWt, which acts on the fixture's mob and so cannot serve this one.
  mob->SetAdjustMatureWt(500 / mob->GetMobClass().MatureWtUnadjusted());
  auto& period = static_cast<TTestMobPeriod&>(mob->GetMobPeriods().GetAllUnits()->Add());
  period.SetStartDate(Day(2020, 7, 1));
  period.SetEndDate(Day(2020, 7, 10));
  period.SetNumber(10);
  period.SetStartLiveWt(400);
  period.SetBodyWtGain(0.8f);
  // Beef on the fixture's farm uses fmWexcot, so it is this farm's setting that selects the model.
  ASSERT_EQ(period.GetModel(), fmAussie);

  // Filled by hand with the state at the start, where the current and average weights are both
  // 400. Comparing with it checks what the period passes on, not the model's own formulas.
  TAusModel2 expected;
  expected.SetBodyWt(400);
  expected.SetBodyWtAverage(400);
  expected.SetBodyWtGain(0.8f);
  expected.SetMatureWt(mob->GetMatureLwt());
  expected.SetAgeMonths(20);
  EXPECT_NEAR(period.GetDailyMEPerHead(efMain, ppStart, false), expected.MEMaintenance(), 1e-4);
  EXPECT_NEAR(period.GetDailyMEPerHead(efGain, ppStart, false), expected.MEGain(), 1e-4);
  // Asking for the finish loads the state ten days on: the weight is 400 + 0.8 × 10 = 408, and the
  // age has grown by 10 of July's 31 days.
  const TAusModel2& loaded = *period.GetAusModel(ppFinish);
  EXPECT_NEAR(loaded.GetBodyWt(), 408, 1e-4);
  EXPECT_NEAR(loaded.GetAgeMonths(), 20 + 10.0 / 31, 1e-4);
  EXPECT_EQ(loaded.GetMatureWt(), mob->GetMatureLwt());
}

TEST_F(MobPeriodTest, ADairyMobHasNoPeriodClass) {
  // The entry for the function that makes a period is null, so Add has nothing to make one with
  // and throws.
  TScopedMobSpecies dairy{spDairy, {nullptr, nullptr, &TTestMating::ClassInfo()}};
  auto mob = std::make_unique<TPricedTestMob>(&Plan, spDairy);
  EXPECT_THROW(mob->GetMobPeriods().GetAllUnits()->Add(), std::logic_error);
}

TEST_F(MobPeriodTest, CarcassWeightsAreGradedByTheAgeAtTheEnd) {
  Mob->SetMixedAge(false);
  Mob->SetStartAge(10);
  // The period takes up the whole of July, so the mob, aged 10 months at the start, is 11 on the
  // day after it. The schedule's carcass weight is half the live weight, so 40 kg gives 20 at
  // either age and the recorded age tells the calls apart.
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 31, 10, 40, 0.1f);
  EXPECT_NEAR(period.GetStartCarcassWt(), 20, 1e-4);
  EXPECT_EQ(Pricing.LastAge, 11);  // the age at the day after the period, not at its start
  EXPECT_NEAR(period.GetInitialCarcassWt(), 20, 1e-4);
  EXPECT_EQ(Pricing.LastAge, 10);
  EXPECT_NEAR(period.GetEndCarcassWt(), period.GetEndLiveWt() / 2, 1e-4);
}

TEST_F(MobPeriodTest, TotalsByTransactionReadThePeriodOrItsEvents) {
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 10, 40, 0.1f);
  // The initial totals use this opening count, 12 × 40 = 480 kg live and 12 × 2 = 24 kg of wool,
  // while the final ones use the 10 head.
  period.SetInitialNumber(12);
  period.SetInitialFleeceWt(2);
  period.GetEvents().GetSold().NumberInc(3);
  // Event weights are recorded for the three sold head together, so the totals return them as they
  // are and do not multiply by the number.
  period.GetEvents().GetSold().LiveWtInc(120);
  period.GetEvents().GetSold().CarcWtInc(60);
  period.GetEvents().GetSold().WoolWtInc(6);
  period.GetEvents().GetTrIn().NumberInc(1);
  EXPECT_EQ(period.GetTotalNumber(stInitial), 12);
  EXPECT_EQ(period.GetTotalNumber(stFinal), 10);
  EXPECT_EQ(period.GetTotalNumber(stSold), 3);
  EXPECT_EQ(period.GetTotalNumber(stTrIn), 1);
  EXPECT_EQ(period.GetTotalNumber(stBought), 0);
  EXPECT_NEAR(period.GetTotalLiveWt(stInitial), 480, 1e-3);
  EXPECT_NEAR(period.GetTotalLiveWt(stFinal), period.GetEndLiveWt() * 10, 1e-3);
  EXPECT_EQ(period.GetTotalLiveWt(stSold), 120);
  EXPECT_EQ(period.GetTotalCarcassWt(stSold), 60);
  EXPECT_EQ(period.GetTotalWoolWt(stSold), 6);
  EXPECT_NEAR(period.GetTotalWoolWt(stInitial), 24, 1e-4);
  // Without a weight-gain contract that leaves the offspring out, the period keeps no adults' totals.
  EXPECT_EQ(period.GetEventsAdult(), nullptr);
  EXPECT_EQ(period.GetTotalAdultLiveWt(stSold), 0);
  EXPECT_EQ(period.GetTotalAdultLiveWt(stInitial), 0);
}

TEST_F(MobPeriodTest, WeightOnADayRunsStraightBetweenTheEnds) {
  // Eleven days leave ten steps between 1 and 11 July, so 6 July is exactly halfway. The start
  // weight belongs to the first day and the end weight to the last.
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 11, 10, 40, 0.1f);
  const float end = period.GetEndLiveWt();
  EXPECT_EQ(period.GetWeightOn(Day(2020, 7, 1)), 40);
  EXPECT_EQ(period.GetWeightOn(Day(2020, 7, 11)), end);
  EXPECT_NEAR(period.GetWeightOn(Day(2020, 7, 6)), (40 + end) / 2, 1e-4);
  // A day outside the period gives 0 and is not extrapolated.
  EXPECT_EQ(period.GetWeightOn(Day(2020, 6, 30)), 0);
  EXPECT_EQ(period.GetWeightOn(Day(2020, 7, 12)), 0);
}

TEST_F(MobPeriodTest, CopyFromTakesTheStateButNotTheCaches) {
  TTestMobPeriod& source = AddPeriod(Day(2020, 7, 1), 10, 10, 40, 0.1f);
  source.SetNumShed(4);
  source.SetPregPct(80);
  source.SetUnitIndex(3);
  source.GetOffspringMale().SetNumber(5);
  source.GetSuppField().SetDailyMEPerHead(2);
  source.GetEvents().GetDied().NumberInc(1);
  // The copy starts with 1 head at 30 kg, so the matches below can come only from copying.
  TTestMobPeriod& copy = AddPeriod(Day(2020, 7, 11), 10, 1, 30);
  // Fills the maintenance cache before the copy, or the last check would have nothing to find.
  copy.GetDailyMEPerHead(efMain, ppMean, false);
  copy.CopyFrom(source);
  EXPECT_EQ(copy.GetNumber(), 10);
  EXPECT_EQ(copy.GetNumShed(), 4);
  EXPECT_EQ(copy.GetPregPct(), 80);
  EXPECT_EQ(copy.GetUnitIndex(), 3);
  EXPECT_EQ(copy.GetStartLiveWt(), 40);
  EXPECT_EQ(copy.GetBodyWtGain(), 0.1f);
  EXPECT_EQ(copy.GetOffspringMale().GetNumber(), 5);
  EXPECT_EQ(copy.GetSuppField().GetDailyMEPerHead(), 2);
  EXPECT_EQ(copy.GetEvents().GetDied().GetNumber(), 1);
  // The copy keeps its own start date, so it takes over the other period's state without moving in
  // time.
  EXPECT_EQ(copy.GetStartDate(), Day(2020, 7, 11));
  // The copy's cache still holds what it worked out for its old state.
  EXPECT_TRUE(copy.MainIntact(ppMean));
}

TEST_F(MobPeriodTest, OffspringEndWeightsAndLactationShare) {
  TTestMobPeriod& period = AddPeriod(Day(2020, 7, 1), 10, 20, 60);
  TMobPeriodAge& young = period.GetOffspringFemale();
  young.SetStartLwt(5);
  young.SetLWG(0.2f);
  EXPECT_EQ(young.GetEndLwt(), 0);  // no offspring yet
  // The end weight counts once there are offspring: 5 + 0.2 × 10 days = 7 kg each, and 15 × 7 =
  // 105 kg together.
  young.SetNumber(15);
  period.GetOffspringMale().SetNumber(10);
  EXPECT_NEAR(young.GetEndLwt(), 7, 1e-5);
  EXPECT_NEAR(young.GetTotEndLwt(), 105, 1e-4);
  // Offspring of both sexes per 100 adults: (15 + 10) / 20 gives 125, so the share can pass 100.
  // With no adults it is 0 instead of a division by zero.
  EXPECT_NEAR(period.GetLactPct(), 125, 1e-4);
  period.SetNumber(0);
  EXPECT_EQ(period.GetLactPct(), 0);
}
