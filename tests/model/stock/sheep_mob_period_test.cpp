/*
 * Checks what sheep add to the calculation of a mob over a period: wool growth, the rise of intake
 * in milk, the potential intake of lambs and adults, and daily energy. Periods of ten days and 20
 * head are added to one mob per fixture, and results are compared with formulas written out here.
 * Energy comes from the sheep formulas until the farm switches to the energy requirement model.
 */
#include "model/stock/sheep_mob_period.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/stock/aus_model_sheep.h"
#include "model/stock/mob_class.h"
#include "model/stock/sheep.h"
#include "support/livestock_farm.h"

namespace {

// A sheep farm (UK or not) with a mob of one age and no matings.
struct TSheepPeriodFixture {
  explicit TSheepPeriodFixture(bool AUK = false) : Farm(202007, AUK), Mob(Farm.NewMob<TSheep>()) {
    Mob->SetMixedAge(false);
  }
  // Ten days of 20 head from the first of a month of the run, starting at ALiveWt kg of which AFleece kg wool.
  TSheepMobPeriod& Period(double AStart, int AStartAge, float ALiveWt = 52, float AGain = 0, float AFleece = 0) {
    // The age belongs to the mob, not to the period, so making a second period also changes it for
    // the first. The weight passed on includes the wool, and the fleece weight set afterwards
    // tells how much of it that is, leaving ALiveWt as body weight.
    Mob->SetStartAge(AStartAge);
    auto& period = TSpeciesFarm::AddPeriod<TSheepMobPeriod>(*Mob, AStart, 10, 20, ALiveWt + AFleece, AGain);
    period.SetStartFleeceWt(AFleece);
    return period;
  }
  double Scale() const { return static_cast<double>(Mob->GetMobClass().FleeceScaler()) * Mob->GetAdjustWool(); }

  TSpeciesFarm Farm;
  std::unique_ptr<TSheep> Mob;
};

}  // namespace

TEST(SheepMobPeriod, FleeceGrowsByAgeAndTheAdultRateFollowsTheSeason) {
  TSheepPeriodFixture f;
  const double july = EncodeDate(2020, 7, 1);
  // Half-month 13 at 52 kg body weight, no gain, no matings.
  TSheepMobPeriod& adult = f.Period(july, 13, 52, 0, 1);
  EXPECT_NEAR(adult.AdultFleeceGrowth(), 10.36186, 1e-4);
  // Adult growth is in grams a day: 10 days at 10.36 g make 0.1036 kg before scaling.
  EXPECT_NEAR(adult.GetEndFleeceWt(), 1 + 10 * adult.AdultFleeceGrowth() / 1000 * f.Scale(), 1e-6);

  const struct {
    const char* Name;
    int Age;
    float Gain;
    double Growth;  // kg per head over the ten days, before the class and adjustment
  } kYoung[] = {{"12 months, gaining", 12, 0.1f, 10 / 30.4 * 0.205 + 0.041 * 0.1},
                {"12 months, losing", 12, -0.2f, 10 / 30.4 * 0.205},
                {"6 months", 6, 0.1f, 10 / 30.4 * 0.125 + 0.041 * 0.1},
                {"under a month", 0, 0, 10 / 30.4 * 0.125}};
  // Up to 12 months wool grows by a monthly rate, 0.205 kg at 12 months and 0.125 kg at 6 or less,
  // for 10 / 30.4 of a month. A gain adds 0.041 of itself, but a loss takes nothing off.
  for (const auto& c : kYoung) {
    SCOPED_TRACE(c.Name);
    TSheepMobPeriod& period = f.Period(july, c.Age, 30, c.Gain, 1);
    EXPECT_NEAR(period.GetEndFleeceWt(), 1 + c.Growth * f.Scale(), 1e-6);
  }

  // A UK farm's July grows wool as a southern January does; a negative fleece is none.
  TSheepPeriodFixture uk(true);
  const float ukJuly = uk.Period(july, 30).AdultFleeceGrowth();
  // The start age counts from the July in which the run begins, so 24 months makes 30 by January,
  // the age of the UK ewes.
  EXPECT_NEAR(ukJuly, f.Period(EncodeDate(2021, 1, 1), 24).AdultFleeceGrowth(), 1e-5);
  EXPECT_GT(std::fabs(ukJuly - adult.AdultFleeceGrowth()), 1);
  f.Mob->SetAdjustWool(0);
  TSheepMobPeriod& shorn = f.Period(july, 13, 52, 0, 0);
  EXPECT_EQ(shorn.GetEndFleeceWt(), 0);
}

TEST(SheepMobPeriod, LactationRaisesIntakeByDayAndWeaningPercentage) {
  const struct {
    int Day;
    double Pct;
    double Factor;
  } kCases[] = {{-1, 150, 1},         {10, 80, 1.432},     {10, 150, 1.729},   {50, 80, 1.5308},
                {50, 150, 1.895725}, {120, 80, 1.744},    {120, 150, 2.2555}, {29, 100, 1 + 0.55157}};
  // Before birth the factor is 1. The part above 1 is what grows with the percentage: at 150 % it
  // is 1.6875 times that at 80 %, for example 0.729 against 0.432 on day 10.
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "day " << c.Day << ", " << c.Pct << " %");
    EXPECT_NEAR(TSheepMobPeriod::LactationFactor(c.Day, c.Pct), c.Factor, 1e-9);
  }
}

TEST(SheepMobPeriod, ALambUnderAMonthHasMetabolicAgeOne) {
  TSheepPeriodFixture f;
  TSheepMobPeriod& lamb = f.Period(EncodeDate(2020, 7, 1), 0, 8);
  EXPECT_FLOAT_EQ(lamb.GetMetabolicAge(ppMean), 1);
  // This is the intake curve at age 1, about 0.0415 against 0.07289 for the adult below. Both are
  // multiplied by the same power of the mob's mature weight, not by the animal's own.
  const double c = (0.684 - 0.03) * (1 - std::exp(-3 / 5.107)) / 7;
  const double expected = c * f.Mob->GetMatureLwt073();
  EXPECT_NEAR(lamb.GetPotDailyDMForMinCoverPerHead(ppMean), expected, 1e-5);
  EXPECT_NEAR(lamb.GetPotDailyDMForLWGPerHead(ppMean), expected, 1e-5);  // no pregnancy
  // Made after the lamb has been checked, because it raises the start age of the mob they share.
  TSheepMobPeriod& adult = f.Period(EncodeDate(2020, 7, 1), 30);
  EXPECT_FLOAT_EQ(adult.GetMetabolicAge(ppStart), 30);
  EXPECT_NEAR(adult.GetPotDailyDMForMinCoverPerHead(ppStart), 0.07289 * f.Mob->GetMatureLwt073(), 1e-5);
}

TEST(SheepMobPeriod, EnergyUsesTheSheepFormulasOrTheSheepModel) {
  TSheepPeriodFixture f;
  TSheepMobPeriod& period = f.Period(EncodeDate(2020, 7, 1), 30, 50, 0.1f);
  EXPECT_EQ(period.GetModel(), fmPvol);
  EXPECT_NEAR(period.GetDailyMEPerHead(efMain, ppStart, false), 0.55 * std::pow(50.0, 0.75), 1e-4);
  // Energy is used less efficiently as the ewe nears her mature weight: k falls to 0.010 there, so
  // a gain of 0.1 kg would cost 10.
  const double k = 0.035 - 0.025 * (50.0 / f.Mob->GetMatureLwt());
  EXPECT_NEAR(period.GetDailyMEPerHead(efGain, ppStart, false), 0.1 / k, 1e-3);
  // Stand-alone maintenance of a 30-month ewe of 50 kg, from the sheep's own constants.
  const double intake = period.GetDailyMEPerHead(efTotal, ppStart, false) / 10.8;
  const double km = 0.716, d = (10.8 / 0.156 + 0.535) * 0.01;
  const double activity = 50 * 0.02 * intake * (0.9 - d) / km + 50 * 0.0026 / (1800 * 0.000052 + 0.16) / km +
                          50 * 0.5 * 0.0026 / km;
  const double expected = activity / km + 0.28 * std::pow(50.0, 0.75) * std::exp(-0.00008 * 30 * 30.4) / km;
  EXPECT_NEAR(period.GetDailyMEPerHead(efAusMain, ppStart, false), expected, 1e-4);

  f.Farm.Farm.SetUseAusModel(true);
  // The period may hold results worked out before the switch; this makes it calculate again with
  // the new model.
  period.TouchCache();
  ASSERT_EQ(period.GetModel(), fmAussie);
  TAusModelSheep model;
  model.SetBodyWt(50);
  model.SetBodyWtAverage(50);
  model.SetBodyWtGain(0.1f);
  model.SetMatureWt(f.Mob->GetMatureLwt());
  model.SetAgeMonths(30);
  EXPECT_NEAR(period.GetDailyMEPerHead(efMain, ppStart, false), model.MEMaintenance(), 1e-4);
  EXPECT_NEAR(period.GetDailyMEPerHead(efGain, ppStart, false), model.MEGain(), 1e-4);
}
