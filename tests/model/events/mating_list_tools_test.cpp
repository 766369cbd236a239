/*
 * Checks the operations that rewrite a mob's whole list of matings: rolling it on by a year,
 * converting it between short-term and long-term farms, dropping the past, and extending it into
 * new months. Each test builds a farm in a fixture, adds matings through the mob's own list, runs
 * an operation and reads back the same list, mostly as mate dates in list order. State also passes
 * through the linked mobs (OtherMob, Template) and through the list's tmpFemaleMob and tmpMaleMob.
 * Extend fills those two and ExtendWeanMobs works from them, so those two calls must come in that
 * order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "support/mating_fixture.h"

namespace {

// Returns the mating the list made, so a caller can go on setting destinations and numbers on the
// object that the list operation will later see.
TMating* AddToolMating(TFakeEventMob& AMob, double AMateDate) {
  TMating* mating = AMob.Matings().AddMating();
  mating->SetMateDate(AMateDate);
  return mating;
}

// Keeps list order, so comparing the result with a vector checks the order and the number of
// matings as well as their dates.
std::vector<double> ToolMateDates(TMatingList& AList) {
  std::vector<double> dates;
  for (int i = 0; i < AList.Count(); ++i) dates.push_back(AList.GetMating(i)->GetMateDate());
  return dates;
}

}  // namespace

TEST(MatingListTools, WrapMovesAYearOnCopiesTheLatestAndDropsTheOld) {
  // The matings added below are from April 2022 and April 2023. Wrap sets them back to April 2021
  // and April 2022 and adds a copy at April 2023. With a run from July 2023, April 2021 lies 27
  // months back and goes, while April 2022, at 15 months, stays.
  const struct {
    const char* name;
    int runStart;
    std::vector<double> want;
  } kCases[] = {
      {"all kept", 202007, {EncodeDate(2021, 4, 16), EncodeDate(2022, 4, 16), EncodeDate(2023, 4, 16)}},
      {"2021 two years before the run", 202307, {EncodeDate(2022, 4, 16), EncodeDate(2023, 4, 16)}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMatingFixture f(c.runStart);
    AddToolMating(*f.Mob, EncodeDate(2022, 4, 16));
    TMating* latest = AddToolMating(*f.Mob, EncodeDate(2023, 4, 16));
    latest->GetMate().SetPregPctUser(135);
    latest->GetWean().SetPctFemale(40);
    latest->SetLactDays(100);

    f.Mob->Matings().Wrap();
    EXPECT_EQ(ToolMateDates(f.Mob->Matings()), c.want);
    TMating* added = f.Mob->Matings().GetMating(f.Mob->Matings().Count() - 1);
    // The original latest mating now stands at April 2022, so the last entry must be a separate
    // object that carries the same entries.
    EXPECT_NE(added, latest);
    EXPECT_FLOAT_EQ(added->GetMate().GetUserAmount(), 135);
    EXPECT_FLOAT_EQ(added->GetWean().GetPctFemale(), 40);
    EXPECT_EQ(added->GetLactDays(), 100);
  }

  // With no matings there is no latest one to copy, so Wrap must leave the list empty.
  TMatingFixture f;
  f.Mob->Matings().Wrap();
  EXPECT_EQ(f.Mob->Matings().Count(), 0);
}

TEST(MatingListTools, ConvertToShortTermCarriesMatingsBack) {
  // The original mating stays first and the copies follow it, newest first: beef goes back two
  // years, sheep only one.
  const struct {
    const char* name;
    TSpecies species;
    std::vector<double> want;
  } kMixedAge[] = {
      {"beef", spBeef, {EncodeDate(2023, 11, 6), EncodeDate(2022, 11, 6), EncodeDate(2021, 11, 6)}},
      {"sheep", spSheep, {EncodeDate(2023, 11, 6), EncodeDate(2022, 11, 6)}},
  };
  for (const auto& c : kMixedAge) {
    SCOPED_TRACE(c.name);
    TMatingFixture f;
    f.Mob->Species = c.species;
    f.Mob->MixedAge = true;
    AddToolMating(*f.Mob, EncodeDate(2023, 11, 6))->GetWean().SetPctFemale(45);
    f.Mob->Matings().ConvertToShortTerm();
    TMatingList& list = f.Mob->Matings();
    EXPECT_EQ(ToolMateDates(list), c.want);
    // Starts at 1 because entry 0 is the original; only the copies have to prove that the weaning
    // entry came along.
    for (int i = 1; i < list.Count(); ++i) EXPECT_FLOAT_EQ(list.GetMating(i)->GetWean().GetPctFemale(), 45);
  }

  // A mixed-age mob without a mating has nothing to carry back.
  TMatingFixture empty;
  empty.Mob->MixedAge = true;
  empty.Mob->Matings().ConvertToShortTerm();
  EXPECT_EQ(empty.Mob->Matings().Count(), 0);

  // An aged beef mob copies the matings of the mob it ages out of a year back, and of that mob's own two years back.
  TMatingFixture f;
  f.Farm.LongTerm = true;
  TFakeEventMob* calves = f.AddMob("Calves");
  TFakeEventMob* heifers = f.AddMob("Heifers");
  for (TFakeEventMob* mob : {f.Mob, heifers, calves}) mob->Species = spBeef;
  // OtherMob forms a chain: this mob points to the heifers, and the heifers point to the calves.
  // Each step along it puts the copied matings another year back.
  f.Mob->OpenState = 0;
  f.Mob->OtherMob = heifers;
  heifers->OpenState = 0;
  heifers->OtherMob = calves;
  AddToolMating(*heifers, EncodeDate(2021, 11, 10));
  AddToolMating(*calves, EncodeDate(2021, 11, 20));
  AddToolMating(*f.Mob, EncodeDate(2021, 11, 1));
  f.Mob->Matings().ConvertToShortTerm();
  // The differing days show where each mating came from: the heifers' 10 November 2021 becomes
  // 2020, and the calves' 20 November 2021 becomes 2019. The mob's own 1 November stays as it is.
  EXPECT_EQ(ToolMateDates(f.Mob->Matings()),
            (std::vector<double>{EncodeDate(2021, 11, 1), EncodeDate(2020, 11, 10), EncodeDate(2019, 11, 20)}));
  // The linked mobs are only read: their matings are copied, not moved out of their lists.
  EXPECT_EQ(heifers->Matings().Count(), 1);
  EXPECT_EQ(calves->Matings().Count(), 1);
}

TEST(MatingListTools, ConvertToLongTermKeepsTheDisplayYearAndItsDestinations) {
  TMatingFixture f;  // run and display July 2020 to June 2021
  TFakeEventMob* lambs = f.AddMob("Ewe lambs");
  TFakeEventMob* rams = f.AddMob("Ram lambs");
  TFakeEventMob* unborn = f.AddMob("Next year's lambs");
  unborn->StartAge = -12;
  TMating* inDisplay = AddToolMating(*f.Mob, EncodeDate(2020, 7, 20));  // weaned in March 2021
  inDisplay->GetWean().SetMobFemale(lambs);
  inDisplay->GetWean().SetMobMale(rams);
  TMating* later = AddToolMating(*f.Mob, EncodeDate(2021, 4, 16));  // weaned after the display range
  later->GetWean().SetMobMale(unborn);
  // The later mating gets its entries as numbers and the displayed one gets a percentage, so a
  // single conversion shows both what is cleared and what is kept.
  later->GetMate().SetPregNumUser(300);
  later->GetBirth().SetTailNumUser(280);
  later->GetWean().SetWeanNumUser(260);
  inDisplay->GetMate().SetPregPctUser(150);

  f.Mob->Matings().ConvertToLongTerm();
  ASSERT_EQ(f.Mob->Matings().Count(), 2);
  EXPECT_EQ(f.Mob->Matings().tmpFemaleMob, lambs);
  EXPECT_EQ(f.Mob->Matings().tmpMaleMob, rams);
  // The later mating takes both destinations from the mating weaned within the display range: the
  // rams replace the unborn mob, and the lambs fill the female side, which was never set.
  EXPECT_EQ(later->GetWean().GetMobMale(), rams);
  EXPECT_EQ(later->GetWean().GetMobFemale(), lambs);
  EXPECT_EQ(inDisplay->GetWean().GetMobMale(), rams);
  // Entries made as numbers are cleared (a sheep mating's as breeding efficiency); others stay.
  EXPECT_EQ(later->GetMate().GetUserField(), ufBreedEffic);
  EXPECT_FLOAT_EQ(later->GetMate().GetUserAmount(), -1);
  EXPECT_EQ(later->GetBirth().GetUserField(), ufTailLoss);
  EXPECT_FLOAT_EQ(later->GetBirth().GetUserAmount(), -1);
  EXPECT_EQ(later->GetWean().GetUserField(), ufWeanLoss);
  EXPECT_FLOAT_EQ(later->GetWean().GetUserAmount(), -1);
  EXPECT_EQ(inDisplay->GetMate().GetUserField(), ufPregPct);
  EXPECT_FLOAT_EQ(inDisplay->GetMate().GetUserAmount(), 150);

  // A beef mating's pregnancy number becomes no pregnancy percentage.
  TMatingFixture beef;
  beef.Mob->Species = spBeef;
  TMating* cows = AddToolMating(*beef.Mob, EncodeDate(2020, 11, 6));
  cows->GetMate().SetPregNumUser(90);
  beef.Mob->Matings().ConvertToLongTerm();
  EXPECT_EQ(cows->GetMate().GetUserField(), ufPregPct);
  EXPECT_FLOAT_EQ(cows->GetMate().GetUserAmount(), -1);

  // A mixed-age or aged mob keeps only the matings mated within the display range.
  for (const bool mixedAge : {true, false}) {
    SCOPED_TRACE(mixedAge);
    TMatingFixture g;
    g.Mob->MixedAge = mixedAge;
    g.Mob->OpenState = mixedAge ? 2 : 0;
    // Only the middle date lies within July 2020 to June 2021. The last one, 1 July 2021, is the
    // first day past the end, so it tests the boundary.
    AddToolMating(*g.Mob, EncodeDate(2020, 4, 16));
    TMating* kept = AddToolMating(*g.Mob, EncodeDate(2021, 4, 16));
    AddToolMating(*g.Mob, EncodeDate(2021, 7, 1));
    g.Mob->Matings().ConvertToLongTerm();
    ASSERT_EQ(g.Mob->Matings().Count(), 1);
    EXPECT_EQ(g.Mob->Matings().GetMating(0), kept);
  }
}

TEST(MatingListTools, DropBeforeFreezesWhatTheRunEstablishedInAShortTermFarm) {
  for (const bool longTerm : {false, true}) {
    SCOPED_TRACE(longTerm);
    TMatingFixture f;  // run July 2020 to June 2021
    f.Farm.LongTerm = longTerm;
    TMating* before = AddToolMating(*f.Mob, EncodeDate(2020, 4, 16));  // tailed in October 2020
    TMating* after = AddToolMating(*f.Mob, EncodeDate(2021, 4, 16));
    // Both matings get identical numbers, so any difference after the call comes from their dates
    // alone.
    for (TMating* m : {before, after}) {
      TMatingNumbers& n = m->GetNumbers();
      n.GetMate().SetModelCount(500);
      n.GetMate().SetCountKnown(true);
      n.GetMateWt().SetModelWeight(62);
      n.GetMateWt().SetWeightKnown(true);
      n.GetPreg().GetDeaths().SetModelCount(7);
      n.GetPreg().GetDrySales().SetModelCount(3);
      n.GetTail().SetModelCount(480);
      n.GetTail().SetCountKnown(true);
      n.GetLact().GetWetSales().SetModelCount(11);
    }
    f.Mob->Matings().DropBefore1(202009);  // after the first mating, before its tailing

    // This reference is read again after the second DropBefore1, so the first mating must stay in
    // the list through both calls.
    const TMatingNumbers& n = before->GetNumbers();
    // Freezing turns the model's 500 into a user count and clears the known flag. In a long-term
    // farm nothing changes: the user count stays -1 and the flag stays set.
    EXPECT_EQ(n.GetMate().GetUserCount(), longTerm ? -1 : 500);
    EXPECT_EQ(n.GetMate().GetCountKnown(), longTerm);
    EXPECT_FLOAT_EQ(n.GetMateWt().GetUserWeight(), longTerm ? -1 : 62);
    EXPECT_EQ(n.GetMateWt().GetWeightKnown(), longTerm);
    EXPECT_EQ(n.GetPreg().GetDeaths().GetUserCount(), longTerm ? -1 : 7);
    EXPECT_EQ(n.GetPreg().GetDrySales().GetUserCount(), longTerm ? -1 : 3);
    // The loop never set wet purchases, yet they freeze at 0 rather than staying at -1, because
    // the whole pregnancy stage is fixed, zero counts included.
    EXPECT_EQ(n.GetPreg().GetWetPurchases().GetUserCount(), longTerm ? -1 : 0);
    // Not yet tailed at the new start: the tailing and lactation counts stay the run's.
    EXPECT_EQ(n.GetTail().GetUserCount(), -1);
    EXPECT_TRUE(n.GetTail().GetCountKnown());
    EXPECT_EQ(n.GetLact().GetWetSales().GetUserCount(), -1);
    // Mated in April 2021, after the new start of September 2020, so this one is untouched in both
    // kinds of farm.
    EXPECT_EQ(after->GetNumbers().GetMate().GetUserCount(), -1);
    EXPECT_TRUE(after->GetNumbers().GetMate().GetCountKnown());

    f.Mob->Matings().DropBefore1(202106);  // after the first mating's tailing
    // The tailing of October 2020 now lies before the new start, so the tail count of 480 and the
    // 11 wet sales freeze as well.
    EXPECT_EQ(n.GetTail().GetUserCount(), longTerm ? -1 : 480);
    EXPECT_EQ(n.GetTail().GetCountKnown(), longTerm);
    EXPECT_EQ(n.GetLact().GetWetSales().GetUserCount(), longTerm ? -1 : 11);
  }
}

namespace {

// A short-term farm whose run, July 2020 to June 2021, has just grown by a year, a mixed-age template mob of dams
// with its matings, and the mixed-age mob extending it.
struct TExtendFixture {
  explicit TExtendFixture(TSpecies ASpecies = spBeef) {
    // Run and display both start in July 2020, so 24 months take them to June 2022. The new months
    // are July 2021 to June 2022, which is what Extend(12) has to fill.
    f.Cal.GetRun().SetCount(24);
    f.Cal.GetDisplay().SetCount(24);
    dams = f.AddMob("Dams");
    for (TFakeEventMob* mob : {f.Mob, dams}) {
      mob->Species = ASpecies;
      mob->MixedAge = true;
    }
    // Extend reaches the dams' matings through this link; the mob's own list starts out empty.
    f.Mob->Template = dams;
  }

  TMatingFixture f;
  TFakeEventMob* dams;
};

}  // namespace

TEST(MatingListTools, ExtendCopiesOneTemplateMatingPerNewMonth) {
  for (const bool monitoring : {false, true}) {
    SCOPED_TRACE(monitoring);
    TExtendFixture x;
    x.f.Farm.CloudMonitoring = monitoring;
    TFakeEventMob* heifers = x.f.AddMob("Heifer calves");
    TFakeEventMob* steers = x.f.AddMob("Steer calves");
    // November 2020 is the second-last November of the run: it fills November 2021, once.
    TMating* november = AddToolMating(*x.dams, EncodeDate(2020, 11, 6));
    november->GetWean().SetMobFemale(heifers);
    november->GetWean().SetMobMale(steers);
    november->GetMate().SetPregPctActual(80);
    november->GetBirth().SetTailNumActual(50);
    november->GetWean().SetWeanNumActual(45);
    november->GetWean().SetWtMaleActual(30);
    november->GetWean().SetWtFemaleActual(28);
    // A second mating in the same November. Only one copy is made per new month, and the one of 6
    // November, both added first and earlier, is the one used.
    AddToolMating(*x.dams, EncodeDate(2020, 11, 20));
    // Born 28 March 2022 and weaned 364 days later: a year on, 2024's leap day makes that 365 days, refused.
    TMating* june = AddToolMating(*x.dams, EncodeDate(2021, 6, 1));
    june->SetLactDays(364);
    // Mated in the run's second year, which no new month draws on.
    AddToolMating(*x.dams, EncodeDate(2021, 9, 1));
    // An own mating weaned in the new months loses its destinations.
    TMating* own = AddToolMating(*x.f.Mob, EncodeDate(2020, 8, 1));
    own->GetWean().SetMobFemale(heifers);

    x.f.Mob->Matings().Extend(12);
    TMatingList& list = x.f.Mob->Matings();
    // The mob's own mating keeps its place and the copies are appended in month order. The
    // assertion also guards the GetMating(1) and GetMating(2) calls below.
    ASSERT_EQ(ToolMateDates(list),
              (std::vector<double>{EncodeDate(2020, 8, 1), EncodeDate(2021, 11, 6), EncodeDate(2022, 6, 1)}));
    EXPECT_EQ(own->GetWean().GetMobFemale(), nullptr);
    TMating* copy = list.GetMating(1);
    EXPECT_EQ(copy->GetScan().GetScanDate(), IncMonth(november->GetScan().GetScanDate(), 12));
    EXPECT_EQ(copy->GetBirth().GetTailDate(), IncMonth(november->GetBirth().GetTailDate(), 12));
    EXPECT_EQ(copy->GetWeanDate(), IncMonth(november->GetWeanDate(), 12));
    EXPECT_EQ(copy->GetWean().GetMobFemale(), nullptr);
    EXPECT_EQ(copy->GetWean().GetMobMale(), nullptr);
    // With cloud monitoring the recorded actuals are not carried into the copy: percentages and
    // counts go back to -1 and weights to 0. Without it they are copied unchanged.
    EXPECT_FLOAT_EQ(copy->GetMate().GetPregPctActual(), monitoring ? -1 : 80);
    EXPECT_EQ(copy->GetBirth().GetStoredTailNumActual(), monitoring ? -1 : 50);
    EXPECT_EQ(copy->GetWean().GetWeanNumActual(), monitoring ? -1 : 45);
    EXPECT_FLOAT_EQ(copy->GetWean().GetWtMaleActual(), monitoring ? 0 : 30);
    EXPECT_FLOAT_EQ(copy->GetWean().GetWtFemaleActual(), monitoring ? 0 : 28);
    TMating* juneCopy = list.GetMating(2);
    EXPECT_EQ(juneCopy->GetLactDays(), 364);
    // The original is weaned on 27 March 2023. The copy, born on 28 March 2023, reaches 364 days
    // on 26 March 2024, one day short of a full year on.
    EXPECT_EQ(juneCopy->GetWeanDate(), IncMonth(june->GetWeanDate(), 12) - 1);
    // The template's mixed-age matings leave their destinations for ExtendWeanMobs.
    EXPECT_EQ(list.tmpFemaleMob, heifers);
    EXPECT_EQ(list.tmpMaleMob, steers);
  }
}

TEST(MatingListTools, ExtendWeanMobsFindsAYoungMobExtendingTheSameTemplate) {
  TExtendFixture x(spSheep);
  TFakeEventMob* heifers = x.f.AddMob("Heifer calves");
  TFakeEventMob* oldHeifers = x.f.AddMob("Heifer calves 2");  // the same essential name, but a year old
  oldHeifers->Template = heifers;
  oldHeifers->Age = 12;
  TFakeEventMob* other = x.f.AddMob("Bull calves");  // young, but another template
  other->Template = x.f.AddMob("Bulls");
  other->Age = 3;
  TFakeEventMob* first = x.f.AddMob("Heifer calves 3");
  first->Template = heifers;
  first->Age = 3;
  // Both this mob and the one before it are young and extend the heifers' template; the later
  // added, which is also the older at 4 against 3, is the expected choice.
  TFakeEventMob* last = x.f.AddMob("Heifer calves 4");
  last->Template = heifers;
  last->Age = 4;
  // Weaned in April 2021; its copy in April 2022, within the new months.
  AddToolMating(*x.dams, EncodeDate(2020, 8, 16))->GetWean().SetMobFemale(heifers);

  TMatingList& list = x.f.Mob->Matings();
  // Must run before ExtendWeanMobs: it makes the copy with empty destinations and notes the
  // template's female mob in the list for the next step.
  list.Extend(12);
  ASSERT_EQ(list.Count(), 1);
  TMating* copy = list.GetMating(0);
  copy->GetWean().SetMobMale(oldHeifers);  // grown out of taking weaners
  list.ExtendWeanMobs(12);
  EXPECT_EQ(copy->GetWean().GetMobFemale(), last);
  // The year-old mob is removed, and nothing takes its place because the template mating had no
  // male destination.
  EXPECT_EQ(copy->GetWean().GetMobMale(), nullptr);
}

TEST(MatingListTools, ExtendAndExtendWeanMobsDoNothingInALongTermFarm) {
  TExtendFixture x;
  x.f.Farm.LongTerm = true;
  TFakeEventMob* heifers = x.f.AddMob("Heifer calves");
  AddToolMating(*x.dams, EncodeDate(2020, 11, 6))->GetWean().SetMobFemale(heifers);
  // Short-term rules would change all of this: the dams' November mating would be copied, and this
  // mating would lose its female destination. Unchanged values therefore show that both calls
  // leave a long-term farm alone.
  TMating* own = AddToolMating(*x.f.Mob, EncodeDate(2020, 8, 1));
  own->GetWean().SetMobFemale(heifers);
  TFakeEventMob* grown = x.f.AddMob("Grown");
  grown->Age = 30;
  own->GetWean().SetMobMale(grown);

  x.f.Mob->Matings().Extend(12);
  x.f.Mob->Matings().ExtendWeanMobs(12);
  EXPECT_EQ(x.f.Mob->Matings().Count(), 1);
  EXPECT_EQ(own->GetWean().GetMobFemale(), heifers);
  EXPECT_EQ(own->GetWean().GetMobMale(), grown);
  // Not even the template's destination is noted, so no state is left behind in the list.
  EXPECT_EQ(x.f.Mob->Matings().tmpFemaleMob, nullptr);
}
