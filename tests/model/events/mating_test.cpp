/*
 * Checks a mating's dates, stage tests, weights, copies and labels against hand-worked values. A
 * fixture supplies a farm, a fake mob and a run, and new matings start from species defaults.
 * Birth, tailing and weaning follow from the mate date by way of spread, gestation and lactation
 * days, so a change to one of these shifts the later dates. The later tests use the same dates to
 * pick a mob and period for dam weights, and count cache workings and touches on destination mobs
 * to show how a change spreads.
 */
#include "model/events/mating.h"

#include <gtest/gtest.h>

#include "common/month_code.h"
#include "common/series/missing_integer.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_numbers.h"
#include "support/mating_fixture.h"
#include "support/period_builder.h"

// Run from July 2020: the sheep stand-in mates on 16 April 2021.
TEST(MatingDates, SheepExampleFromItsMateDate) {
  TMatingFixture f;
  auto mating = f.NewMating();
  // Clears the stored tailing date so that the later reads can show it being filled. The zero
  // check must stay ahead of the first call to GetBirthDate, because that call writes the stored
  // value.
  mating->GetBirth().SetStoredTailDate(0);
  EXPECT_EQ(mating->GetMateDate(), Day(2021, 4, 16));
  EXPECT_EQ(mating->GetBirthSpreadDays(), 11);
  // The mean mate date is the mate date plus the spread: 16 April + 11 = 27 April. Birth follows
  // 147 days after that, on 21 September, and weaning 90 days after birth, on 20 December.
  EXPECT_EQ(mating->GetMeanMateDate(), Day(2021, 4, 27));
  EXPECT_EQ(mating->GetBirth().GetStoredTailDate(), 0);
  EXPECT_EQ(mating->GetBirthDate(), Day(2021, 9, 21));
  EXPECT_EQ(mating->GetBirth().GetTailDate(), Day(2021, 10, 21));  // filled by reading the birth date
  EXPECT_EQ(mating->GetWeanDate(), Day(2021, 12, 20));
  // A scan date before mating can't stand. Reading it gives mate date + 90 days, 15 July, and the
  // next check shows that the read also replaces the stored value.
  mating->GetScan().SetStoredScanDate(Day(2021, 1, 1));
  EXPECT_EQ(mating->GetScan().GetScanDate(), Day(2021, 7, 15));
  EXPECT_EQ(mating->GetScan().GetStoredScanDate(), Day(2021, 7, 15));
  EXPECT_EQ(mating->GetMate().GetMidWinterDate(), Day(2021, 7, 1));
  // Days since mating count from the mean mate date, not the mate date: 27 April to 1 June is 35
  // days, where 16 April would give 46.
  EXPECT_EQ(mating->GetDaysSinceMating(Day(2021, 6, 1)), 35);
  EXPECT_EQ(mating->GetDaysSinceBirth(Day(2021, 9, 21)), 0);
  EXPECT_EQ(mating->GetDaysSinceBirth(Day(2021, 9, 22)), 1);
  EXPECT_EQ(mating->DatedCaption(), "16 Apr 21 Mated");
  EXPECT_EQ(mating->GetLactDays1(), 90);
}

// Without stored lengths the species constants apply; once a value is stored it replaces the
// constant.
TEST(MatingDates, StoredLengthsAndSpeciesConstants) {
  TMatingFixture f;
  const struct {
    TSpecies Species;
    double Mate;
    int Gestation, Spread, LactDays;
  } kCases[] = {{spBeef, Day(2020, 11, 6), 279, 21, 154}, {spDeer, Day(2021, 4, 1), 229, 17, 112}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Species);
    auto mating = f.NewMating(c.Species);
    EXPECT_EQ(mating->GetMateDate(), c.Mate);
    EXPECT_EQ(mating->GetGestationDays(), c.Gestation);
    EXPECT_EQ(mating->GetBirthSpreadDays(), c.Spread);
    EXPECT_EQ(mating->GetLactDays(), c.LactDays);
    mating->GetGestationDaysStored().SetValue(200);
    mating->GetBirthSpreadDaysStored().SetValue(5);
    // Birth is mate date + spread + gestation, so the stored 5 and 200 give 205 days for both
    // species, whatever their own constants are.
    EXPECT_EQ(mating->GetBirthDate(), c.Mate + 205);
  }
}

// The setter doesn't keep the weaning date itself but turns it into lactation days counted from
// birth, so the checks read GetLactDays.
TEST(MatingDates, WeanDateSetterKeepsLactationWithinAYear) {
  TMatingFixture f;
  auto mating = f.NewMating();
  const double birth = mating->GetBirthDate();
  mating->SetWeanDate(birth + 100);
  EXPECT_EQ(mating->GetLactDays(), 100);
  // Lengths of 365, 400 and -1 days are refused without an error and the earlier 100 stays. Zero
  // is accepted below, so weaning on the birth date is valid.
  for (const double refused : {birth + 365, birth + 400, birth - 1}) {
    mating->SetWeanDate(refused);
    EXPECT_EQ(mating->GetLactDays(), 100);
  }
  mating->SetWeanDate(birth);
  EXPECT_EQ(mating->GetLactDays(), 0);
}

// YearsBack changes how dates are read, not what is stored. Setters work through the same view and
// must add the years again before storing.
TEST(MatingDates, YearsBackShiftsEveryDateOfTheView) {
  TMatingFixture f;
  auto mating = f.NewMating();
  const double tail = mating->GetBirth().GetTailDate();
  mating->YearsBack = 1;
  EXPECT_EQ(mating->GetMateDate(), Day(2020, 4, 16));
  EXPECT_EQ(mating->GetBirth().GetTailDate(), IncMonth(tail, -12));
  EXPECT_EQ(mating->GetBirthDate(), Day(2020, 9, 21));
  // Set through a view one year back, 20 April 2020 is stored as 20 April 2021. Storing the date
  // as given would make the view show 2019.
  mating->SetMateDate(Day(2020, 4, 20));
  EXPECT_EQ(mating->GetStoredMateDate(), Day(2021, 4, 20));
  EXPECT_EQ(mating->GetMateDate(), Day(2020, 4, 20));
  mating->YearsBack = 0;
  EXPECT_EQ(mating->GetMateDate(), Day(2021, 4, 20));
}

// A new mate date makes values tied to the old one stale, so the setter rebuilds the scan and
// tailing dates and drops the mating weight. Code that sets these values itself must do so after
// the mate date.
TEST(MatingDates, MateDateSetterResetsScanTailAndMatingWeight) {
  TMatingFixture f;
  auto mating = f.NewMating();
  mating->GetNumbers().GetMateWt().SetModelWeight(58);
  mating->GetNumbers().GetMateWt().SetWeightKnown(true);
  mating->GetScan().SetStoredScanDate(Day(2021, 6, 1));
  mating->SetMateDate(Day(2021, 3, 1));
  // The stored 1 June is still after the new mate date, yet it is replaced: the setter resets the
  // scan to 90 days after mating, here 30 May, and doesn't just repair impossible dates.
  EXPECT_EQ(mating->GetScan().GetStoredScanDate(), Day(2021, 3, 1) + 90);
  const double birth = mating->GetBirthDate();
  // Birth moves to 1 March + 158 days = 6 August 2021, and the tailing date has to lie from that
  // day up to four months later.
  EXPECT_GE(mating->GetBirth().GetTailDate(), birth);
  EXPECT_LE(mating->GetBirth().GetTailDate(), IncMonth(birth, 4));
  EXPECT_FALSE(mating->GetNumbers().GetMateWt().GetWeightKnown());
  EXPECT_EQ(mating->GetNumbers().GetMateWt().GetModelWeight(), 0);

  const int changes = f.Mob->Changes;
  mating->SetMateDate(Day(2021, 3, 1));
  EXPECT_EQ(f.Mob->Changes, changes);  // the same date changes nothing
}

// Unlike SetMateDate, MoveYear shifts the stored scan and tailing dates by calendar year and keeps
// the model weight, so the scan stays on 1 May instead of going to mate date + 90.
TEST(MatingDates, MoveYearMovesDatesWithoutSideEffects) {
  TMatingFixture f;
  auto mating = f.NewMating();
  mating->GetScan().SetStoredScanDate(Day(2021, 5, 1));
  mating->GetBirth().SetStoredTailDate(Day(2021, 11, 30));
  mating->GetNumbers().GetMateWt().SetModelWeight(58);
  mating->MoveYear(1);
  EXPECT_EQ(mating->GetStoredMateDate(), Day(2022, 4, 16));
  EXPECT_EQ(mating->GetScan().GetStoredScanDate(), Day(2022, 5, 1));
  EXPECT_EQ(mating->GetBirth().GetStoredTailDate(), Day(2022, 11, 30));
  EXPECT_EQ(mating->GetNumbers().GetMateWt().GetModelWeight(), 58);
}

TEST(MatingDates, EnsureMatedInCurrentYearMovesByWholeYears) {
  TMatingFixture f;
  auto mating = f.NewMating();
  // Starts from April 2018, three years early; the tailing date must then come forward by the same
  // 36 months. The second half starts two years late and has to return to the same day.
  mating->MoveYear(-3);
  const double tail = mating->GetBirth().GetStoredTailDate();
  mating->EnsureMatedInCurrentYear();
  EXPECT_EQ(mating->GetMateDate(), Day(2021, 4, 16));
  EXPECT_EQ(mating->GetBirth().GetStoredTailDate(), IncMonth(tail, 36));
  mating->MoveYear(2);
  mating->EnsureMatedInCurrentYear();
  EXPECT_EQ(mating->GetMateDate(), Day(2021, 4, 16));
}

// A damaged file can hold a mate date thousands of years from the run: the dates come out as a year's step at a time
// gives them (a 29 February meets the 28th on its first step and keeps it, also through leap years).
TEST(MatingDates, EnsureMatedInCurrentYearBringsAFarMateDateToTheRunAsYearlyStepsWould) {
  const struct {
    const char* Name;
    double Mate, Scan, Tail, WantMate, WantScan, WantTail;
  } kCases[] = {
      {"forward 1997 years", Day(24, 2, 29), Day(1024, 2, 29), Day(2000, 2, 29), Day(2021, 2, 28), Day(3021, 2, 28),
       Day(3997, 2, 28)},
      {"back 7975 years", Day(9996, 2, 29), Day(8996, 2, 29), Day(9996, 3, 1) + 0.25, Day(2021, 2, 28),
       Day(1021, 2, 28), Day(2021, 3, 1) + 0.25},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TMatingFixture f;
    auto mating = f.NewMating();
    // The mate date goes in first because its setter resets the scan date, the tailing date and
    // the mating weight, which would wipe out the values set next.
    mating->SetMateDate(c.Mate);
    mating->GetScan().SetStoredScanDate(c.Scan);
    mating->GetBirth().SetStoredTailDate(c.Tail);
    mating->GetNumbers().GetMateWt().SetModelWeight(58);
    mating->EnsureMatedInCurrentYear();
    EXPECT_EQ(mating->GetMateDate(), c.WantMate);
    EXPECT_EQ(mating->GetScan().GetStoredScanDate(), c.WantScan);
    // Scan and tailing move by as many years as the mate date, even where that leaves them far
    // from the run. The quarter day in the second case shows that the time of day survives the
    // move.
    EXPECT_EQ(mating->GetBirth().GetStoredTailDate(), c.WantTail);
    // The model weight of 58 is cleared here, whereas a plain MoveYear keeps it.
    EXPECT_EQ(mating->GetNumbers().GetMateWt().GetModelWeight(), 0);
  }
}

// Mate 16 Apr 2021, birth 21 Sep, tail 21 Oct, wean 20 Dec 2021.
TEST(MatingStages, BoundsOfEachTest) {
  TMatingFixture f;
  auto m = f.NewMating();
  const struct {
    const char* Name;
    bool (TMating::*Test)(double);
    double Date;
    bool Want;
  } kCases[] = {
      {"pregnant on the mate date", &TMating::GetIsPregnant, Day(2021, 4, 16), true},
      {"pregnant the day before", &TMating::GetIsPregnant, Day(2021, 4, 15), false},
      {"pregnant on the birth date", &TMating::GetIsPregnant, Day(2021, 9, 21), false},
      {"pregnant B", &TMating::GetIsPregnantB, Day(2021, 9, 20), true},
      {"lactating on birth", &TMating::GetIsLactating, Day(2021, 9, 21), true},
      {"lactating on weaning", &TMating::GetIsLactating, Day(2021, 12, 20), false},
      {"lactating1 on weaning", &TMating::GetIsLactating1, Day(2021, 12, 20), true},
      {"lactating1 after weaning", &TMating::GetIsLactating1, Day(2021, 12, 21), false},
      {"lactating1B before tailing", &TMating::GetIsLactating1B, Day(2021, 10, 20), true},
      {"lactating1B on tailing", &TMating::GetIsLactating1B, Day(2021, 10, 21), false},
      {"lactating2B on tailing", &TMating::GetIsLactating2B, Day(2021, 10, 21), true},
      {"lactating2B on weaning", &TMating::GetIsLactating2B, Day(2021, 12, 20), false},
      {"could be lactating day 59", &TMating::GetCouldBeLactating, Day(2021, 9, 21) + 59, true},
      {"could be lactating day 60", &TMating::GetCouldBeLactating, Day(2021, 9, 21) + 60, false},
      {"could be lactating 2 from tailing", &TMating::GetCouldBeLactating2, Day(2021, 10, 21) + 59, true},
      {"could be lactating 2 before tailing", &TMating::GetCouldBeLactating2, Day(2021, 10, 20), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Calls the stage test through its member pointer, which lets one table cover tests that share
    // a signature.
    EXPECT_EQ(((*m).*c.Test)(c.Date), c.Want);
  }
  // Weaned early: 30 days past weaning ends the chance of lactation before the 60 days do.
  m->SetLactDays(10);
  // Weaning is now on day 10, so the limit is 10 + 30 = day 40: day 39 still passes and day 40
  // fails, well short of the 60-day limit.
  EXPECT_TRUE(m->GetCouldBeLactating(Day(2021, 9, 21) + 39));
  EXPECT_FALSE(m->GetCouldBeLactating(Day(2021, 9, 21) + 40));
}

// With both LongTerm and MixedAge set, a date is judged by its place in the year. 1 June 2019 and
// 1 June 2024 then count as 1 June 2021, between mating and birth, while 1 December falls after
// birth.
TEST(MatingStages, LongTermMixedAgeFoldsEveryYearInto) {
  TMatingFixture f;
  auto m = f.NewMating();
  const double otherYear = Day(2019, 6, 1);
  EXPECT_FALSE(m->GetIsPregnant(otherYear));
  f.Farm.LongTerm = true;
  EXPECT_FALSE(m->GetIsPregnant(otherYear));  // not mixed-age
  f.Mob->MixedAge = true;
  EXPECT_TRUE(m->GetIsPregnant(otherYear));
  EXPECT_TRUE(m->GetIsPregnant(Day(2024, 6, 1)));
  EXPECT_FALSE(m->GetIsPregnant(Day(2019, 12, 1)));
  // 1 June 2018 gives the same 35 days as 1 June 2021 does, so the day count folds the year as
  // well.
  EXPECT_EQ(m->GetDaysSinceMating(Day(2018, 6, 1)), 35);
  // Birth is in September 2021, after the run ends in June, so this holds only through folding and
  // fails again once MixedAge is off.
  EXPECT_TRUE(m->BornThisYear());
  f.Mob->MixedAge = false;
  EXPECT_FALSE(m->BornThisYear());
}

// With zero days weaning falls on the birth date and the lactation range is empty, so even the
// birth date itself isn't lactating. The loop covers five days on both sides.
TEST(MatingStages, NoLactationWithoutLactationDays) {
  TMatingFixture f;
  auto m = f.NewMating();
  m->SetLactDays(0);
  EXPECT_EQ(m->GetWeanDate(), m->GetBirthDate());
  for (int day = -5; day <= 5; ++day) EXPECT_FALSE(m->GetIsLactating(m->GetBirthDate() + day));
  EXPECT_EQ(m->LactLWG(), 0);
}

TEST(MatingStages, RangeTestsAndHoggets) {
  TMatingFixture f(202107);  // run July 2021 to June 2022: the mating of April 2022
  auto m = f.NewMating();
  EXPECT_EQ(m->GetMateDate(), Day(2022, 4, 16));
  EXPECT_TRUE(m->InRunRange());
  EXPECT_TRUE(m->MatedThisYear());
  // Birth follows in September 2022, past the run's end in June, although the mating itself is
  // inside the run.
  EXPECT_FALSE(m->BornThisYear());
  EXPECT_FALSE(m->Prior());
  EXPECT_FALSE(m->Post());
  m->MoveYear(-1);
  EXPECT_FALSE(m->Prior());  // weaned December 2021, inside the run
  EXPECT_TRUE(m->InRunRange());
  m->MoveYear(-1);
  EXPECT_TRUE(m->Prior());
  EXPECT_FALSE(m->InRunRange());
  // The two moves back and this one forward add up to one year later, April 2023, which is after
  // the run.
  m->MoveYear(3);
  EXPECT_TRUE(m->Post());

  // The age at mating is the start age plus the months to the mate date, and the limit depends on
  // species. Sheep pass at 3 + 9.5 = 12.5 months and fail at 15.5; beef pass at 24.2 and fail at
  // 25.2; deer pass at 24 and fail at 25.
  const struct {
    TSpecies Species;
    int StartAge;
    bool Hogget;
  } kHoggets[] = {{spSheep, 3, true}, {spSheep, 6, false}, {spBeef, 20, true}, {spBeef, 21, false},
                  {spDeer, 15, true}, {spDeer, 16, false}};
  for (const auto& c : kHoggets) {
    SCOPED_TRACE(testing::Message() << c.Species << " " << c.StartAge);
    f.Mob->StartAge = c.StartAge;  // + 9.5 months to 16 April, 4.2 to 6 November, 9.0 to 1 April
    auto mating = f.NewMating(c.Species);
    EXPECT_EQ(mating->IsHoggetMating(), c.Hogget);
  }
}

// The copy serves as a plan for the year before: user overrides, stored lengths and the female
// percentage go across, while recorded results, scan numbers and the destination mob stay behind.
// An actual of -1 means that none is recorded.
TEST(MatingCopy, OneYearBackCopiesOverridesNotActuals) {
  TMatingFixture f;
  auto source = f.NewMating();
  auto other = f.NewMating();
  source->GetMate().SetPregPctUser(150);
  source->GetMate().SetPregPctActual(140);
  source->GetBirth().SetTailNumUser(120);
  source->GetBirth().SetTailNumActual(110);
  source->GetWean().SetWeanLossUser(4);
  source->GetWean().SetWtFemaleUser(28);
  source->GetWean().SetWtMaleUser(31);
  source->GetWean().SetPctFemale(48);
  source->GetWean().SetWeanNumActual(100);
  source->GetScan().SetNumber(2, 40);
  source->GetBirthSpreadDaysStored().SetValue(9);
  source->SetLactDays(100);
  source->GetWean().SetMobFemale(f.AddMob("Hoggets"));

  source->CopyOneYearBackTo(*other);
  EXPECT_EQ(other->GetMateDate(), Day(2020, 4, 16));
  // The override is held as a field tag with one amount, so both have to be copied for the 150 to
  // keep its meaning.
  EXPECT_EQ(other->GetMate().GetUserField(), ufPregPct);
  EXPECT_EQ(other->GetMate().GetUserAmount(), 150);
  EXPECT_EQ(other->GetMate().GetPregPctActual(), -1);
  EXPECT_EQ(other->GetBirth().GetUserField(), ufTailNum);
  EXPECT_EQ(other->GetBirth().GetStoredTailNumActual(), -1);
  EXPECT_EQ(other->GetWean().GetUserAmount(), 4);
  EXPECT_EQ(other->GetWean().GetWtFemaleUser(), 28);
  EXPECT_EQ(other->GetWean().GetWtMaleUser(), 31);
  EXPECT_EQ(other->GetWean().GetPctFemale(), 48);
  EXPECT_EQ(other->GetWean().GetWeanNumActual(), -1);
  EXPECT_EQ(other->GetWean().GetMobFemale(), nullptr);
  EXPECT_EQ(other->GetScan().GetNumber2(), 0);
  EXPECT_TRUE(other->GetBirthSpreadDaysStored().GetExists());
  EXPECT_EQ(other->GetBirthSpreadDays(), 9);
  // The source has no stored gestation, and the copy mustn't turn the species constant into a
  // stored value.
  EXPECT_FALSE(other->GetGestationDaysStored().GetExists());
  // The copied spread of 9 and lactation of 100 matter here: 16 April + 9 + 147 is 19 September,
  // and 100 days on is 28 December, in 2021 and 2020 alike.
  EXPECT_EQ(other->GetWeanDate(), IncMonth(source->GetWeanDate(), -12));
}

// In contrast to CopyOneYearBackTo, the modules' own CopyFrom takes actuals, scan numbers and the
// destination mob as well. Its second argument is the number of years to move the dates back.
TEST(MatingCopy, ModulesCopyFromAnotherYear) {
  TMatingFixture f;
  auto source = f.NewMating();
  auto target = f.NewMating();
  source->GetMate().SetPregNumUser(300);
  source->GetScan().SetScanned(true);
  source->GetScan().SetNumber(1, 70);
  source->GetBirth().SetTailNumActual(150);
  source->GetWean().SetWeanNumActual(140);
  source->GetWean().SetWtMaleActual(33);
  TFakeEventMob* hoggets = f.AddMob("Hoggets");
  source->GetWean().SetMobMale(hoggets);
  target->GetMate().CopyFrom(source->GetMate(), 1);
  target->GetScan().CopyFrom(source->GetScan(), 1);
  target->GetBirth().CopyFrom(source->GetBirth(), 1);
  target->GetWean().CopyFrom(source->GetWean(), 1);
  EXPECT_EQ(target->GetMateDate(), Day(2020, 4, 16));
  EXPECT_EQ(target->GetMate().GetPregNumUser(), 300);
  EXPECT_TRUE(target->GetScan().GetScanned());
  EXPECT_EQ(target->GetScan().GetNumber1(), 70);
  EXPECT_EQ(target->GetScan().GetScanDate(), IncMonth(source->GetScan().GetScanDate(), -12));
  EXPECT_EQ(target->GetBirth().GetStoredTailNumActual(), 150);
  // The actual tailing number arrives, but the copy doesn't count as FarmIQ intact.
  EXPECT_FALSE(target->GetBirth().GetFarmIQIntact());
  EXPECT_EQ(target->GetWean().GetWeanNumActual(), 140);
  EXPECT_EQ(target->GetWean().GetWtMaleActual(), 33);
  EXPECT_EQ(target->GetWean().GetMobMale(), hoggets);
  EXPECT_EQ(target->GetWeanDate(), IncMonth(source->GetWeanDate(), -12));
}

// StripActuals must clear the recorded values in all four modules, since AnyActuals is expected to
// be false straight afterwards.
TEST(MatingCopy, StripActualsAndScale) {
  TMatingFixture f;
  auto m = f.NewMating();
  EXPECT_FALSE(m->AnyActuals());
  m->GetMate().SetPregPctActual(150);
  m->GetScan().SetScanned(true);
  m->GetBirth().SetTailNumActual(120);
  m->GetBirth().GetTailNumFarmIQ().SetValue(5);
  m->GetWean().SetWeanNumActual(100);
  m->GetWean().SetWtMaleActual(30);
  m->GetWean().SetWtFemaleActual(28);
  EXPECT_TRUE(m->AnyActuals());
  m->StripActuals();
  EXPECT_FALSE(m->AnyActuals());
  EXPECT_FALSE(m->GetBirth().GetFarmIQIntact());

  m->GetMate().SetPregNumUser(301);
  m->GetBirth().SetTailPctUser(120);
  m->GetWean().SetWeanNumUser(250);
  m->GetNumbers().GetMate().SetUserCount(200);
  m->GetNumbers().GetPreg().GetDeaths().SetUserCount(3);
  m->GetScan().SetNumber(1, 50);
  // Scaling applies to head counts, not to percentages: 301 becomes 602 and 250 becomes 500, while
  // the tailing percentage stays at 120. User counts in the numbers double too, but the scan
  // number keeps its 50.
  m->Scale(2);
  EXPECT_EQ(m->GetMate().GetUserAmount(), 602);
  EXPECT_EQ(m->GetBirth().GetUserAmount(), 120);
  EXPECT_EQ(m->GetWean().GetUserAmount(), 500);
  EXPECT_EQ(m->GetNumbers().GetMate().GetUserCount(), 400);
  EXPECT_EQ(m->GetNumbers().GetPreg().GetDeaths().GetUserCount(), 6);
  EXPECT_EQ(m->GetScan().GetNumber1(), 50);
}

// BirthWtWorkings and WeanWtWorkings count real calculations, so a repeated read without a change
// must leave them alone.
TEST(MatingChange, MarksCachesStaleAndTouchesDestinations) {
  TMatingFixture f;
  auto m = f.NewMating();
  TFakeEventMob* females = f.AddMob("Ewe lambs");
  TFakeEventMob* males = f.AddMob("Ram lambs");
  m->GetWean().SetMobFemale(females);
  m->GetWean().SetMobMale(males);
  m->GetBirthWt();
  m->ModelWeanWt();
  m->GetBirthWt();
  EXPECT_EQ(m->BirthWtWorkings, 1);
  // Taken after the mobs are assigned and the weights read, so that the later checks measure only
  // the changes that follow.
  const int femaleTouches = females->Touches, maleTouches = males->Touches;
  m->GetScan().SetNumber(1, 10);  // a module's change
  EXPECT_EQ(females->Touches, femaleTouches + 1);
  EXPECT_EQ(males->Touches, maleTouches + 1);
  m->GetBirthWt();
  m->ModelWeanWt();
  // One more working after the scan change shows that a module reports its change to the mating,
  // which then marks its cached weights stale.
  EXPECT_EQ(m->BirthWtWorkings, 2);
  EXPECT_EQ(m->WeanWtWorkings, 2);
  m->SetLactDays(80);  // the mating's own change
  EXPECT_EQ(females->Touches, femaleTouches + 2);
  m->Touch();
  EXPECT_EQ(males->Touches, maleTouches + 3);
}

// The weight comes from the mob's period at weaning, as the period's weight less its second
// figure: 62 - 4 = 58. A user weight takes precedence, and setting it to default brings the
// fallback back.
TEST(MatingDams, WeanDamWeightFallsBackThroughThePeriods) {
  TMatingFixture f(202101);  // run 2021: weaned 20 December 2021
  auto m = f.NewMating();
  f.Mob->Periods = {{Day(2021, 12, 1), Day(2021, 12, 31), {true, 62, 4}}};
  EXPECT_FLOAT_EQ(m->WeanDamWt(), 58);
  m->GetNumbers().GetWeanWt().SetUserWeight(61);
  EXPECT_FLOAT_EQ(m->WeanDamWt(), 61);
  m->GetNumbers().GetWeanWt().SetToDefault();
  f.Mob->Periods.clear();
  EXPECT_FLOAT_EQ(m->WeanDamWt(), 50);  // no period: the effective weight, here the sheep default
  // Weaning in December 2020 precedes the run, so the January period that holds its first day
  // answers: 70 - 5 = 65.
  f.Mob->Periods = {{Day(2021, 1, 1), Day(2021, 1, 31), {true, 70, 5}}};
  m->MoveYear(-1);  // weaned before the run: its first day
  EXPECT_FLOAT_EQ(m->WeanDamWt(), 65);
  TFakeEventMob* older = f.AddMob("Two-tooths");
  older->Periods = {{Day(2021, 12, 1), Day(2021, 12, 31), {true, 66, 3}}};
  f.Mob->AgesInto = older;
  // Weaning is now December 2022. One year back is December 2021, where the older mob's period
  // gives 66 - 3 = 63.
  m->MoveYear(2);  // weaned after the run: a year back, in the mob it ages into
  EXPECT_FLOAT_EQ(m->WeanDamWt(), 63);
  f.Mob->AgesInto = nullptr;  // else the run's last day in its own mob
  // The mob's only period is January, so nothing covers the last day and the default of 50 comes
  // back.
  EXPECT_FLOAT_EQ(m->WeanDamWt(), 50);
}

// The result depends on earlier calls: a positive weight is remembered and returned when a later
// call finds none, so the order of these checks matters.
TEST(MatingDams, WeanDam150DayWeightKeepsTheLastPositive) {
  TMatingFixture f;
  auto m = f.NewMating();
  const double day150 = m->GetBirthDate() + 150;  // 18 Feb 2022, after the run: clamped to 30 June 2021
  EXPECT_GT(day150, f.Cal.GetRun().GetEndDate());
  f.Mob->Periods = {{Day(2021, 6, 1), Day(2021, 6, 30), {false, 0, 0}}, {Day(2021, 7, 1), Day(2021, 7, 31), {true, 60, 2}}};
  // 58 is 60 - 2 from the July period, as the June one has no weights to give. The next two checks
  // first zero that weight and then remove the periods, and still get 58.
  EXPECT_FLOAT_EQ(m->GetWeanDam150DayWt(), 58);
  f.Mob->Periods[1].Weights = {true, 0, 0};
  EXPECT_FLOAT_EQ(m->GetWeanDam150DayWt(), 58);
  f.Mob->Periods.clear();
  EXPECT_FLOAT_EQ(m->GetWeanDam150DayWt(), 58);
}

TEST(MatingDams, WeanDamMobInALongTermViewOfAnOlderYear) {
  TMatingFixture f;
  auto m = f.NewMating();
  TFakeEventMob* older = f.AddMob("Two-tooths");
  f.Mob->AgesInto = older;
  f.Farm.LongTerm = true;
  // Weaning in December 2021 is past the run's end, yet without YearsBack the mating's own mob is
  // returned.
  EXPECT_EQ(m->WeanDamMob(), f.Mob);
  m->MoveYear(-1);  // weaned December 2020, in the run
  m->YearsBack = 1;
  EXPECT_EQ(m->WeanDamMob(), f.Mob);  // the view moves it to December 2019
  m->MoveYear(1);
  // The stored weaning is back in December 2021, after the run, and the view shows it in December
  // 2020. Those dams are by then in the mob this one ages into.
  EXPECT_EQ(m->WeanDamMob(), older);
}

// Labels depend on the mating's species; beef and deer share the words for scanning and tailing
// and differ from sheep in both.
TEST(MatingTexts, SpeciesLabels) {
  TMatingFixture f;
  const struct {
    TSpecies Species;
    const char *Dam, *Offspring, *Scan, *Tailed, *Tailing;
  } kCases[] = {{spSheep, "Ewe", "Lambs", "Scan", "Tailed", "Tailing"},
                {spBeef, "Cow", "Calves", "Preg.Test", "Marked", "Marking"},
                {spDeer, "Hind", "Fawns", "Preg.Test", "Marked", "Marking"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Dam);
    auto m = f.NewMating(c.Species);
    EXPECT_EQ(m->DamLabel(), c.Dam);
    EXPECT_EQ(m->OffspringLabel(), c.Offspring);
    EXPECT_EQ(m->ScanLabel(), c.Scan);
    EXPECT_EQ(m->TailedLabel(), c.Tailed);
    EXPECT_EQ(m->TailingLabel(), c.Tailing);
  }
}

TEST(MatingTexts, TailingWordsOfAFarmInTheUnitedKingdom) {
  // Declared first so that it outlives the farm, mob and matings below, which are built directly
  // instead of through the fixture.
  const TMatingFixture f;  // the settings store
  TFarm farm(nullptr);
  farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  TFakeEventMob mob(&farm);
  const TTestMating sheep(&mob);
  EXPECT_EQ(sheep.TailedLabel(), "Counted");
  EXPECT_EQ(sheep.TailingLabel(), "Count");
  const TTestMating deer(&mob, spDeer);
  EXPECT_EQ(deer.TailedLabel(), "Marked");
  EXPECT_EQ(deer.TailingLabel(), "Marking");
  // Changes the region under existing matings: the labels are worked out on each call, so the
  // sheep one switches back to the usual words without being rebuilt.
  farm.GetContext().SetRegion(3);
  EXPECT_EQ(sheep.TailedLabel(), "Tailed");
  EXPECT_EQ(sheep.TailingLabel(), "Tailing");
}

// The compatibility mode is the reverse of the ShowMatingModes setting, and the scanned flag
// follows the farm's CloudMonitoring. Both sources are set before the second mating is made,
// because it takes its starting values from them.
TEST(MatingCreation, CompatibilityModeAndScannedFromTheirSources) {
  TMatingFixture f;
  auto plain = f.NewMating();
  EXPECT_TRUE(plain->GetCompatibilityMode());
  EXPECT_FALSE(plain->GetScan().GetScanned());
  GetPersist().SetAsBool("ShowMatingModes", true);
  f.Farm.CloudMonitoring = true;
  auto monitored = f.NewMating();
  EXPECT_FALSE(monitored->GetCompatibilityMode());
  EXPECT_TRUE(monitored->GetScan().GetScanned());
  EXPECT_EQ(monitored->GetMate().GetSireBreed().GetBreed(), brRomney);
}
