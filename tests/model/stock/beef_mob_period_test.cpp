/*
 * Checks the energy figures of a beef mob period, which all rest on TZero, a seasonal factor times
 * the mature weight to the power 0.27. The fixture fixes the mature weight, and each test adds
 * periods with chosen start dates and gains and compares them with the written-out formulas. TZero
 * is cached in the period, so a change to the mob shows only after the cache is touched. The last
 * test covers a mature weight of zero, where TZero cannot serve as a divisor.
 */
#include "model/stock/beef_mob_period.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/stock/beef.h"
#include "model/stock/mob_class.h"
#include "support/livestock_farm.h"

namespace {

// A farm (UK or not) with a beef mob of one age and a mature weight of 500 kg.
struct TBeefPeriodFixture {
  explicit TBeefPeriodFixture(bool AUK = false) : Farm(202007, AUK), Mob(Farm.NewMob<TBeef>()) {
    Mob->SetMixedAge(false);
    Mob->SetStartAge(20);
    // The adjustment is a multiplier, so dividing by the unadjusted weight gives exactly the
    // wanted 500 whatever the breed's figure is.
    Mob->SetAdjustMatureWt(500 / Mob->GetMobClass().MatureWtUnadjusted());
  }
  TBeefMobPeriod& Period(double AStart, float AGain = 0) {
    return TSpeciesFarm::AddPeriod<TBeefMobPeriod>(*Mob, AStart, 10, 10, 400, AGain);
  }
  TSpeciesFarm Farm;
  std::unique_ptr<TBeef> Mob;
};

}  // namespace

TEST(BeefMobPeriod, TZeroIsHigherInLateSpringAndShiftsOnUKFarms) {
  TBeefPeriodFixture nz;
  TBeefPeriodFixture uk(true);
  const double m027 = nz.Mob->GetMatureLwt027();
  // 500 to the power 0.27 is about 5.354, so TZero is about 5.73 at the 1.07 factor and 4.82 at
  // 0.9.
  ASSERT_NEAR(m027, std::pow(500.0, 0.27), 1e-3);
  // The first and second halves of months; half-months 17 to 22 run from September to November.
  const struct {
    int Month, Day;
    double NZ, UK;
  } kCases[] = {{9, 1, 1.07, 0.9}, {11, 16, 1.07, 0.9}, {8, 16, 0.9, 0.9}, {12, 1, 0.9, 0.9},
                {3, 1, 0.9, 1.07}, {5, 16, 0.9, 1.07}, {6, 1, 0.9, 0.9}};
  // Each window is tested at its first and last half-month and just outside: 17 to 22 for NZ, 5 to
  // 10 for the UK, whose last case at 11 is back to 0.9.
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Day << "/" << c.Month);
    // Months before July belong to 2021, because the farm's run starts in July 2020.
    const double start = EncodeDate(c.Month >= 7 ? 2020 : 2021, c.Month, c.Day);
    EXPECT_NEAR(nz.Period(start).GetTZero(), c.NZ * m027, 1e-4);
    EXPECT_NEAR(uk.Period(start).GetTZero(), c.UK * m027, 1e-4);
  }
  // Cached until touched.
  TBeefMobPeriod& period = nz.Period(EncodeDate(2020, 9, 1));
  const float before = period.GetTZero();
  // The new weight alone does not reach the period: TZero stays near 5.73 until TouchCache, then
  // becomes about 6.02.
  nz.Mob->SetAdjustMatureWt(600 / nz.Mob->GetMobClass().MatureWtUnadjusted());
  EXPECT_EQ(period.GetTZero(), before);
  period.TouchCache();
  EXPECT_NEAR(period.GetTZero(), 1.07 * std::pow(600.0, 0.27), 1e-3);
}

TEST(BeefMobPeriod, RatesMetabolicAgeAndEnergy) {
  TBeefPeriodFixture f;
  EXPECT_FLOAT_EQ(f.Period(EncodeDate(2020, 7, 1), 0.5f).GetAB(), 0.025f);
  // A loss uses twice the rate of a gain: 0.05 against 0.025.
  EXPECT_FLOAT_EQ(f.Period(EncodeDate(2020, 7, 1), -0.5f).GetAB(), 0.05f);
  const double m027 = f.Mob->GetMatureLwt027();
  // Ages in months at the start: below 8 weeks, inside the range, above 140 weeks.
  for (const int startAge : {0, 1, 10, 32, 40}) {
    SCOPED_TRACE(startAge);
    f.Mob->SetStartAge(startAge);
    TBeefMobPeriod& period = f.Period(EncodeDate(2020, 7, 1));
    // Months become weeks before clamping: 1 month is 4.3 and counts as 8, 10 months are 43.4, and
    // 40 months are 173.7 and count as 140.
    const double weeks = std::clamp(startAge * 4.3428571428571425, 8.0, 140.0);
    EXPECT_NEAR(period.GetMetabolicAge(ppStart), weeks / m027, 1e-4);
    // The mean lies at another point of the period than the start, so only the clamping limits are
    // checked, with a little room for rounding.
    EXPECT_GE(period.GetMetabolicAge(ppMean), 8 / m027 - 1e-6);
    EXPECT_LE(period.GetMetabolicAge(ppMean), 140 / m027 + 1e-6);
  }
  // The loop left the start age at 40.
  f.Mob->SetStartAge(20);
  TBeefMobPeriod& period = f.Period(EncodeDate(2020, 7, 1), 0.5f);
  // The energy formulas below belong to this model, so the test stops if another one is chosen.
  ASSERT_EQ(period.GetModel(), fmWexcot);
  const double tZero = period.GetTZero();
  EXPECT_NEAR(period.GetDailyMEPerHead(efMain, ppStart, false), 400 / tZero, 1e-3);
  // Gain energy is the total less maintenance. At a TZero of 4.82, 0.5 / (1 - exp(-0.025 / 4.82))
  // is about 96.6, which gives about 20 on top of the 83 for maintenance.
  EXPECT_NEAR(period.GetDailyMEPerHead(efGain, ppStart, false),
              (0.5 / (1 - std::exp(-0.025 / tZero)) + 400) / tZero - 400 / tZero, 1e-2);
}

TEST(BeefMobPeriod, AMobWithoutAMatureWeightNeedsNoEnergy) {
  TBeefPeriodFixture f;
  f.Mob->SetAdjustMatureWt(0);
  TBeefMobPeriod& period = f.Period(EncodeDate(2020, 7, 1), 0.5f);
  EXPECT_EQ(period.GetTZero(), 0);
  EXPECT_EQ(period.GetMetabolicAge(ppMean), 0);
  EXPECT_EQ(period.GetDailyMEPerHead(efMain, ppMean, false), 0);
  EXPECT_EQ(period.GetDailyMEPerHead(efGain, ppMean, false), 0);
  // This figure has no fixed expected value here; it must only not become infinite or NaN through
  // a division by zero.
  EXPECT_TRUE(std::isfinite(period.GetPotDailyDMForMinCoverPerHead(ppMean)));
}
