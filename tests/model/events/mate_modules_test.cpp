/*
 * Checks the mate, scan, birth and wean parts of a mating against figures worked out by hand.
 * Tests take a mating from the fixture, set dam weights and the dams mated at each stage where
 * they matter, and read percentages, counts, losses and weights back. The parts feed one another:
 * the pregnancy percentage sets the young conceived, the tailing loss cuts them to the young
 * tailed, and those are the base of the weaning loss. Where a figure has several sources, an
 * actual goes before a user's override and an override before the model, with -1 mostly standing
 * for none.
 */
#include <gtest/gtest.h>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/series/missing_integer.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_numbers.h"
#include "model/stock/breed_object.h"
#include "support/mating_fixture.h"
#include "support/period_builder.h"

namespace {

// Mated dams at each stage, as the count pass would leave them.
void SetMatedModuleCounts(TMating& AMating, int32_t AMate, int32_t ATail, int32_t AWean) {
  AMating.GetNumbers().GetMate().SetMatedCount(AMate);
  AMating.GetNumbers().GetTail().SetMatedCount(ATail);
  AMating.GetNumbers().GetWean().SetMatedCount(AWean);
}

}  // namespace

TEST(MateModule, ModelPregnancyFromWeightAndFecundity) {
  TMatingFixture f;
  auto m = f.NewMating();
  // The dam weight drives the model: 60 kg times an efficiency of 2.8 times a fecundity of 1 gives
  // the 168 % below.
  m->GetNumbers().GetMateWt().SetUserWeight(60);
  EXPECT_GT(m->GetMate().GetAgeMonthsAtMating(), 12);
  EXPECT_FLOAT_EQ(m->GetMate().GetFecundity(), 1);  // Coopworth dams
  EXPECT_FLOAT_EQ(m->GetMate().GetBreedEfficModel(), 2.8f);
  EXPECT_FLOAT_EQ(m->GetMate().GetPregPctModel(), 168);
  f.Mob->DamBreed = brRomney;
  EXPECT_FLOAT_EQ(m->GetMate().GetFecundity(), 0.96f);  // (0.92 + 1) / 2, refreshed from the mob

  // Mated on the run's first day, the dams are exactly StartAge old, which puts them on the
  // 12-month boundary. The efficiency there is 2.2, not the 2.8 of older dams, while the tailing
  // loss is still the adult 26.3 * 100 / 150 = 17.533.
  f.Mob->StartAge = 12;
  m->SetMateDate(f.Cal.GetRun().GetStartDate());  // twelve months exactly
  EXPECT_DOUBLE_EQ(m->GetMate().GetAgeMonthsAtMating(), 12);
  EXPECT_FLOAT_EQ(m->GetMate().GetBreedEfficModel(), 2.2f);
  m->GetMate().SetPregPctActual(150);
  EXPECT_NEAR(m->GetBirth().GetTailLossModel(), 17.533, 1e-3);  // not the hogget 25 %

  for (const TSpecies species : {spBeef, spDeer}) {
    auto other = f.NewMating(species);
    other->GetNumbers().GetMateWt().SetUserWeight(60);
    EXPECT_FLOAT_EQ(other->GetMate().GetPregPctModel(), 90);
  }
}

TEST(MateModule, OverrideFormsAgreeAndGuard) {
  TMatingFixture f;
  auto m = f.NewMating();
  m->GetNumbers().GetMateWt().SetUserWeight(60);
  SetMatedModuleCounts(*m, 200, 200, 200);
  // One override in three forms: 2.5 times 60 kg is 150 %, and 150 % of 200 dams is 300 young.
  // Whichever form is entered, the other two are worked out from it.
  const struct {
    TPregUserField Field;
    float Amount;
  } kForms[] = {{ufBreedEffic, 2.5f}, {ufPregPct, 150}, {ufPregNum, 300}};
  for (const auto& c : kForms) {
    SCOPED_TRACE(c.Field);
    m->GetMate().SetUserField(c.Field);
    m->GetMate().SetUserAmount(c.Amount);
    EXPECT_NEAR(m->GetMate().GetBreedEfficUser(), 2.5, 1e-5);
    EXPECT_NEAR(m->GetMate().GetPregPctUser(), 150, 1e-4);
    EXPECT_EQ(m->GetMate().GetPregNumUser(), 300);
    EXPECT_NEAR(m->GetMate().GetPregPct(), 150, 1e-4);
    // A negative amount means no override, so each form reads -1 and the percentage in use falls
    // back to the model's 168.
    m->GetMate().SetUserAmount(-1);
    EXPECT_EQ(m->GetMate().GetBreedEfficUser(), -1);
    EXPECT_EQ(m->GetMate().GetPregPctUser(), -1);
    EXPECT_EQ(m->GetMate().GetPregNumUser(), -1);
    EXPECT_FLOAT_EQ(m->GetMate().GetPregPct(), 168);
  }
  // No dams mated and no weight (a species without a default weight).
  auto dairy = f.NewMating(spDairy);
  // With no dams, 140 % still converts to a number, 0. The efficiency would need a division by the
  // weight of 0, and a number of 10 a division by 0 dams, so those two answer -1.
  dairy->GetMate().SetPregPctUser(140);
  EXPECT_EQ(dairy->GetMate().GetMateWt(), 0);
  EXPECT_EQ(dairy->GetMate().GetPregNumUser(), 0);
  EXPECT_EQ(dairy->GetMate().GetBreedEfficUser(), -1);
  dairy->GetMate().SetPregNumUser(10);
  EXPECT_EQ(dairy->GetMate().GetPregPctUser(), -1);
}

TEST(MateModule, ActualsAndTheirGuards) {
  TMatingFixture f;
  auto m = f.NewMating();
  m->GetNumbers().GetMateWt().SetUserWeight(60);
  EXPECT_EQ(m->GetMate().GetPregNumActual(), -1);
  m->GetMate().SetPregPctActual(150);
  EXPECT_EQ(m->GetMate().GetPregNumActual(), 0);
  EXPECT_EQ(m->GetMate().GetBreedEfficActual(), -1);  // no dams mated
  SetMatedModuleCounts(*m, 201, 201, 201);
  EXPECT_EQ(m->GetMate().GetPregNumActual(), 302);  // 301.5 rounds to even
  // The efficiency comes from the rounded 302 and not from the 150 % entered: 302 * 100 / 201 / 60
  // is about 2.504.
  EXPECT_NEAR(m->GetMate().GetBreedEfficActual(), 302 * 100.0 / 201 / 60, 1e-5);
  m->GetMate().SetPregPctUser(120);
  EXPECT_FLOAT_EQ(m->GetMate().GetPregPct(), 150);  // the actual wins
  EXPECT_EQ(m->GetMate().GetPregNum(), 302);
}

TEST(MateModule, MatureWeightAndBreeds) {
  TMatingFixture f;
  auto m = f.NewMating();
  const TBreedObject coopworth(nullptr, brCoopworth), romney(nullptr, brRomney);
  EXPECT_FALSE(m->GetMate().GetPureBred());
  // Coopworth dams under Romney sires are a cross, so the mean of the two breeds' weights is
  // raised by 5 %. Once the sires are Coopworth too, the 1.05 falls away.
  EXPECT_NEAR(m->GetMate().GetMatureWt(),
              (0.5 * coopworth.MatureWtFemale() + 0.5 * romney.MatureWtFemale()) * 1.05, 1e-3);
  m->GetMate().GetSireBreed().SetBreed(brCoopworth);
  EXPECT_TRUE(m->GetMate().GetPureBred());
  EXPECT_NEAR(m->GetMate().GetMatureWt(), coopworth.MatureWtFemale(), 1e-3);
  f.Mob->SireBreed = brTexel;
  m->GetMate().SetSireBreed();
  EXPECT_EQ(m->GetMate().GetSireBreed().GetBreed(), brTexel);
  m->GetMate().UpdateDamBreeds();
  EXPECT_EQ(m->GetMate().GetDamBreed2().GetBreed(), brTexel);
}

TEST(MateModule, MateDateNotBeforeTheMobsEarliest) {
  TMatingFixture f;
  auto m = f.NewMating();
  f.Mob->EarliestMateDate = Day(2021, 5, 1);
  m->GetMate().EnsureValidMateDate();
  EXPECT_EQ(m->GetMateDate(), Day(2021, 5, 1));
  f.Mob->EarliestMateDate = Day(2021, 6, 1);
  // Seen one year back, the mating shows 1 June 2020 while it stores 1 June 2021.
  m->YearsBack = 1;
  m->GetMate().EnsureValidMateDate();
  EXPECT_EQ(m->GetMateDate(), Day(2020, 6, 1));
  EXPECT_EQ(m->GetStoredMateDate(), Day(2021, 6, 1));
  // The stored date is the one compared. The shown date, 1 June 2020, lies before 1 January 2021,
  // yet nothing moves because the stored June 2021 does not.
  f.Mob->EarliestMateDate = Day(2021, 1, 1);
  m->GetMate().EnsureValidMateDate();
  EXPECT_EQ(m->GetStoredMateDate(), Day(2021, 6, 1));
}

TEST(ScanModule, NumbersAndPercentage) {
  TMatingFixture f;
  auto m = f.NewMating();
  TMateScan& scan = m->GetScan();
  EXPECT_EQ(scan.GetCalculatedScanPct(), 0);
  EXPECT_FALSE(scan.GetAny());
  const int32_t kNumbers[] = {10, 50, 30, 10};
  // The index is the number of young a dam carries, so the offspring are 0 * 10 + 1 * 50 + 2 * 30
  // + 3 * 10 = 140 from 100 dams.
  for (int i = 0; i < 4; ++i) scan.SetNumber(i, kNumbers[i]);
  EXPECT_EQ(scan.GetNumberScanned(), 100);
  EXPECT_EQ(scan.GetNumberOffspring(), 140);
  EXPECT_FLOAT_EQ(scan.GetCalculatedScanPct(), 140);
  // A count out of range is replaced by 0, not cut to the nearest limit.
  for (const int32_t wild : {-5, 200000}) {
    scan.SetNumber(2, wild);
    EXPECT_EQ(scan.GetNumber2(), 0);
  }
  EXPECT_EQ(scan.GetTiming(), etNever);
  scan.SetScanned(true);
  EXPECT_EQ(scan.GetTiming(), etFuture);  // 15 July 2021, after the run
}

TEST(BirthModule, TailLossModel) {
  TMatingFixture f;
  auto m = f.NewMating();
  m->GetMate().SetPregPctActual(150);
  EXPECT_NEAR(m->GetBirth().GetTailLossModel(), 17.5333, 1e-3);
  EXPECT_FLOAT_EQ(m->GetBirth().GetTailPctModel(), 124);  // compatibility mode
  m->SetCompatibilityMode(false);
  EXPECT_NEAR(m->GetBirth().GetTailPctModel(), 123.7, 1e-3);

  // Ten deaths leave 190 of the 200 dams mated. At 123.7 % they tail 235.03 young against 300
  // conceived, a loss of 21.657 %. The 100 dams at tailing do not enter the expected value.
  SetMatedModuleCounts(*m, 200, 100, 100);
  m->GetNumbers().GetPreg().GetDeaths().SetUserCount(10);
  const double base = 26.3 * 100 / 150;
  const double tailed = 150 * (1 - base / 100) * 190 / 100;
  EXPECT_NEAR(m->GetBirth().GetTailLossModel(), (1 - tailed * 100 / (150 * 200)) * 100, 1e-3);
  // Ewes bought in lamb count on both sides: 200 dams left out of 210, so 247.4 tailed against 315
  // conceived, a loss of 21.46 %.
  m->GetNumbers().GetPreg().GetWetPurchases().SetUserCount(10);  // A = 210
  const double tailed2 = 150 * (1 - base / 100) * 200 / 100;
  EXPECT_NEAR(m->GetBirth().GetTailLossModel(), (1 - tailed2 * 100 / (150 * 210)) * 100, 1e-3);
  m->GetNumbers().GetPreg().GetDeaths().SetUserCount(-1);

  f.Mob->StartAge = 1;  // a hogget mating, below 12 months
  EXPECT_FLOAT_EQ(m->GetBirth().GetTailLossModel(), 25);

  // With nothing conceived the formula would divide by 0, so the model answers 0. For the same
  // reason a tailing percentage of 100 cannot be turned into a loss and reads -1.
  m->GetMate().SetPregPctActual(0);
  f.Mob->StartAge = 20;
  EXPECT_EQ(m->GetBirth().GetTailLossModel(), 0);
  m->GetBirth().SetTailPctUser(100);
  EXPECT_EQ(m->GetBirth().GetTailLossUser(), -1);
  EXPECT_EQ(m->GetBirth().GetTailLoss(), 0);  // the model's
}

TEST(BirthModule, OverrideFormsAndActuals) {
  TMatingFixture f;
  auto m = f.NewMating();
  m->GetMate().SetPregPctActual(150);
  SetMatedModuleCounts(*m, 100, 100, 100);
  // 100 dams at 150 % conceive 150 young; losing 20 % of them leaves 120, which is 120 % of the
  // dams.
  const struct {
    TBirthUserField Field;
    float Amount;
  } kForms[] = {{ufTailLoss, 20}, {ufTailPct, 120}, {ufTailNum, 120}};
  for (const auto& c : kForms) {
    SCOPED_TRACE(c.Field);
    m->GetBirth().SetUserField(c.Field);
    m->GetBirth().SetUserAmount(c.Amount);
    EXPECT_NEAR(m->GetBirth().GetTailLossUser(), 20, 1e-4);
    EXPECT_NEAR(m->GetBirth().GetTailPctUser(), 120, 1e-4);
    EXPECT_EQ(m->GetBirth().GetTailNumUser(), 120);
    EXPECT_EQ(m->GetBirth().GetTailNum(), 120);
  }
  EXPECT_EQ(m->GetBirth().GetTailLossActual(), -1);
  // 90 tailed of 150 is a loss of 40 %, and this actual replaces the override of 120 still in
  // place. The 200 tailed further down would make the loss negative, so it is held at 0.
  m->GetBirth().SetTailNumActual(90);
  EXPECT_NEAR(m->GetBirth().GetTailLossActual(), 40, 1e-4);
  EXPECT_FLOAT_EQ(m->GetBirth().GetTailPctActual(), 90);
  EXPECT_EQ(m->GetBirth().GetTailNum(), 90);
  m->GetBirth().SetTailNumActual(200);
  EXPECT_EQ(m->GetBirth().GetTailLossActual(), 0);  // never below 0
  SetMatedModuleCounts(*m, 100, 0, 0);
  EXPECT_EQ(m->GetBirth().GetTailLossActual(), -1);
  EXPECT_EQ(m->GetBirth().GetTailPctActual(), -1);
  EXPECT_TRUE(m->GetBirth().GetFarmIQIntact());  // the first read recounted the imported births: none
  EXPECT_FALSE(m->GetBirth().GetTailNumFarmIQ().GetExists());
}

TEST(BirthModule, TailDateWithinFourMonthsAfterBirth) {
  TMatingFixture f;
  auto m = f.NewMating();  // born 21 September 2021
  // Born on 21 September 2021, the young may be tailed up to 21 January 2022. A date outside keeps
  // its day of the month and is moved into the window: 15 March 2023 becomes 15 January 2022.
  const struct {
    double Stored, Want;
  } kCases[] = {{Day(2019, 1, 1), Day(2022, 1, 1)},
                {Day(2018, 6, 1), Day(2022, 1, 1)},
                {Day(2023, 3, 15), Day(2022, 1, 15)},
                {Day(2021, 10, 30), Day(2021, 10, 30)}};
  for (const auto& c : kCases) {
    m->GetBirth().SetStoredTailDate(c.Stored);
    EXPECT_EQ(m->GetBirth().GetTailDate(), c.Stored);  // read without validation
    m->GetBirth().EnsureValidTailDate();
    EXPECT_EQ(m->GetBirth().GetTailDate(), c.Want);
  }
}

TEST(WeanModule, FemaleShareAndNumbers) {
  TMatingFixture f;
  auto m = f.NewMating();
  TMateWean& wean = m->GetWean();
  wean.SetPctFemale(120);
  EXPECT_EQ(wean.GetPctFemale(), 100);
  wean.SetPctFemale(-4);
  EXPECT_EQ(wean.GetPctFemale(), 0);
  wean.SetPctFemale(50);
  EXPECT_EQ(wean.GetWeanNum(), 0);
  // With nobody weaned there is no total to take a share of, so setting either sex leaves the 50 %
  // as it was.
  wean.SetNumFemale(10);
  wean.SetNumMale(10);
  EXPECT_EQ(wean.GetPctFemale(), 50);

  wean.SetWeanNumActual(100);
  // Each sex is set against the fixed total of 100: 40 females leave 60 males, and 45 males make
  // the females 55 %.
  wean.SetNumFemale(40);
  EXPECT_FLOAT_EQ(wean.GetPctFemale(), 40);
  EXPECT_EQ(wean.GetNumMale(), 60);
  wean.SetNumMale(45);
  EXPECT_FLOAT_EQ(wean.GetPctFemale(), 55);
}

TEST(WeanModule, LossUserFormsAndModel) {
  TMatingFixture f;
  auto m = f.NewMating();
  m->GetMate().SetPregPctActual(0);  // nothing tailed: Q = 0
  // On a base of 0 young tailed the form entered matters: a percentage gives a loss of 0, a number
  // gives -1.
  m->GetWean().SetWeanPctUser(80);
  EXPECT_EQ(m->GetWean().GetWeanLossUser(), 0);
  m->GetWean().SetWeanNumUser(80);
  EXPECT_EQ(m->GetWean().GetWeanLossUser(), -1);

  m->GetMate().SetPregPctActual(150);
  m->SetCompatibilityMode(false);
  SetMatedModuleCounts(*m, 100, 100, 100);
  m->GetBirth().SetTailNumActual(120);  // Q = 120
  EXPECT_FLOAT_EQ(m->GetWean().GetWeanLossModel(), 3);
  EXPECT_NEAR(m->GetWean().GetWeanPctModel(), 116.4, 1e-4);
  EXPECT_EQ(m->GetWean().GetWeanNumModel(), 116);
  // Ten dams dying in lactation leave 90 of 100, so 120 * 0.97 * 0.9 = 104.76 are weaned and the
  // loss rises from 3 to 12.7 %.
  m->GetNumbers().GetLact().GetDeaths().SetUserCount(10);
  const double weaned = 120 * 0.97 * 90 / 100;
  EXPECT_NEAR(m->GetWean().GetWeanLossModel(), (1 - weaned * 100 / (120 * 100)) * 100, 1e-3);
  m->GetNumbers().GetLact().GetDeaths().SetUserCount(-1);
  const struct {
    TWeanUserField Field;
    float Amount;
  } kForms[] = {{ufWeanLoss, 10}, {ufWeanPct, 108}, {ufWeanNum, 108}};
  for (const auto& c : kForms) {
    SCOPED_TRACE(c.Field);
    m->GetWean().SetUserField(c.Field);
    m->GetWean().SetUserAmount(c.Amount);
    EXPECT_NEAR(m->GetWean().GetWeanLossUser(), 10, 1e-4);
    EXPECT_NEAR(m->GetWean().GetWeanPctUser(), 108, 1e-4);
    EXPECT_EQ(m->GetWean().GetWeanNumUser(), 108);
    EXPECT_NEAR(m->GetWean().GetWeanPctBest(), 108, 1e-4);
  }
  m->GetWean().SetWeanNumActual(100);
  EXPECT_NEAR(m->GetWean().GetWeanLossActual(), (1 - 100.0 / 120) * 100, 1e-3);
  EXPECT_FLOAT_EQ(m->GetWean().GetWeanPctActual(), 100);
  EXPECT_EQ(m->GetWean().GetWeanNum(), 100);
  m->GetWean().SetPctFemale(40);
  // Taking the user's number away also puts the female share back from 40 to 50, although an
  // actual number is still set.
  m->GetWean().SetWeanNumUser(-1);
  EXPECT_EQ(m->GetWean().GetPctFemale(), 50);
}

TEST(WeanModule, FinalNumbersLessTheTallies) {
  TMatingFixture f;
  auto m = f.NewMating();
  TMateWean& wean = m->GetWean();
  wean.SetWeanNumUser(100);
  EXPECT_EQ(wean.GetWeanNumFinalFemale(), -1);
  EXPECT_EQ(wean.GetWeanNumFinalMale(), -1);
  // Young already weaned before the main weaning come off their own sex: 50 females less 3, and
  // the other 50 males less 4.
  m->GetTallies().PreTail.Weaned.Female = 3;
  m->GetTallies().PreWean.Weaned.Male = 4;
  wean.SetPctFemale(50.5f);
  EXPECT_EQ(wean.GetWeanNumFinalFemale(), 47);  // Round(50.5) = 50, less 3
  EXPECT_EQ(wean.GetWeanNumFinalMale(), 46);
  wean.SetPctFemale(50);
  wean.SetWeanNumActual(10);
  m->GetTallies().PreTail.Weaned.Female = 30;
  EXPECT_EQ(wean.GetWeanNumFinalFemale(), 0);

  m->GetTallies().PreTail.Weaned.Female = 3;
  // Setting the final numbers adds the tallies back. The -3 counts as 0, so females are 0 + 3 = 3
  // and males 40 + 4 = 44, together 47, of which 3 are 6.38 %.
  wean.SetFinalWeanNums(-3, 40);
  EXPECT_EQ(wean.GetWeanNumActual(), 47);
  EXPECT_NEAR(wean.GetPctFemale(), 300.0 / 47, 1e-4);
  m->GetTallies().Clear();
  wean.SetFinalWeanNums(0, 0);
  EXPECT_EQ(wean.GetWeanNumActual(), 0);
  EXPECT_NEAR(wean.GetPctFemale(), 300.0 / 47, 1e-4);  // nothing weaned: the share stays
}

TEST(WeanModule, WeightPrecedence) {
  TMatingFixture f;
  auto m = f.NewMating();  // model mean 30 kg, sex factor 1.068
  TMateWean& wean = m->GetWean();
  // The factor spreads the sexes evenly about the mean: 30 * 1.068 = 32.04 and 30 * (2 - 1.068) =
  // 27.96.
  EXPECT_NEAR(wean.GetWtMaleModel(), 32.04, 1e-4);
  EXPECT_NEAR(wean.GetWtFemaleModel(), 27.96, 1e-4);
  EXPECT_NEAR(wean.GetWtMean(), 30, 1e-4);
  EXPECT_EQ(wean.GetWtMeanUser(), -1);
  EXPECT_EQ(wean.GetWtMeanActual(), -1);
  // One sex entered is enough for a user mean; the other is filled in from the model.
  wean.SetWtMaleUser(35);
  EXPECT_EQ(wean.GetWtMale(), 35);
  EXPECT_NEAR(wean.GetWtMeanUser(), (35 + 27.96) / 2, 1e-4);
  wean.SetWtMaleActual(40);
  EXPECT_EQ(wean.GetWtMale(), 40);
  EXPECT_EQ(wean.GetWtMalePredicted(), 35);
  EXPECT_NEAR(wean.GetWtMeanActual(), (40 + 27.96) / 2, 1e-4);
  wean.SetWtMaleActual(0);  // 0 counts as none
  EXPECT_EQ(wean.GetWtMale(), 35);

  wean.SetWtMaleUser(0);
  wean.SetWtMeanUser(30);  // no user weights yet: the model's sex factor
  EXPECT_NEAR(wean.GetWtFemaleUser(), 27.96, 1e-4);
  EXPECT_NEAR(wean.GetWtMaleUser(), 32.04, 1e-4);
  // The user weights now stand at 32.04 to a mean of 30, so a mean of 40 gives males of 42.72.
  wean.SetWtMeanUser(40);  // the present ratio of male to mean
  EXPECT_NEAR(wean.GetWtMaleUser(), 40 * 32.04 / 30, 1e-3);
}

TEST(WeanModule, NormaliseOverridesFillsOnlyExactZeros) {
  TMatingFixture f;
  auto m = f.NewMating();
  TMateWean& wean = m->GetWean();
  wean.SetWtFemaleActual(30);
  wean.SetWtMaleActual(-1);
  wean.SetWtFemaleUser(28);
  // An actual of -1 is left alone, while the male user weight, not yet entered, is filled with the
  // model's 32.04 and not with a figure scaled from the females' 28.
  wean.NormaliseOverrides();
  EXPECT_EQ(wean.GetWtMaleActual(), -1);
  EXPECT_NEAR(wean.GetWtMaleUser(), 32.04, 1e-4);
  wean.SetWtMaleActual(0);
  wean.NormaliseOverrides();
  EXPECT_NEAR(wean.GetWtMaleActual(), 32.04, 1e-4);
}

TEST(WeanModule, ReportedCarcassAndFleeceWeights) {
  TMatingFixture f;
  auto m = f.NewMating();
  TFakeEventPricing pricing;  // 40 % dressing at weaning
  f.Mob->Pricing = &pricing;
  m->FleeceFemale = 1;
  m->FleeceMale = 2;
  TMateWean& wean = m->GetWean();
  EXPECT_EQ(wean.ReportCarcassWt(), 0);
  EXPECT_EQ(wean.ReportFleeceWt(), 0);
  wean.SetWeanNumActual(100);
  wean.SetPctFemale(40);
  // Means are weighted by head: 60 males at 12.816 kg and 40 females at 11.184 kg give 12.163 kg.
  EXPECT_NEAR(wean.ReportCarcassWt(), (0.4 * 32.04 * 60 + 0.4 * 27.96 * 40) / 100, 1e-3);
  EXPECT_TRUE(pricing.LastWeaning);
  EXPECT_NEAR(wean.ReportFleeceWt(), (2.0 * 60 + 1.0 * 40) / 100, 1e-5);
}

TEST(WeanModule, DestinationMobs) {
  TMatingFixture f;
  auto m = f.NewMating();
  TMateWean& wean = m->GetWean();
  TFakeEventMob* lambs = f.AddMob("Ewe lambs");
  TFakeEventMob* hoggets = f.AddMob("Hoggets");
  hoggets->DamBreed = brMerino;
  // Choosing a destination writes the breeds of the young into that mob, replacing the hoggets'
  // Merino. Choosing another mob later touches the one left behind.
  wean.SetMobFemale(hoggets);
  EXPECT_EQ(hoggets->DamBreed, brCoopworth);  // the dams' breed
  EXPECT_EQ(hoggets->SireBreed, brRomney);    // the mating's sires
  const int touches = hoggets->Touches;
  wean.SetMobFemale(lambs);
  EXPECT_GT(hoggets->Touches, touches);
  EXPECT_EQ(wean.GetMobFemale(), lambs);
  EXPECT_EQ(wean.GetMobFemaleIndex(), 1);

  // Built on the farm but not added to its list of mobs, so validation drops the link, and does so
  // without touching the mob.
  TFakeEventMob outsider(&f.Farm);
  wean.SetMobMale(&outsider);
  const int outsiderTouches = outsider.Touches;
  wean.ValidateWeanMobs();
  EXPECT_EQ(wean.GetMobMale(), nullptr);
  EXPECT_EQ(wean.GetMobFemale(), lambs);
  EXPECT_EQ(outsider.Touches, outsiderTouches);

  auto other = f.NewMating();
  // Copying does not set the mob pointers themselves; they read null until ResolveWeanMobs looks
  // the mobs up.
  other->GetWean().CopyMobsFrom(wean);
  EXPECT_EQ(other->GetWean().GetMobFemale(), nullptr);
  other->ResolveWeanMobs();
  EXPECT_EQ(other->GetWean().GetMobFemale(), lambs);
  EXPECT_EQ(other->GetWean().GetMobMale(), nullptr);
  wean.ResetWeanMobs();
  EXPECT_EQ(wean.GetMobFemale(), nullptr);
}
