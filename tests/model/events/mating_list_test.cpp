/*
 * Tests a mob's list of matings: the apparent list built from it, the date queries, the counting
 * and filling steps, and reading and writing. GetApparent puts the mob's matings in date order
 * and, on a long-term farm, adds those of the mobs it ages from, shown one or two years back. The
 * matings are shared, not copied, and the view is written into their YearsBack, so dates must be
 * read before another list's view is taken. The stored tests write a list to bytes in one of three
 * forms and read it into another mob.
 */
#include <cmath>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/events/acquire_repro.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_year.h"
#include "support/legacy_bytes.h"
#include "support/mating_fixture.h"
#include "support/mating_records.h"

namespace {

// A mating added to a mob's list, mated on a date and tailed 30 days after birth.
TTestMating* AddMatingOn(TFakeEventMob& AMob, double AMateDate) {
  // The tailing date is set last because it is counted from the birth date, which follows the mate
  // date. AddMating answers null for dairy, so the mob must be of a species that has matings.
  auto* mating = static_cast<TTestMating*>(AMob.Matings().AddMating());
  mating->SetMateDate(AMateDate);
  mating->GetBirth().SetTailDate(mating->GetBirthDate() + 30);
  return mating;
}

// Form 0 is the plain stream, 1 the tagged stream and 2 JSON. ReadMatingList has to use the same
// numbers, or bytes written in one form would be read as another.
std::string MatingListBytes(const TMatingList& AList, int AForm) {
  TMemoryStream stream;
  if (AForm == 0)
    AList.WriteStream(stream);
  else if (AForm == 1)
    AList.WriteStream2(stream);
  else
    AList.WriteJSON(stream, "", "", "", "");
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

void ReadMatingList(TMatingList& AList, const std::string& ABytes, int AForm) {
  TMemoryStream stream(ABytes);
  if (AForm == 0)
    AList.ReadStream(stream);
  else if (AForm == 1)
    AList.ReadStream2(stream);
  else
    AList.ReadJSON(stream);
}

std::string StreamText(const TMemoryStream& AStream) {
  return std::string(AStream.Bytes().begin(), AStream.Bytes().end());
}

// A long-term farm whose mob ages from a predecessor, the two-tooths, both open: the predecessor returned.
TFakeEventMob* AddLongTermPredecessor(TMatingFixture& AFixture) {
  // All of this is needed for the predecessor's matings to show: a long-term farm, the link
  // through OtherMob and an OpenState of 0. With a state of 1 or 2 a mob sees just its own
  // matings.
  AFixture.Farm.LongTerm = true;
  TFakeEventMob* middle = AFixture.AddMob("Two-tooths");
  AFixture.Mob->OtherMob = middle;
  AFixture.Mob->OpenState = 0;
  middle->OpenState = 0;
  return middle;
}

}  // namespace

TEST(MatingList, ShortTermApparentHoldsOwnMatingsInDateOrder) {
  TMatingFixture f;
  TFakeEventMob* before = f.AddMob("Two-tooths");
  f.Mob->OtherMob = before;
  f.Mob->OpenState = 0;
  AddMatingOn(*before, EncodeDate(2021, 3, 1));
  TTestMating* late = AddMatingOn(*f.Mob, EncodeDate(2021, 4, 16));
  TTestMating* early = AddMatingOn(*f.Mob, EncodeDate(2021, 3, 20));
  // A leftover view from some other list; building the apparent list has to write 0 over it, or
  // the mating would show a date in 2020.
  late->YearsBack = 1;

  // The two-tooths' mating of 1 March stays out although the mobs are linked, because the farm is
  // not long-term.
  TMatingYearList& apparent = f.Mob->Matings().GetApparent();
  ASSERT_EQ(apparent.Count(), 2);
  EXPECT_EQ(apparent.GetItem(0)->GetMating(), early);
  EXPECT_EQ(apparent.GetItem(1)->GetMating(), late);
  EXPECT_EQ(apparent.GetItem(1)->YearsBack, 0);
  EXPECT_EQ(apparent.GetItem(0)->GetCode(), 114);
  EXPECT_EQ(apparent.GetItem(0)->GetName(), "Mating");

  late->YearsBack = 2;
  // Taking a mating straight from the list also resets its view, so the date read afterwards is
  // the stored one.
  EXPECT_EQ(f.Mob->Matings().GetMating(0), late);
  EXPECT_EQ(late->YearsBack, 0);
  EXPECT_EQ(late->GetMateDate(), EncodeDate(2021, 4, 16));
  // The list keeps the order of addition.
  f.Mob->Matings().SortByDate();
  EXPECT_EQ(f.Mob->Matings().GetMating(1), early);
}

TEST(MatingList, LongTermApparentSeesPredecessorsOneAndTwoYearsBack) {
  TMatingFixture f;
  f.Farm.LongTerm = true;
  TFakeEventMob* oldest = f.AddMob("Ewe hoggets");
  TFakeEventMob* middle = f.AddMob("Two-tooths");
  f.Mob->OtherMob = middle;
  f.Mob->OpenState = 0;
  middle->OtherMob = oldest;
  middle->OpenState = 0;
  oldest->OpenState = 0;
  TTestMating* own = AddMatingOn(*f.Mob, EncodeDate(2021, 4, 16));
  TTestMating* fromMiddle = AddMatingOn(*middle, EncodeDate(2021, 4, 10));
  TTestMating* fromOldest = AddMatingOn(*oldest, EncodeDate(2021, 4, 1));

  // Order follows the shifted dates. The oldest mob's mating of 1 April 2021 is seen two years
  // back, on 1 April 2019, and so comes first.
  TMatingYearList& apparent = f.Mob->Matings().GetApparent();
  ASSERT_EQ(apparent.Count(), 3);
  const struct {
    TTestMating* mating;
    int yearsBack;
    double mateDate;
  } kSeen[] = {{fromOldest, 2, EncodeDate(2019, 4, 1)}, {fromMiddle, 1, EncodeDate(2020, 4, 10)},
               {own, 0, EncodeDate(2021, 4, 16)}};
  // The pointers are kept to show that a second build hands out the same mating years in the same
  // places.
  std::vector<const TMatingYear*> items;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(apparent.GetItem(i)->GetMating(), kSeen[i].mating);
    EXPECT_EQ(apparent.GetItem(i)->YearsBack, kSeen[i].yearsBack);
    EXPECT_EQ(apparent.GetItem(i)->GetMating()->GetMateDate(), kSeen[i].mateDate);
    items.push_back(apparent.GetItem(i));
  }
  // A rebuild reuses the mating years.
  TMatingYearList& again = f.Mob->Matings().GetApparent();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(again.GetItem(i), items[static_cast<size_t>(i)]);

  // One mating through two views: each view's dates are read straight after taking it.
  TMating* viaMiddle = middle->Matings().GetApparent().GetItem(0)->GetMating();
  // The two-tooths see the hoggets' mating one year back, in 2020, while the mob itself sees it
  // two years back, in 2019. Both pointers are the same object, so reading viaMiddle after viaOwn
  // has been taken would give 2019.
  EXPECT_EQ(viaMiddle->GetMateDate(), EncodeDate(2020, 4, 1));
  TMating* viaOwn = f.Mob->Matings().GetApparent().GetItem(0)->GetMating();
  EXPECT_EQ(viaOwn->GetMateDate(), EncodeDate(2019, 4, 1));
  EXPECT_EQ(viaMiddle, viaOwn);

  // A mob born into the run or with no opening has no predecessors.
  for (int state : {1, 2}) {
    SCOPED_TRACE(state);
    f.Mob->OpenState = state;
    TMatingYearList& own1 = f.Mob->Matings().GetApparent();
    ASSERT_EQ(own1.Count(), 1);
    EXPECT_EQ(own1.GetItem(0)->GetMating(), own);
  }
}

TEST(MatingList, AHeldApparentListKeepsItsSourcesAndWritesItsViewsAgain) {
  TMatingFixture f;
  TFakeEventMob* middle = AddLongTermPredecessor(f);
  TTestMating* own = AddMatingOn(*f.Mob, EncodeDate(2021, 4, 16));
  TTestMating* fromMiddle = AddMatingOn(*middle, EncodeDate(2021, 4, 10));
  {
    // Holds may be nested, and the inner one must not end the outer.
    const TMatingList::THeldApparent held(f.Mob->Matings());
    const TMatingList::THeldApparent nested(f.Mob->Matings());
    // Another list's read writes its own view into the shared mating; the held list's next read writes its own back.
    middle->Matings().GetApparent();
    // The two-tooths see the mating as their own, at 0 years back, and have just written that into
    // it. Without the rewrite by the held list's next read, it would show 2021 instead of 10 April
    // 2020.
    EXPECT_EQ(fromMiddle->YearsBack, 0);
    TMatingYearList& apparent = f.Mob->Matings().GetApparent();
    EXPECT_EQ(fromMiddle->YearsBack, 1);
    ASSERT_EQ(apparent.Count(), 2);
    EXPECT_EQ(apparent.GetItem(0)->GetMating()->GetMateDate(), EncodeDate(2020, 4, 10));
    EXPECT_EQ(apparent.GetItem(1)->GetMating(), own);
#ifndef NDEBUG
    // A held source that changes is a fault of the holder: the debug build checks every held read.
    own->SetMateDate(EncodeDate(2020, 3, 1));
    EXPECT_THROW(f.Mob->Matings().GetApparent(), std::logic_error);
#else
    // The same change without the check, so that both builds reach the end of the hold with the
    // same dates.
    own->SetMateDate(EncodeDate(2020, 3, 1));
#endif
  }
  // Released, a read builds from the sources as they stand.
  TMatingYearList& apparent = f.Mob->Matings().GetApparent();
  // The order has turned round: the mob's own mating is now on 1 March 2020, ahead of the
  // two-tooths' mating shown on 10 April 2020. While held, the two-tooths' mating came first.
  ASSERT_EQ(apparent.Count(), 2);
  EXPECT_EQ(apparent.GetItem(0)->GetMating(), own);
  EXPECT_EQ(apparent.GetItem(1)->GetMating(), fromMiddle);
}

TEST(MatingList, AHeldMatingTestsItsStagesInTheViewItIsReadThrough) {
  TMatingFixture f;
  TFakeEventMob* middle = AddLongTermPredecessor(f);
  AddMatingOn(*middle, EncodeDate(2021, 4, 10));
  // The two-tooths' mating shown a year back: in lamb in June 2020 and suckling in October 2020, which in its own
  // year it is not.
  const double june = EncodeDate(2020, 6, 1);
  const double october = EncodeDate(2020, 10, 1);
  // Takes the view and reads the four stages before any other view can be taken. Keeping the
  // mating pointer and asking it later would answer in whichever view was written last.
  const auto stages = [&](TFakeEventMob& AMob) {
    TMating* mating = AMob.Matings().GetApparent().GetItem(0)->GetMating();
    return std::vector<bool>{mating->GetIsPregnant(june), mating->GetIsLactating(june), mating->GetIsPregnant(october),
                             mating->GetIsLactating(october)};
  };
  const std::vector<bool> yearBack = stages(*f.Mob);
  const std::vector<bool> ownYear = stages(*middle);
  EXPECT_EQ(yearBack, (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(ownYear, (std::vector<bool>{false, false, false, false}));
  {
    // A run holds the mob's matings; the shared mating is read through either view in turn, and through each gives
    // the stages of that view.
    const TMatingList::THeldApparent held(f.Mob->Matings());
    // Alternating the mobs makes each read follow one that left the other view in the mating; the
    // second round repeats this after both views have been used under the hold.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      EXPECT_EQ(stages(*f.Mob), yearBack);
      EXPECT_EQ(stages(*middle), ownYear);
    }
  }
  EXPECT_EQ(stages(*f.Mob), yearBack);
}

TEST(MatingList, QueriesOverAnEmptyApparentList) {
  TMatingFixture f;
  TMatingList& list = f.Mob->Matings();
  const double d = EncodeDate(2021, 5, 1);
  // No matings must not fail a query. The percentages come in two kinds: the plain ones answer 0
  // when there is no mating, those ending in 1 answer -1, so a caller can tell none from a true 0.
  EXPECT_FALSE(list.GetIsPregnant(d));
  EXPECT_FALSE(list.GetIsLactating(d));
  EXPECT_EQ(list.GetPregPctOn(d), 0);
  EXPECT_EQ(list.GetPregPctOn1(d), -1);
  EXPECT_EQ(list.GetLactPctOn(d), 0);
  EXPECT_EQ(list.GetLactPctOn1(d), -1);
  EXPECT_EQ(list.GetLactatingOn(d), nullptr);
  EXPECT_EQ(list.FindNearest(d), nullptr);
  EXPECT_EQ(list.GetLactationDay(d), 0);
  EXPECT_EQ(list.GetConceptusWt(d), 0);
}

TEST(MatingList, FindNearestTakesBirthDatesUnder180DaysAwayAndTheFirstOnTies) {
  TMatingFixture f;
  TTestMating* first = AddMatingOn(*f.Mob, EncodeDate(2021, 4, 16));
  const double birth1 = first->GetBirthDate();
  TMatingList& list = f.Mob->Matings();
  // The limit is strict and works in both directions: 179 and 179.5 days away still find the
  // mating, exactly 180 does not.
  EXPECT_EQ(list.FindNearest(birth1 + 179), first);
  EXPECT_EQ(list.FindNearest(birth1 - 179.5), first);
  EXPECT_EQ(list.FindNearest(birth1 + 180), nullptr);

  TTestMating* second = AddMatingOn(*f.Mob, EncodeDate(2021, 6, 1));
  const double birth2 = second->GetBirthDate();
  // Halfway between the two births both are equally near, and the mating earlier in the list is
  // kept.
  EXPECT_EQ(list.FindNearest((birth1 + birth2) / 2), first);
  EXPECT_EQ(list.FindNearest(birth2 - 1), second);
}

TEST(MatingList, DateQueriesReadTheApparentMatings) {
  TMatingFixture f;
  TTestMating* m = AddMatingOn(*f.Mob, EncodeDate(2020, 8, 1));
  m->ConceptusWt = 2;
  // GetPregPctOn1 answers for matings in compatibility mode; with the mode switched off at the end
  // of the test it gives -1 for the same day.
  m->SetCompatibilityMode(true);
  m->GetMate().SetPregPctUser(150);
  TTestMating* later = AddMatingOn(*f.Mob, EncodeDate(2021, 5, 1));
  later->ConceptusWt = 3;
  TMatingList& list = f.Mob->Matings();
  const double mate = m->GetMateDate(), birth = m->GetBirthDate();

  EXPECT_TRUE(list.GetIsPregnant(mate));
  EXPECT_FLOAT_EQ(list.GetPregPctOn(mate + 5), 150);
  EXPECT_FLOAT_EQ(list.GetPregPctOn1(mate + 5), 150);
  // The conceptus of the matings pregnant the day before.
  EXPECT_FLOAT_EQ(list.GetConceptusWt(mate + 1), 2);
  EXPECT_FLOAT_EQ(list.GetConceptusWt(mate), 0);
  // By May 2021 the mating of August 2020 is over, so its 2 is not added to the 3.
  EXPECT_FLOAT_EQ(list.GetConceptusWt(later->GetMateDate() + 1), 3);
  EXPECT_EQ(list.GetLactationDay(birth + 10), 10);
  EXPECT_EQ(list.GetLactatingOn(birth + 1), m);
  EXPECT_EQ(list.GetPreTailOn(birth + 1), m);
  // The weaning day itself still belongs to the time before weaning.
  EXPECT_EQ(list.GetPreWeanOn(m->GetWeanDate()), m);
  m->SetCompatibilityMode(false);
  EXPECT_EQ(list.GetPregPctOn1(mate + 5), -1);
  EXPECT_FALSE(list.GetIsPregnantRetro(mate + 5));
}

TEST(MatingList, LactationDayFoldsInALongTermMixedAgeMob) {
  TMatingFixture f;
  TTestMating* m = AddMatingOn(*f.Mob, EncodeDate(2020, 8, 1));
  // Ten days after the birth, moved twelve months back, where this mating itself has no lactation.
  // In a long-term mixed-age mob the years are folded onto one another, so the day counts as the
  // tenth of lactation.
  const double yearBefore = IncMonth(m->GetBirthDate() + 10, -12);
  EXPECT_EQ(f.Mob->Matings().GetLactationDay(yearBefore), 0);
  f.Farm.LongTerm = true;
  f.Mob->MixedAge = true;
  EXPECT_EQ(f.Mob->Matings().GetLactationDay(yearBefore), 10);
}

TEST(MatingList, UpdateAcquirePregCopiesTheFirstCompatibilityModeMatingPregnant) {
  TMatingFixture f;
  TTestMating* m = AddMatingOn(*f.Mob, EncodeDate(2020, 8, 1));
  m->SetCompatibilityMode(false);
  m->GetMate().SetPregPctUser(140);
  // Gives 10, 20, 30 and 40 dams with no, one, two and three young, all different so that a mix-up
  // of dries, singles, twins and triplets would show.
  for (int i = 0; i < 4; ++i) m->GetScan().SetNumber(i, 10 * (i + 1));
  m->GetScan().SetScanned(true);
  TAcquireRepro repro(f.Mob);
  repro.SetMissing(false);
  repro.SetPct(80);
  const double d = m->GetMateDate() + 20;

  // A mating outside compatibility mode is passed over, even though it is pregnant on the day, and
  // the acquired figures keep their 80 % and stay unscanned.
  f.Mob->Matings().UpdateAcquirePreg(d, repro);
  EXPECT_FLOAT_EQ(repro.GetPct(), 80);
  EXPECT_FALSE(repro.GetScanned());

  m->SetCompatibilityMode(true);
  f.Mob->Matings().UpdateAcquirePreg(d, repro);
  EXPECT_TRUE(repro.GetScanned());
  EXPECT_EQ(repro.GetDries(), 10);
  EXPECT_EQ(repro.GetSingles(), 20);
  EXPECT_EQ(repro.GetTwins(), 30);
  EXPECT_EQ(repro.GetTriplets(), 40);
}

TEST(MatingList, AddMatingMakesSpeciesMatingsOnlyForSheepBeefAndDeer) {
  TMatingFixture f;
  const struct {
    TSpecies species;
    bool made;
  } kCases[] = {{spSheep, true}, {spBeef, true}, {spDeer, true}, {spDairy, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.species);
    TFakeEventMob* mob = f.AddMob("Herd");
    mob->Species = c.species;
    // A species without matings gets a null pointer and nothing is added to the list, so callers
    // must test the result before using it.
    TMating* m = mob->Matings().AddMating();
    EXPECT_EQ(m != nullptr, c.made);
    EXPECT_EQ(mob->Matings().Count(), c.made ? 1 : 0);
    if (m) {
      EXPECT_EQ(m->GetSpecies(), c.species);
    }
  }
}

TEST(MatingList, RecordingCountsMovementsInTheStageTheyFallIn) {
  TMatingFixture f;
  TTestMating* m = AddMatingOn(*f.Mob, EncodeDate(2020, 4, 1));
  TMatingList& list = f.Mob->Matings();
  TMatingNumbers& n = m->GetNumbers();
  const double mate = m->GetMateDate(), tail = m->GetBirth().GetTailDate(), wean = m->GetWeanDate();
  // The deaths below rely on both: the tailing day has to fall in late pregnancy and the day 10
  // days after mating before it, or the late-pregnancy count would not tell the two apart.
  ASSERT_GE(tail, m->GetMate().GetMidWinterDate());
  ASSERT_LT(mate + 10, m->GetMate().GetMidWinterDate());

  // The edges of a stage differ by kind of movement. Deaths on the tailing day still count in
  // pregnancy, while a sale that day is already in lactation; deaths on the mating day count
  // nowhere, while a sale that day is in pregnancy. The last argument is true for dry stock.
  list.RecordDeathsOn(tail, 2);         // pregnancy, late pregnancy too
  list.RecordDeathsOn(mate + 10, 1);    // before mid-winter
  list.RecordDeathsOn(mate, 7);         // mating day: no stage
  list.RecordSaleOn(tail, 5, true);     // lactation
  list.RecordSaleOn(mate, 4, false);    // pregnancy
  list.RecordPurchaseOn(wean, 3, false);
  list.RecordPurchaseOn(tail - 1, 6, true);

  // 2 deaths at tailing and 1 ten days after mating; the 7 of the mating day are missing.
  EXPECT_EQ(n.GetPreg().GetDeaths().GetTempCount(), 3);
  EXPECT_EQ(n.GetLatePreg().GetDeaths().GetTempCount(), 2);
  EXPECT_EQ(n.GetLact().GetDeaths().GetTempCount(), 0);
  EXPECT_EQ(n.GetLact().GetDrySales().GetTempCount(), 5);
  EXPECT_EQ(n.GetPreg().GetDrySales().GetTempCount(), 0);
  EXPECT_EQ(n.GetPreg().GetWetSales().GetTempCount(), 4);
  EXPECT_EQ(n.GetLact().GetWetPurchases().GetTempCount(), 3);
  EXPECT_EQ(n.GetPreg().GetDryPurchases().GetTempCount(), 6);
}

TEST(MatingList, CombineCountsSumsTheOwnMatingsOutsideCompatibilityMode) {
  TMatingFixture f;
  TTestMating* a = AddMatingOn(*f.Mob, EncodeDate(2020, 8, 1));
  TTestMating* b = AddMatingOn(*f.Mob, EncodeDate(2021, 4, 1));
  TTestMating* old = AddMatingOn(*f.Mob, EncodeDate(2021, 5, 1));
  a->SetCompatibilityMode(false);
  b->SetCompatibilityMode(false);
  old->SetCompatibilityMode(true);
  // 3 and 4 are summed and the total of 7 goes into both matings. The mating in compatibility mode
  // adds nothing and keeps its own 5.
  a->GetNumbers().GetPreg().RecordDeaths(3);
  b->GetNumbers().GetPreg().RecordDeaths(4);
  old->GetNumbers().GetPreg().RecordDeaths(5);
  b->GetNumbers().GetLact().RecordSale(2, false);

  f.Mob->Matings().CombineCounts();
  EXPECT_EQ(a->GetNumbers().GetPreg().GetDeaths().GetTempCount(), 7);
  EXPECT_EQ(b->GetNumbers().GetPreg().GetDeaths().GetTempCount(), 7);
  EXPECT_EQ(old->GetNumbers().GetPreg().GetDeaths().GetTempCount(), 5);
  // The sale was recorded for the other mating, yet shows here too, because every stage is
  // combined in the same way.
  EXPECT_EQ(a->GetNumbers().GetLact().GetWetSales().GetTempCount(), 2);
}

TEST(MatingList, UpdatePastMatingsGivesNewPastMatingsTheLastKnownMateCount) {
  TMatingFixture f;
  f.Mob->MixedAge = true;
  TTestMating* known = AddMatingOn(*f.Mob, EncodeDate(2020, 8, 1));
  TTestMating* unknown = AddMatingOn(*f.Mob, EncodeDate(2021, 4, 1));
  TTestMating* ownKnown = AddMatingOn(*f.Mob, EncodeDate(2021, 5, 1));
  // The count taken over is that of the last known mating in the list, 250 and not 300, even
  // though that mating is a month later than the one being filled.
  known->GetNumbers().GetMate().SetModelCount(300);
  known->GetNumbers().GetMate().SetCountKnown(true);
  ownKnown->GetNumbers().GetMate().SetModelCount(250);
  ownKnown->GetNumbers().GetMate().SetCountKnown(true);
  unknown->NewPastMating = true;
  ownKnown->NewPastMating = true;

  f.Mob->Matings().UpdatePastMatings();  // short-term: nothing
  EXPECT_TRUE(unknown->NewPastMating);

  f.Farm.LongTerm = true;
  f.Mob->Matings().UpdatePastMatings();
  EXPECT_EQ(unknown->GetNumbers().GetMate().GetUserCount(), 250);
  EXPECT_EQ(unknown->GetNumbers().GetMate().GetMatedCount(), 250);
  // A mating whose own count is known needs no substitute, so no user count is written. Its flag
  // is cleared all the same.
  EXPECT_EQ(ownKnown->GetNumbers().GetMate().GetUserCount(), -1);
  EXPECT_FALSE(unknown->NewPastMating);
  EXPECT_FALSE(ownKnown->NewPastMating);
}

TEST(MatingList, FillMissingWeightsFromTheRunEdgesAndMixedAgeMatings) {
  TMatingFixture f;
  f.Mob->HasRunBodyWts = true;
  f.Mob->StartBodyWt = 55;
  f.Mob->EndBodyWt = 62;
  TTestMating* before = AddMatingOn(*f.Mob, EncodeDate(2020, 4, 16));  // weaned inside the run
  TTestMating* after = AddMatingOn(*f.Mob, EncodeDate(2021, 7, 10));
  f.Mob->Matings().FillMissingWeights();
  // A mating before the run takes the weight at the run's start, 55, and one after it the weight
  // at the end, 62.
  EXPECT_FLOAT_EQ(before->GetNumbers().GetMateWt().GetModelWeight(), 55);
  EXPECT_FALSE(before->GetNumbers().GetMateWt().GetWeightKnown());
  // This weaning falls inside the run, so neither edge stands in for it and the weight stays 0.
  EXPECT_FLOAT_EQ(before->GetNumbers().GetWeanWt().GetModelWeight(), 0);
  EXPECT_FLOAT_EQ(after->GetNumbers().GetMateWt().GetModelWeight(), 62);
  EXPECT_FLOAT_EQ(after->GetNumbers().GetWeanWt().GetModelWeight(), 62);

  // Mixed-age: a long-term mob takes the first known mating weight of its list; any mixed-age mob the first known
  // weaning weight of its apparent list.
  TMatingFixture g;
  g.Mob->MixedAge = true;
  g.Mob->HasRunBodyWts = true;
  g.Mob->StartBodyWt = 55;
  TTestMating* first = AddMatingOn(*g.Mob, EncodeDate(2020, 4, 16));
  TTestMating* second = AddMatingOn(*g.Mob, EncodeDate(2021, 4, 16));
  second->GetNumbers().GetMateWt().SetModelWeight(70);
  second->GetNumbers().GetMateWt().SetWeightKnown(true);
  second->GetNumbers().GetWeanWt().SetModelWeight(45);
  second->GetNumbers().GetWeanWt().SetWeightKnown(true);
  g.Mob->Matings().FillMissingWeights();
  // Without a long-term farm the mating weight comes from the run's start, though the second
  // mating has a known 70; the weaning weight of 45 is already shared.
  EXPECT_FLOAT_EQ(first->GetNumbers().GetMateWt().GetModelWeight(), 55);
  EXPECT_FLOAT_EQ(first->GetNumbers().GetWeanWt().GetModelWeight(), 45);
  g.Farm.LongTerm = true;
  g.Mob->Matings().FillMissingWeights();
  EXPECT_FLOAT_EQ(first->GetNumbers().GetMateWt().GetModelWeight(), 70);
  EXPECT_FALSE(first->GetNumbers().GetMateWt().GetWeightKnown());
  EXPECT_FALSE(first->GetNumbers().GetWeanWt().GetWeightKnown());
}

TEST(MatingList, FixTailingDates) {
  TMatingFixture f;
  TTestMating* m = AddMatingOn(*f.Mob, EncodeDate(2020, 8, 1));
  // Lactation is made longer than the 121 days of the latest case near the birth, so that the
  // 120-day limit decides.
  m->SetLactDays(150);
  const double birth = m->GetBirthDate();
  // A tailing date must lie after the birth and at most 120 days from it. One that is right but
  // for its year is moved by whole years, as with the date 12 months late; where that does not
  // help, or the date is not a number, one month after the birth is used.
  const struct {
    const char* name;
    double tail, want;
  } kCases[] = {{"120 days after birth", birth + 120, birth + 120},
                {"121 days after birth", birth + 121, IncMonth(birth, 1)},
                {"on the birth day", birth, IncMonth(birth, 1)},
                {"a year late", IncMonth(birth + 30, 12), birth + 30},
                {"four years before mating", IncMonth(m->GetMateDate(), -48), IncMonth(birth, 1)},
                {"not a number", std::nan(""), IncMonth(birth, 1)}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    m->GetBirth().SetTailDate(c.tail);
    f.Mob->Matings().FixTailingDates();
    EXPECT_EQ(m->GetBirth().GetTailDate(), c.want);
  }
}

TEST(MatingListStored, PriorMatingsAreOnlyInJSON) {
  TMatingFixture f;
  TTestMating* prior = AddMatingOn(*f.Mob, EncodeDate(2019, 4, 16));
  AddMatingOn(*f.Mob, EncodeDate(2021, 4, 16));
  ASSERT_TRUE(prior->Prior());
  const TMatingList& list = f.Mob->Matings();
  // The size reported beforehand must match the bytes of the tagged form exactly, with the prior
  // mating left out of both.
  EXPECT_EQ(static_cast<size_t>(list.GetSize()), MatingListBytes(list, 1).size());

  for (int form : {0, 1, 2}) {
    SCOPED_TRACE(form);
    TFakeEventMob* copy = f.AddMob("Copy");
    ReadMatingList(copy->Matings(), MatingListBytes(list, form), form);
    // JSON brings back both matings, the two binary forms just the one of 2021. Writing the copy
    // again must give the same bytes, so nothing else is lost on the way.
    ASSERT_EQ(copy->Matings().Count(), form == 2 ? 2 : 1);
    EXPECT_EQ(copy->Matings().GetMating(copy->Matings().Count() - 1)->GetMateDate(), EncodeDate(2021, 4, 16));
    EXPECT_EQ(MatingListBytes(copy->Matings(), form), MatingListBytes(list, form));
  }
}

TEST(MatingListStored, LegacyVersionTable) {
  const double inRun = EncodeDate(2021, 4, 16);
  for (bool longTerm : {false, true}) {
    SCOPED_TRACE(longTerm);
    // 6136 to 6205: the list, then one more record that only a long-term farm keeps, moved into the run.
    TMatingFixture f;
    f.Farm.LongTerm = longTerm;
    TLegacyBytes b;
    // The count of 1 covers the first record alone; the second follows uncounted. It has to be
    // read on a short-term farm too, or bytes would be left in the stream.
    b.Int(1).Append(MatingRecordOf({.Version = 6205, .MateAmount = 120, .Mated = true}));
    b.Append(MatingRecordOf({.Version = 6205, .MateAmount = 130, .Mated = true, .MateDate = EncodeDate(2018, 4, 16)}));
    TMemoryStream stream = b.Stream();
    // Sets the stream version for as long as the guard lives; the reader picks the record layout
    // by it.
    const TStreamVersionGuard guard(6205);
    f.Mob->Matings().ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(f.Mob->Matings().Count(), 1);
    TMating* m = f.Mob->Matings().GetMating(0);
    // On a long-term farm the extra record takes the place of the listed one, so the amount is
    // 130, and its 2018 date is brought to 2021. A short-term farm throws it away and keeps 120.
    EXPECT_FLOAT_EQ(m->GetMate().GetUserAmount(), longTerm ? 130 : 120);
    EXPECT_EQ(m->GetMateDate(), inRun);
  }
  {
    // 6122 to 6135: three records; every mating gets the last stored destinations.
    TMatingFixture f;
    TLegacyBytes b;
    // -1 stands for no destination and does not replace one stored earlier: the females go 3,
    // none, 5 and end at 5, the males none, 7, none and end at 7.
    const int32_t kDestinations[][2] = {{3, -1}, {-1, 7}, {5, -1}};
    for (const auto& d : kDestinations) {
      std::string record = StreamText(MatingRecordOf6128());
      TLegacyBytes patch;
      patch.Int(d[0]).Int(d[1]);
      // The two destinations are four-byte integers that begin 20 bytes before the record's end,
      // so 8 bytes are replaced and the length stays the same.
      record.replace(record.size() - 20, 8, StreamText(patch.Stream()));
      b.Append(TMemoryStream(record));
    }
    TMemoryStream stream = b.Stream();
    const TStreamVersionGuard guard(6128);
    f.Mob->Matings().ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(f.Mob->Matings().Count(), 3);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(f.Mob->Matings().GetMating(i)->GetWean().GetIndexFemale(), 5);
      EXPECT_EQ(f.Mob->Matings().GetMating(i)->GetWean().GetIndexMale(), 7);
    }
  }
  {
    // 6118 to 6121: two records after a copy one year back, which is inactive and goes after the read.
    TMatingFixture f;
    TLegacyBytes b;
    b.Append(MatingRecordOf6119(EncodeDate(2020, 4, 16), 2, -1));
    b.Append(MatingRecordOf6119(inRun, -1, 4));
    TMemoryStream stream = b.Stream();
    const TStreamVersionGuard guard(6119);
    f.Mob->Matings().ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(f.Mob->Matings().Count(), 2);
    EXPECT_EQ(f.Mob->Matings().GetMating(0)->GetMateDate(), EncodeDate(2020, 4, 16));
    EXPECT_EQ(f.Mob->Matings().GetMating(1)->GetMateDate(), inRun);
    // The females' destination comes from the first record and the males' from the second, and the
    // first mating has both.
    EXPECT_EQ(f.Mob->Matings().GetMating(0)->GetWean().GetIndexFemale(), 2);
    EXPECT_EQ(f.Mob->Matings().GetMating(0)->GetWean().GetIndexMale(), 4);
  }
  const struct {
    int version;
    TMemoryStream record;
    int month;
  } kOld[] = {{6117, OldMatingRecordOf(5567), 4}, {5540, [] {
                 TLegacyBytes b;
                 b.Append(OldMatingRecordOf5540(true, 8)).Append(OldMatingRecordOf5540(false, 10));
                 return b.Stream();
               }(), 5}};
  for (const auto& c : kOld) {
    // Below 6118: one legacy record (two below 5541) made into three matings, two, one and no years back.
    SCOPED_TRACE(c.version);
    TMatingFixture f;
    TMemoryStream stream(c.record.Bytes());
    const TStreamVersionGuard guard(static_cast<uint16_t>(c.version));
    f.Mob->Matings().ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(f.Mob->Matings().Count(), 3);
    for (int i = 0; i < 3; ++i) {
      // The single stored mating is spread over 2019, 2020 and 2021, oldest first, and each is
      // marked as converted.
      EXPECT_EQ(f.Mob->Matings().GetMating(i)->GetMateDate(), EncodeDate(2019 + i, c.month, 16));
      EXPECT_TRUE(f.Mob->Matings().GetMating(i)->Converted);
    }
  }
}

TEST(MatingListStored, PostReadKeepsTheLastMatingOfALongTermMixedAgeMob) {
  TMatingFixture f;
  for (int i = 0; i < 3; ++i) AddMatingOn(*f.Mob, EncodeDate(2020 + i, 4, 16));
  for (int form : {0, 1, 2}) {
    SCOPED_TRACE(form);
    TFakeEventMob* copy = f.AddMob("Copy");
    // Both settings must be in place before the read, because the list is cut down as the read
    // finishes. Of the matings of 2020, 2021 and 2022 the last is kept.
    f.Farm.LongTerm = true;
    copy->MixedAge = true;
    ReadMatingList(copy->Matings(), MatingListBytes(f.Mob->Matings(), form), form);
    f.Farm.LongTerm = false;
    ASSERT_EQ(copy->Matings().Count(), 1);
    EXPECT_EQ(copy->Matings().GetMating(0)->GetMateDate(), EncodeDate(2022, 4, 16));
  }
}

TEST(MatingListStored, AMatingDatedOnNoRealDayIsDroppedOnReading) {
  const double damagedDay = EncodeDate(2020, 8, 1);
  TMatingFixture f;
  AddMatingOn(*f.Mob, damagedDay);
  AddMatingOn(*f.Mob, EncodeDate(2021, 4, 16));
  for (const double date : {std::nan(""), EncodeDate(9999, 12, 31) + 1, -693594.0, 1e300}) {
    SCOPED_TRACE(date);
    // Both binary forms hold the date as the raw bytes of a double, which is what the search below
    // looks for. JSON is text and could not be changed this way.
    for (int form : {0, 1}) {
      SCOPED_TRACE(form);
      // The first mating's stored date is the only double of its value in the bytes.
      std::string bytes = MatingListBytes(f.Mob->Matings(), form);
      const std::string day(reinterpret_cast<const char*>(&damagedDay), sizeof damagedDay);
      const size_t at = bytes.find(day);
      // The date has to be found once and once only; a second match could mean that some other
      // value was being overwritten. The replacement has the same length, so the rest of the bytes
      // stay in step.
      ASSERT_NE(at, std::string::npos);
      ASSERT_EQ(bytes.find(day, at + 1), std::string::npos);
      bytes.replace(at, sizeof date, reinterpret_cast<const char*>(&date), sizeof date);
      TFakeEventMob* copy = f.AddMob("Copy");
      ReadMatingList(copy->Matings(), bytes, form);
      ASSERT_EQ(copy->Matings().Count(), 1);
      EXPECT_EQ(copy->Matings().GetMating(0)->GetMateDate(), EncodeDate(2021, 4, 16));
    }
  }
}

TEST(MatingListStored, AReadTellsTheMobOfTheChangeOnceNotForEveryValue) {
  TMatingFixture f;
  for (int i = 0; i < 3; ++i) AddMatingOn(*f.Mob, EncodeDate(2020, 4 + i, 16));
  for (int form : {0, 1, 2}) {
    SCOPED_TRACE(form);
    const std::string bytes = MatingListBytes(f.Mob->Matings(), form);
    TFakeEventMob* copy = f.AddMob("Copy");
    const int before = copy->Changes;
    ReadMatingList(copy->Matings(), bytes, form);
    ASSERT_EQ(copy->Matings().Count(), 3);
    // Every value read used to reach it, some 170 notices for these three matings; what is left comes from the
    // matings' parts as they are made.
    EXPECT_GT(copy->Changes - before, 0);
    EXPECT_LT(copy->Changes - before, 60);
  }
}

TEST(MatingListStored, AFailedTaggedOrJSONReadStillRunsThePostReadSteps) {
  TMatingFixture f;
  TTestMating* m = AddMatingOn(*f.Mob, EncodeDate(2020, 8, 1));
  // Tailing on the day of birth is not allowed, and the steps after a read correct it to one month
  // later. The corrected date is therefore the sign that they have run.
  m->GetBirth().SetTailDate(m->GetBirthDate());
  AddMatingOn(*f.Mob, EncodeDate(2021, 4, 16));
  for (int form : {1, 2}) {
    SCOPED_TRACE(form);
    const std::string bytes = MatingListBytes(f.Mob->Matings(), form);
    TFakeEventMob* copy = f.AddMob("Copy");
    // Cut to three quarters, the bytes end after the first mating but before the whole list, so
    // the read throws with something already in the list to check.
    EXPECT_THROW(ReadMatingList(copy->Matings(), bytes.substr(0, bytes.size() * 3 / 4), form), TReadError);
    ASSERT_GE(copy->Matings().Count(), 1);
    TMating* read = copy->Matings().GetMating(0);
    EXPECT_EQ(read->GetBirth().GetTailDate(), IncMonth(read->GetBirthDate(), 1));
  }
}

TEST(MatingList, MaintenanceOverTheOwnMatings) {
  TMatingFixture f;
  TTestMating* a = AddMatingOn(*f.Mob, EncodeDate(2020, 8, 1));
  TTestMating* post = AddMatingOn(*f.Mob, EncodeDate(2021, 7, 1));
  TMatingList& list = f.Mob->Matings();
  // The two kinds of entry are cleared separately: ClearActualNumbers takes away the dam count of
  // 200, and StripActuals the entered 140 %.
  a->GetNumbers().GetMate().SetUserCount(200);
  a->GetMate().SetPregPctActual(140);
  EXPECT_TRUE(list.AnyActuals());
  EXPECT_TRUE(list.AnyOverrides());
  list.ClearActualNumbers();
  EXPECT_EQ(a->GetNumbers().GetMate().GetUserCount(), -1);
  EXPECT_FALSE(list.AnyOverrides());
  list.MarkThatWeanEventsHaveBeenCreated();
  EXPECT_TRUE(post->GetWean().GetHasEvents());
  list.StripActuals();
  EXPECT_FALSE(list.AnyActuals());
  a->Converted = true;
  list.ClearConvertedFlags();
  EXPECT_FALSE(a->Converted);
  // The mating of July 2021 lies after the run and is not counted as visible; DeletePostMatings
  // then removes it altogether.
  EXPECT_EQ(list.VisibleCount(), 1);
  EXPECT_EQ(list.GetVisibleMating(0), a);
  list.DeletePostMatings();
  ASSERT_EQ(list.Count(), 1);
  // Without its mated flag the last mating counts as inactive, and the list ends up empty.
  a->OldMated = false;
  list.DeleteInactiveMatings();
  EXPECT_EQ(list.Count(), 0);
}

// The list keeps the mob it found with the parent it found it through; under another parent it looks again, and
// its matings answer as it does.
TEST(MatingList, MobFollowsTheListsParent) {
  TMatingFixture f;
  TFakeEventMob* other = f.AddMob("Two-tooths");
  TMatingList& list = f.Mob->Matings();
  TTestMating* mating = AddMatingOn(*f.Mob, EncodeDate(2021, 3, 20));
  EXPECT_EQ(list.GetMob(), f.Mob);
  EXPECT_EQ(mating->GetMob(), f.Mob);

  // The mating asked is the same object throughout, so it must get its mob through the list each
  // time and not hold on to the first answer.
  list.SetParent(other);
  EXPECT_EQ(list.GetMob(), other);
  EXPECT_EQ(mating->GetMob(), other);
  list.SetParent(f.Mob);
  EXPECT_EQ(mating->GetMob(), f.Mob);
}
