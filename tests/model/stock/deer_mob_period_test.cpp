/*
 * Checks the energy rates and potential intake of one deer period as sex, age, season, live weight
 * and mature weight change. The fixture sets the mob up, then each test adds a period at a chosen
 * date and compares it with a formula written out in the test. Metabolic age and the size factors
 * are read back from the period or mob, so a failure points to the formula around them. Mob
 * settings go in before the period is read, because a period keeps some results until its cache is
 * touched.
 */
#include "model/stock/deer_mob_period.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/stock/deer.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "support/livestock_farm.h"

namespace {

// A farm (UK or not) with a deer mob of one sex and age and a mature weight of 120 kg.
struct TDeerPeriodFixture {
  explicit TDeerPeriodFixture(bool AUK = false) : Farm(202007, AUK), Mob(Farm.NewMob<TDeer>()) {
    // With mixed age on, the mob would read 999 months and the start age would not count.
    Mob->SetMixedAge(false);
    Mob->SetStartAge(40);
    // The setter takes a ratio, so dividing by the unadjusted weight gives 120 kg whatever the
    // model's own figure is.
    Mob->SetAdjustMatureWt(120 / Mob->GetMobClass().MatureWtUnadjusted());
  }
  TDeerMobPeriod& Period(double AStart, float AGain = 0, float ALiveWt = 100) {
    return TSpeciesFarm::AddPeriod<TDeerMobPeriod>(*Mob, AStart, 10, 10, ALiveWt, AGain);
  }
  TSpeciesFarm Farm;
  std::unique_ptr<TDeer> Mob;
};

}  // namespace

TEST(DeerMobPeriod, RatesBySexAndTZeroBySeason) {
  TDeerPeriodFixture f;
  // Losing weight doubles the rate: 0.018 becomes 0.036 for hinds and 0.026 becomes 0.052 for
  // stags.
  const struct {
    TSexType Sex;
    float Gain;
    float AB;
  } kRates[] = {{sxHind, 0.1f, 0.018f}, {sxHind, -0.1f, 0.036f}, {sxStag, 0.1f, 0.026f}, {sxStag, -0.1f, 0.052f}};
  for (const auto& c : kRates) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Sex) << ", " << c.Gain);
    f.Mob->GetMobClass().GetSex().SetSex(c.Sex);
    EXPECT_FLOAT_EQ(f.Period(EncodeDate(2020, 7, 1), c.Gain).GetAB(), c.AB);
  }
  // The loop leaves the mob as stags, so it is put back to hinds before the two farms are
  // compared.
  f.Mob->GetMobClass().GetSex().SetSex(sxHind);
  TDeerPeriodFixture uk(true);
  // The scale is 1 for a mature weight of 240 kg, which is why the last check of this test can
  // leave it out.
  const double scale = f.Mob->GetMatureLwt027() / std::pow(240.0, 0.27);
  // Half-months 11 to 14 (June and July) in the south; December and January on a UK farm.
  const struct {
    int Year, Month, Day;
    double NZ, UK;
  } kSeasons[] = {{2021, 6, 1, 1.65, 1.3},   {2020, 7, 16, 1.65, 1.3}, {2021, 4, 1, 1.4, 1.3},
                  {2021, 5, 16, 1.5, 1.3},   {2020, 8, 1, 1.5, 1.3},   {2020, 9, 1, 1.3, 1.3},
                  {2020, 12, 1, 1.3, 1.65},  {2020, 10, 16, 1.3, 1.4}};
  // A larger divisor gives a lower value: before scaling, 5.95 / 1.65 = 3.61 in midwinter and 5.95
  // / 1.3 = 4.58 in summer. The UK column follows the southern one half a year later, so 16
  // October there matches April here.
  for (const auto& c : kSeasons) {
    SCOPED_TRACE(testing::Message() << c.Day << "/" << c.Month);
    const double start = EncodeDate(c.Year, c.Month, c.Day);
    EXPECT_NEAR(f.Period(start).GetTZero(), 5.95 / c.NZ * scale, 1e-4);
    EXPECT_NEAR(uk.Period(start).GetTZero(), 5.95 / c.UK * scale, 1e-4);
  }
  TDeerMobPeriod& period = f.Period(EncodeDate(2020, 7, 1));
  EXPECT_NEAR(period.GetSC027(), f.Mob->GetMatureLwt027() / std::pow(260.0, 0.27), 1e-5);
  // These reads fill the cache. They must come before the weight changes, or there would be no old
  // values to hold on to.
  const float sc = period.GetSC027(), tZero = period.GetTZero();
  f.Mob->SetAdjustMatureWt(240 / f.Mob->GetMobClass().MatureWtUnadjusted());
  EXPECT_EQ(period.GetSC027(), sc);
  EXPECT_EQ(period.GetTZero(), tZero);
  // Until this call the period keeps the results for 120 kg; afterwards both are worked out for
  // 240 kg.
  period.TouchCache();
  EXPECT_NEAR(period.GetTZero(), 5.95 / 1.65, 1e-4);
  EXPECT_GT(period.GetSC027(), sc);
}

TEST(DeerMobPeriod, TheRutCutsTheIntakeOfOlderStagsInMarchAndApril) {
  TDeerPeriodFixture f;
  f.Mob->GetMobClass().GetSex().SetSex(sxStag);
  // Ages in March 2021 (the mob is eight months older than at the run's start) and the rut's factor.
  const struct {
    int March;
    double Factor;
  } kCases[] = {{20, 1}, {24, 0.9}, {36, 0.9}, {40, 0.8}, {48, 0.8}, {49, 0.7}, {100, 0.7}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.March);
    // The start age is the age in July 2020, so 24 months in March 2021 means starting at 16.
    f.Mob->SetStartAge(c.March - 8);
    TDeerMobPeriod& march = f.Period(EncodeDate(2021, 3, 1));
    const double metAge = march.GetMetabolicAge(ppStart);
    // The bracket rises towards 0.089 as the metabolic age grows, so the rut's cut is applied to
    // an intake that already depends on age.
    const double formula = (0.089 - 0.15 * std::pow(0.8, metAge)) * f.Mob->GetMatureLwt073();
    EXPECT_NEAR(march.GetPotDailyDMForMinCoverPerHead(ppStart), formula * c.Factor, 1e-5);
    EXPECT_NEAR(march.GetPotDailyDMForLWGPerHead(ppStart), formula * c.Factor, 1e-5);
  }
  // Not in May; never for a hind; a mixed-age stag reads 999 months.
  f.Mob->SetStartAge(32);
  // The stags are 32 + 10 = 42 months old in May, an age between two that lose a fifth in March,
  // yet here the plain formula holds.
  TDeerMobPeriod& may = f.Period(EncodeDate(2021, 5, 1));
  const double mayFormula = (0.089 - 0.15 * std::pow(0.8, may.GetMetabolicAge(ppStart))) * f.Mob->GetMatureLwt073();
  EXPECT_NEAR(may.GetPotDailyDMForMinCoverPerHead(ppStart), mayFormula, 1e-5);
  f.Mob->SetMixedAge(true);
  TDeerMobPeriod& mixed = f.Period(EncodeDate(2021, 4, 1));
  const double mixedFormula = (0.089 - 0.15 * std::pow(0.8, mixed.GetMetabolicAge(ppStart))) *
                              f.Mob->GetMatureLwt073();
  // 999 months falls in the oldest band, hence 0.7.
  EXPECT_NEAR(mixed.GetPotDailyDMForMinCoverPerHead(ppStart), mixedFormula * 0.7, 1e-5);
  f.Mob->GetMobClass().GetSex().SetSex(sxHind);
  TDeerMobPeriod& hind = f.Period(EncodeDate(2021, 4, 1));
  const double hindFormula = (0.089 - 0.15 * std::pow(0.8, hind.GetMetabolicAge(ppStart))) * f.Mob->GetMatureLwt073();
  EXPECT_NEAR(hind.GetPotDailyDMForMinCoverPerHead(ppStart), hindFormula, 1e-5);
}

TEST(DeerMobPeriod, YoungStockEatAtLeastTheirWeightsShare) {
  TDeerPeriodFixture f;
  f.Mob->SetStartAge(3);
  // 30 kg fawns: 0.0405 of their weight, scaled by size.
  TDeerMobPeriod& fawns = f.Period(EncodeDate(2020, 7, 1), 0, 30);
  // The share is 0.042 at 24 kg and drops by 0.003 for each 12 kg above it. At 30 kg that is 0.042
  // - 0.0015 = 0.0405, or 1.215 before the size factor.
  const double young = (0.042 - 6 * 0.003 / 12) * 30 * fawns.GetSC027();
  const double formula = (0.089 - 0.15 * std::pow(0.8, fawns.GetMetabolicAge(ppStart))) * f.Mob->GetMatureLwt073();
  // The larger of the two intakes counts, so the next check proves something only while the
  // weight's share is ahead.
  ASSERT_GT(young, formula);
  EXPECT_NEAR(fawns.GetPotDailyDMForMinCoverPerHead(ppStart), young, 1e-5);
  // Lighter fawns count as 24 kg.
  TDeerMobPeriod& light = f.Period(EncodeDate(2020, 7, 1), 0, 10);
  EXPECT_NEAR(light.GetPotDailyDMForMinCoverPerHead(ppStart), 0.042 * 24 * light.GetSC027(), 1e-5);
}

TEST(DeerMobPeriod, AMobWithoutAMatureWeightNeedsNoEnergy) {
  TDeerPeriodFixture f;
  f.Mob->SetAdjustMatureWt(0);
  // The gain of 0.2 makes sure that a zero gain energy comes from the missing mature weight and
  // not from a mob that is not growing.
  TDeerMobPeriod& period = f.Period(EncodeDate(2020, 7, 1), 0.2f);
  EXPECT_EQ(period.GetTZero(), 0);
  EXPECT_EQ(period.GetSC027(), 0);
  EXPECT_EQ(period.GetMetabolicAge(ppMean), 0);
  EXPECT_EQ(period.GetDailyMEPerHead(efMain, ppMean, false), 0);
  EXPECT_EQ(period.GetDailyMEPerHead(efGain, ppMean, false), 0);
  // The intake need not be zero, but a division by the zero weight must not leak out as infinity
  // or NaN.
  EXPECT_TRUE(std::isfinite(period.GetPotDailyDMForMinCoverPerHead(ppMean)));
}
